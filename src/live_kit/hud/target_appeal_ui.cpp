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

void TargetSelectButtonUI::SetDisp(const Ptr<LivePlayerData>& side) {
    m_data = side;
    UpdateDisp();
}

void TargetSelectButtonUI::UpdateDisp() {
    if (!m_data) return;
    const FloatValue* power = m_data->GetPowerValue(m_targetType);
    m_powerGaugeUIData->SetData(power ? *power : m_noPower);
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
    OnCompleted();
}

void TargetAppealUI::SetDisp(const Ptr<LivePlayerData>& side) {
    for (const Ref<TargetSelectButtonUI>& button : m_selectButtonUIList) button->SetDisp(side);
}

void TargetAppealUI::UpdateDisp() {
    for (const Ref<TargetSelectButtonUI>& button : m_selectButtonUIList) button->UpdateDisp();
}

void TargetAppealUI::FlashForTargetType(PARAM_TYPE type, Action<> onEnded) {
    for (const Ref<TargetSelectButtonUI>& button : m_selectButtonUIList) {
        button->RemoveFlashEvent();
        if (button->TargetType() == type) button->Flash(onEnded);
    }
}

void TargetAppealUI::Open(bool isOpen, float duration, Action<> onCompleted) {
    if (isOpen == m_isOpen) return IsMoving() ? m_onCompleted.push_back(onCompleted) : onCompleted();
    m_openTweener.Complete();
    m_onCompleted.push_back(std::move(onCompleted));
    m_isOpen = isOpen;
    m_openTweener =
        TweenUtils::To(
            this, [this](float y) { SetLocalPositionY(y); }, PosY(!isOpen), PosY(isOpen), duration)
            .SetEase(Ease::Linear)
            .OnComplete(Weak(this, &TargetAppealUI::OnCompleted));
    OnOpenOrClose(isOpen);
}

void TargetAppealUI::OnCompleted() {
    m_arrowSpriteUI->SetFlip(m_isOpen ? Sprite::Flip::None : Sprite::Flip::Vertical);
    for (const Action<>& waiting : std::exchange(m_onCompleted, {})) waiting();
}

} // namespace kelm
