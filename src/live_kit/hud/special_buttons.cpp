#include "live_kit/hud/special_buttons.h"

#include "content/sound/se_player.h"
#include "live_kit/hud/live_icons.h"
#include "platform/widgets/widget.h"
#include "ui/buttons/button_event.h"

namespace kelm {

KELM_COMPONENT(SpAppealButtonUI)
KELM_COMPONENT(SupportAppealButtonUI)

void SpAppealButtonUI::OnCreate() {
    m_appealButtonUI->mCanRelease = Weak(this, [this] { return m_isEnable; });
    m_appealButtonUI->mReleased = Weak(this, &SpAppealButtonUI::Click);
}

void SpAppealButtonUI::SetEnable(bool isEnable) {
    constexpr float PULSE_SECONDS = 1;
    m_isEnable = isEnable;
    m_appealButtonUI->SetGrayOut(!isEnable);
    m_additiveSpriteUI->SetActive(isEnable);
    m_buttonEffectUI->SetActive(isEnable);
    m_tweener.Kill();
    if (!isEnable) return;
    m_tweener = Tweens::To(Weak(this, &SpAppealButtonUI::OnUpdateEffect), 0, 1, PULSE_SECONDS)
                    .SetEase(Ease::Linear)
                    .SetLoops(Tween::ENDLESS)
                    .SetUnscaled(m_isTutorial);
}

void SpAppealButtonUI::OnUpdateEffect(float progress) {
    m_additiveSpriteUI->SetAlpha(1 - progress);
    m_additiveSpriteUI->SetLocalScale(glm::mix(Vec3(1), m_maxScale, progress));
}

void SpAppealButtonUI::Show(bool isShow) {
    m_baseUI->SetAlpha(isShow ? 1 : 0);
}

void SpAppealButtonUI::Click() {
    if (!m_isEnable) return;
    SeTypeExt::Play(SeType::LIVE_EXECUTE_SP_APPEAL);
    OnReleased();
}

void SupportAppealButtonUI::OnCreate() {
    m_appealButtonUI->mCanRelease = Weak(this, [this] { return CanRelease() && !IsPlaying(); });
    m_appealButtonUI->mReleased = Weak(this, &SupportAppealButtonUI::Click);
    m_buttonEffectUI->SetActive(false);
    ShowClickEffect(0);
}

void SupportAppealButtonUI::SetDisp(const Ptr<LiveCardData>& supporter) {
    SetActive(supporter && supporter->HasSpAppeal());
    if (IsActiveSelf()) m_cardIconUI->SetData(supporter->CardData());
}

void SupportAppealButtonUI::SetGrayOut(bool isGrayOut) {
    m_appealButtonUI->SetGrayOut(isGrayOut && !IsPlaying());
}

void SupportAppealButtonUI::Click() {
    if (!OnReleased()) return;
    SeTypeExt::Play(SeType::LIVE_EXECUTE_SP_APPEAL);
    m_buttonEffectUI->SetActive(true);
    m_tweener = Tweens::To(Weak(this, &SupportAppealButtonUI::ShowClickEffect), 0, 1, m_animeDuration)
                    .OnComplete(Weak(this, [this] {
                        m_buttonEffectUI->SetActive(false);
                        SetActive(false);
                        ShowClickEffect(0);
                    }));
}

void SupportAppealButtonUI::ShowClickEffect(float progress) {
    m_baseUI->SetAlpha(1 - progress);
    m_frameAdditiveUI->SetAlpha(progress);
    m_baseUI->SetLocalScale(Vec2(std::lerp(1.f, m_maxButtonScale, progress)));
}

} // namespace kelm
