/*
 * Derives what the client shows for campus areas, expeditions and missions from their payloads:
 * table rows, times, texts and reward lists. Areas and expeditions do this in Set, which binds the
 * payload first and then reads it; a later write to the payload alone does not refresh these
 * values. A mission derives its own in the constructor. Expedition rewards are built on first use
 * and kept in the table row, so they are shared by whoever uses that row.
 */
#include "core/random_utils.h"
#include "core/settings/mng_server_info.h"
#include "master/texts/system_text.h"
#include "userdata/cards/card_list.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/quests/campus_area_data.h"
#include "userdata/quests/expedition_data.h"
#include "userdata/quests/mission_data.h"

#include <set>

namespace kelm {

void CampusAreaData::Set(Ptr<CampusAreaDataP> data) {
    Bind(std::move(data));
    m_areaMst = CampusAreaTable::FindAtCampusAreaId(Data().campus_area_id);
    // Event 0, or an id that names no row, shows the area's default event.
    const u32 eventId = Data().campus_event_id;
    m_eventMst = eventId != 0 ? CampusEventTable::FindAtCampusEventId(eventId) : nullptr;
    // With neither a known event nor a known area the event row stays null.
    if (!m_eventMst && m_areaMst)
        m_eventMst = CampusEventTable::FindAtCampusEventId(m_areaMst->DefaultCampusEventId());
}

Ptr<CampusAreaData> CampusAreaDataExt::CreateDummyData(u32 campusAreaId) {
    return New<CampusAreaData>(New<CampusAreaDataP>(CampusAreaDataP{
        .campus_area_id = campusAreaId,
        .campus_event_id = OrEmpty(CampusEventTable::FindAtCampusAreaId(campusAreaId)).CampusEventId(),
        .area_status = ElementAtRandom({AREA_STATUS::OPEN, AREA_STATUS::CLOSE}),
        .new_flag = RandomUtils::Flag(),
        .view_flag = RandomUtils::Flag(),
    }));
}

Ptr<CampusAreaData> CampusAreaDataExt::CreateDummyDataAtRandom() {
    const Ptr<CampusAreaMst> area = ElementAtRandom(CampusAreaTable::List());
    return area ? CreateDummyData(*area) : nullptr;
}

namespace {

const PtrList<RewardData>& KeptRewards(optional<PtrList<RewardData>>& kept,
                                       const PtrList<ExpeditionRewardMst>& rows) {
    // An expedition without rewards keeps an empty list, which still counts as made and is not
    // built again. The result refers into the row's own field.
    if (!kept) kept = ToRewardList(rows);
    return *kept;
}

} // namespace

const PtrList<RewardData>& NormalRewardList(const ExpeditionMst& expedition) {
    return KeptRewards(expedition.m_normalRewardList, expedition.NormalRewardMstList());
}

const PtrList<RewardData>& GreatRewardList(const ExpeditionMst& expedition) {
    return KeptRewards(expedition.m_greatRewardList, expedition.GreatRewardMstList());
}

const PtrList<RewardData>& RewardList(const ExpeditionMst& expedition) {
    if (expedition.m_rewardList) return *expedition.m_rewardList;
    // Two lines are the same reward when their type and id are: their hash codes can meet for two
    // different rewards.
    PtrList<RewardData> distinct;
    std::set<std::pair<REWARD_TYPE, u64>> seen;
    // The pair is new only on its first appearance, so normal rewards come first and win: normal
    // A, B and great B, C give A, B, C, with B being the normal list's record.
    for (const PtrList<RewardData>* rewards : {&NormalRewardList(expedition), &GreatRewardList(expedition)})
        for (const Ptr<RewardData>& reward : *rewards)
            if (seen.emplace(reward->RewardType(), reward->RewardId()).second) distinct.push_back(reward);
    return *(expedition.m_rewardList = std::move(distinct));
}

void ExpeditionData::Set(Ptr<ExpeditionDataP> data) {
    // Bound before the rest, since the completion time below is read from the payload now held.
    Bind(std::move(data));
    m_mst = ExpeditionTable::FindAtExpeditionId(ExpeditionId());
    m_completeTimeUt = m_data->complete_time;
    m_completeTime = DateManager::DateTimeFromUnixTime(m_completeTimeUt);
}

PtrList<CardData> ExpeditionData::CardList() const {
    // Looked up in the manager on each call, so the result follows the cards held at that moment.
    return ToListFromCardUniqIdList(MngCardData::List(), CardUniqidList());
}

TimeSpan ExpeditionData::RemineTime() const {
    return MngServerInfo::OffsetTimeSpanInvOrDefault(CompleteTime());
}

bool ExpeditionData::IsEnd() const {
    // The comparison is strict: at exactly the completion time the expedition has not ended yet.
    return CompleteTime() < MngServerInfo::Now();
}

// An end time of 0 means no limit. m_endTime is then just the converted 0 and no deadline, so
// check m_hasLimit before using it. The limit text reads both, so the class has to declare them
// ahead of it, and m_data ahead of them all.
MissionData::MissionData(Ptr<MissionDataP> data)
    : m_data(std::move(data)), m_mst(MissionTable::FindAtMissionId(m_data->mission_id)),
      m_endTime(DateManager::DateTimeFromUnixTime(m_data->end_time)), m_hasLimit(m_data->end_time != 0),
      m_limitText(m_hasLimit ? m_endTime.ToString(DatePattern::MIDDLE_DATE_TIME)
                             : ToText(SYSTEM_TEXT_ID::MISSION_NON_LIMIT_TEXT)) {}

float MissionData::ProgressAmount() const {
    // A mission without a count (a maximum of 0) reads as full rather than dividing by zero.
    return ProgressMax() == 0 ? 1 : Ratio(Progress(), ProgressMax());
}

} // namespace kelm
