#pragma once

#include "base/enum.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"

namespace kelm {

/// Makes the mesh of the `MeshRenderer` on its object something that rays hit, from the front.
class SurfaceCollider : public Component {
public:
    struct Hit {
        Vec3 point{};
        Vec3 normal{};
        float distance = 0;
    };

    /// The nearest hit within `length` among the enabled colliders on the layers of the mask.
    static optional<Hit> Cast(const Ray& ray, float length, u32 layerMask);

private:
    void Intersect(const Ray& ray, Hit& nearest) const;
};

/// Finds places for a crowd: casts rays down from a box round its object onto the seating surfaces.
class PlacementColliderBase : public Component {
public:
    KELM_NESTED_ENUM(PlacementType, Matrix, Random);

    /// Seeds the shared random generator. `updateProgress` is given the total and the number done.
    virtual void Init(Action<int, int> updateProgress, Action<> clearProgress);
    void SetRaycastRange(const Vec3& size);

    /// The world positions of the hits, row by row for `Matrix`; each is lifted by a random amount. None for
    /// a type that is neither `Matrix` nor `Random`.
    optional<List<Vec3>> GetPositions();
    /// Straight down in the component's own frame, in which `origin` is given too.
    optional<Vec3> RayCast(const Vec3& origin) const;
    optional<Vec3> RayCast(const Vec3& origin, const Vec3& direction, float length) const;
    /// A grid point's jitter, drawing x and then z.
    Vec3 GetVariability() const;
    /// A random ray origin over the cell centres, at the component's own height.
    Vec3 GetRandomRange() const;
    List<Vec3> GetMatrixPositions();
    List<Vec3> GetRandomPositions();

    PlacementType m_type = PlacementType::Matrix;
    int m_randomSeed = 0;
    int m_numX = 100;
    int m_numZ = 100;
    float m_minOffsetY = 0;
    float m_maxOffsetY = 0;
    Vec3 m_variabilityScale{0.5f, 0, 0.5f}; ///< The jitter of grid points, in half steps.

    KELM_FIELDS(m_type, m_randomSeed, m_numX, m_numZ, m_minOffsetY, m_maxOffsetY, m_variabilityScale)

protected:
    void OnDestroy() override;

private:
    u32 m_layer = 0;
    Vec3 m_range;
    Vec3 m_halfRange;
    Vec3 m_rangeOffset; ///< The centre of the first cell, at the bottom of the box.
    Vec3 m_raycastStep;
    Vec3 m_minRandomRange; ///< The centres of the first and of the last cell.
    Vec3 m_maxRandomRange;
    Action<int, int> m_updateProgressBarCallback;
    Action<> m_clearProgressBarCallback;
};

} // namespace kelm
