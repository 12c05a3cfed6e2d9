/*
 * Turns an AI setting row into the automatic player's choices: which hand slot or param it
 * prefers, and when it uses an SP appeal or changes target. The two data classes ask the factory
 * functions for their filters and conditions once, at construction; these then look at cards,
 * voltage and the clock each time they are asked. Think only calls DoThink with two or more
 * candidates and keeps the whole list when the result is empty, so a filter here may return
 * nothing.
 */
#include "live_rules/auto_filters.h"

#include "core/random_utils.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_event_manager.h"

namespace kelm {

AutoModeAIData::AutoModeAIData(AI_SP_APPEAL_TRIGGER_TYPE spAppealTrigger,
                               AI_APPEAL_FIRST_PRIORITY_TYPE appealFirstPriority,
                               AI_APPEAL_SECOND_PRIORITY_TYPE appealSecondPriority,
                               AI_TARGET_SELECT_TRIGGER_TYPE targetSelectTrigger,
                               i32 targetSelectTriggerParam, AI_TARGET_PRIORITY_TYPE targetPriority,
                               float baseWaitTime, float minRandomWaitTime, float maxRandomWaitTime)
    : m_mst(New<AiSettingMst>(0, spAppealTrigger, appealFirstPriority, appealSecondPriority,
                              targetSelectTrigger, targetSelectTriggerParam, targetPriority, baseWaitTime,
                              minRandomWaitTime, maxRandomWaitTime)) {}

// The filters are built from this object while it is still under construction. They read its
// voltage data and dice at once, so those members must stay declared before the filters in the
// class. Card filters also keep a reference to this object, so it must stay in place while they
// are in use.
AutoAppealData::AutoAppealData(AutoModeAIData aiSetting, Ptr<AppealDeckData> appealDeck,
                               const FloatValue& apData, const IntValue& spData, Ptr<VoltageData> voltageData,
                               bool hasSpAppeal, Ptr<RandomGenerator> dice)
    : m_aiSettring(std::move(aiSetting)), m_appealDeck(std::move(appealDeck)), m_apData(apData),
      m_spData(spData), m_voltageData(std::move(voltageData)), m_hasSpAppeal(hasSpAppeal),
      m_dice(std::move(dice)),
      m_nextAppealMainPriority(AiFilterCreater::GetPriority(m_aiSettring.AppealFirstPriority(), *this)),
      m_nextAppealSubPriority(AiFilterCreater::GetPriority(m_aiSettring.AppealSecondPriority(), *this)),
      m_useSpAppealCondition(AiFilterCreater::GetCondition(m_aiSettring.SpAppealTrigger(), m_voltageData)) {}

// As above, voltage data and dice must be initialized before the filter and the condition, which
// take them here. The settings are only read during construction and not kept.
AutoAbilitySelectData::AutoAbilitySelectData(Ptr<VoltageData> voltageData, const AutoModeAIData& aiSetting,
                                             Ptr<RandomGenerator> dice)
    : m_voltageData(std::move(voltageData)), m_dice(std::move(dice)),
      m_nextAppealMainPriority(AiFilterCreater::GetPriority(aiSetting.TargetPriority(), *this)),
      m_targetSelectCondition(AiFilterCreater::GetCondition(aiSetting.TargetSelectTrigger(),
                                                            aiSetting.TargetSelectTriggerParam(), m_dice)) {}

namespace {

/// The slots whose card aims at `type` alone.
NextAppealPriority::Candidates SlotsAimedAt(const NextAppealPriority::Candidates& slots,
                                            const AutoAppealData& data, PARAM_TYPE type) {
    return FindAll(slots, [&](DeckCardType slot) {
        const Ptr<AppealCardData> card = data.GetAppealCard(slot);
        // Abilities that map to no single param fall back to NONE, which never equals a real
        // param.
        return card && ToParamType(card->EffectiveAbility(), PARAM_TYPE::NONE) == type;
    });
}

} // namespace

NextAppealPriority::Candidates AppealApFilter::DoThink(const Candidates& list) {
    const auto cost = [this](DeckCardType slot) {
        const Ptr<AppealCardData> card = m_data.GetAppealCard(slot);
        return card ? card->ConsumptionAp() : 0;
    };
    // Ties all stay: with costs of 20, 30 and 20, the low setting keeps both slots at 20. An empty
    // slot counts as 0.
    return m_isHighMostAp ? ToList(MaxElementsBy(list, cost)) : ToList(MinElementsBy(list, cost));
}

NextAppealPriority::Candidates AppealVoltageFilter::DoThink(const Candidates& list) {
    // First keep the params on the wanted side, won or not won, then pick the most extreme rate
    // among them. If vocal is won at 0.7 and dance at 0.6, the winning filter goes for vocal.
    const List<PARAM_TYPE> params = FindAll(VOLTAGE_TYPE_LIST, [&](PARAM_TYPE type) {
        return m_voltageData->IsWinningWithVoltage(type) == m_isWin;
    });
    // No param is on the wanted side, so there is no preference to apply.
    if (params.empty()) return list;
    const auto rate = [this](PARAM_TYPE type) { return m_voltageData->GetRate(type); };
    const List<PARAM_TYPE> chosen =
        m_isWin ? ToList(MaxElementsBy(params, rate)) : ToList(MinElementsBy(params, rate));
    // A tie goes to the first param chosen. If no card aims at it, the result is empty and Think
    // keeps every slot.
    return SlotsAimedAt(list, m_data, chosen[0]);
}

NextAppealPriority::Candidates AppealAbilityFilter::DoThink(const Candidates& list) {
    return FindAll(list, [&](DeckCardType slot) {
        const Ptr<AppealCardData> card = m_data.GetAppealCard(slot);
        // Compares the ability itself, not the param it maps to, and skips empty slots.
        return card && card->EffectiveAbility() == m_abilityType;
    });
}

NextAbilityPriority::Candidates AbilityVoltageFilter::DoThink(const Candidates& list) {
    const auto rate = [this](PARAM_TYPE type) { return m_voltageData->GetRate(type); };
    // Params with equal rates all stay, so more than one may be returned.
    return m_isHigh ? ToList(MaxElementsBy(list, rate)) : ToList(MinElementsBy(list, rate));
}

namespace AiFilterCreater {

Ptr<NextAppealPriority> GetPriority(AI_APPEAL_FIRST_PRIORITY_TYPE kind, const AutoAppealData& data) {
    using enum AI_APPEAL_FIRST_PRIORITY_TYPE;
    switch (kind) {
    case LOW_MOST_AP:
    case HIGH_MOST_AP: return New<AppealApFilter>(data, kind == HIGH_MOST_AP);
    case RIGHT_TO_LEFT:
    // The list starts at the right-most card, so going left to right means walking it in reverse.
    // With four slots the reverse index starts at 0 and yields 3, 2, 1, 0, then 3 again.
    case LEFT_TO_RIGHT: return New<AppealRotationFilter>(kind == LEFT_TO_RIGHT);
    case LOSE_VOLTEGE:
    case WIN_VOLTEGE: return New<AppealVoltageFilter>(data, kind == WIN_VOLTEGE);
    default: return New<AppealRandomFilter>(data.Dice());
    }
}

Ptr<NextAppealPriority> GetPriority(AI_APPEAL_SECOND_PRIORITY_TYPE kind, const AutoAppealData& data) {
    using enum AI_APPEAL_SECOND_PRIORITY_TYPE;
    switch (kind) {
    case RIGHT_MOST:
    // True picks the front of the list, which is the right-most card.
    case LEFT_MOST: return New<AppealDirectionFilter>(kind == RIGHT_MOST);
    case VOCAL: return New<AppealAbilityFilter>(data, ABILITY_TYPE::VOCAL);
    case DANCE: return New<AppealAbilityFilter>(data, ABILITY_TYPE::DANCE);
    case STYLE: return New<AppealAbilityFilter>(data, ABILITY_TYPE::STYLE);
    default: return New<AppealRandomFilter>(data.Dice());
    }
}

Ptr<NextAbilityPriority> GetPriority(AI_TARGET_PRIORITY_TYPE kind, const AutoAbilitySelectData& data) {
    using enum AI_TARGET_PRIORITY_TYPE;
    switch (kind) {
    case LOW_MOST:
    case HIGH_MOST: return New<AbilityVoltageFilter>(data, kind == HIGH_MOST);
    // Not reversed, so the index starts at -1 and three params come up as 0, 1, 2, then 0 again.
    case ORDER: return New<AbilityRotationFilter>(false);
    default: return New<AbilityRandomFilter>(data.Dice());
    }
}

Ptr<ICondition> GetCondition(AI_SP_APPEAL_TRIGGER_TYPE kind, Ptr<VoltageData> voltageData) {
    using enum AI_SP_APPEAL_TRIGGER_TYPE;
    // Each checker runs when the condition is asked, not here, so it sees the current state. Those
    // on voltage capture the shared pointer and keep the data alive.
    const auto when = [](auto checker) { return New<Conditions::Event>(std::move(checker)); };
    switch (kind) {
    case PROMPT: return when([] { return true; });
    // The exact opposite of WIN: it holds whenever the side is not winning the game.
    case LOSE: return when([voltageData] { return !voltageData->IsWinningWithGame(); });
    case WIN: return when([voltageData] { return voltageData->IsWinningWithGame(); });
    // Holds at exactly 10 seconds remaining and from there to the end.
    case TEN_SEC_BEFORE_END: return when([] { return LiveTimeManager::RemainingTime() <= 10; });
    case SKILL_ACTIVATION:
        return when([] { return LiveEventManager::HasFlag(LiveEventType::SKILL_ACTIVETION); });
    default: return when([] { return false; });
    }
}

Ptr<ICondition> GetCondition(AI_TARGET_SELECT_TRIGGER_TYPE kind, i32 param, Ptr<RandomGenerator> dice) {
    using enum AI_TARGET_SELECT_TRIGGER_TYPE;
    // Passed as a function rather than a value, so that the timers can read the music time as it
    // advances.
    const auto musicTime = [] { return LiveTimeManager::MusicTime(); };
    switch (kind) {
    case VOLTAGE_CHANGED:
        return New<Conditions::Event>(
            [] { return LiveEventManager::HasFlag(LiveEventType::VOLTAGE_CHANGED); });
    case TIMER: return New<Conditions::Timer>(static_cast<float>(param), musicTime);
    // The range of 8 to 12 is fixed here; param counts only for TIMER.
    case RANDOM_TIMER: return New<Conditions::RandomTimer>(8.f, 12.f, musicTime, std::move(dice));
    default: return New<Conditions::Timer>(10.f, musicTime);
    }
}

} // namespace AiFilterCreater

} // namespace kelm
