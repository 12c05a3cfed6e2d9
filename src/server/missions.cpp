#include "server/missions.h"

#include "core/date_time.h"
#include "core/sequence.h"
#include "master/quests/mission.h"
#include "protocol/messages/mission.h"

namespace kelm::server {
namespace {

constexpr i64 DAY = 24 * 60 * 60;

/// The day of the game's clock, counted from 1970/1/1, a Thursday.
i64 GameDay(u32 now) {
    return (i64{now} + GMT_SHIFT_TIME) / DAY;
}

/// When a mission taken up now ends: 0 for those that stand.
u32 EndOf(MISSION_TYPE type, u32 now) {
    const i64 day = GameDay(now);
    switch (type) {
    case MISSION_TYPE::DAILY: return static_cast<u32>((day + 1) * DAY - GMT_SHIFT_TIME);
    case MISSION_TYPE::WEEKLY: {
        const i64 monday = day - (day + 3) % 7;
        return static_cast<u32>((monday + 7) * DAY - GMT_SHIFT_TIME);
    }
    default: return 0;
    }
}

/// The producer's record of the mission, started afresh when its day or week is over.
MissionDataP& Progress(Account& account, u32 now, const MissionMst& mission) {
    List<MissionDataP>& all = account.missions;
    MissionDataP* found = FindBy(all, &MissionDataP::mission_id, mission.MissionId());
    MissionDataP& record = found ? *found : all.emplace_back(MissionDataP{.mission_id = mission.MissionId()});
    record.progress_max = std::max(1u, mission.MissionProgressValue());
    if (record.end_time != 0 && now >= record.end_time)
        record = {mission.MissionId(), 0, record.progress_max};
    if (record.end_time == 0) record.end_time = EndOf(mission.MissionType(), now);
    return record;
}
MissionDataP& Progress(Call& call, const MissionMst& mission) {
    return Progress(call.account, call.now, mission);
}

/// Sets the progress; true when that achieves the mission.
bool Advance(MissionDataP& record, u32 progress) {
    const bool wasClear = record.progress >= record.progress_max;
    record.progress = std::min(progress, record.progress_max);
    return !wasClear && record.progress >= record.progress_max;
}

/// The same, telling the client when it achieves the mission.
void Advance(Call& call, MissionDataP& record, u32 progress) {
    if (Advance(record, progress)) call.Send(RecvMissionAchieveR{{record.mission_id}});
}

template <class F>
void ForGoal(Account& account, u32 now, MISSION_GOAL goal, F advance) {
    for (const Ptr<MissionGoalMst>& row : MissionGoalTable::List()) {
        if (row->Goal() != goal) continue;
        if (const Ptr<MissionMst> mission = MissionTable::FindAtMissionId(row->MissionId())) {
            MissionDataP& record = Progress(account, now, *mission);
            if (record.receive_flag == 0) advance(record);
        }
    }
}
template <class F>
void ForGoal(Call& call, MISSION_GOAL goal, F advance) {
    ForGoal(call.account, call.now, goal, advance);
}

/// A mission of the producer's level counts the level she has reached, from the moment it is taken up.
void FollowLevel(Call& call) {
    const u32 level = call.Player().level;
    ForGoal(call, MISSION_GOAL::PLAYER_LEVEL,
            [&](MissionDataP& record) { Advance(call, record, std::max(record.progress, level)); });
}

} // namespace

List<MissionDataP> Missions(Call& call) {
    FollowLevel(call);
    List<MissionDataP> missions;
    for (const Ptr<MissionMst>& mission : MissionTable::List()) missions.push_back(Progress(call, *mission));
    return missions;
}

void CountMission(Call& call, MISSION_GOAL goal, u32 amount) {
    ForGoal(call, goal, [&](MissionDataP& record) { Advance(call, record, record.progress + amount); });
}

void CountMission(Account& account, u32 now, MISSION_GOAL goal, u32 amount) {
    ForGoal(account, now, goal, [&](MissionDataP& record) { Advance(record, record.progress + amount); });
}

void FollowMissions(Call& call, const LoadDataP& before) {
    if (call.Player().level > before.player_data.level) FollowLevel(call);
    // Cards that were there before and stand higher now; a new card is not grown.
    u32 grown = 0;
    for (const CardDataP& card : call.State().card_list)
        if (const CardDataP* old = FindBy(before.card_list, &CardDataP::card_uniqid, card.card_uniqid))
            grown += card.level > old->level;
    if (grown > 0) CountMission(call, MISSION_GOAL::CARD_LEVEL_UP, grown);
}

u32 ReceivableMissionCount(Call& call) {
    return static_cast<u32>(Count(Missions(call), [](const MissionDataP& mission) {
        const auto mst = MissionTable::FindAtMissionId(mission.mission_id);
        return mission.progress >= mission.progress_max && mission.receive_flag == 0 && mst &&
               ContainsAny(mst->MissionType(), MISSION_TYPE::NORMAL, MISSION_TYPE::EVENT, MISSION_TYPE::DAILY,
                           MISSION_TYPE::WEEKLY, MISSION_TYPE::BEGINNER);
    }));
}

void SetMissionProgress(Call& call, u32 missionId, u32 progress) {
    const MissionMst& mission = Required(MissionTable::FindAtMissionId(missionId));
    Advance(call, Progress(call, mission), progress);
}

void ResetMissions(Call& call, MISSION_TYPE type) {
    std::erase_if(call.account.missions, [type](const MissionDataP& record) {
        const auto mission = MissionTable::FindAtMissionId(record.mission_id);
        return type == MISSION_TYPE::NONE || (mission && mission->MissionType() == type);
    });
}

} // namespace kelm::server
