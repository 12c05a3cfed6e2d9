#pragma once

#include "core/bounded_value.h"
#include "core/random_utils.h"
#include "live_rules/appeal_deck.h"
#include "live_rules/live_conditions.h"
#include "live_rules/voltage_data.h"
#include "master/live/ai_setting.h"

namespace kelm {

/// Narrows the automatic player's candidates, hand slots or params, to the ones it prefers. A filter keeps
/// the order in which they came.
template <class Candidate>
class Priority {
public:
    using Candidates = List<Candidate>;

    virtual ~Priority() = default;

    /// A single candidate, or none, is kept without asking the filter; when the filter would keep nothing,
    /// all stay. `isRethink` asks again without moving on (a rotation stays where it is); the automatic
    /// player always thinks afresh.
    Candidates Think(const Candidates& list, bool isRethink = false) {
        if (list.size() <= 1) return list;
        Candidates kept = isRethink ? DoRethink(list) : DoThink(list);
        return kept.empty() ? list : kept;
    }

protected:
    virtual Candidates DoThink(const Candidates& list) = 0;
    virtual Candidates DoRethink(const Candidates& list) = 0;
};

using NextAppealPriority = Priority<DeckCardType>;
using NextAbilityPriority = Priority<PARAM_TYPE>;

/// The automatic player's settings, read from one row of the AI setting table.
class AutoModeAIData {
public:
    /// Without a row (the table is empty) every setting takes its default.
    explicit AutoModeAIData(Ptr<AiSettingMst> mst) : m_mst(mst ? std::move(mst) : New<AiSettingMst>()) {}
    /// A row of setting id 0 built from the values themselves.
    AutoModeAIData(AI_SP_APPEAL_TRIGGER_TYPE spAppealTrigger,
                   AI_APPEAL_FIRST_PRIORITY_TYPE appealFirstPriority,
                   AI_APPEAL_SECOND_PRIORITY_TYPE appealSecondPriority,
                   AI_TARGET_SELECT_TRIGGER_TYPE targetSelectTrigger, i32 targetSelectTriggerParam,
                   AI_TARGET_PRIORITY_TYPE targetPriority, float baseWaitTime, float minRandomWaitTime,
                   float maxRandomWaitTime);

    AI_SP_APPEAL_TRIGGER_TYPE SpAppealTrigger() const { return m_mst->SpAppealTrigger(); }
    AI_APPEAL_FIRST_PRIORITY_TYPE AppealFirstPriority() const { return m_mst->AppealFirstPriority(); }
    AI_APPEAL_SECOND_PRIORITY_TYPE AppealSecondPriority() const { return m_mst->AppealSecondPriority(); }
    AI_TARGET_SELECT_TRIGGER_TYPE TargetSelectTrigger() const { return m_mst->TargetSelectTrigger(); }
    i32 TargetSelectTriggerParam() const { return m_mst->TargetSelectTriggerParam(); }
    AI_TARGET_PRIORITY_TYPE TargetPriority() const { return m_mst->TargetPriority(); }
    float MinRandomCoolTime() const { return m_mst->MinRandomWaitTime(); }
    float MaxRandomCoolTime() const { return m_mst->MaxRandomWaitTime(); }
    /// The bounds of the first wait, in seconds.
    float MinInitWaitTime() const { return m_mst->BaseWaitTime() + m_mst->MinRandomWaitTime(); }
    float MaxInitWaitTime() const { return m_mst->BaseWaitTime() + m_mst->MaxRandomWaitTime(); }

private:
    Ptr<AiSettingMst> m_mst;
};

/// What the card half of the automatic player reads of its side, and the filters it chooses with. The side
/// owns the gauges and outlives this. Its draws come from `dice`, the live's generator.
class AutoAppealData {
public:
    AutoAppealData(AutoModeAIData aiSetting, Ptr<AppealDeckData> appealDeck, const FloatValue& apData,
                   const IntValue& spData, Ptr<VoltageData> voltageData, bool hasSpAppeal,
                   Ptr<RandomGenerator> dice);
    AutoAppealData(const AutoAppealData&) = delete;

    const AutoModeAIData& AiSetting() const { return m_aiSettring; }
    const Ptr<VoltageData>& Voltage() const { return m_voltageData; }
    const Ptr<RandomGenerator>& Dice() const { return m_dice; }
    /// The card that a hand slot holds now.
    Ptr<AppealCardData> GetAppealCard(DeckCardType slot) const { return m_appealDeck->GetCard(slot); }
    /// The AP, as whole points.
    int Ap() const { return static_cast<int>(m_apData.Value()); }
    bool IsSpMax() const { return m_spData.Value() >= m_spData.Max(); }
    bool HasSpAppeal() const { return m_hasSpAppeal; }

    NextAppealPriority& MainPriority() const { return *m_nextAppealMainPriority; }
    NextAppealPriority& SubPriority() const { return *m_nextAppealSubPriority; }
    ICondition& UseSpAppealCondition() const { return *m_useSpAppealCondition; }

private:
    AutoModeAIData m_aiSettring;
    Ptr<AppealDeckData> m_appealDeck;
    const FloatValue& m_apData;
    const IntValue& m_spData;
    Ptr<VoltageData> m_voltageData;
    bool m_hasSpAppeal;
    Ptr<RandomGenerator> m_dice;
    Ptr<NextAppealPriority> m_nextAppealMainPriority, m_nextAppealSubPriority;
    Ptr<ICondition> m_useSpAppealCondition;
};

/// What the target half of the automatic player reads, and its filter and trigger, which draw from `dice`.
class AutoAbilitySelectData {
public:
    AutoAbilitySelectData(Ptr<VoltageData> voltageData, const AutoModeAIData& aiSetting,
                          Ptr<RandomGenerator> dice);
    AutoAbilitySelectData(const AutoAbilitySelectData&) = delete;

    const Ptr<VoltageData>& Voltage() const { return m_voltageData; }
    const Ptr<RandomGenerator>& Dice() const { return m_dice; }
    NextAbilityPriority& MainPriority() const { return *m_nextAppealMainPriority; }
    ICondition& TargetSelectCondition() const { return *m_targetSelectCondition; }

private:
    Ptr<VoltageData> m_voltageData;
    Ptr<RandomGenerator> m_dice;
    Ptr<NextAbilityPriority> m_nextAppealMainPriority;
    Ptr<ICondition> m_targetSelectCondition;
};

// The filters. Those that read cards or rates read them as they are at each call.

/// The slots whose card costs the least AP, or the most.
class AppealApFilter : public Priority<DeckCardType> {
public:
    AppealApFilter(const AutoAppealData& data, bool isHighMostAp)
        : m_data(data), m_isHighMostAp(isHighMostAp) {}

protected:
    Candidates DoThink(const Candidates& list) override;
    Candidates DoRethink(const Candidates& list) override { return DoThink(list); }

private:
    const AutoAppealData& m_data;
    bool m_isHighMostAp;
};

/// One candidate after another, for the whole live: forward from the first, or in reverse from the last.
template <class Candidate>
class RotationFilter : public Priority<Candidate> {
public:
    using typename Priority<Candidate>::Candidates;

    explicit RotationFilter(bool isReverse) : m_index(isReverse ? 0 : -1), m_isReverse(isReverse) {}

protected:
    Candidates DoThink(const Candidates& list) override {
        const int count = static_cast<int>(list.size());
        m_index = m_isReverse ? (count + m_index - 1) % count : (m_index + 1) % count;
        return DoRethink(list);
    }
    /// The one at the current position; nothing when the list has become shorter.
    Candidates DoRethink(const Candidates& list) override {
        if (m_index < 0 || m_index >= static_cast<int>(list.size())) return {};
        return {list[m_index]};
    }

private:
    i32 m_index;
    bool m_isReverse;
};

/// Any one candidate, drawn afresh from `dice` at each call.
template <class Candidate>
class RandomFilter : public Priority<Candidate> {
public:
    using typename Priority<Candidate>::Candidates;

    explicit RandomFilter(Ptr<RandomGenerator> dice) : m_dice(std::move(dice)) {}

protected:
    Candidates DoThink(const Candidates& list) override { return {ElementAtRandom(list, *m_dice)}; }
    /// Asked again, it draws again.
    Candidates DoRethink(const Candidates& list) override { return DoThink(list); }

private:
    Ptr<RandomGenerator> m_dice;
};

using AppealRotationFilter = RotationFilter<DeckCardType>;
using AppealRandomFilter = RandomFilter<DeckCardType>;
using AbilityRotationFilter = RotationFilter<PARAM_TYPE>;
using AbilityRandomFilter = RandomFilter<PARAM_TYPE>;

/// The slots whose card aims at the param that the side wins (or loses) most clearly: the highest rate among
/// those it wins, or the lowest among those it loses. Cards for all params or for a chosen one never match.
class AppealVoltageFilter : public Priority<DeckCardType> {
public:
    static constexpr std::array VOLTAGE_TYPE_LIST = PARAM_TYPES;

    AppealVoltageFilter(const AutoAppealData& data, bool isWin)
        : m_data(data), m_voltageData(data.Voltage()), m_isWin(isWin) {}

protected:
    Candidates DoThink(const Candidates& list) override;
    Candidates DoRethink(const Candidates& list) override { return DoThink(list); }

private:
    const AutoAppealData& m_data;
    Ptr<VoltageData> m_voltageData;
    bool m_isWin;
};

/// The first slot of the list (the right-most card), or the last.
class AppealDirectionFilter : public Priority<DeckCardType> {
public:
    explicit AppealDirectionFilter(bool isRighetMost) : m_isRighetMost(isRighetMost) {}

protected:
    Candidates DoThink(const Candidates& list) override {
        return {m_isRighetMost ? list.front() : list.back()};
    }
    Candidates DoRethink(const Candidates& list) override { return DoThink(list); }

private:
    bool m_isRighetMost;
};

/// The slots whose card aims at one ability.
class AppealAbilityFilter : public Priority<DeckCardType> {
public:
    AppealAbilityFilter(const AutoAppealData& data, ABILITY_TYPE abilityType)
        : m_data(data), m_abilityType(abilityType) {}

protected:
    Candidates DoThink(const Candidates& list) override;
    Candidates DoRethink(const Candidates& list) override { return DoThink(list); }

private:
    const AutoAppealData& m_data;
    ABILITY_TYPE m_abilityType;
};

/// The params with the lowest voltage rate, or the highest.
class AbilityVoltageFilter : public Priority<PARAM_TYPE> {
public:
    AbilityVoltageFilter(const AutoAbilitySelectData& data, bool isHigh)
        : m_voltageData(data.Voltage()), m_isHigh(isHigh) {}

protected:
    Candidates DoThink(const Candidates& list) override;
    Candidates DoRethink(const Candidates& list) override { return DoThink(list); }

private:
    Ptr<VoltageData> m_voltageData;
    bool m_isHigh;
};

/// The filters and conditions that the kinds in an AI setting row stand for. An unknown priority is random;
/// an unknown SP trigger never holds, an unknown target trigger is a timer of 10 s.
namespace AiFilterCreater {

Ptr<NextAppealPriority> GetPriority(AI_APPEAL_FIRST_PRIORITY_TYPE kind, const AutoAppealData& data);
Ptr<NextAppealPriority> GetPriority(AI_APPEAL_SECOND_PRIORITY_TYPE kind, const AutoAppealData& data);
Ptr<NextAbilityPriority> GetPriority(AI_TARGET_PRIORITY_TYPE kind, const AutoAbilitySelectData& data);
/// When to use a full SP gauge. A reversal, `NOT_USE` and unknown kinds never hold; a skill activation
/// waits for its live event, which holds only where a live installs a `LiveEventManager`.
Ptr<ICondition> GetCondition(AI_SP_APPEAL_TRIGGER_TYPE kind, Ptr<VoltageData> voltageData);
/// When to change the target, on the live's music time; `param` is the seconds of a `TIMER`, and a
/// `RANDOM_TIMER` draws from `dice`.
Ptr<ICondition> GetCondition(AI_TARGET_SELECT_TRIGGER_TYPE kind, i32 param, Ptr<RandomGenerator> dice);

} // namespace AiFilterCreater

} // namespace kelm
