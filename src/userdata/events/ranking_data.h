#pragma once

#include "core/date_time.h"
#include "core/enums/param_change_type.h"
#include "core/enums/system_text_id.h"
#include "core/enums/ui_label_color_type.h"
#include "master/events/ranking.h"
#include "protocol/messages/ranking.h"
#include "userdata/items/reward_data.h"
#include "userdata/player/user_summary_data.h"

namespace kelm {

/// A line of any ranking.
class IRankingData {
public:
    virtual ~IRankingData() = default;
    /// 0 for not ranked.
    virtual u32 Rank() const = 0;

    string GetRankText() const;
    /// `format` filled with `GetRankText`: the place, or the invalid-rank text for 0.
    string FormatRankText(SYSTEM_TEXT_ID format) const;
    bool IsCrown() const { return GetCrownRank() <= 3; }
    /// 1 to 3, and 4 for everybody else.
    u32 GetCrownRank() const { return Rank() == 0 ? 4 : std::min(Rank(), 4u); }
    string GetRankIconSpriteName() const;
};

/// A player's line in an event ranking or a producer ranking.
template <class Payload>
class UserRankingData : public Wrapper<Payload>, public IRankingData {
public:
    explicit UserRankingData(const Payload& data)
        : Wrapper<Payload>(data), m_summary(New<kelm::UserSummaryData>(data.user_summary_data)) {}
    u32 Rank() const override { return this->m_data.rank; }
    u64 Point() const { return this->m_data.point; }
    const Ptr<kelm::UserSummaryData>& UserSummaryData() const { return m_summary; }

private:
    Ptr<kelm::UserSummaryData> m_summary;
};

using RankingData = UserRankingData<RankingDataP>;
using ProducerRankingData = UserRankingData<ProducerRankingDataP>;

/// The player's own place in a producer ranking.
class SelfRankingData : public Wrapper<SelfRankingDataP>, public IRankingData {
public:
    using Wrapper::Wrapper;
    u32 Rank() const override { return m_data.rank; }
    u64 Point() const { return m_data.point; }
};

/// An idol's line in an election, while it runs or in its result.
class ElectionRankingData : public Wrapper<ElectionRankingResultDataP>, public IRankingData {
public:
    explicit ElectionRankingData(const ElectionRankingDataP& data)
        : Wrapper({.rank = data.rank, .chara_id = data.chara_id, .votes = data.votes}), m_isResult(false) {}
    explicit ElectionRankingData(const ElectionRankingResultDataP& data) : Wrapper(data), m_isResult(true) {}

    bool IsResult() const { return m_isResult; }
    u32 Rank() const override { return m_data.rank; }
    u32 CharaId() const { return m_data.chara_id; }
    u64 Votes() const { return m_data.votes; }
    /// Null for an unknown idol.
    Ptr<kelm::CharaMst> CharaMst() const;

    /// Positive when she rose; 0 until the result.
    int RankChange() const { return m_data.rank_change; }
    ParamChangeType GetParamChangeType() const;
    UI_LABEL_COLOR_TYPE GetRankChangeColorType() const;
    string GetRankChangeText() const;

private:
    bool m_isResult;
};

using IElectionRankingData = ElectionRankingData;

/// What the player's place in a finished ranking earned.
class RankingDetailData : public Wrapper<RankingDetailDataP> {
public:
    using Wrapper::Wrapper;
    u32 Rank() const { return m_data.rank; }
    u64 Point() const { return m_data.point; }
    bool IsRankIn() const { return m_data.rank != 0; }
    bool IsNotRankIn() const { return !IsRankIn(); }
    PtrList<RewardData> RewardList() const { return ToWithMst<RewardData>(m_data.reward_list); }
    const List<u32>& AddTitleIdList() const { return m_data.add_title_list; }
    const List<u32>& DeleteTitleIdList() const { return m_data.delete_title_list; }
    PtrList<TitleData> AddTitleList() const { return ToWithMst<TitleData>(m_data.add_title_list); }
    PtrList<TitleData> DeleteTitleList() const { return ToWithMst<TitleData>(m_data.delete_title_list); }
};

class RankingResultData : public Wrapper<RankingResultDataP> {
public:
    using Wrapper::Wrapper;
    Ptr<kelm::RankingDetailData> RankingDetailData() const {
        return New<kelm::RankingDetailData>(m_data.ranking_detail_data);
    }
};

class EventRankingResultData : public Wrapper<EventRankingResultDataP> {
public:
    using Wrapper::Wrapper;
    const string& EventName() const { return m_data.event_name; }
    Ptr<kelm::RankingDetailData> RankingDetailData() const {
        return New<kelm::RankingDetailData>(m_data.ranking_detail_data);
    }
};

/// What the producer ranking screen opens with.
struct RankingGetInfoData {
    /// Null when no ranking is held.
    Ptr<kelm::RankingGroupMst> RankingGroupMst;
    RecvRankingGetInfoR RecvRankingGetInfo;
    Ptr<kelm::SelfRankingData> SelfRankingData;
    PtrList<ProducerRankingData> ProducerRankingList;

    bool IsValid() const { return static_cast<bool>(RankingGroupMst); }
    DateTime BeginTime() const { return DateManager::DateTimeFromUnixTime(RecvRankingGetInfo.begin_time); }
    DateTime EndTime() const { return DateManager::DateTimeFromUnixTime(RecvRankingGetInfo.end_time); }
    DateTime CalcBeginTime() const {
        return DateManager::DateTimeFromUnixTime(RecvRankingGetInfo.calc_begin_time);
    }
    DateTime CalcEndTime() const {
        return DateManager::DateTimeFromUnixTime(RecvRankingGetInfo.calc_end_time);
    }
};

/// What the election screen opens with.
struct ElectionRankingGetInfoData {
    /// No election is held; the row is null.
    bool m_isInvalid = true;
    RecvElectionGetInfoR m_param;
    EVENT_STATUS m_eventStatus{};
    Ptr<RankingElectionMst> m_rankingElectionMst;
    /// Empty before the election and after its result has been taken down.
    PtrList<ElectionRankingData> m_electionRankingList;
};

} // namespace kelm
