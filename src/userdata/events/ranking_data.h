#pragma once

#include "core/date_time.h"
#include "core/enums/param_change_type.h"
#include "core/enums/system_text_id.h"
#include "core/enums/ui_label_color_type.h"
#include "core/json_dump.h"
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
};

/// How any ranking line shows its place.
namespace IRankingDataExt {

/// The place in decimal, or the invalid-rank text for 0.
string GetRankText(const IRankingData& data);
/// `format` filled with `GetRankText`.
string FormatRankText(const IRankingData& data, SYSTEM_TEXT_ID format);
/// 1 to 3, and 4 for every other place and for none.
inline u32 GetCrownRank(const IRankingData& data) {
    return data.Rank() == 0 ? 4 : std::min(data.Rank(), 4u);
}
inline bool IsCrown(const IRankingData& data) {
    return data.Rank() >= 1 && data.Rank() <= 3;
}
string GetRankIconSpriteName(const IRankingData& data);

} // namespace IRankingDataExt

/// A player's line in an event ranking or a producer ranking.
template <class Payload>
class UserRankingData : public SharedWrapper<Payload>, public IRankingData {
public:
    explicit UserRankingData(const Payload& data) : UserRankingData(New<Payload>(data)) {}
    /// Over the line handed in, not a copy of it.
    explicit UserRankingData(Ptr<Payload> data)
        : SharedWrapper<Payload>(std::move(data)),
          m_userSummaryData(New<kelm::UserSummaryData>(*this->m_data->user_summary_data)) {}
    u32 Rank() const override { return this->m_data->rank; }
    u64 Point() const { return this->m_data->point; }
    const Ptr<kelm::UserSummaryData>& UserSummaryData() const { return m_userSummaryData; }

private:
    Ptr<kelm::UserSummaryData> m_userSummaryData;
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

/// An idol's line in an election: `ElectionRankingData` while it runs, `ElectionRankingResultData` in its
/// result.
class IElectionRankingData : public IRankingData {
public:
    virtual bool IsResult() const = 0;
    /// Positive when she rose; 0 while the election runs.
    virtual int RankChange() const = 0;
    virtual u32 CharaId() const = 0;
    virtual u64 Votes() const = 0;
    /// Null for an unknown idol. Looked up when the record is set.
    virtual const Ptr<kelm::CharaMst>& CharaMst() const = 0;
    /// The wire record.
    virtual const IJson& Json() const = 0;
};

/// How an idol moved, for her list item: the icon's change type, the text and its colour.
namespace IElectionRankingDataExt {

ParamChangeType GetParamChangeType(const IElectionRankingData& data);
UI_LABEL_COLOR_TYPE GetRankChangeColorType(const IElectionRankingData& data);
/// The distance moved, or the hyphen when she stayed.
string GetRankChangeText(const IElectionRankingData& data);

} // namespace IElectionRankingDataExt

/// The wrapper of one of the two election wire records: it holds the record and its idol's row.
template <class Payload>
class ElectionLine : public IElectionRankingData {
public:
    explicit ElectionLine(const Payload& data) { Set(data); }

    /// Holds the record and looks its idol up again.
    void Set(const Payload& data) {
        m_json.Set(data);
        m_charaMst = CharaTable::FindAtCharaId(data.chara_id);
    }
    void Set(const ElectionLine& other) { Set(other.Data()); }

    const Payload& Data() const { return m_json.Data(); }
    u32 Rank() const override { return Data().rank; }
    u32 CharaId() const override { return Data().chara_id; }
    u64 Votes() const override { return Data().votes; }
    const Ptr<kelm::CharaMst>& CharaMst() const override { return m_charaMst; }
    const IJson& Json() const override { return m_json; }

private:
    JsonRecord<Payload> m_json;
    Ptr<kelm::CharaMst> m_charaMst;
};

/// An idol's line while the election runs.
class ElectionRankingData final : public ElectionLine<ElectionRankingDataP> {
public:
    using ElectionLine::ElectionLine;
    bool IsResult() const override { return false; }
    int RankChange() const override { return 0; }
};

/// An idol's line in the election's result, with how far she moved.
class ElectionRankingResultData final : public ElectionLine<ElectionRankingResultDataP> {
public:
    using ElectionLine::ElectionLine;
    bool IsResult() const override { return true; }
    int RankChange() const override { return Data().rank_change; }
};

// One record per wire record, in order, made anew on every walk: copy it into a list once.
KELM_TO_WITH_MST(RankingDataExt, RankingData)
KELM_TO_WITH_MST(ProducerRankingDataExt, ProducerRankingData)
KELM_TO_WITH_MST(ElectionRankingDataExt, ElectionRankingData)
KELM_TO_WITH_MST(ElectionRankingResultDataExt, ElectionRankingResultData)

/// What the player's place in a finished ranking earned.
class RankingDetailData : public SharedWrapper<RankingDetailDataP> {
public:
    using SharedWrapper::SharedWrapper;
    u32 Rank() const { return m_data->rank; }
    u64 Point() const { return m_data->point; }
    bool IsRankIn() const { return m_data->rank != 0; }
    bool IsNotRankIn() const { return !IsRankIn(); }
    /// New rewards over the record's own lines on each read.
    PtrList<RewardData> RewardList() const {
        return ToWithMst<RewardData>(PartsOf(m_data, m_data->reward_list));
    }
    const List<u32>& AddTitleIdList() const { return m_data->add_title_list; }
    const List<u32>& DeleteTitleIdList() const { return m_data->delete_title_list; }
    PtrList<TitleData> AddTitleList() const { return ToWithMst<TitleData>(m_data->add_title_list); }
    PtrList<TitleData> DeleteTitleList() const { return ToWithMst<TitleData>(m_data->delete_title_list); }
};

/// The outcome of a finished ranking, producer or event, with its detail made once over the record's own.
template <class Payload>
class RankingOutcomeData : public SharedWrapper<Payload> {
public:
    explicit RankingOutcomeData(Payload data) : RankingOutcomeData(New<Payload>(std::move(data))) {}
    explicit RankingOutcomeData(Ptr<Payload> data)
        : SharedWrapper<Payload>(std::move(data)),
          m_rankingDetailData(New<kelm::RankingDetailData>(this->m_data->ranking_detail_data.Shared())) {}
    const Ptr<kelm::RankingDetailData>& RankingDetailData() const { return m_rankingDetailData; }

private:
    Ptr<kelm::RankingDetailData> m_rankingDetailData;
};

using RankingResultData = RankingOutcomeData<RankingResultDataP>;

class EventRankingResultData : public RankingOutcomeData<EventRankingResultDataP> {
public:
    using RankingOutcomeData::RankingOutcomeData;
    const string& EventName() const { return m_data->event_name; }
};

KELM_TO_WITH_MST(RankingDetailDataExt, RankingDetailData)
KELM_TO_WITH_MST(RankingResultDataExt, RankingResultData)
KELM_TO_WITH_MST(EventRankingResultDataExt, EventRankingResultData)

/// What the producer ranking screen opens with. The four times come as Unix seconds and are kept as dates.
class RankingGetInfoData {
public:
    /// Not valid: no ranking is held.
    RankingGetInfoData() = default;
    RankingGetInfoData(bool isValid, Ptr<kelm::RankingGroupMst> rankingGroupMst,
                       RecvRankingGetInfoR recvRankingGetInfo, u32 beginTime, u32 endTime, u32 calcBeginTime,
                       u32 calcEndTime, Ptr<kelm::SelfRankingData> selfRankingData,
                       PtrList<ProducerRankingData> producerRankingList)
        : m_isValid(isValid), m_rankingGroupMst(std::move(rankingGroupMst)),
          m_recvRankingGetInfo(std::move(recvRankingGetInfo)),
          m_beginTime(DateManager::DateTimeFromUnixTime(beginTime)),
          m_endTime(DateManager::DateTimeFromUnixTime(endTime)),
          m_calcBeginTime(DateManager::DateTimeFromUnixTime(calcBeginTime)),
          m_calcEndTime(DateManager::DateTimeFromUnixTime(calcEndTime)),
          m_selfRankingData(std::move(selfRankingData)),
          m_producerRankingList(std::move(producerRankingList)) {}

    bool IsValid() const { return m_isValid; }
    /// Null when no ranking is held.
    const Ptr<kelm::RankingGroupMst>& RankingGroupMst() const { return m_rankingGroupMst; }
    const RecvRankingGetInfoR& RecvRankingGetInfo() const { return m_recvRankingGetInfo; }
    const DateTime& BeginTime() const { return m_beginTime; }
    const DateTime& EndTime() const { return m_endTime; }
    const DateTime& CalcBeginTime() const { return m_calcBeginTime; }
    const DateTime& CalcEndTime() const { return m_calcEndTime; }
    /// Null when no ranking is held.
    const Ptr<kelm::SelfRankingData>& SelfRankingData() const { return m_selfRankingData; }
    const PtrList<ProducerRankingData>& ProducerRankingList() const { return m_producerRankingList; }

private:
    bool m_isValid = false;
    Ptr<kelm::RankingGroupMst> m_rankingGroupMst;
    RecvRankingGetInfoR m_recvRankingGetInfo;
    DateTime m_beginTime = DateManager::DateTimeFromUnixTime(0);
    DateTime m_endTime = DateManager::DateTimeFromUnixTime(0);
    DateTime m_calcBeginTime = DateManager::DateTimeFromUnixTime(0);
    DateTime m_calcEndTime = DateManager::DateTimeFromUnixTime(0);
    Ptr<kelm::SelfRankingData> m_selfRankingData;
    PtrList<ProducerRankingData> m_producerRankingList;
};

/// What the election screen opens with.
struct ElectionRankingGetInfoData {
    ElectionRankingGetInfoData() = default;
    ElectionRankingGetInfoData(const RecvElectionGetInfoR& param, EVENT_STATUS eventStatus,
                               Ptr<RankingElectionMst> rankingElectionMst,
                               PtrList<IElectionRankingData> electionRankingList)
        : m_isInvalid(!rankingElectionMst), m_param(param), m_eventStatus(eventStatus),
          m_rankingElectionMst(std::move(rankingElectionMst)),
          m_electionRankingList(std::move(electionRankingList)) {}

    /// No election is held; the row is null.
    bool m_isInvalid = true;
    RecvElectionGetInfoR m_param;
    EVENT_STATUS m_eventStatus{};
    Ptr<RankingElectionMst> m_rankingElectionMst;
    /// The running ranking, or the result; empty before the election and after its result has been taken
    /// down.
    PtrList<IElectionRankingData> m_electionRankingList;
};

} // namespace kelm
