/*
 * Shows what the producer gained: experience with level ups, then the three star counts, then
 * coins. `SetDisp` works out an old and a new value for each and shows the old ones, `GetSequence`
 * builds the tween that counts between them, and `Complete` jumps to the end. `SetDisp` has to run
 * first, because the sequence is built from the levels and experience it stores. The update
 * methods take a progress from 0 to 1, except `OnUpdateExp`, which takes an experience total, so
 * the tween and `Complete` can share them.
 */
#include "produce/course_result/producer_exp_ui.h"

#include "base/numeric.h"
#include "content/sound/se_player.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/record.h"

namespace kelm::course_result {

KELM_COMPONENT(ProducerExpUI)

namespace {

/// Off the screen until the sequence moves it in.
constexpr float PARKED_Y = 9999;

float Unclamped(float from, float to, float value) {
    // A value outside 0 to 1 runs past the ends, so an ease that overshoots stays visible: from
    // 160 to 0, a value of 1.1 gives -16.
    return from + (to - from) * value;
}

// `SetDisp` walks this array side by side with its arrays of labels and additions, so the three
// must keep the same order.
const std::array<PARAM_TYPE, 3> STAR_TYPES{PARAM_TYPE::VOCAL, PARAM_TYPE::DANCE, PARAM_TYPE::STYLE};

u32& StarOf(StarDataP& star, PARAM_TYPE type) {
    return type == PARAM_TYPE::VOCAL   ? star.vocal_star
           : type == PARAM_TYPE::DANCE ? star.dance_star
                                       : star.style_star;
}

} // namespace

// The maximum mark and the added amount exclude each other.
void ProducerExpUI::AddParamUI::ShowMax(bool isLimit) {
    m_maxUI->SetActive(isLimit);
    m_addValue->SetActive(!isLimit);
}

void ProducerExpUI::AddParamUI::SetAlpha(float alpha) {
    m_widget->SetAlpha(alpha);
}

void ProducerExpUI::AddParamUI::SetAddText(SYSTEM_TEXT_ID, u32 value) {
    m_addValue->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, value);
}

void ProducerExpUI::AddParamUI::SetLocalPositionX(float x) {
    m_widget->SetLocalPositionX(x);
}

void ProducerExpUI::AddParamUI::SetLocalPositionY(float y) {
    m_widget->SetLocalPositionY(y);
}

void ProducerExpUI::SetDisp(const QuestResultData& result) {
    m_oldCurrencyList = result.OldCurrencyList();
    m_oldLevel = result.OldLevel();
    m_nowLevel = result.NewLevel();
    m_oldExp = result.OldExp();
    m_nowExp = result.NewExp();

    m_levelLabelUI->SetValue(m_oldLevel);
    const u32 expMin = PlayerLevelTable::GetExp(m_oldLevel);
    const u32 expNext = PlayerLevelTable::GetExp(m_oldLevel + 1);
    // The share of the current level that is filled. With a floor of 100, a next level at 300 and
    // 150 experience it is 50 / 200, or 0.25, and the label below shows the 150 still missing. A
    // next level of 0 leaves the bar empty.
    m_expBarUI->SetFillAmount(expNext == 0 ? 0 : Ratio(m_oldExp - expMin, expNext - expMin));
    m_expLabelUI->SetText(m_nowLevel == PlayerLevelTable::MaxLevel() ? 0 : expNext - m_oldExp);
    m_addExpLabelUI->SetAlpha(0);
    m_addExpLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, m_nowExp - m_oldExp);

    const StarData& current = *MngPlayerData::StarData();
    const StarData& reward = *result.RewardStarData();
    // The player's stars already include the reward, so the old count is worked out backwards: 50
    // now with a reward of 8 starts at 42. A type at its limit starts at its present count and
    // stands still.
    m_nowStar = current.Data();
    m_oldStar = {};
    const std::array<AddParamUI*, 3> additions{&m_addVocalStarUI, &m_addDanceStarUI, &m_addStyleStarUI};
    const std::array<Ref<Label>, 3> labels{m_vocalStarUI, m_danceStarUI, m_styleStarUI};
    for (size_t i = 0; i < STAR_TYPES.size(); ++i) {
        const PARAM_TYPE type = STAR_TYPES[i];
        const bool isLimit = current.IsLimit(type);
        const u32 now = current.GetAmount(type);
        const u32 old = isLimit ? now : now - reward.GetAmount(type);
        StarOf(m_oldStar, type) = old;
        additions[i]->ShowMax(isLimit);
        labels[i]->SetText(old);
        additions[i]->SetAlpha(0);
        additions[i]->SetAddText(SYSTEM_TEXT_ID::COMMON_PLUS, reward.GetAmount(type));
    }

    SetCurrencyUI(result.Coin());

    m_animPlayer->Stop();
    m_baseUI->SetLocalPosition(m_moveFrom, PARKED_Y, 0);
    // These calls shift both groups to their starting points, and the first of them also records
    // where the groups rest.
    OnMoveStarUpdate(0);
    OnMoveCoinUpdate(0);
    m_starBaseUI->SetActive(false);
    m_freeCurrencyBaseUI->SetActive(false);
}

void ProducerExpUI::SetCurrencyUI(u32 addCoin) {
    // Coins run the other way from the stars: the old balance is known and the new one is
    // computed. The sum is made in 64 bits so it cannot wrap before it is capped. With 990 coins,
    // 20 more and a maximum of 1000, the label says 20 but the count ends at 1000.
    m_oldCoin = GetAmountIfNotNull(m_oldCurrencyList, CURRENCY_TYPE::FREE);
    const u32 max = GetValue(CONST_ID::MAX_FREE);
    m_nowCoin = static_cast<u32>(std::min<u64>(m_oldCoin < max ? u64{m_oldCoin} + addCoin : m_oldCoin, max));
    m_addCurrencyUI.ShowMax(m_oldCoin >= max);
    m_addCurrencyUI.SetAddText(SYSTEM_TEXT_ID::COMMON_PLUS, addCoin);
    m_freeCurrencyUI->SetText(m_oldCoin);
    m_addCurrencyUI.SetAlpha(0);
}

// Each number finishes counting before its added amount appears, because `PlaceAddition` sets the
// amount against the printed width of the number and does not follow later changes.
TweenSequence ProducerExpUI::GetSequence() {
    const TweenSequence sequence = Tweens::Sequence();
    sequence
        .Append(Tweens::To(Weak(this,
                                [this](float v) {
                                    m_baseUI->SetLocalPosition(Unclamped(m_moveFrom, m_moveTo, v), 0, 0);
                                }),
                           0, 1, m_moveDuration)
                    .SetEase(m_moveEase))
        .AppendInterval(m_moveInterval)
        .Append(CreateLevelSequence())
        .Append(Step(&ProducerExpUI::OnUpdateAddExp, m_starDuration, m_addStarEase)
                    .OnStart(Weak(this, [this] { m_addAnimSound.Play(); })))
        .Append(Step(&ProducerExpUI::OnMoveStarUpdate, m_moveDuration, m_moveStarEase)
                    .OnStart(Weak(this,
                                  [this] {
                                      m_starBaseUI->SetActive(true);
                                      m_expItemAnimSound.Play();
                                  })))
        .AppendInterval(m_starInterval)
        .Append(Step(&ProducerExpUI::OnUpdateStar, m_starDuration, std::nullopt))
        .Append(Step(&ProducerExpUI::OnUpdateAddStar, m_starDuration, m_addStarEase)
                    .OnStart(Weak(this, [this] { m_addAnimSound.Play(); })))
        .Append(Step(&ProducerExpUI::OnMoveCoinUpdate, m_moveDuration, m_moveCoinEase)
                    .OnStart(Weak(this,
                                  [this] {
                                      m_freeCurrencyBaseUI->SetActive(true);
                                      m_expItemAnimSound.Play();
                                  })))
        .AppendInterval(m_coinInterval)
        .Append(Step(&ProducerExpUI::OnUpdateCoin, m_starDuration, std::nullopt))
        .Append(
            Step(&ProducerExpUI::OnUpdateAddCoin, m_starDuration, m_addStarEase).OnStart(Weak(this, [this] {
                m_addAnimSound.Play();
            })));
    return sequence;
}

TweenSequence ProducerExpUI::CreateLevelSequence() {
    const TweenSequence sequence = Tweens::Sequence();
    sequence.AppendCallback(Weak(this, [this] {
        // Without a gain there is no gauge sound. The controller is kept because the sound has to
        // be stopped from two places: the end of this sequence and `Complete`.
        if (m_oldExp < m_nowExp) m_expSeController = SeTypeExt::Play(SeType::GAUGE_ADD, true);
        m_animPlayer->Stop();
    }));
    u32 start = m_oldExp;
    // One tween for each level passed. Take floors of 100, 300 and 600 and a rise from 150 to 450:
    // the first tween runs from 150 to 300, three quarters of `m_levelDuration`, then comes the
    // level up, and the second runs from 300 to 450 in half of it.
    for (u32 level = m_oldLevel; level <= m_nowLevel; ++level) {
        const u32 expMin = PlayerLevelTable::GetExp(level);
        const u32 expMax = PlayerLevelTable::GetExp(level + 1);
        const u32 end = std::min(expMax, m_nowExp);
        const u32 from = std::max(expMin, start);
        // Differences as unsigned numbers, divided as floats: a whole level takes `m_levelDuration`. A result
        // whose experience lies below its new level's floor passes that level at once: the unsigned
        // difference would wrap and hold the panel for months.
        const u32 gain = end > from ? end - from : 0;
        const float seconds =
            static_cast<float>(gain) / (static_cast<float>(expMax - expMin) / m_levelDuration);
        sequence.Append(Tweens::To(Weak(this, [this, expMin,
                                               expMax](float value) { OnUpdateExp(expMin, expMax, value); }),
                                   static_cast<float>(start), static_cast<float>(end), seconds)
                            .SetEase(Ease::Linear));
        start = end;
        // The final level is where the count stops, so no level up follows it.
        if (level < m_nowLevel)
            sequence.AppendCallback(Weak(this, [this, level] {
                m_expGaugeScaleUI->Play();
                m_levelLabelUI->SetValue(level + 1);
                SeTypeExt::Play(SeType::LEVEL_UP);
                RestartLevelUpEffect();
            }));
    }
    return sequence.AppendCallback(Weak(this, &ProducerExpUI::StopExpSound));
}

// Runs for each level gained, possibly while the effect of the level before is still playing.
// Hence the stop and the switch off and on before it plays again.
void ProducerExpUI::RestartLevelUpEffect() {
    m_animPlayer->Stop();
    m_animPlayer->GetSceneObject()->SetActive(false);
    m_animPlayer->GetSceneObject()->SetActive(true);
    m_animPlayer->Stop();
    m_animPlayer->Play();
}

void ProducerExpUI::OnUpdateExp(u32 expMin, u32 expMax, float value) {
    // The final level decides, not the one being shown.
    if (m_nowLevel == PlayerLevelTable::MaxLevel()) {
        m_expBarUI->SetFillAmount(0);
        m_expLabelUI->SetText(0);
        return;
    }
    // The floats are subtracted after conversion, so the span cannot wrap. With limits of 100 and
    // 300, a value of 150 fills 0.25 of the bar; a value outside the limits is clamped to an empty
    // or full bar.
    const float span = static_cast<float>(expMax) - static_cast<float>(expMin);
    m_expBarUI->SetFillAmount(span == 0 ? 0
                                        : std::clamp((value - static_cast<float>(expMin)) / span, 0.f, 1.f));
    // The experience left to the next level, rounded to a whole number; it is signed, so a value
    // beyond the limit does not wrap.
    m_expLabelUI->SetText(static_cast<i64>(std::nearbyint(static_cast<double>(expMax) - value)));
}

void ProducerExpUI::PlaceAddition(const Ref<Widget>& addition, const Ref<Label>& label, float value) const {
    // The right edge of the printed text, whatever the pivot: at x 40 with a width of 60 and a
    // pivot of 0.5 it is 70. It is worked out anew on each update, as the width depends on the
    // digits.
    const float right =
        label->LocalPosition().x + label->PrintedSize().x * (1 - PivotFraction(label->GetPivot()).x);
    addition->SetAlpha(value);
    addition->SetLocalPositionX(right + m_addStarOffsetX);
    // Rises or falls from the offset to the label's own line. The height is clamped, so an ease
    // that overshoots cannot carry it past 0.
    addition->SetLocalPositionY(std::lerp(m_addStarOffsetY, 0.f, std::clamp(value, 0.f, 1.f)));
}

void ProducerExpUI::OnUpdateAddExp(float value) {
    PlaceAddition(m_addExpLabelUI, m_expLabelUI, value);
}

void ProducerExpUI::OnUpdateStar(float value) {
    m_vocalStarUI->SetText(LerpUint(m_oldStar.vocal_star, m_nowStar.vocal_star, value));
    m_danceStarUI->SetText(LerpUint(m_oldStar.dance_star, m_nowStar.dance_star, value));
    m_styleStarUI->SetText(LerpUint(m_oldStar.style_star, m_nowStar.style_star, value));
}

void ProducerExpUI::OnUpdateAddStar(float value) {
    PlaceAddition(m_addVocalStarUI.m_widget, m_vocalStarUI, value);
    PlaceAddition(m_addDanceStarUI.m_widget, m_danceStarUI, value);
    PlaceAddition(m_addStyleStarUI.m_widget, m_styleStarUI, value);
}

void ProducerExpUI::OnMoveStarUpdate(float value) {
    // The resting place is read once, before the group is first moved. Reading it again later
    // would take a shifted position for the base. With a base of 100 and a distance of 30, the
    // group goes from 70 to 100.
    if (!m_starBaseX) m_starBaseX = m_starBaseUI->LocalPosition().x;
    m_starBaseUI->SetLocalPositionX(Unclamped(*m_starBaseX - m_moveStarDistance, *m_starBaseX, value));
}

void ProducerExpUI::OnMoveCoinUpdate(float value) {
    if (!m_coinBaseX) m_coinBaseX = m_freeCurrencyBaseUI->LocalPosition().x;
    m_freeCurrencyBaseUI->SetLocalPositionX(
        Unclamped(*m_coinBaseX - m_moveCoinDistance, *m_coinBaseX, value));
}

void ProducerExpUI::OnUpdateCoin(float value) {
    m_freeCurrencyUI->SetText(LerpUint(m_oldCoin, m_nowCoin, value));
}

void ProducerExpUI::OnUpdateAddCoin(float value) {
    PlaceAddition(m_addCurrencyUI.m_widget, m_freeCurrencyUI, value);
}

u32 ProducerExpUI::LerpUint(u32 old, u32 now, double value) {
    // Fractions are cut off, so a rising count does not show its final number early: from 10 to 13
    // at 0.5 is 11.5, shown as 11. At 1 the result is exactly `now`.
    return ToUInt(std::trunc(now * value + old * (1 - value)));
}

// Level and experience come from the player's present data rather than from the stored result; the
// rest jumps to progress 1. The caller has to kill the running tween first, or it would go on
// writing over these values.
void ProducerExpUI::Complete() {
    m_levelLabelUI->SetValue(MngPlayerData::Level());
    OnUpdateExp(MngPlayerData::ExpMaxPrev(), MngPlayerData::ExpMaxNext(),
                static_cast<float>(MngPlayerData::Exp()));
    OnUpdateAddExp(1);
    OnUpdateStar(1);
    OnUpdateAddStar(1);
    OnMoveStarUpdate(1);
    OnMoveCoinUpdate(1);
    OnUpdateCoin(1);
    OnUpdateAddCoin(1);
    // The sequence switches these groups on when their moves start, which may not have happened
    // yet.
    m_starBaseUI->SetActive(true);
    m_freeCurrencyBaseUI->SetActive(true);
    // The callback that ends the sound sits at the end of the level sequence and is not reached
    // when the tween is killed before it.
    StopExpSound();
    m_baseUI->SetLocalPosition(m_moveTo, 0, 0);
}

} // namespace kelm::course_result
