/*
 * Scatters points over surfaces by casting rays down from a rectangle, either from its cell
 * centres with some jitter or from random places. `Init` has to come first, for the callbacks, the
 * layer mask and the seed, and `SetRaycastRange` after the cell counts are set, as it derives the
 * steps from them. `GetPositions` then casts one ray per cell and moves each hit along the surface
 * normal by a random offset.
 */
#include "model3d/stage/placement_collider.h"

#include "model3d/vector_math.h"
#include "platform/render/renderer.h"
#include "platform/scene/layers.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"

namespace kelm {

KELM_COMPONENT(SurfaceCollider)
KELM_COMPONENT(PlacementColliderBase)

optional<SurfaceCollider::Hit> SurfaceCollider::Cast(const Ray& ray, float length, u32 layerMask) {
    // The length serves as the distance to beat, so the range limit and the search for the nearest
    // hit are one comparison. A normal of zero marks that nothing was hit.
    Hit nearest{.distance = length};
    for (const Ref<SurfaceCollider>& collider : Scenes::FindComponents<SurfaceCollider>())
        if (collider->IsEnabled() && (layerMask >> collider->GetLayer() & 1))
            collider->Intersect(ray, nearest);
    return nearest.normal != Vec3(0) ? optional(nearest) : std::nullopt;
}

void SurfaceCollider::Intersect(const Ray& ray, Hit& nearest) const {
    const Mesh& mesh = *GetComponent<MeshRenderer>()->SharedMesh();
    for (const List<u32>& indices : mesh.submeshes) {
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            const auto corner = [&](size_t i) { return TransformPoint(mesh.positions[indices[first + i]]); };
            const Vec3 a = corner(0), b = corner(1), c = corner(2);
            const Vec3 normal = NormalizedOrZero(glm::cross(b - a, c - a));
            const float approach = glm::dot(normal, ray.direction);
            // Skips faces seen from behind or edge-on, and triangles without area, whose normal is
            // zero. It also keeps the divisor below from being zero: from height 5 straight down
            // to a floor at 2, the distance is -3 / -1 = 3.
            if (approach >= 0) continue;
            const float distance = glm::dot(normal, a - ray.origin) / approach;
            const Vec3 point = ray.origin + ray.direction * distance;
            // The point must lie on the inner side of all three edges; the small tolerance keeps a
            // point on an edge shared by two triangles from falling between them.
            const auto inside = [&](const Vec3& from, const Vec3& to) {
                return glm::dot(normal, glm::cross(to - from, point - from)) >= -1e-6f;
            };
            if (distance >= 0 && distance <= nearest.distance && inside(a, b) && inside(b, c) && inside(c, a))
                nearest = {point, normal, distance};
        }
    }
}

void PlacementColliderBase::Init(Action<int, int> updateProgress, Action<> clearProgress) {
    m_updateProgressBarCallback = std::move(updateProgress);
    m_clearProgressBarCallback = std::move(clearProgress);
    Random::Seed(m_randomSeed);
    // Masking keeps the shift within 0 to 31; outside that range it would be undefined.
    m_layer = 1u << (Layers::FromName("PlacementCollider") & 31);
}

void PlacementColliderBase::OnDestroy() {
    m_updateProgressBarCallback = nullptr;
    m_clearProgressBarCallback = nullptr;
}

void PlacementColliderBase::SetRaycastRange(const Vec3& size) {
    m_range = size;
    m_halfRange = size * 0.5f;
    // A size of 10 with 5 cells gives steps of 2 and centres from -4 to 4. A count below 1 divides
    // by 1 instead.
    m_raycastStep = size * Vec3(1, 0, 1) / Vec3(std::max(m_numX, 1), 1, std::max(m_numZ, 1));
    m_rangeOffset = -m_halfRange + m_raycastStep * 0.5f;
    m_minRandomRange = m_rangeOffset;
    m_maxRandomRange = m_rangeOffset + m_raycastStep * Vec3(m_numX - 1, 0, m_numZ - 1);
}

optional<Vec3> PlacementColliderBase::RayCast(const Vec3& origin) const {
    return RayCast(TransformPoint(origin), -UpAxis(), 1000);
}

optional<Vec3> PlacementColliderBase::RayCast(const Vec3& origin, const Vec3& direction, float length) const {
    const auto hit = SurfaceCollider::Cast({origin, NormalizedOrZero(direction)}, length, m_layer);
    if (!hit) return std::nullopt;
    // A miss draws no random number, so with the same seed a change of surface also alters the
    // points that follow.
    return hit->point + hit->normal * Random::Range(m_minOffsetY, m_maxOffsetY);
}

Vec3 PlacementColliderBase::GetVariability() const {
    // Separate statements fix the order of the two draws, which within an argument list is
    // unspecified, so that a seed repeats the same points.
    const float x = Random::Range(-1.0f, 1.0f);
    const float z = Random::Range(-1.0f, 1.0f);
    return m_raycastStep * 0.5f * (m_variabilityScale * Vec3(x, 0, z));
}

Vec3 PlacementColliderBase::GetRandomRange() const {
    const float x = Random::Range(m_minRandomRange.x, m_maxRandomRange.x);
    const float z = Random::Range(m_minRandomRange.z, m_maxRandomRange.z);
    return {x, 0, z};
}

List<Vec3> PlacementColliderBase::GetMatrixPositions() {
    List<Vec3> positions;
    const int total = m_numX * m_numZ;
    for (int i = 0; i < m_numZ; ++i) {
        for (int j = 0; j < m_numX; ++j) {
            const Vec3 origin = m_rangeOffset + m_raycastStep * Vec3(j, 0, i) + GetVariability();
            if (const optional<Vec3> hit = RayCast(origin)) positions.push_back(*hit);
            // Misses count as progress but add no point, so a point's index does not tell its
            // cell. With 5 columns, i = 1 and j = 2 report 8.
            m_updateProgressBarCallback(total, i * m_numX + j + 1);
        }
    }
    return positions;
}

List<Vec3> PlacementColliderBase::GetRandomPositions() {
    List<Vec3> positions;
    const int total = m_numX * m_numZ;
    for (int done = 0; done < total; ++done) {
        if (const optional<Vec3> hit = RayCast(GetRandomRange())) positions.push_back(*hit);
        m_updateProgressBarCallback(total, done + 1);
    }
    return positions;
}

optional<List<Vec3>> PlacementColliderBase::GetPositions() {
    m_clearProgressBarCallback();
    // Stays without a value for a type that is neither case, which differs from an empty list, the
    // result when no ray hits.
    optional<List<Vec3>> positions;
    switch (m_type) {
    case PlacementType::Matrix: positions = GetMatrixPositions(); break;
    case PlacementType::Random: positions = GetRandomPositions(); break;
    }
    m_clearProgressBarCallback();
    return positions;
}

} // namespace kelm
