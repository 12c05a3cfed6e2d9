#pragma once

#include "protocol/messages/quest.h"
#include "userdata/cards/card_data.h"
#include "userdata/items/currency_data.h"

namespace kelm {

/// One player's figures from a live, as the server checks them.
struct PlayerResultData {
    static constexpr int CARD_LIST_LENGTH = 10;

    PlayerResultData() = default;
    /// `score` and `voltage` hold the live's three scores and its voltage rates at the end.
    PlayerResultData(const ScoreDataP& score, const ScoreDataP& voltage, u32 gaugeBreak, u32 appealCount,
                     u32 specialAppealCount, u32 counterCount, u16 conditionValue, u32 continueCount,
                     PtrList<CardData> cardList);

    /// The three scores summed, at most 99,999,999.
    u32 total_score = 0;
    u32 vocal_score = 0;
    u32 dance_score = 0;
    u32 style_score = 0;
    u32 vocal_rate = 0;
    u32 dance_rate = 0;
    u32 style_rate = 0;
    u32 gauge_break = 0;
    u32 appeal_count = 0;
    u32 special_appeal_count = 0;
    u32 counter_count = 0;
    /// The course's condition; 500 in co-op and battle lives.
    u16 condition = 0;
    u32 continue_count = 0;
    /// Over the whole card list; a null card counts 0.
    u32 total_param = 0;
    /// Null entries are empty positions.
    PtrList<CardData> card_list;

    /// The result as the server reads it: fifteen members, no white space, ten card slots.
    string ToJson() const;
};

/// What one live of a course earned.
class QuestLiveResultData : public Wrapper<LiveResultDataP> {
public:
    QuestLiveResultData(u32 questId, const LiveResultDataP& data)
        : Wrapper(data), m_questId(questId), m_starData(New<kelm::StarData>(data.star_data)) {}
    explicit QuestLiveResultData(const LiveResultDataP& data) : QuestLiveResultData(0, data) {}
    QuestLiveResultData() : QuestLiveResultData(0, {}) {}

    u32 QuestId() const { return m_questId; }
    u32 Exp() const { return m_data.exp; }
    u32 Dear() const { return m_data.dear; }
    u32 FanNumber() const { return m_data.fan_number; }
    u32 CardNumber() const { return m_data.card_number; }
    u32 ItemNumber() const { return m_data.item_number; }
    const Ptr<kelm::StarData>& StarData() const { return m_starData; }

private:
    u32 m_questId;
    Ptr<kelm::StarData> m_starData;
};

/// How the server settled a live that was skipped.
struct ProduceLiveSkipData {
    RecvQuestLiveScoreInfoR m_scoreInfo;
    RecvQuestLiveResultInfoR m_resultInfo;
};

} // namespace kelm
