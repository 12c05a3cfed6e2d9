#pragma once

#include "core/enums/vr_control_mode.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {
class IdolModelManager;
class Label;
class SceneNode;
class Sprite;
class UIButtonEvent;
class Widget;
} // namespace kelm

namespace kelm::vr {

/// The exit button of a VR scene, with the caption of a lesson or of a communication.
class ExitButton : public CachableBehaviour {
public:
    const Action<>& ReleasedButtonEvent() const;
    void SetReleasedButtonEvent(Action<> action);
    void EnableLessonLabel();
    void EnableCommuLabel();

private:
    Ref<UIButtonEvent> m_buttonEvent;
    Ref<Label> m_lessonLabel, m_commuLabel;
    KELM_FIELDS(m_buttonEvent, m_lessonLabel, m_commuLabel)
};

/// The 2D controls of a VR scene: the exit button and, held in hand, the gyro and swipe switches; in the
/// headset a tap anywhere shows the exit button for two seconds.
class ButtonRoot : public CachableBehaviour {
public:
    static constexpr float m_exitButtonVisibleTime = 2;

    void Setup(VR_CONTROL_MODE ctrlMode);
    const Action<>& ExitButtonEvent() const { return m_exitButton->ReleasedButtonEvent(); }
    void SetExitButtonEvent(Action<> action) { m_exitButton->SetReleasedButtonEvent(std::move(action)); }
    const Action<>& GyroButtonEvent() const;
    /// The action, then the switch's pictures.
    void SetGyroButtonEvent(Action<> action);
    const Action<>& SwipeButtonEvent() const;
    void SetSwipeButtonEvent(Action<> action);
    void EnableGyro();
    void EnableSwipe();
    float GetHideTime() const { return m_visibleStartingTime + m_exitButtonVisibleTime; }
    const Ref<vr::ExitButton>& GetExitButton() const { return m_exitButton; }

private:
    void OnUpdate() override;
    void SetPictures(bool isGyro);

    Ref<vr::ExitButton> m_exitButton;
    Ref<UIButtonEvent> m_gyroButtonEvent, m_swipeButtonEvent, m_tapFilterEvent;
    Ref<Sprite> m_gyroButtonUI, m_gyroButtonTextUI, m_swipeButtonUI, m_swipeButtonTextUI;
    KELM_FIELDS(m_exitButton, m_gyroButtonEvent, m_swipeButtonEvent, m_tapFilterEvent, m_gyroButtonUI,
                m_gyroButtonTextUI, m_swipeButtonUI, m_swipeButtonTextUI)
    float m_visibleStartingTime = 0;
    VR_CONTROL_MODE m_ctrlMode = VR_CONTROL_MODE::NORMAL;
    bool m_initialized = false;
};

/// Fades its widget in as the viewer comes near any of the targets, across the ground: fully shown at the
/// near distance, gone at the far one.
class DistanceFade : public CachableBehaviour {
public:
    void SetBaseTransform(const Ref<SceneNode>& base) { m_base = base; }
    void SetTargets(List<Ref<SceneNode>> targets) { m_targets = std::move(targets); }
    /// The alpha at a horizontal distance.
    static float AlphaAt(float distance, float fadeDistMin, float fadeDistMax);

protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;

    float m_fadeDistMin = 0.2f, m_fadeDistMax = 0.4f;
    KELM_FIELDS(m_fadeDistMin, m_fadeDistMax)
    Ref<Widget> m_widget;
    Ref<SceneNode> m_base;
    List<Ref<SceneNode>> m_targets;
};

/// Shows `fade` as the viewer standing at `viewer` comes near the face of any idol that `idols` built.
void StartDistanceFade(const Ref<DistanceFade>& fade, const Ref<SceneNode>& viewer,
                       const IdolModelManager& idols);

} // namespace kelm::vr
