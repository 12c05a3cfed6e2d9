/*
 * Copies the rotation sensor's orientation to the rotator, both on each update and when the camera
 * manager asks for a fresh reading before it turns the root.
 */
#include "vr/rig/vr_gyro_controller.h"

#include "core/kelm_utils.h"
#include "vr/rig/sensor_manager.h"

namespace kelm::vr {

KELM_COMPONENT(VrGyroController)

void VrGyroController::OnCreate() {
    GetOrAddSensorManager()->Initialize(GetSceneObject()->Name(), [] {});
    m_isReverseAxis = IsReverseAxis();
    // Without a rotator set beforehand, the controller turns its own node.
    if (!m_rotator) m_rotator = this;
}

bool VrGyroController::IsReverseAxis() {
    // Only a phone's sensor turns with the screen; the desktop reads the mouse.
    return false;
}

const Ref<SensorManager>& VrGyroController::GetOrAddSensorManager() {
    if (!m_sensorManager) m_sensorManager = GetComponent<SensorManager>();
    if (!m_sensorManager) m_sensorManager = AddComponent<SensorManager>();
    return m_sensorManager;
}

void VrGyroController::UpdateRotation() {
    // A caller may come before OnCreate has added the sensor; the rotator then keeps its rotation.
    if (!m_sensorManager || !m_sensorManager->IsValid()) return;
    Quat orientation = m_sensorManager->GetOrientation();
    if (m_isReverseAxis) {
        orientation.x = -orientation.x;
        orientation.y = -orientation.y;
    }
    // The order matters: the quarter turn is applied after the reading, in the parent's axes.
    m_rotator->SetLocalRotation(INITIAL_ROTATION * orientation);
}

void VrGyroController::OnDestroy() {
    if (m_sensorManager) m_sensorManager->Terminate();
}

} // namespace kelm::vr
