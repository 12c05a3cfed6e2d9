/*
 * Runs the two special appeal buttons. Both give the button a test for whether a tap may count and
 * a handler for the tap. The special appeal checks its own enabled flag and then notifies its
 * owner. The supporter's appeal asks its owner to accept the click, and only then plays a sound
 * and fades away.
 */
#include "live_kit/hud/special_buttons.h"

#include "content/sound/se_player.h"
#include "live_kit/hud/live_icons.h"
#include "platform/widgets/widget.h"
#include "ui/buttons/button_event.h"

namespace kelm {

KELM_COMPONENT(SpAppealButtonUI)
KELM_COMPONENT(SupportAppealButtonUI)

void SpAppealButtonUI::OnCreate() {
    constexpr float PULSE_SECONDS = 1;
    m_appealButtonUI->mCanRelease = Weak(this, [this] { return m_isEnable; });
    m_appealButtonUI->mReleased = Weak(this, &SpAppealButtonUI::Click);
    // Each one-second loop jumps back to 0, so the glow swells and fades instead of shrinking
    // back.
    m_tweener = Tweens::To(Weak(this, &SpAppealButtonUI::OnUpdateEffect), 0, 1, PULSE_SECONDS)
                    .SetEase(Ease::Linear)
                    .SetLoops(Tween::ENDLESS)
                    .SetUnscaled(m_isTutorial);
}

void SpAppealButtonUI::SetEnable(bool isEnable) {
    m_isEnable = isEnable;
    SetGrayOut(!isEnable);
    PlayEffect(isEnable);
}

void SpAppealButtonUI::SetGrayOut(bool isGrayOut) {
    m_appealButtonUI->SetGrayOut(isGrayOut);
}

void SpAppealButtonUI::PlayEffect(bool isPlay) {
    // Restarted when hiding as well; the tween runs on unseen, and the next enabling begins a
    // fresh pulse.
    m_tweener.Restart();
    m_additiveSpriteUI->SetActive(isPlay);
    m_buttonEffectUI->SetActive(isPlay);
}

void SpAppealButtonUI::OnUpdateEffect(float progress) {
    m_additiveSpriteUI->SetAlpha(1 - progress);
    // With a maximum scale of 1.4, progress 0.25 gives scale 1.1 and alpha 0.75.
    m_additiveSpriteUI->SetLocalScale(glm::mix(Vec3(1), m_maxScale, progress));
}

void SpAppealButtonUI::Show(bool isShow) {
    m_baseUI->SetAlpha(isShow ? 1 : 0);
}

void SpAppealButtonUI::Click() {
    // Click is public and can be called without the button's own test, so the flag is checked
    // again.
    if (!m_isEnable) return;
    SeTypeExt::Play(SeType::LIVE_EXECUTE_SP_APPEAL);
    OnReleased();
}

void SupportAppealButtonUI::OnCreate() {
    // The second condition refuses further taps while the accepted click is fading out.
    m_appealButtonUI->mCanRelease = Weak(this, [this] { return CanRelease() && IsNotPlaying(); });
    m_appealButtonUI->mReleased = Weak(this, &SupportAppealButtonUI::Click);
    m_buttonEffectUI->SetActive(false);
    m_frameAdditiveUI->SetAlpha(0);
}

void SupportAppealButtonUI::SetDisp(const Ptr<LiveCardData>& supporter) {
    SetActive(supporter && supporter->HasSpAppeal());
    // Being active implies that the supporter exists, so it can be dereferenced.
    if (IsActiveSelf()) m_cardIconUI->SetData(supporter->CardData());
}

void SupportAppealButtonUI::SetGrayOut(bool isGrayOut) {
    m_appealButtonUI->SetGrayOut(isGrayOut && IsNotPlaying());
}

void SupportAppealButtonUI::Click() {
    // A refused click makes no sound and leaves the button as it was.
    if (!OnReleased()) return;
    SeTypeExt::Play(SeType::LIVE_EXECUTE_SP_APPEAL);
    m_isPlaying = true;
    PlayClickEffect(m_maxButtonScale, m_animeDuration);
}

void SupportAppealButtonUI::PlayClickEffect(float maxScale, float duration, Action<> onCompleted) {
    m_buttonEffectUI->SetActive(true);
    const auto show = [this, maxScale](float progress) { ShowClickEffect(progress, maxScale); };
    m_tweener =
        TweenUtils::To(this, show, 0, 1, duration).OnComplete(Weak(this, [this, maxScale, onCompleted] {
            m_isPlaying = false;
            m_buttonEffectUI->SetActive(false);
            SetActive(false);
            // Back to rest only once hidden, so the full-size button does not flash up at the end.
            ShowClickEffect(0, maxScale);
            onCompleted();
        }));
}

void SupportAppealButtonUI::ShowClickEffect(float progress, float maxScale) {
    m_baseUI->SetAlpha(1 - progress);
    m_frameAdditiveUI->SetAlpha(progress);
    // With the default maximum of 1.3, half way gives 1.15 and the base at alpha 0.5.
    const float scale = std::lerp(1.f, maxScale, progress);
    m_baseUI->SetLocalScale(Vec3(scale, scale, 1));
}

} // namespace kelm
