#pragma once

#include "live_rules/effect_totals.h"
#include "live_rules/live_clock.h"
#include "live_rules/per_param.h"
#include "master/items/item_buff.h"
#include "master/quests/quest_continue_buff.h"

namespace kelm {

/// What the items brought to a produce live raise, in whole percents.
class ProduceLiveItemBuffData {
public:
    ProduceLiveItemBuffData() = default;
    /// Rows of one item add up, to 1000 at most. Timed buffs count from now on `clock`; without one they
    /// never run out.
    explicit ProduceLiveItemBuffData(const List<Ptr<ItemBuffMst>>& rows, Ptr<LiveTimeData> clock = nullptr);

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

    u32 GetValue(ITEM_BUFF_TYPE type, ITEM_BUFF_EFFECT_TIME_TYPE timeType) const;
    /// Timed and lasting buffs together.
    u32 GetAllValue(ITEM_BUFF_TYPE type) const;
    ItemParamBuffData GetParamBuffData(ITEM_BUFF_EFFECT_TIME_TYPE timeType) const;
    ItemAllBuffData GetAllBuffData(ITEM_BUFF_EFFECT_TIME_TYPE timeType) const;

private:
    struct Buff {
        Ptr<ItemBuffMst> row;
        u32 value = 0;
    };

    float Now() const { return m_clock ? m_clock->MusicTime() : 0; }
    u32 CurrentValue(const Buff& buff) const;

    Ptr<LiveTimeData> m_clock;
    float m_startTime = 0;
    List<Buff> m_buffs;
};

/// What continuing after a lost produce live raises, in whole percents.
class ProduceLiveContinueBuffData {
public:
    ProduceLiveContinueBuffData() = default;
    /// Rows of one buff add up to that buff's maximum.
    explicit ProduceLiveContinueBuffData(const List<Ptr<QuestContinueBuffMst>>& rows);

    /// The four buffs' values together.
    struct Param {
        u32 AppealGaugeSpeedUpValue = 0, VoltageBarInitalUpValue = 0, SpecialAppealGaugeAddUpValue = 0,
            NormalAppealPowerUpValue = 0;
    };

    u32 GetValue(CONTINUE_BUFF_TYPE type) const { return m_totals[type]; }
    Param GetParam() const;

private:
    EffectTotals<CONTINUE_BUFF_TYPE> m_totals;
};

} // namespace kelm
