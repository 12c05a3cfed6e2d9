/*
 * Groups buff rows by item or by continue-buff id, adds each group up under a cap, and answers
 * sums by kind of buff. The constructors do the grouping, and the getters only filter and add. An
 * item buff also asks its end condition when it is read, so its answer can change with the live's
 * clock; a continue buff has no end.
 */
#include "live_rules/produce_buffs.h"

#include "core/format.h"
#include "core/sequence.h"

#include <map>

namespace kelm {

ProduceLiveItemBuffData::Data::Data(Ptr<ItemBuffMst> mst, const Ptr<LiveTimeData>& liveTimeData)
    : m_mst(std::move(mst)) {
    // Reads m_mst because the parameter was moved from above. The timer's function holds its own
    // pointer to the clock, which keeps the clock alive as long as the buff.
    if (m_mst->EffectTimeType() == ITEM_BUFF_EFFECT_TIME_TYPE::SECOND)
        m_endCondition = New<Conditions::Timer>(static_cast<float>(m_mst->EffectTimeParam()),
                                                [liveTimeData] { return liveTimeData->MusicTime(); });
    else
        m_endCondition = New<Conditions::Endless>();
}

u32 ProduceLiveItemBuffData::Data::GetValue() const {
    // Once the flag is set the condition is not asked again. The flag is set only here, so an end
    // is noticed when the buff is read.
    if (!m_isEnded) m_isEnded = m_endCondition->CheckCondition();
    return m_isEnded ? 0 : m_buffValue->Value();
}

ProduceLiveItemBuffData::ProduceLiveItemBuffData(const List<Ptr<ItemBuffMst>>& buffMstList,
                                                 Ptr<LiveTimeData> liveTimeData) {
    // The clock must be in place before the loop, since each new buff takes it for its timer.
    if (liveTimeData) m_liveTimeData = std::move(liveTimeData);
    std::map<u32, int> indexOfItem;
    for (const Ptr<ItemBuffMst>& mst : buffMstList) {
        // Count() is read before the new entry goes in, so it is that entry's index. Rows for
        // items 7, 9, 7 worth 100, 50, 200 go to indexes 0, 1, 0 and total 300 and 50. Kind and
        // time type come from an item's first row.
        const auto [at, isNew] = indexOfItem.try_emplace(mst->ItemId(), m_buffDataList.Count());
        if (isNew) m_buffDataList.emplace_back(mst, m_liveTimeData);
        m_buffDataList[at->second].Add(mst->EffectValue());
    }
}

u32 ProduceLiveItemBuffData::GetValue(ITEM_BUFF_TYPE buffType, ITEM_BUFF_EFFECT_TIME_TYPE timeType) const {
    return Sum(m_buffDataList, [&](const Data& data) {
        return data.BuffType() == buffType && data.EffectTimeType() == timeType ? data.GetValue() : 0;
    });
}

u32 ProduceLiveItemBuffData::GetAllValue(ITEM_BUFF_TYPE buffType) const {
    return Sum(m_buffDataList,
               [&](const Data& data) { return data.BuffType() == buffType ? data.GetValue() : 0; });
}

ProduceLiveItemBuffData::ItemParamBuffData
ProduceLiveItemBuffData::GetParamBuffData(ITEM_BUFF_EFFECT_TIME_TYPE timeType) const {
    // A buff for all params counts in each: 10 for all and 5 for vocal give 15, 10, 10.
    return {ParamData::From([&](PARAM_TYPE type) {
        return GetValue(ITEM_BUFF_TYPE::ALL_PARAM_UP, timeType) +
               GetValue(KindForParam(ITEM_BUFF_TYPE::VOCAL_PARAM_UP, type), timeType);
    })};
}

ProduceLiveItemBuffData::ItemAllBuffData
ProduceLiveItemBuffData::GetAllBuffData(ITEM_BUFF_EFFECT_TIME_TYPE timeType) const {
    return {{GetParamBuffData(timeType)},
            GetValue(ITEM_BUFF_TYPE::AP_RECOVERY_SPEED_UP, timeType),
            GetValue(ITEM_BUFF_TYPE::SP_INCREASE_VALUE_UP, timeType)};
}

string ProduceLiveItemBuffData::ItemParamBuffData::GetDetail() const {
    return Format("ボーカル能力値上昇 {0}%\nダンス能力値上昇 {1}%\nスタイル能力値上昇 {2}%\n", Vocal, Dance,
                  Style);
}

string ProduceLiveItemBuffData::ItemAllBuffData::GetDetail() const {
    return Format("ボーカル能力値 {0}% Up\nダンス能力値 {1}% Up\nスタイル能力値 {2}% Up\n"
                  "AP回復速度 {3}% Up\nSPゲージ増加量 {4}% Up\n",
                  Vocal, Dance, Style, ApRecoverySpeedUp, SpIncreaseValueUp);
}

ProduceLiveContinueBuffData::ProduceLiveContinueBuffData(const List<Ptr<QuestContinueBuffMst>>& buffMstList) {
    std::map<u32, int> indexOfBuff;
    for (const Ptr<QuestContinueBuffMst>& mst : buffMstList) {
        const auto [at, isNew] = indexOfBuff.try_emplace(mst->ContinueBuffId(), m_buffDataList.Count());
        // The first row of an id sets its type and maximum: with a maximum of 30, rows of 20 and
        // 20 give 30.
        if (isNew) m_buffDataList.emplace_back(mst->ContinueBuffType(), mst->EffectValueMax());
        m_buffDataList[at->second].Add(mst->EffectValue());
    }
}

u32 ProduceLiveContinueBuffData::GetValue(CONTINUE_BUFF_TYPE buffType) const {
    // The maximum holds per id, so two ids of one type can together exceed it.
    return Sum(m_buffDataList,
               [&](const Data& data) { return data.BuffType() == buffType ? data.Value() : 0; });
}

ProduceLiveContinueBuffData::Param ProduceLiveContinueBuffData::GetParam() const {
    using enum CONTINUE_BUFF_TYPE;
    return {GetValue(APPEAL_GAUGE_SPEED_UP), GetValue(VOLTAGE_BAR_INITIAL_UP),
            GetValue(SPECIAL_APPEAL_GAUGE_ADD_UP), GetValue(NORMAL_APPEAL_POWER_UP)};
}

} // namespace kelm
