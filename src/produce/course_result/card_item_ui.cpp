/*
 * Animates what a card gained in a course: experience and levels, dear and fan number. SetDisp
 * comes first; it stores the old and new values and draws the old ones. GetSequence then builds
 * the tween between them, and Complete puts the final state up at once. CardItemUI plays the
 * experience itself and passes SetDisp and Complete on to its dear and fan parts, whose own
 * sequences are not part of the one it returns.
 */
#include "produce/course_result/card_item_ui.h"

#include "base/numeric.h"
#include "content/sound/se_player.h"
#include "master/cards/card_level.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/animation_players.h"
#include "ui/effects/motion_effects.h"
#include "ui/icons/card_icon.h"
#include "ui/text/label_ext.h"
#include "userdata/record.h"

namespace kelm::course_result {

KELM_COMPONENT(CardDearUI)
KELM_COMPONENT(CardFanNumberUI)
KELM_COMPONENT(CardItemUI)

Tween CardCountUI::CreateSequence(Action<float> onUpdate, u32 from, u32 to, Action<> onCountStart,
                                  Action<> onCompleted) {
    const Ref<Widget> base = m_baseUI;
    // Blends between the two positions: from 10 to 50, a v of 0.25 gives 20.
    const auto move = [base, from = m_moveFrom, to = m_moveTo](float v) {
        base->SetLocalPositionX(from + (to - from) * v);
    };
    // The base slides, rests for the interval, and only then does the number run. onCountStart
    // hangs on the last tween, so a gauge sound starts with the count and not with the slide.
    return Tweens::Sequence()
        .Append(TweenUtils::To(base, move, 0, 1, m_moveDuration).SetEase(m_moveEase))
        .AppendInterval(m_moveInterval)
        .Append(TweenUtils::To(this, std::move(onUpdate), static_cast<float>(from), static_cast<float>(to),
                               m_numberDuration)
                    .SetEase(m_numberEase)
                    .OnStart(std::move(onCountStart)))
        .OnComplete(std::move(onCompleted));
}

void CardCountUI::SetMoved(bool isMoved) {
    m_baseUI->SetLocalPositionX(isMoved ? m_moveTo : m_moveFrom);
}

void CardDearUI::SetDisp(const CardData& oldCardData, const Ptr<CharaData>&, const CardParamData& data) {
    const CardData& card = *data.CardData();
    m_nowDear = card.Dear();
    m_oldDear = oldCardData.Dear();
    m_maxDear = card.DearMax();
    m_isMaxDear = card.IsDearMax();
    // Right alignment keeps the last digit in place while the count gains digits; Complete centres
    // the final number.
    m_currentUI->SetAlign(TextAlign::Right);
    m_currentUI->SetText(m_oldDear);
    m_maxUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH_FIRST, m_maxDear);
    m_barUI->SetFillAmount(Ratio(m_oldDear, m_maxDear));
    SetMoved(false);
    m_animPlayer->Stop();
}

Tween CardDearUI::GetSequence(Action<> onPlaySe, bool isPlayGaugeSe) {
    // Rearms Complete, which otherwise returns at once after its first run.
    m_isCompleted = false;
    return CreateSequence([this, onPlaySe](float value) { OnUpdateNumber(value, onPlaySe); }, m_oldDear,
                          m_nowDear,
                          Weak(this,
                               [this, isPlayGaugeSe] {
                                   if (isPlayGaugeSe)
                                       m_dearSeController = SeTypeExt::Play(SeType::GAUGE_ADD, true);
                               }),
                          Weak(this, &CardDearUI::Complete));
}

void CardDearUI::OnUpdateNumber(float value, const Action<>& onPlaySe) {
    // The nearest whole number, halves to even; an ease that overshoots may take it below 0 for a moment.
    const int shown = RoundToInt(value);
    // The sign is tested before the cast, since -1 as u32 would be 4294967295 and pass for the
    // maximum. A card that was already at its maximum before the course does not celebrate again.
    if (shown >= 0 && static_cast<u32>(shown) >= m_maxDear && m_oldDear < m_maxDear) {
        if (onPlaySe) onPlaySe();
        m_animPlayer->Replay();
    }
    m_currentUI->SetText(shown);
    // A maximum of 0 draws an empty gauge instead of dividing by zero.
    m_barUI->SetFillAmount(m_maxDear == 0 ? 0 : static_cast<float>(shown) / static_cast<float>(m_maxDear));
}

void CardDearUI::Complete() {
    // Both the tween's end and CardItemUI::Complete can come here; the second call must not play
    // the scale effects again.
    if (std::exchange(m_isCompleted, true)) return;
    // The empty action keeps this last draw from playing the maximum's sound, though the animation
    // is replayed if the maximum was reached.
    OnUpdateNumber(static_cast<float>(m_nowDear), {});
    m_currentUI->SetAlign(TextAlign::Center);
    if (m_oldDear != m_nowDear) {
        m_gaugeScaleUI->PlayIf(m_isMaxDear);
        m_scaleUI->Play();
    }
    SetMoved(true);
}

void CardDearUI::StopSe() {
    // Complete of this class leaves the gauge sound running; it ends here, by way of
    // CardItemUI::StopSe. Clearing the controller keeps a later call from stopping the same sound
    // twice.
    SoundControllerExt::StopIfNotNull(&m_dearSeController);
    m_dearSeController = {};
}

void CardFanNumberUI::SetDisp(const CardData&, const Ptr<CharaData>& oldCharaData,
                              const CardParamData& data) {
    // Either character record may be missing; OrEmpty then supplies an empty one to read the sum
    // from.
    m_nowFanNumber = OrEmpty(data.CardData()->CharaData()).SumFanNumber();
    m_oldFanNumber = OrEmpty(oldCharaData).SumFanNumber();
    m_currentUI->SetMaxLines(1);
    m_currentUI->SetAlign(TextAlign::Right);
    m_currentUI->SetText(m_oldFanNumber);
    // This fixed box serves the running count, until Complete fits the label to its final text
    // with MakePixelPerfect.
    m_currentUI->SetSize(130, 36);
    SetMoved(false);
}

Tween CardFanNumberUI::GetSequence() {
    m_isCompleted = false;
    return CreateSequence([this](float value) { OnUpdateNumber(value); }, m_oldFanNumber, m_nowFanNumber, {},
                          Weak(this, &CardFanNumberUI::Complete));
}

void CardFanNumberUI::OnUpdateNumber(float value) {
    m_currentUI->SetText(RoundToInt(value));
}

void CardFanNumberUI::Complete() {
    if (std::exchange(m_isCompleted, true)) return;
    m_currentUI->SetText(m_nowFanNumber);
    m_currentUI->MakePixelPerfect();
    m_currentUI->SetAlign(TextAlign::Center);
    m_scaleUI->PlayIf(m_oldFanNumber != m_nowFanNumber);
    SetMoved(true);
}

void CardItemUI::SetDisp(const CardData& oldCardData, const Ptr<CharaData>& oldCharaData,
                         const CardParamData& data) {
    // Must be set before the gauge is drawn below, because ExpAt looks up the growth table through
    // this card.
    m_cardData = data.CardData();
    m_nowLevel = m_cardData->Level();
    m_nowExp = m_cardData->Exp();
    m_oldLevel = oldCardData.Level();
    m_oldExp = oldCardData.Exp();
    m_isLevelUp = m_oldLevel < m_nowLevel;
    m_addDear = m_cardData->Dear() - oldCardData.Dear();

    m_levelLabelUI->SetAlign(TextAlign::Right);
    m_levelLabelUI->SetText(m_oldLevel);
    m_normalCardIconUI->SetDisp(m_cardData);
    m_effectCardIconUI->SetDisp(m_cardData);
    m_normalCardIconUI->SetActive(true);
    m_effectCardIconUI->SetActive(false);
    // The level-up mark sits ready on the effect icon, which is itself off until OnLevelUp.
    // Complete moves the mark to the normal icon.
    m_normalLevelUpIcon->SetActive(false);
    m_effectLevelUpIcon->SetActive(true);

    m_dearUI->SetDisp(oldCardData, oldCharaData, data);
    m_fanNumberUI->SetDisp(oldCardData, oldCharaData, data);
    OnUpdateExp(ExpAt(m_oldLevel), ExpAt(m_oldLevel + 1), static_cast<float>(m_oldExp));
    m_animPlayer->Stop();
}

Tween CardItemUI::GetSequence(const Action<>& onPlaySe, bool isPlayGaugeSe) {
    // The level steps are wrapped in an outer sequence, so that the sound and the animation reset
    // run once at its start and not when it is built.
    return Tweens::Sequence().Append(CreateLevelSequence(onPlaySe)).OnStart(Weak(this, [this, isPlayGaugeSe] {
        if (isPlayGaugeSe) m_expSeController = SeTypeExt::Play(SeType::GAUGE_ADD, true);
        m_animPlayer->Stop();
    }));
}

TweenSequence CardItemUI::CreateLevelSequence(const Action<>& onPlaySe) {
    const TweenSequence sequence = Tweens::Sequence();
    u32 from = m_oldExp;
    // One tween for each level from the old to the new. With levels 1 to 4 starting at 0, 100, 300
    // and 600, going from 50 to 350 runs 50 to 100 in half the level duration, 100 to 300 in all
    // of it, and 300 to 350 in a sixth.
    for (u32 level = m_oldLevel; level <= m_nowLevel; ++level) {
        // Where no level follows, the gauge stays empty, as it does once the card is shown at its maximum.
        const u32 lo = ExpAt(level), hi = std::max(lo, ExpAt(level + 1));
        // The clamps matter at the ends: the first level starts at the old experience and the last
        // stops at the new.
        const u32 start = std::max(lo, m_oldExp), end = std::min(hi, m_nowExp);
        // A whole level takes the level duration, and a part of one its share.
        const float duration = (static_cast<float>(end) - static_cast<float>(start)) /
                               ((static_cast<float>(hi) - static_cast<float>(lo)) / m_levelDuration);
        sequence.Append(TweenUtils::To(
                            this, [this, lo, hi](float v) { OnUpdateExp(lo, hi, v); },
                            static_cast<float>(from), static_cast<float>(end), duration)
                            .SetEase(Ease::Linear));
        // The last level is only entered, not finished, so a rise from 1 to 3 calls OnLevelUp with
        // 2 and 3. Each call comes after the gauge has filled and before the next level's tween.
        if (level < m_nowLevel)
            sequence.AppendCallback(Weak(this, [this, level, onPlaySe] { OnLevelUp(level + 1, onPlaySe); }));
        from = end;
    }
    return sequence;
}

void CardItemUI::OnLevelUp(u32 level, const Action<>& onPlaySe) {
    m_levelLabelUI->SetText(level);
    m_levelLabelUI->SetAlign(TextAlign::Center);
    m_levelScaleUI->Play();
    m_expGaugeScaleUI->Play();
    onPlaySe();
    // The effect icon takes over at the first level-up and stays for later ones, which only replay
    // the animation.
    m_normalCardIconUI->SetActive(false);
    m_effectCardIconUI->SetActive(true);
    m_animPlayer->Replay();
}

void CardItemUI::OnUpdateExp(u32 expMin, u32 expMax, float value) {
    // Total experience becomes a share of the level: 150 between 100 and 300 fills a quarter. An
    // empty range gives 0.
    const float fill = expMax == expMin ? 0
                                        : (value - static_cast<float>(expMin)) /
                                              (static_cast<float>(expMax) - static_cast<float>(expMin));
    m_expBarUI->SetFillAmount(std::clamp(fill, 0.f, 1.f));
}

void CardItemUI::Complete() {
    // Whichever icon is showing, the mark now belongs to the normal one.
    if (m_isLevelUp) {
        m_normalLevelUpIcon->SetActive(true);
        m_effectLevelUpIcon->SetActive(false);
    }
    m_levelLabelUI->SetText(m_cardData->Level());
    StopSe();
    OnUpdateExp(m_cardData->ExpMaxPrev(), m_cardData->ExpMaxNext(), static_cast<float>(m_cardData->Exp()));
    // Both parts ignore this if their own sequence has already finished, so it matters when the
    // animation is cut short.
    m_dearUI->Complete();
    m_fanNumberUI->Complete();
}

void CardItemUI::StopSe() {
    SoundControllerExt::StopIfNotNull(&m_expSeController);
    m_expSeController = {};
    m_dearUI->StopSe();
}

u32 CardItemUI::ExpAt(u32 level) const {
    return CardLevelTable::GetExp(m_cardData->GrowthTableId(), level);
}

} // namespace kelm::course_result
