#pragma once

// For tools that fill a modelled hall with a crowd. A live does not use them: its crowd comes as a finished
// mesh.

#include "model3d/stage/placement_collider.h"
#include "model3d/stage/stage_model.h" // CyalumeMesh

namespace kelm {

class Mesh;

/// Where one figure of the crowd stands.
class AudiencePlacementData {
public:
    AudiencePlacementData(float posX, float posY, float posZ, float period)
        : m_position(posX, posY, posZ), m_period(period) {}

    void SetMesh(Ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    /// 0 without a mesh.
    size_t GetVerticesNumber() const;

    Vec3 m_position;
    Ptr<Mesh> m_mesh;
    float m_period = 0; ///< The figure's phase, 0 to 1.
};

/// Names the stage that a crowd's layout was made for.
class AudienceGenerateInfo : public Component {
public:
    string m_stageId;
    KELM_FIELDS(m_stageId)
};

class CyalumePlacementData {
public:
    CyalumePlacementData() = default;
    CyalumePlacementData(float posX, float posY, float posZ, float sizeX, float sizeY, float handInterval,
                         int num)
        : m_position(posX, posY, posZ), m_size(sizeX, sizeY), m_handInterval(handInterval), m_num(num) {}

    Vec3 m_position{};
    Vec2 m_size{};
    float m_handInterval = 0;
    int m_num = 1; ///< Sticks held, 1 to 3.

    /// The level direction to the middle of the stage.
    Vec3 GetToZeroVector() const;
    Vec3 GetLeftHandPosition() const { return m_position - Vec3(m_handInterval / 2, 0, 0); }
    Vec3 GetRightHandPosition() const { return m_position + Vec3(m_handInterval / 2, 0, 0); }
};

/// A place that yields figures of a crowd.
class AudienceColliderBase : public PlacementColliderBase {
public:
    virtual List<AudiencePlacementData> GetPlacementData() = 0;
};

/// Casts its rays over its object's box collider.
class AudienceBoxCollider : public AudienceColliderBase {
public:
    void Init(Action<int, int> updateProgress, Action<> clearProgress) override;
    /// A figure at each position found, with a phase drawn at random.
    List<AudiencePlacementData> GetPlacementData() override;
};

/// A place that yields people with glow sticks.
class CyalumeColliderBase : public PlacementColliderBase {
public:
    virtual List<CyalumePlacementData> GetPlacementData() = 0;
    /// Gives three sticks to some people drawn at random, and two to some of the rest. They come first.
    List<CyalumePlacementData> ApplyHoldingRate(List<CyalumePlacementData> people) const;
    Vec2 GetCyalumeSize() const { return m_cyalumeSize; }

    int m_tripleHoldingRate = 10; ///< Percent.
    int m_doubleHoldingRate = 20;
    float m_handInterval = 0.35f;
    Vec2 m_cyalumeSize{0.03f, 0.25f};

    KELM_MORE_FIELDS(PlacementColliderBase, m_tripleHoldingRate, m_doubleHoldingRate, m_handInterval,
                     m_cyalumeSize)
};

/// Casts its rays over its object's box collider.
class CyalumeBoxCollider : public CyalumeColliderBase {
public:
    void Init(Action<int, int> updateProgress, Action<> clearProgress) override;
    List<CyalumePlacementData> GetPlacementData() override;
};

/// Names the stage that a glow-stick mesh was made for.
class CyalumeGenerateInfo : public Component {
public:
    string m_stageId;
    KELM_FIELDS(m_stageId)
};

} // namespace kelm
