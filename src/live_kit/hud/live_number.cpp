/*
 * Shows numbers as rows of sprites, one character each, and animates their changes. The total
 * score and the appeal pop-up pass their values to `UILiveNumber`, while the hit count fills its
 * own slots in the same manner. Both kinds of row have the grid lay them out again only when the
 * number of characters changes. The score counts up on each frame; the hit count fades by a tween.
 */
#include "live_kit/hud/live_number.h"

#include "base/numeric.h"
#include "core/format.h"
#include "live_rules/counter.h"
#include "live_rules/live_score_data.h"
#include "master/texts/enum_string.h"
#include "platform/scene/time.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/animation_players.h"
#include "ui/effects/motion_effects.h"

namespace kelm {

KELM_COMPONENT(UILiveNumber)
KELM_COMPONENT(ScoreUI)
KELM_COMPONENT(AppealScoreUI)
KELM_COMPONENT(CounterHitCountUI)

void UILiveNumber::Init() {
    if (std::exchange(m_isInit, true)) return;
    m_list = GetComponentsInChildren<Sprite>(true);
    // The search also finds a sprite on this object itself, which is not a digit.
    std::erase(m_list, GetComponent<Sprite>());
    // Names are compared as text, so `n10` would come before `n2`; numbered names need leading
    // zeros.
    std::ranges::stable_sort(m_list, {}, [](const Ref<Sprite>& sprite) { return sprite->Name(); });
}

void UILiveNumber::SetValue(i64 value, string_view format) {
    SetValue(ToString(value, format));
}

void UILiveNumber::SetValue(string_view text) {
    Init();
    // Read on each call: the text tables may come after the widget.
    const string format = m_format.empty() ? string(ToNumberSpriteName(m_type)) + "{0}" : m_format;
    // With five sprites, "120" sets three and switches two off.
    for (size_t i = 0; i < m_list.size(); ++i) {
        m_list[i]->SetActive(i < text.size());
        if (i < text.size()) m_list[i]->SetSpriteName(FormatWith(format, text.substr(i, 1)));
    }
    // Only the length matters to the layout: 99 to 10 leaves the grid alone, 99 to 100 moves it.
    if (m_gridUI && text.size() != m_prevText.size()) {
        m_prevText = text;
        m_gridUI->Reposition();
        m_gridUI->SetEnabled(true);
    }
}

void ScoreUI::SetDisp(Ptr<ILiveScoreData> data) {
    m_data = std::move(data);
    if (m_data) PlayAnimation(m_data->GetTotal(), m_duration);
}

void ScoreUI::PlayAnimation(int target, float time) {
    // Must run before the new target is stored, as it makes the old target the start. If 300
    // arrives during a count from 100 to 200, the label jumps to 200 and counts on from there.
    Complete();
    m_targetScore = target;
    m_animationTime = time;
    m_elapsedTime = 0;
    m_isProsessing = m_targetScore != m_currentScore;
}

void ScoreUI::Complete() {
    m_isProsessing = false;
    m_currentScore = m_targetScore;
    SetScoreLabel(m_currentScore);
}

void ScoreUI::OnUpdate() {
    if (!m_isProsessing) return;
    m_elapsedTime += Time::DeltaTime();
    // A duration of 0 counts as finished, which also avoids dividing by it.
    const float progress = m_animationTime > 0 ? std::clamp(m_elapsedTime / m_animationTime, 0.f, 1.f) : 1;
    if (progress >= 1) return Complete();
    // `m_currentScore` stays at the start value during the count, so halfway from 200 to 300 shows
    // 250. Steps may be rounded by the float; `Complete` writes the exact target.
    m_numberUI->SetValue(static_cast<i64>(std::lerp(float(m_currentScore), float(m_targetScore), progress)),
                         m_textFormat);
}

void AppealScoreUI::Play(int score, Action<> onEnded) {
    // Comes before the test of the score, so a score of 0 also ends a pop-up still running.
    m_animationPlayer->Stop(true);
    if (score < 1) return onEnded();
    for (const Ref<UILiveNumber>& number : {m_scoreUI, m_scoreAddUI01, m_scoreAddUI02})
        number->SetValue(score);
    m_animationPlayer->Play(std::move(onEnded));
}

void CounterHitCountUI::Init() {
    m_tweener.Kill();
    m_baseUI->SetActive(false);
    m_baseUI->SetAlpha(1);
}

void CounterHitCountUI::SetDisp(const Counter* counter) {
    m_data = counter;
    if (m_data) UpdateDisp();
}

void CounterHitCountUI::UpdateDisp() {
    if (!m_data) return;
    // Completes a running fade instead of killing it, so that its callback `Init` restores full
    // alpha; the widget is activated again below.
    m_tweener.Complete();
    if (m_data->IsMin()) return m_baseUI->SetActive(false);
    const string text = std::to_string(m_data->Value());
    for (size_t i = 0; i < m_numberUI.size(); ++i) {
        m_numberUI[i]->SetActive(i < text.size());
        if (i < text.size())
            m_numberUI[i]->SetSpriteName(FormatWith(NUMBER_SPRITE_NAME_FORMAT, text.substr(i, 1)));
    }
    if (text.size() != m_prevText.size()) {
        m_gridUI->Reposition();
        m_gridUI->SetEnabled(true);
    }
    m_baseUI->SetActive(true);
    m_prevText = text;
    m_oneScaleUI->Play();
}

void CounterHitCountUI::Hide() {
    // A repeated call starts the fade over from full alpha.
    m_tweener.Kill();
    m_tweener = TweenUtils::To(
                    this, [base = m_baseUI](float alpha) { base->SetAlpha(alpha); }, 1, 0, m_hideDuration)
                    .OnComplete(Weak(this, &CounterHitCountUI::Init));
}

} // namespace kelm
