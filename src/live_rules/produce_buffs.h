#pragma once

#include "core/bounded_value.h"
#include "live_rules/effect_totals.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_conditions.h"
#include "live_rules/per_param.h"
#include "master/items/item_buff.h"
#include "master/quests/quest_continue_buff.h"

namespace kelm {

/// What the items brought to a produce live raise, in whole percents.
class ProduceLiveItemBuffData {
public:
    /// The buff of one item: the rows of that item added up, to 1000 at most. A timed buff counts from
    /// when it is made, on the live's clock, and once over stays over.
    class Data {
    public:
        Data(Ptr<ItemBuffMst> mst, const Ptr<LiveTimeData>& liveTimeData);

        ITEM_BUFF_TYPE BuffType() const { return m_mst->ItemBuffType(); }
        ITEM_BUFF_EFFECT_TIME_TYPE EffectTimeType() const { return m_mst->EffectTimeType(); }
        bool IsAlways() const { return EffectTimeType() == ITEM_BUFF_EFFECT_TIME_TYPE::ALWAYS; }
        bool IsSecond() const { return EffectTimeType() == ITEM_BUFF_EFFECT_TIME_TYPE::SECOND; }
        /// 0 once the buff is over.
        u32 GetValue() const;
        void Add(u32 addValue) { m_buffValue->AddValue(addValue); }

    private:
        Ptr<ItemBuffMst> m_mst;
        Ptr<UintValue> m_buffValue = New<UintValue>(MAX_VALUE);
        Ptr<ICondition> m_endCondition;
        /// Whether the end condition has held; time that runs back does not bring the buff back.
        mutable bool m_isEnded = false;
    };

    /// The three param buffs: each param's own plus those for all params.
    struct ItemParamBuffData : ParamData {
        /// A line for each, for the debug displays.
        string GetDetail() const;
    };
    /// The param buffs, and those of AP recovery and SP gain.
    struct ItemAllBuffData : ItemParamBuffData {
        u32 ApRecoverySpeedUp = 0, SpIncreaseValueUp = 0;
        string GetDetail() const;
    };

    static constexpr u32 MAX_VALUE = 1000;

    /// No buffs, on a clock of its own.
    ProduceLiveItemBuffData() = default;
    /// Rows of one item add up. Timed buffs count from now on `liveTimeData`, or on a clock of their own at
    /// time 0 without one.
    explicit ProduceLiveItemBuffData(const List<Ptr<ItemBuffMst>>& buffMstList,
                                     Ptr<LiveTimeData> liveTimeData = nullptr);

    u32 GetValue(ITEM_BUFF_TYPE buffType, ITEM_BUFF_EFFECT_TIME_TYPE timeType) const;
    /// Timed and lasting buffs together.
    u32 GetAllValue(ITEM_BUFF_TYPE buffType) const;
    ItemParamBuffData GetParamBuffData(ITEM_BUFF_EFFECT_TIME_TYPE timeType) const;
    ItemAllBuffData GetAllBuffData(ITEM_BUFF_EFFECT_TIME_TYPE timeType) const;

private:
    Ptr<LiveTimeData> m_liveTimeData = New<LiveTimeData>();
    List<Data> m_buffDataList;
};

/// What continuing after a lost produce live raises, in whole percents.
class ProduceLiveContinueBuffData {
public:
    /// The buff of one continue-buff id: its rows added up, to the buff's maximum.
    class Data {
    public:
        Data(CONTINUE_BUFF_TYPE buffType, u32 maxValue)
            : m_buffType(buffType), m_buffValue(New<UintValue>(maxValue)) {}

        CONTINUE_BUFF_TYPE BuffType() const { return m_buffType; }
        u32 Value() const { return m_buffValue->Value(); }
        void Add(u32 addValue) { m_buffValue->AddValue(addValue); }

    private:
        CONTINUE_BUFF_TYPE m_buffType;
        Ptr<UintValue> m_buffValue;
    };

    /// The four buffs' values together.
    class Param {
    public:
        Param(u32 appealGaugeSpeedUpValue, u32 voltageBarInitalUpValue, u32 specialAppealGaugeAddUpValue,
              u32 normalAppealPowerUpValue)
            : m_appealGaugeSpeedUpValue(appealGaugeSpeedUpValue),
              m_voltageBarInitalUpValue(voltageBarInitalUpValue),
              m_specialAppealGaugeAddUpValue(specialAppealGaugeAddUpValue),
              m_normalAppealPowerUpValue(normalAppealPowerUpValue) {}

        u32 AppealGaugeSpeedUpValue() const { return m_appealGaugeSpeedUpValue; }
        u32 voltageBarInitalUpValue() const { return m_voltageBarInitalUpValue; }
        u32 SpecialAppealGaugeAddUpValue() const { return m_specialAppealGaugeAddUpValue; }
        u32 NormalAppealPowerUpValue() const { return m_normalAppealPowerUpValue; }

    private:
        u32 m_appealGaugeSpeedUpValue, m_voltageBarInitalUpValue, m_specialAppealGaugeAddUpValue,
            m_normalAppealPowerUpValue;
    };

    ProduceLiveContinueBuffData() = default;
    explicit ProduceLiveContinueBuffData(const List<Ptr<QuestContinueBuffMst>>& buffMstList);

    /// The values of the buffs of that type, summed.
    u32 GetValue(CONTINUE_BUFF_TYPE buffType) const;
    Param GetParam() const;

private:
    List<Data> m_buffDataList;
};

} // namespace kelm
