#pragma once

#include "platform/scene/component.h"

namespace kelm::vr {

/// The device's rotation sensor behind `SensorManager`. The base has no sensor: it is never valid and reads
/// the identity.
class SensorManagerBase {
public:
    virtual ~SensorManagerBase() = default;

    virtual bool IsValid() const { return m_isValid; }
    virtual void SetIsValid(bool isValid) { m_isValid = isValid; }
    /// Starts the sensor; once it is ready, the message "OnInitializedSensor" reaches the object named.
    virtual void Initialize(string_view objectName, const Ref<SceneNode>& owner, Action<> onCompleted) {
        onCompleted();
    }
    virtual void OnInitialized(string_view message) {}
    virtual void Terminate() {}
    virtual Quat GetOrientation() { return {1, 0, 0, 0}; }
    virtual void OnSuspend() {}
    virtual void OnResume() {}

private:
    bool m_isValid = false;
};

/// The desktop's stand-in for the rotation sensor: the mouse. Where it points on the window turns the head,
/// half a turn across the width and a quarter down the height; the Home key takes the present point as
/// straight ahead. The reading is in the sensor's frame, so that the gyro controller's fixed turn in front of
/// it makes the window's centre look ahead.
class SensorManagerDesktop : public SensorManagerBase {
public:
    static constexpr float YAW_PER_WIDTH = 180, PITCH_PER_HEIGHT = 90;

    void Initialize(string_view objectName, const Ref<SceneNode>& owner, Action<> onCompleted) override;
    void OnInitialized(string_view message) override;
    Quat GetOrientation() override;
    void OnSuspend() override { m_isSuspended = true; }
    void OnResume() override { m_isSuspended = false; }

    /// The head's yaw and pitch in degrees for a pointer at `pointer`, with `centre` straight ahead.
    static Vec2 HeadAngles(Vec2 pointer, Vec2 centre, Vec2 screen);

private:
    Ref<SceneNode> m_ownerObject;
    Action<> mOnInitialized;
    optional<Vec2> m_centre, m_pointer;
    Quat m_orientation{1, 0, 0, 0};
    bool m_isSuspended = false;
};

/// Access to the rotation sensor, on the object that the sensor's messages are sent to.
class SensorManager : public Component {
public:
    /// Whether the device has the sensor that the headset mode needs. The desktop has its mouse.
    static bool HasSensors() { return true; }

    bool IsValid() const { return m_sensorManager && m_sensorManager->IsValid(); }
    /// Once: a second call does nothing until `Terminate`.
    void Initialize(string_view objectName, Action<> onCompleted);
    /// The sensor's message that it is ready.
    void OnInitializedSensor(string_view message);
    /// The identity while the sensor is not valid.
    Quat GetOrientation() const;
    void Terminate();

protected:
    void OnApplicationPause(bool paused) override;

private:
    Ptr<SensorManagerBase> m_sensorManager;
    bool m_isSuspended = false;
};

} // namespace kelm::vr
