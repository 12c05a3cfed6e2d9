/*
 * Works out what items, support cards and master skills add to card values, and lists a card's
 * skills, abilities and appeal effects. Item figures share one path: the items' buff rows are
 * summed into whole percents per param, and a percent times 100 is a rate in ten-thousandths. The
 * set-up functions only report the gain from that rate, while the base-rate step of a produce live
 * writes it into a UnitInfo. Nothing here keeps state between calls.
 */
#include "live_rules/live_utils.h"

#include "base/log.h"
#include "base/numeric.h"
#include "core/sequence.h"
#include "live_rules/master_skills.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/costume_data.h"
#include "userdata/cards/skill_data.h"
#include "userdata/decks/deck_data.h"
#include "userdata/items/item_data.h"
#include "userdata/social/support_user_data.h"

#include <algorithm>
#include <memory>

namespace kelm {

namespace LiveUtils {
namespace {

// No clock is passed because only ALWAYS buffs are asked for, and those do not depend on time.
ParamData LastingPercents(const List<Ptr<ItemData>>& items) {
    return ProduceLiveItemBuffData(ProduceLiveUtils::GetItemBuffMst(items))
        .GetParamBuffData(ITEM_BUFF_EFFECT_TIME_TYPE::ALWAYS);
}

ParamData ParamsOrZero(const Ptr<ICardData>& card) {
    return card ? ToParamData(*card) : ParamData{};
}

} // namespace

List<Ptr<SkillData>> GetAllSkillDataList(const ICardData& card) {
    List<Ptr<SkillData>> skills = card.SkillList();
    for (const Ptr<CostumeData>& costume : NotNull(card.CostumeList()))
        for (const Ptr<SkillMst>& row : NotNull(costume->SkillMstList()))
            skills.push_back(
                New<SkillData>(SkillDataP{row->SkillId(), static_cast<u8>(row->SkillType()), 1}));
    // Filtering comes last so that it covers the card's own skills as well as the costumes'. The
    // pointer is tested before Mst() is called on it.
    return FindAll(skills, [](const Ptr<SkillData>& skill) { return skill && skill->Mst(); });
}

List<Ptr<AbilityData>> GetAllAbilityDataList(const ICardData& card) {
    return FindAll(card.AbilityList(), [](const Ptr<AbilityData>& ability) {
        return ability && ability->Mst() && ability->CharaMst();
    });
}

int CalcAttackPower(const IParamData& cardData, const LiveAppealMst& appealMst) {
    const ParamData card = ToParamData(cardData);
    // The third is taken in float, so a total of 1000 counts as 333.33 rather than 333.
    if (ContainsAny(appealMst.EffectiveAbility(), ABILITY_TYPE::ALL, ABILITY_TYPE::SELECT))
        return ToInt(appealMst.MainAppealPower() * (static_cast<float>(card.Total()) / 3.0f));
    // Get reads 0 for NONE where operator[] would throw, so an ability without a param shows power
    // times 0.
    return ToInt(appealMst.MainAppealPower() *
                 static_cast<float>(card.Get(ToParamType(appealMst.EffectiveAbility(), PARAM_TYPE::NONE))));
}

u32 CalcAddParamFromItemList(u32 vocalParam, u32 danceParam, u32 styleParam,
                             const List<Ptr<ItemData>>& itemList) {
    const ParamData percents = LastingPercents(itemList);
    const ParamData params{vocalParam, danceParam, styleParam};
    // Each param is truncated before the sum: 1234 at 20% gives 1234 * 2000 / 10000 = 246, and
    // three values of 55 at 1% add 0, not 1.
    return Sum(PARAM_TYPES, [&](PARAM_TYPE type) { return ApplyRate(params[type], percents[type] * 100); });
}

int CalcAddParamForSetupScene(const LineUp& mainCardList, const LineUp& underCardList,
                              const Ptr<ICardData>& supportCard, u32, const List<Ptr<ItemData>>& itemList) {
    const ParamData percents = LastingPercents(itemList);
    u64 gain = 0;
    for (int i = 0; i < UnitInfo::NUMBER_OF_POSITION; ++i) {
        // A line-up may be shorter than the unit: a place past its end reads as an empty card,
        // hence zeros.
        const ParamData main = ParamsOrZero(ElementAtOrDefault(mainCardList, i));
        const ParamData under = ParamsOrZero(ElementAtOrDefault(underCardList, i));
        const ParamData share = SupporterShare(ParamsOrZero(supportCard), PositionTypeExt::FromIndex(i));
        // Main, under and share are added before the rate is applied, so each param of a position
        // is truncated once: 105 and 105 at 10% add 21, where separate cards would add 10 each.
        // The u64 operands keep the product from wrapping at 32 bits.
        for (const PARAM_TYPE type : PARAM_TYPES)
            gain += u64{percents[type]} * 100 * (u64{main[type]} + under[type] + share[type]) / UNIT_RATE;
    }
    return static_cast<int>(gain);
}

int CalcAddParamForSetupScene(const MainDeckData& deckData, const Ptr<SupportUserData>& supportUserData, u32,
                              const List<Ptr<ItemData>>& itemList) {
    const Ptr<ICardData> supportCard =
        supportUserData ? Ptr<ICardData>(supportUserData->CardData()) : nullptr;
    return CalcAddParamForSetupScene(deckData.CardList(), deckData.UnderCardList(), supportCard, 0, itemList);
}

} // namespace LiveUtils

ParamData LiveUtils::CalcPositionParam(const LiveCardData& mainCard,
                                       const List<Ptr<LiveCardData>>& underCards,
                                       const Ptr<LiveCardData>& supportCard) {
    ParamData sum = mainCard.Params();
    const auto add = [&sum](const ParamData& more) {
        for (const PARAM_TYPE type : PARAM_TYPES) sum[type] += more[type];
    };
    for (const Ptr<LiveCardData>& under : underCards)
        if (under) add(under->Params());
    if (supportCard) add(SupporterShare(supportCard->Params(), mainCard.PositionType()));
    return sum;
}

ParamData LiveUtils::CalcPositionFinalParam(const LiveCardData& mainCard, const Ptr<LiveCardData>& underCard,
                                            const Ptr<LiveCardData>& supportCard) {
    return CalcPositionParam(mainCard, {underCard}, supportCard);
}

ParamData LiveUtils::GetMasterSkillBuff(const LiveCardData& cardData,
                                        const LiveMasterSkillEffectManage& mng) {
    using enum MASTER_SKILL_EFFECT;
    const PerParam<MASTER_SKILL_EFFECT> kinds{VOCAL_PARAM_UP, DANCE_PARAM_UP, STYLE_PARAM_UP};
    const ICardData& card = *cardData.CardData();
    const ParamData values{card.Vocal(), card.Dance(), card.Style()};
    return ParamData::From([&](PARAM_TYPE type) {
        // The percents of the matching skills are summed before the rate is made: 10 and 10 give
        // rate 12000, so 1000 becomes 1200 and the buff is 200. Without a matching skill the rate
        // is 10000 and 1000 gains 0.
        return CalcDiffValue(values[type], ToParamRate(mng.GetCardValue(cardData, kinds[type])));
    });
}

List<LiveAppealEffectData> LiveUtils::GetAppealEffectDataList(u32 appealId,
                                                              const Ptr<LiveCardData>& cardData) {
    const Ptr<LiveAppealMst> appeal = LiveAppealTable::FindAtLiveAppealId(appealId);
    if (!appeal) {
        Log::Warning("there is no appeal {}", appealId);
        return {};
    }
    List<LiveAppealEffectData> effects;
    for (const u32 effectId : appeal->AppealEffectIdList()) {
        // An id without a row is logged and left out while the rest are kept, so the result can be
        // shorter than the id list.
        if (const Ptr<LiveAppealEffectMst> effect =
                FindAt(LiveAppealEffectTable::List(), &LiveAppealEffectMst::EffectId, effectId))
            effects.push_back({appeal, effect, cardData});
        else
            Log::Warning("appeal {} has no effect {}", appealId, effectId);
    }
    return effects;
}

MultiTask::Countdown LiveUtils::CallOfCounts(int count, Action<> onCompleted, Action<> onUpdated) {
    return MultiTask::CallOfCounts(count, std::move(onCompleted), std::move(onUpdated));
}

Action<> LiveUtils::CallOfCountsFromDelegate(int count, Action<> onCompleted, Action<> onUpdated) {
    return MultiTask::CallOfCountsFromDelegate(count, std::move(onCompleted), std::move(onUpdated));
}

namespace {

/// Each value of every position that has values becomes `rate(type, value)`, at least 0, through a float.
void ApplyToPositions(UnitInfo& unitData, auto rate) {
    for (int index = 0; index < UnitInfo::NUMBER_OF_POSITION; ++index) {
        const POSITION_TYPE position = PositionTypeExt::FromIndex(index);
        if (!unitData.HasParamData(position)) continue;
        const ParamData values = unitData.GetParamData(position);
        unitData.SetParamData(position, ParamData::From([&](PARAM_TYPE type) {
                                  // The floor of 0 is applied while the value is still a float,
                                  // because a negative one has no unsigned counterpart.
                                  return ToUInt(std::max(0.0f, static_cast<float>(rate(type, values[type]))));
                              }));
    }
}

} // namespace

void LiveUtils::AplayBaseParamRate(UnitInfo& unitData) {
    // The value is handed back unchanged, yet the trip through float still counts: 16777217 comes
    // out as 16777216.
    ApplyToPositions(unitData, [](PARAM_TYPE, u32 value) { return value; });
}

List<Ptr<ItemBuffMst>> ProduceLiveUtils::GetItemBuffMst(const List<Ptr<ItemData>>& items) {
    return ItemBuffTable::FindEach(&ItemBuffMst::ItemId, Select(NotNull(items), &ItemData::ItemId));
}

UnitInfo::OnAplayBaseParamRate
ProduceLiveUtils::AplayBaseParamRate(const ProduceLiveItemBuffData& itemBuffs) {
    // Read now and captured by value, so the returned function does not need itemBuffs to stay
    // alive.
    const ParamData percents = itemBuffs.GetParamBuffData(ITEM_BUFF_EFFECT_TIME_TYPE::ALWAYS);
    return [percents](UnitInfo& unitData) {
        const i64 conditionRate = LiveUtils::GetConditonRate(unitData.Condition());
        // The product is taken in i64 and truncated before the base value is added: 1234 at 20%
        // becomes 1234 + 246 = 1480.
        ApplyToPositions(unitData, [&](PARAM_TYPE type, u32 value) {
            return i64{value} + (conditionRate + percents[type]) * 100 * value / UNIT_RATE;
        });
    };
}

} // namespace kelm
