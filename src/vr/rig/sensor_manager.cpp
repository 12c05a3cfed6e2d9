/*
 * Gives the head's rotation without showing where it comes from. `SensorManager` creates the
 * desktop source, which reports through the owner's `OnInitializedSensor` after a wait; that marks
 * it valid and runs the stored callback. Until then the reading is the identity, and afterwards it
 * follows the mouse. A pause freezes the last reading.
 */
#include "vr/rig/sensor_manager.h"

#include "core/scene/frame_wait_utils.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/rotation.h"
#include "vr/rig/vr_gyro_controller.h"

namespace kelm::vr {

KELM_COMPONENT(SensorManager)

void SensorManagerDesktop::Initialize(string_view objectName, const Ref<SceneNode>& owner,
                                      Action<> onCompleted) {
    m_ownerObject = owner;
    mOnInitialized = std::move(onCompleted);
    // The mouse is ready at once; like a device's sensor, it says so by a message on the next frame.
    FrameWaitUtils::CallWaitForEndOfFrame(owner, [name = string(objectName), owner] {
        // Looked up again after the wait, as the component may be gone by then.
        if (const Ref<SensorManager> sensor = owner->GetComponent<SensorManager>())
            sensor->OnInitializedSensor("ready " + name);
    });
}

void SensorManagerDesktop::OnInitialized(string_view) {
    // Valid before the callback runs, so that the callback can already read the sensor.
    SetIsValid(true);
    mOnInitialized.Take()();
}

Vec2 SensorManagerDesktop::HeadAngles(Vec2 pointer, Vec2 centre, Vec2 screen) {
    // In a 1280 by 720 window with its middle as centre, a pointer at the right edge gives 0.5 *
    // 180 = 90 degrees of yaw. The lower bound of 1 avoids dividing by zero for a window without
    // size.
    const Vec2 offset = (pointer - centre) / glm::max(screen, Vec2(1));
    // Screen y grows upwards, and a positive pitch looks down.
    return {offset.x * YAW_PER_WIDTH, -offset.y * PITCH_PER_HEIGHT};
}

Quat SensorManagerDesktop::GetOrientation() {
    if (m_isSuspended) return m_orientation;
    const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // Off the window the head stays where it was, and at first it looks straight ahead.
    if (!m_centre || Input::IsKeyDown(Key::Home)) m_centre = Input::HoverPosition().value_or(screen * 0.5f);
    if (!m_pointer || Input::HoverPosition()) m_pointer = Input::HoverPosition().value_or(*m_centre);
    const Vec2 angles = HeadAngles(*m_pointer, *m_centre, screen);
    // The pitch stops short of straight up or down: with the centre taken at the bottom edge, a
    // pointer at the top gives -90, held at -89.
    const Quat head = Rotations::FromEuler({glm::clamp(angles.y, -89.f, 89.f), angles.x, 0});
    m_orientation = glm::inverse(VrGyroController::INITIAL_ROTATION) * head;
    return m_orientation;
}

void SensorManager::Initialize(string_view objectName, Action<> onCompleted) {
    if (m_sensorManager) return;
    m_sensorManager = New<SensorManagerDesktop>();
    m_sensorManager->Initialize(objectName, Ref<SceneNode>(this), std::move(onCompleted));
}

void SensorManager::OnInitializedSensor(string_view message) {
    // The message can arrive after `Terminate`, when no source is left to tell.
    if (m_sensorManager) m_sensorManager->OnInitialized(message);
}

Quat SensorManager::GetOrientation() const {
    return IsValid() ? m_sensorManager->GetOrientation() : Quat(1, 0, 0, 0);
}

void SensorManager::Terminate() {
    if (!m_sensorManager) return;
    m_sensorManager->Terminate();
    m_sensorManager.Reset();
}

void SensorManager::OnApplicationPause(bool paused) {
    if (!IsValid() || paused == m_isSuspended) return;
    paused ? m_sensorManager->OnSuspend() : m_sensorManager->OnResume();
    m_isSuspended = paused;
}

} // namespace kelm::vr
