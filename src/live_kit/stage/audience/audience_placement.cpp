/*
 * Turns the positions found by the placement colliders into crowd figures and glow-stick holders.
 * Init must run first, as it sets the ray range from the box collider's size, and GetPlacementData
 * then maps each position to one entry. No positions give an empty list. Stick holders also pass
 * through ApplyHoldingRate, which shares out the sticks.
 */
#include "live_kit/stage/audience/audience_placement.h"

#include "model3d/physics/box_collider.h"

#include "core/sequence.h"
#include "platform/render/mesh.h"
#include "platform/scene/random.h"

namespace kelm {

KELM_COMPONENT(AudienceGenerateInfo)
KELM_COMPONENT(AudienceBoxCollider)

size_t AudiencePlacementData::GetVerticesNumber() const {
    return m_mesh ? m_mesh->positions.size() : 0;
}
KELM_COMPONENT(CyalumeBoxCollider)
KELM_COMPONENT(CyalumeGenerateInfo)

Vec3 CyalumePlacementData::GetToZeroVector() const {
    // Height is dropped so that the direction stays level. At the very middle there is none, and
    // normalizing a zero vector would give NaN, so zero is returned.
    const Vec3 level(m_position.x, 0, m_position.z);
    return level == Vec3() ? level : -glm::normalize(level);
}

void AudienceBoxCollider::Init(Action<int, int> updateProgress, Action<> clearProgress) {
    PlacementColliderBase::Init(std::move(updateProgress), std::move(clearProgress));
    SetRaycastRange(GetComponent<BoxCollider>()->Size());
}

List<AudiencePlacementData> AudienceBoxCollider::GetPlacementData() {
    return Select(GetPositions().value_or(List<Vec3>{}), [](const Vec3& position) {
        return AudiencePlacementData(position.x, position.y, position.z, Random::Value());
    });
}

void CyalumeBoxCollider::Init(Action<int, int> updateProgress, Action<> clearProgress) {
    PlacementColliderBase::Init(std::move(updateProgress), std::move(clearProgress));
    SetRaycastRange(GetComponent<BoxCollider>()->Size());
}

List<CyalumePlacementData> CyalumeBoxCollider::GetPlacementData() {
    return ApplyHoldingRate(Select(GetPositions().value_or(List<Vec3>{}), [this](const Vec3& position) {
        return CyalumePlacementData(position.x, position.y, position.z, m_cyalumeSize.x, m_cyalumeSize.y,
                                    m_handInterval, 1);
    }));
}

List<CyalumePlacementData> CyalumeColliderBase::ApplyHoldingRate(List<CyalumePlacementData> people) const {
    List<CyalumePlacementData> result;
    for (const auto& [sticks, rate] :
         {std::pair(3, m_tripleHoldingRate), std::pair(2, m_doubleHoldingRate)}) {
        // Each count comes from the people still left and rounds down: with 100 people and rates
        // of 10 and 20, 10 get three sticks, 18 of the other 90 get two, and 72 keep one. The cap
        // at 100 stops the draw from outrunning the list.
        for (int left = people.Count() * std::min(rate, 100) / 100; left > 0; --left)
            result.emplace_back(TakeAt(people, Random::Range(0, people.Count()))).m_num = sticks;
    }
    for (const CyalumePlacementData& person : people) result.emplace_back(person).m_num = 1;
    return result;
}

} // namespace kelm
