/*
 * Drives a drawer that slides between two heights and holds one button for each param the player
 * can target. A tap goes from the button's widget through Click and OnReleased to the drawer's
 * OnSelected. Open sets the target state, starts a linear tween and tells OnOpenOrClose; the
 * callbacks of the requests wait in one list until OnCompleted. The drawer's own button and the
 * param buttons share one test that refuses taps during a slide.
 */
#include "live_kit/hud/target_appeal_ui.h"

#include "content/sound/se_player.h"
#include "live_kit/hud/gauges.h"
#include "live_kit/hud/tween_player.h"
#include "live_rules/live_player_data.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"

namespace kelm {
namespace {

void PlayDecisionSe() {
    SeTypeExt::Play(SeType::LIVE_DECISION_01);
}

} // namespace

KELM_COMPONENT(TargetSelectButtonUI)
KELM_COMPONENT(TargetAppealUI)

void TargetSelectButtonUI::OnCreate() {
    m_selectButtonUI->mReleased = Weak(this, &TargetSelectButtonUI::Click);
    m_selectButtonUI->mReleasedForSound += PlayDecisionSe;
}

void TargetSelectButtonUI::SetCanReleased(Func<bool()> canRelease) {
    m_selectButtonUI->mCanRelease = std::move(canRelease);
}

void TargetSelectButtonUI::SetDisp(const FloatValue* power) {
    m_data = power;
    // After a null, m_data stays null as well, so UpdateDisp does nothing until a power is bound
    // again.
    if (!m_data) return;
    m_powerGaugeUIData->SetData(*m_data);
    m_gaugeUI->SetDisp(m_powerGaugeUIData);
}

void TargetSelectButtonUI::Flash(Action<> onCompleted) {
    m_tweener->Play(std::move(onCompleted));
}

void TargetSelectButtonUI::RemoveFlashEvent() {
    m_tweener->RemoveEvent();
}

void TargetAppealUI::OnCreate() {
    const Func<bool()> isAtRest = Weak(this, [this] { return !IsMoving(); });
    m_openCloseButtonUI->mCanRelease = isAtRest;
    m_openCloseButtonUI->mReleased = Weak(this, [this] { Open(!m_isOpen); });
    m_openCloseButtonUI->mReleasedForSound += PlayDecisionSe;
    for (const Ref<TargetSelectButtonUI>& button : m_selectButtonUIList) {
        button->OnReleased = Weak(this, [this](PARAM_TYPE type) { OnSelected(type); });
        button->SetCanReleased(isAtRest);
    }
    SetLocalPositionY(m_closedPosY);
    // No callback waits yet, so this only sets the resting state and turns the arrow for the
    // closed drawer.
    OnCompleted();
}

void TargetAppealUI::OnDestroy() {
    // The slide is killed and not completed, so callbacks still waiting are dropped with the list
    // below.
    m_openTweener.Kill();
    OnSelected = {};
    OnOpenOrClose = {};
    m_onCompleted.clear();
}

void TargetAppealUI::SetDisp(const Ptr<LivePlayerData>& side) {
    // A button whose param has no power on this side keeps its earlier binding.
    for (const Ref<TargetSelectButtonUI>& button : m_selectButtonUIList)
        if (const FloatValue* power = side->GetPowerValue(button->TargetType())) button->SetDisp(power);
}

void TargetAppealUI::UpdateDisp() {
    for (const Ref<TargetSelectButtonUI>& button : m_selectButtonUIList) button->UpdateDisp();
}

void TargetAppealUI::FlashForTargetType(PARAM_TYPE type, Action<> onEnded) {
    for (const Ref<TargetSelectButtonUI>& button : m_selectButtonUIList) {
        // Done for each button, so a flash still running on another param can no longer report its
        // end.
        button->RemoveFlashEvent();
        if (button->TargetType() == type) button->Flash(onEnded);
    }
}

void TargetAppealUI::Open(bool isOpen, float duration, Action<> onCompleted) {
    // The callback is passed as a copy, so it is still whole for the list below when this returns
    // false.
    if (AddOrCallEvent(isOpen, onCompleted)) return;
    // Must come before the new callback is queued and m_isOpen changes: completing the old slide
    // calls everything in the list, and those callers asked for the old state.
    m_openTweener.Complete();
    m_onCompleted.push_back(std::move(onCompleted));
    m_isOpen = isOpen;
    m_isMoving = true;
    m_openTweener = TweenUtils::To(this, Weak(this, &TargetAppealUI::OnUpdate), 0, 1, duration)
                        .SetEase(Ease::Linear)
                        .OnComplete(Weak(this, &TargetAppealUI::OnCompleted));
    OnOpenOrClose(isOpen);
}

bool TargetAppealUI::AddOrCallEvent(bool isOpen, Action<> onCompleted) {
    if (isOpen != m_isOpen) return false;
    if (IsMoving())
        m_onCompleted.push_back(std::move(onCompleted));
    else
        onCompleted();
    return true;
}

void TargetAppealUI::OnUpdate(float progress) {
    // m_isOpen already names the target, so its opposite is the start. Opening from -100 to 0, a
    // progress of 0.25 gives -75.
    SetLocalPositionY(std::lerp(PosY(!m_isOpen), PosY(m_isOpen), progress));
}

void TargetAppealUI::OnCompleted() {
    for (const Action<>& waiting : std::exchange(m_onCompleted, {})) waiting();
    m_isMoving = false;
    SetArrowSpriteName(m_isOpen);
}

void TargetAppealUI::SetArrowSpriteName(bool isOpen) {
    m_arrowSpriteUI->SetFlip(isOpen ? Sprite::Flip::None : Sprite::Flip::Vertical);
}

} // namespace kelm
