/*
 * Runs the controls laid over a VR scene. `ButtonRoot` shows the gyro and swipe buttons in the
 * hand-held mode, and otherwise a tap filter that brings up the exit button. `ExitButton` holds
 * the handler for leaving and picks one of two labels. `DistanceFade` works apart from them and
 * sets its widget's alpha by how near the viewer is to an idol's face.
 */
#include "vr/rig/vr_buttons.h"

#include "core/names/common_atlas.h"
#include "model3d/idol/idol_model_manager.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"

namespace kelm::vr {

KELM_COMPONENT(ExitButton)
KELM_COMPONENT(ButtonRoot)
KELM_COMPONENT(DistanceFade)

// ExitButton

const Action<>& ExitButton::ReleasedButtonEvent() const {
    return m_buttonEvent->mReleased;
}

void ExitButton::SetReleasedButtonEvent(Action<> action) {
    m_buttonEvent->mReleased = std::move(action);
}

void ExitButton::EnableLessonLabel() {
    m_lessonLabel->SetActive(true);
    m_commuLabel->SetActive(false);
}

void ExitButton::EnableCommuLabel() {
    m_lessonLabel->SetActive(false);
    m_commuLabel->SetActive(true);
}

// ButtonRoot

void ButtonRoot::Setup(VR_CONTROL_MODE ctrlMode) {
    m_ctrlMode = ctrlMode;
    const bool isHandHeld = ctrlMode == VR_CONTROL_MODE::GYRO_AND_SWIPE;
    m_gyroButtonEvent->SetActive(isHandHeld);
    m_swipeButtonEvent->SetActive(isHandHeld);
    m_tapFilterEvent->SetActive(!isHandHeld);
    if (isHandHeld) {
        // Hand-held mode starts with gyro shown as chosen. This changes the pictures only; the
        // control itself is switched by the action given to `SetGyroButtonEvent`.
        EnableGyro();
    } else {
        m_exitButton->SetActive(false);
    }
    // A tap swaps the two: the exit button shows and the filter goes, until `OnUpdate` swaps them
    // back in the normal mode.
    m_tapFilterEvent->mReleased = Weak(this, [this] {
        m_visibleStartingTime = static_cast<float>(Time::Now());
        m_exitButton->SetActive(true);
        m_tapFilterEvent->SetActive(false);
    });
    m_initialized = true;
}

const Action<>& ButtonRoot::GyroButtonEvent() const {
    return m_gyroButtonEvent->mReleased;
}

void ButtonRoot::SetGyroButtonEvent(Action<> action) {
    // The action is wrapped, so `GyroButtonEvent` returns the wrapper and calling it also changes
    // the pictures. The action runs first.
    m_gyroButtonEvent->mReleased = Weak(this, [this, action] {
        action();
        EnableGyro();
    });
}

const Action<>& ButtonRoot::SwipeButtonEvent() const {
    return m_swipeButtonEvent->mReleased;
}

void ButtonRoot::SetSwipeButtonEvent(Action<> action) {
    m_swipeButtonEvent->mReleased = Weak(this, [this, action] {
        action();
        EnableSwipe();
    });
}

// One flag sets both buttons, so that exactly one of them looks switched on.
void ButtonRoot::SetPictures(bool isGyro) {
    using namespace CommonAtlas;
    const auto button = [](bool on) { return on ? button_default_a_on : button_default_a_off; };
    m_gyroButtonUI->SetSpriteName(button(isGyro));
    m_gyroButtonTextUI->SetSpriteName(isGyro ? buttontext_gyro_on : buttontext_gyro_off);
    m_swipeButtonUI->SetSpriteName(button(!isGyro));
    m_swipeButtonTextUI->SetSpriteName(isGyro ? buttontext_swipe_off : buttontext_swipe_on);
}

void ButtonRoot::EnableGyro() {
    SetPictures(true);
}

void ButtonRoot::EnableSwipe() {
    SetPictures(false);
}

void ButtonRoot::OnUpdate() {
    // Nothing happens before `Setup`, and outside the normal mode a shown exit button is left
    // alone.
    if (!m_initialized || m_ctrlMode != VR_CONTROL_MODE::NORMAL || !m_exitButton->IsActiveSelf()) return;
    if (Time::Now() < GetHideTime()) return;
    m_exitButton->SetActive(false);
    m_tapFilterEvent->SetActive(true);
}

// DistanceFade

void DistanceFade::OnCreate() {
    m_widget = GetComponent<Widget>();
}

float DistanceFade::AlphaAt(float distance, float fadeDistMin, float fadeDistMax) {
    // Full alpha at the near limit or closer, none at the far limit or beyond. With limits 1 and
    // 3, a distance of 2 gives 1 - (2 - 1) / (3 - 1) = 0.5.
    return 1 - (glm::clamp(distance, fadeDistMin, fadeDistMax) - fadeDistMin) / (fadeDistMax - fadeDistMin);
}

void DistanceFade::OnLateUpdate() {
    if (!m_base || !m_widget) return;
    // With no target left this stays huge, is clamped to the far limit and gives an alpha of 0.
    float nearest = std::numeric_limits<float>::max();
    const Vec3 base = m_base->Position();
    for (const Ref<SceneNode>& target : m_targets) {
        if (!target) continue;
        const Vec3 position = target->Position();
        // Measured on the ground plane, so a difference in height between viewer and face does not
        // count.
        nearest = std::min(nearest, glm::length(Vec2(position.x - base.x, position.z - base.z)));
    }
    m_widget->SetAlpha(AlphaAt(nearest, m_fadeDistMin, m_fadeDistMax));
}

// The faces are collected once, so the idol models must exist before this call, and later ones are
// not followed. The fade is switched on last, when it has both viewer and targets.
void StartDistanceFade(const Ref<DistanceFade>& fade, const Ref<SceneNode>& viewer,
                       const IdolModelManager& idols) {
    fade->SetBaseTransform(viewer);
    List<Ref<SceneNode>> faces;
    for (const Ref<Transform>& face : idols.GetBoneTransforms(IdolBone::Type::FaceCollider))
        faces.push_back(face);
    fade->SetTargets(std::move(faces));
    fade->SetActive(true);
}

} // namespace kelm::vr
