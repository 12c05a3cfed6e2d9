#pragma once

#include "platform/scene/component.h"

namespace kelm::vr {

class SensorManager;

/// Head tracking: sets the rig's rotator from the rotation sensor every frame.
class VrGyroController : public Component {
public:
    /// Put in front of every reading: a quarter turn about x.
    static inline const Quat INITIAL_ROTATION = glm::angleAxis(glm::radians(90.f), Vec3(1, 0, 0));

    void SetRotator(const Ref<SceneNode>& rotator) { m_rotator = rotator; }
    /// Reads the sensor once; nothing while it is not valid.
    void UpdateRotation();
    /// On a device held in landscape-right, the reading's x and y are turned round.
    static bool IsReverseAxis();
    const Ref<SensorManager>& GetOrAddSensorManager();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnUpdate() override { UpdateRotation(); }

    Ref<SceneNode> m_rotator;
    KELM_FIELDS(m_rotator)
    Ref<SensorManager> m_sensorManager;
    bool m_isReverseAxis = false;
};

} // namespace kelm::vr
