#include "live_rules/produce_buffs.h"

#include "core/format.h"
#include "core/sequence.h"

namespace kelm {

namespace {

constexpr u32 MAX_ITEM_BUFF = 1000;

template <class Row>
u32 CappedSum(const List<Ptr<Row>>& rows, u32 max) {
    return static_cast<u32>(
        std::min<u64>(Sum(rows, [](const Ptr<Row>& row) { return u64{row->EffectValue}; }), max));
}

} // namespace

ProduceLiveItemBuffData::ProduceLiveItemBuffData(const List<Ptr<ItemBuffMst>>& rows, Ptr<LiveTimeData> clock)
    : m_clock(std::move(clock)), m_startTime(Now()) {
    for (const auto& [itemId, ofItem] : GroupBy(rows, &ItemBuffMst::ItemId))
        m_buffs.push_back({ofItem[0], CappedSum(ofItem, MAX_ITEM_BUFF)});
}

u32 ProduceLiveItemBuffData::CurrentValue(const Buff& buff) const {
    const bool isOver = buff.row->EffectTimeType == ITEM_BUFF_EFFECT_TIME_TYPE::SECOND &&
                        static_cast<float>(buff.row->EffectTimeParam) <= Now() - m_startTime;
    return isOver ? 0 : buff.value;
}

u32 ProduceLiveItemBuffData::GetValue(ITEM_BUFF_TYPE type, ITEM_BUFF_EFFECT_TIME_TYPE timeType) const {
    return Sum(m_buffs, [&](const Buff& buff) {
        return buff.row->ItemBuffType == type && buff.row->EffectTimeType == timeType ? CurrentValue(buff)
                                                                                      : 0;
    });
}

u32 ProduceLiveItemBuffData::GetAllValue(ITEM_BUFF_TYPE type) const {
    return Sum(m_buffs,
               [&](const Buff& buff) { return buff.row->ItemBuffType == type ? CurrentValue(buff) : 0; });
}

ProduceLiveItemBuffData::ItemParamBuffData
ProduceLiveItemBuffData::GetParamBuffData(ITEM_BUFF_EFFECT_TIME_TYPE timeType) const {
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

ProduceLiveContinueBuffData::ProduceLiveContinueBuffData(const List<Ptr<QuestContinueBuffMst>>& rows) {
    for (const auto& [buffId, picks] : GroupBy(rows, &QuestContinueBuffMst::ContinueBuffId))
        m_totals.Add(picks[0]->ContinueBuffType, CappedSum(picks, picks[0]->EffectValueMax));
}

ProduceLiveContinueBuffData::Param ProduceLiveContinueBuffData::GetParam() const {
    using enum CONTINUE_BUFF_TYPE;
    return {GetValue(APPEAL_GAUGE_SPEED_UP), GetValue(VOLTAGE_BAR_INITIAL_UP),
            GetValue(SPECIAL_APPEAL_GAUGE_ADD_UP), GetValue(NORMAL_APPEAL_POWER_UP)};
}

} // namespace kelm
