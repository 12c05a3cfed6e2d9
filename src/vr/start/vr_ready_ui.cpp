/*
 * Shows the ready screen in two stages: a looping phone animation until the device is in
 * landscape-left, then a countdown that ends in `m_onCompleted`. `Open` resets everything,
 * `OnUpdate` polls the orientation, and `m_isReady` lets the switch to the countdown happen once
 * per opening. `m_count` carries the countdown's place across taps, each of which rebuilds the
 * sequence from it.
 */
#include "vr/start/vr_ready_ui.h"

#include "content/sound/se_player.h"
#include "core/kelm_utils.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/label_ext.h"

namespace kelm::vr {

KELM_COMPONENT(VrReadyUI)

namespace {
/// Shown before the countdown, which then shows 10 at once.
constexpr int FIRST_COUNT = 11;
} // namespace

void VrReadyUI::Open(VR_CONTROL_MODE mode, Action<> onCompleted) {
    if (mode == VR_CONTROL_MODE::GYRO_AND_SWIPE) return onCompleted();
    m_uiDialog->Open();
    m_onCompleted = std::move(onCompleted);
    m_count = FIRST_COUNT;
    m_warningLabelUI->SetText(SYSTEM_TEXT_ID::VR_READY_WARNING);
    m_isReady = false;
    m_screenTouchUI->SetActive(false);
    m_screenTouchTextUI->SetActive(false);
    m_topBaseUI->SetActive(true);
    m_countdownBaseUI->SetActive(false);
    PlayPhoneTween();
    // Comes last because a device already in landscape-left starts the countdown inside this call,
    // which needs the count and the panels set as above.
    CheckOrientation();
}

void VrReadyUI::Close() {
    m_phoneTween.Kill();
    m_tween.Kill();
    m_uiDialog->Close();
}

void VrReadyUI::OnUpdate() {
    if (m_uiDialog->IsOpen()) CheckOrientation();
}

void VrReadyUI::OnDestroy() {
    m_phoneTween.Kill();
    m_tween.Kill();
}

/// The phone turns from portrait to landscape as it slides across, then rests, on real time.
void VrReadyUI::PlayPhoneTween() {
    m_phoneTween.Kill();
    // The sequence opens with a pause, during which the phone would otherwise keep the pose of an
    // earlier run.
    SetPhoneProgress(0);
    m_phoneTween = Tweens::Sequence()
                       .AppendInterval(m_phoneTweenIntervalBefore)
                       .Append(TweenUtils::To(
                                   Ref<Object>(this), [this](float p) { SetPhoneProgress(p); }, 0, 1,
                                   m_phoneTweenDuration)
                                   .SetEase(Ease::Linear))
                       .AppendInterval(m_phoneTweenIntervalAfter)
                       .SetLoops(Tween::ENDLESS)
                       .SetUnscaled();
}

void VrReadyUI::SetPhoneProgress(float p) {
    // At p = 0 the angle is 90 and x is -120; at 0.5 they are 135 and 7.5; at 1 they are 180 and
    // 135.
    m_phoneImageUI->SetLocalEulerAngleZ(90 + 90 * p);
    m_phoneImageUI->SetLocalPositionX(-120 + 255 * p);
}

void VrReadyUI::CheckOrientation() {
    if (m_isReady || KelmUtils::CurrentOrientation() != KelmUtils::ScreenOrientation::LandscapeLeft) return;
    // Set once, so turning the device back doesn't stop or restart the countdown.
    m_isReady = true;
    ToCountdownState();
}

/// One second a count; every tap comes here again and moves on one count at once.
void VrReadyUI::ToCountdownState() {
    m_screenTouchUI->mReleased = {};
    m_countScreenTouchUI->mReleased = Weak(this, &VrReadyUI::OnCountdownTapped);
    m_topBaseUI->SetActive(false);
    m_countdownBaseUI->SetActive(true);
    // A countdown still running would go on stepping `m_count` beside the new one.
    m_tween.Kill();

    const Ref<Object> self(this);
    TweenSequence sequence = Tweens::Sequence();
    // The loop reads `m_count` before the `CountStep` below lowers it. From 11 it makes 11
    // seconds: 10 shows at once, 0 after ten seconds, and the last second passes at 0. A tap at 7
    // makes 7 seconds and shows 6 at once.
    for (int i = 0; i < m_count; ++i)
        sequence = sequence
                       .Append(TweenUtils::To(
                                   self,
                                   [this](float value) {
                                       for (const Ref<Sprite>& bar : m_countBarUIList)
                                           bar->SetFillAmount(value);
                                   },
                                   0, 1, 1)
                                   .SetEase(Ease::Linear))
                       .AppendCallback(Weak(this, &VrReadyUI::CountStep));
    m_tween = sequence
                  .OnComplete(Weak(this,
                                   [this] {
                                       if (m_onCompleted) m_onCompleted();
                                   }))
                  .SetUnscaled();
    CountStep();
}

void VrReadyUI::OnCountdownTapped() {
    // Above 0 a tap rebuilds the countdown one lower; at 0 nothing is left to skip, so it
    // completes without waiting out the last second.
    if (m_count != 0) return ToCountdownState();
    m_countScreenTouchUI->mReleased = {};
    if (m_onCompleted) m_onCompleted();
}

void VrReadyUI::CountStep() {
    const int previous = m_count;
    // The sequence's last callback finds the count already at 0; the clamp holds it there, and the
    // check on `previous` keeps that step silent.
    m_count = std::max(0, previous - 1);
    for (const Ref<Label>& label : m_countLabelUIList) label->SetText(m_count);
    if (previous > 0) SeTypeExt::Play(m_seType);
}

} // namespace kelm::vr
