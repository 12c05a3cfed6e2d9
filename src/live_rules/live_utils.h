#pragma once

#include "core/task.h"
#include "live_rules/appeal_effects.h"
#include "live_rules/unit_info.h"
#include "master/live/live_appeal.h"

namespace kelm {

class ItemData;
class MainDeckData;
class SupportUserData;

class LiveMasterSkillEffectManage;

/// Questions about cards and items that the set-up and card screens share with the rules.
namespace LiveUtils {

// Rates of the condition, which no longer counts.
constexpr u32 ToConditionRate(u32) {
    return UNIT_RATE;
}
constexpr u32 GetConditonRate(u32) {
    return 0;
}
constexpr u32 CalcAddParamFromCondition(u32, u32) {
    return 0;
}

/// A whole percent as a factor: 20 gives 1.2.
constexpr float ToCorrectionRate(u32 value) {
    return static_cast<float>(value + 100u) / 100;
}
/// A whole percent bonus as a rate.
constexpr u32 ToParamRate(u32 correctionValue) {
    return correctionValue * 100 + UNIT_RATE;
}
constexpr u32 GetParamValue(u32 baseValue, u32 correctionRate) {
    return ApplyRate(baseValue, correctionRate);
}
/// What the rate adds to the value.
constexpr u32 CalcDiffValue(u32 baseParam, u32 rate) {
    return ApplyRate(baseParam, rate) - baseParam;
}

/// A position's values: its main card's, its under cards', and the supporter's share.
ParamData CalcPositionParam(const LiveCardData& mainCard, const List<Ptr<LiveCardData>>& underCards,
                            const Ptr<LiveCardData>& supportCard);
ParamData CalcPositionFinalParam(const LiveCardData& mainCard, const Ptr<LiveCardData>& underCard,
                                 const Ptr<LiveCardData>& supportCard);
/// The base-rate step of lives outside a produce course: each value of a position goes through a float and
/// back, so values from 2^24 up round to the float's precision.
void AplayBaseParamRate(UnitInfo& unitData);
/// What the master skills add to one card's values.
ParamData GetMasterSkillBuff(const LiveCardData& cardData, const LiveMasterSkillEffectManage& mng);
/// The effects of an appeal, owned by `cardData`; none for an appeal without a row.
List<LiveAppealEffectData> GetAppealEffectDataList(u32 appealId, const Ptr<LiveCardData>& cardData);

/// A countdown as a step sequence: each step runs `onUpdated`, and the `count`th also `onCompleted`, after
/// which the sequence ends. Between steps it reports the count that is left.
MultiTask::Countdown CallOfCounts(int count, Action<> onCompleted, Action<> onUpdated = nullptr);
/// The same countdown, one step per call; calls after the end do nothing.
Action<> CallOfCountsFromDelegate(int count, Action<> onCompleted, Action<> onUpdated = nullptr);

/// The card's skills, then those of her costumes at level 1; only ones that have a row.
List<Ptr<SkillData>> GetAllSkillDataList(const ICardData& card);
/// Only abilities whose rows exist.
List<Ptr<AbilityData>> GetAllAbilityDataList(const ICardData& card);

/// The figure on an appeal's button: its power times the card's value it draws on, or times a third of the
/// card's total for an appeal on all three or on the selected one.
int CalcAttackPower(const IParamData& cardData, const LiveAppealMst& appealMst);

/// The points that the items' lasting buffs add to these values, in all.
u32 CalcAddParamFromItemList(u32 vocalParam, u32 danceParam, u32 styleParam,
                             const List<Ptr<ItemData>>& itemList);
/// The same for a deck, position by position. `supportCard` may be empty. The condition, which no longer
/// counts, is taken as given.
int CalcAddParamForSetupScene(const LineUp& mainCardList, const LineUp& underCardList,
                              const Ptr<ICardData>& supportCard, u32 condition,
                              const List<Ptr<ItemData>>& itemList);
/// The same for the main deck and the support user's card, with condition 0.
int CalcAddParamForSetupScene(const MainDeckData& deckData, const Ptr<SupportUserData>& supportUserData,
                              u32 condition, const List<Ptr<ItemData>>& itemList);

} // namespace LiveUtils

namespace ProduceLiveUtils {

/// The buff rows of those items that have one, in the items' order.
List<Ptr<ItemBuffMst>> GetItemBuffMst(const List<Ptr<ItemData>>& items);

/// The base-rate step of a produce live: each position's values are raised by the lasting item buffs.
UnitInfo::OnAplayBaseParamRate AplayBaseParamRate(const ProduceLiveItemBuffData& itemBuffs);

} // namespace ProduceLiveUtils

} // namespace kelm
