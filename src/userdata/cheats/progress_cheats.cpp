// Missions, presents, music, stages, quests, rankings, the room and titles.

#include "core/random_utils.h"
#include "master/cards/costume.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "master/live/stage.h"
#include "master/player/const.h"
#include "master/player/title.h"
#include "master/quests/quest.h"
#include "userdata/album/music_data.h"
#include "userdata/cheats/cheat_frame.h"
#include "userdata/items/present_data.h"
#include "userdata/items/reward_data.h"
#include "userdata/managers/mng_music_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_stage_data.h"
#include "userdata/managers/mng_title_data.h"
#include "userdata/player/title_data.h"
#include "userdata/quests/mission_data.h"
#include "userdata/quests/quest_data.h"

namespace kelm::MngCheatCommand {
namespace {

/// Sends the flags and ids as one request even when there are no ids, and then applies `change` to each
/// owned record among the ids.
template <class Records, class Change>
void SendFlagList(CHEAT_COMMAND command, CheatArgs flags, const List<u32>& ids, const Records& records,
                  Change change, Action<> onCompleted) {
    // The capture copies the ids, the change and the record list as it stood at the call, so
    // records added before the reply are not touched. The update goes through the copied pointers
    // to the records themselves.
    const auto apply = [=] {
        for (const auto& record : records)
            if (Contains(ids, record->Id())) change(*record);
    };
    // The flags come first and the ids after them, so flags 1, 0, 1 with ids 10 and 11 travel as
    // 1, 0, 1, 10, 11.
    SendCheatCommand(command, WithIds(std::move(flags), ids), Then(apply, onCompleted));
}

// Keeps the ids that have no matching record, in terms of the list passed in: from 1, 2, 3 with 2
// owned it leaves 1 and 3.
template <class Records>
List<u32> NotOwned(const List<u32>& ids, const Records& records) {
    return FindAll(ids, [&](u32 id) { return !FindAtId(records, id); });
}

// These are the ids of the whole quest table, owned or not. Callers that need the missing ones
// have to filter them.
List<u32> QuestIds() {
    return Column(QuestTable::List(), &QuestMst::QuestId);
}

// The emptiness test comes before the draw, since a random index into an empty list would have no
// valid value. OrEmpty then supplies the row to return in place of the null pointer.
template <class Row>
const Row& RandomRow(const List<Ptr<Row>>& rows) {
    return OrEmpty(rows.empty() ? nullptr : rows[RandomUtils::Range(rows.Count())]);
}

} // namespace

// The mission must not be null: its id is read at once to build the arguments. The Min and Max
// variants test for null before calling. Progress is passed on unchecked, so keeping it between 0
// and ProgressMax() is up to the caller.
void SendMissionProgressUpdate(const Ptr<MissionData>& missionData, u32 progress, Action<> onCompleted) {
    SendOr([missionData, progress] { missionData->Data().progress = progress; },
           CHEAT_COMMAND::MISSION_PROGRESS_UPDATE, {missionData->MissionId(), progress}, onCompleted);
}
// The function itself serves as the chain step, because its parameters are an element and the
// callback to continue with. Adding an overload of the same name could make this use ambiguous.
void SendMissionProgressUpdateMinList(const PtrList<MissionData>& list, Action<> onCompleted) {
    Chain(list, SendMissionProgressUpdateMin, onCompleted);
}
void SendMissionProgressUpdateMin(const Ptr<MissionData>& missionData, Action<> onCompleted) {
    // A null entry counts as done. Calling the callback is what lets a chain over a list move on
    // to the next mission, so a bare return would stall it.
    if (!missionData) return onCompleted();
    SendMissionProgressUpdate(missionData, 0, onCompleted);
}
void SendMissionProgressUpdateMaxList(const PtrList<MissionData>& list, Action<> onCompleted) {
    Chain(list, SendMissionProgressUpdateMax, onCompleted);
}
// The target is read from each mission, so a list with maxima of 5 and 20 ends at 5 and 20.
void SendMissionProgressUpdateMax(const Ptr<MissionData>& missionData, Action<> onCompleted) {
    if (!missionData) return onCompleted();
    SendMissionProgressUpdate(missionData, missionData->ProgressMax(), onCompleted);
}

// A currency present has no item id of its own, so the currency type takes the id's place in the
// general present request.
void SendAddPresentCurrency(CURRENCY_TYPE currencyType, u32 amount, i32 repeatCount, Action<> onCompleted) {
    SendAddPresent(REWARD_TYPE::CURRENCY, static_cast<u32>(currencyType), amount, repeatCount, onCompleted);
}
// Repeats the present MAX_PRESENT times, however many are already waiting. The cast is there
// because repeat counts are signed.
void SendAddPresentFreeLimit(u32 amount, Action<> onCompleted) {
    SendAddPresentCurrency(CURRENCY_TYPE::FREE, amount, static_cast<i32>(GetValue(CONST_ID::MAX_PRESENT)),
                           onCompleted);
}
void SendAddPresentFree(u32 amount, i32 repeatCount, Action<> onCompleted) {
    SendAddPresentCurrency(CURRENCY_TYPE::FREE, amount, repeatCount, onCompleted);
}
void SendAddPresentFriend(u32 amount, i32 repeatCount, Action<> onCompleted) {
    SendAddPresentCurrency(CURRENCY_TYPE::FRIEND, amount, repeatCount, onCompleted);
}
void SendAddPresentBattleMedal(u32 amount, i32 repeatCount, Action<> onCompleted) {
    SendAddPresentCurrency(CURRENCY_TYPE::BATTLE_MEDAL, amount, repeatCount, onCompleted);
}
void SendAddPresentBilling(u32 amount, i32 repeatCount, Action<> onCompleted) {
    SendAddPresentCurrency(CURRENCY_TYPE::BILLING, amount, repeatCount, onCompleted);
}
void SendAddPresent(const RewardData& data, i32 repeatCount, Action<> onCompleted) {
    SendAddPresent(data.RewardType(), data.Id(), data.Amount(), repeatCount, onCompleted);
}
// The presents are named by their unique ids, which tell apart two presents with the same content.
// They are removed locally in the completion callback, so until then they remain in the player's
// data.
void SendDeletePresentList(const PtrList<PresentData>& presentList, Action<> onCompleted) {
    if (presentList.empty()) return onCompleted();
    // Copying the list keeps the presents reachable until the callback runs and means that
    // Remove() cannot disturb the sequence being walked.
    const auto remove = [presentList] {
        for (const auto& present : presentList) present->Remove();
    };
    SendCheatCommand(CHEAT_COMMAND::DELETE_PRESENT, WithIds({}, SelectUniqId(presentList)),
                     Then(remove, onCompleted));
}
// The costume and the character are drawn independently, so any pairing of the two tables can come
// up. If a table is empty, the id comes from the row that OrEmpty supplies.
void SendAddPresentCostumeAtRandom(Action<> onCompleted) {
    const u32 costumeId = RandomRow(CostumeTable::List()).CostumeId();
    const u32 charaId = RandomRow(CharaTable::MainList()).CharaId();
    SendAddPresentCostume(costumeId, charaId, onCompleted);
}

void SendAddMusicAll(Action<> onCompleted) {
    // Rows with a nonzero NonPlayableFlag are left out before ownership is checked, so such music
    // is never requested here.
    const List<u32> ids =
        Column(MusicTable::FindAllIf([](const MusicMst& row) { return row.NonPlayableFlag() == 0; }),
               &MusicMst::MusicId);
    SendAddMusicList(NotOwned(ids, MngMusicData::List()), onCompleted);
}
void SendUpdateMusicNewFlag(u8 newFlag, u32 musicId, Action<> onCompleted) {
    SendUpdateMusicNewFlagList(newFlag, {musicId}, onCompleted);
}
// The flag value reaches both the request and the record unchanged, while the stage and quest
// versions reduce it to true or false for the record.
void SendUpdateMusicNewFlagList(u8 newFlag, const List<u32>& musicIdList, Action<> onCompleted) {
    SendFlagList(
        CHEAT_COMMAND::UPDATE_MUSIC_NEW_FLAG, {newFlag}, musicIdList, MngMusicData::List(),
        [newFlag](MusicData& music) { music.SetIsNew(newFlag); }, onCompleted);
}
// Sends the ids of the whole table, including music the player lacks. Locally those have no
// effect, because the update walks the owned records.
void SendUpdateMusicNewFlagAll(u8 newFlag, Action<> onCompleted) {
    SendUpdateMusicNewFlagList(newFlag, Column(MusicTable::List(), &MusicMst::MusicId), onCompleted);
}
void SendAddStageAll(Action<> onCompleted) {
    SendAddStageList(NotOwned(Column(StageTable::List(), &StageMst::StageId), MngStageData::List()),
                     onCompleted);
}
void SendUpdateStageNewFlag(u8 newFlag, u32 stageId, Action<> onCompleted) {
    SendUpdateStageNewFlagList(newFlag, {stageId}, onCompleted);
}
// The request carries the number as given, but the record stores whether it is nonzero: a flag of
// 2 is sent as 2 and kept as true.
void SendUpdateStageNewFlagList(u8 newFlag, const List<u32>& stageIdList, Action<> onCompleted) {
    SendFlagList(
        CHEAT_COMMAND::UPDATE_STAGE_NEW_FLAG, {newFlag}, stageIdList, MngStageData::List(),
        [newFlag](StageData& stage) { stage.SetIsNew(newFlag != 0); }, onCompleted);
}
void SendUpdateStageNewFlagAll(u8 newFlag, Action<> onCompleted) {
    SendUpdateStageNewFlagList(newFlag, Column(StageTable::List(), &StageMst::StageId), onCompleted);
}

void SendAddQuest(u32 questId, Action<> onCompleted) {
    SendAddQuestList({questId}, onCompleted);
}
// Quests already owned are dropped first, and the emptiness test has to follow that filter: a list
// made up of owned quests then completes without a request.
void SendAddQuestList(const List<u32>& questIdList, Action<> onCompleted) {
    const List<u32> ids = NotOwned(questIdList, MngQuestData::List());
    if (ids.empty()) return onCompleted();
    SendCheatCommand(CHEAT_COMMAND::ADD_QUEST, WithIds({}, ids), onCompleted);
}
void SendAddQuestAll(Action<> onCompleted) {
    SendAddQuestList(QuestIds(), onCompleted);
}
void SendUpdateQuestClearCountList(const PtrList<QuestData>& questList, u32 clearCount,
                                   Action<> onCompleted) {
    SendUpdateQuestClearCountList(SelectId(questList), clearCount, onCompleted);
}
// Clear counts go out one quest at a time, each request starting from the previous one's callback,
// so 50 quests mean 50 requests. The new-flag lists need a single one.
void SendUpdateQuestClearCountList(const List<u32>& questIdList, u32 clearCount, Action<> onCompleted) {
    Chain(
        questIdList, [clearCount](u32 id, Action<> next) { SendUpdateQuestClearCount(id, clearCount, next); },
        onCompleted);
}
// The local record keeps no count from this call, just whether the quest was cleared: a count of 3
// sets clear_flag to true and 0 resets it. The exact count exists in the request.
void SendUpdateQuestClearCount(u32 questId, u32 clearCount, Action<> onCompleted) {
    const auto setClear = [=] {
        if (const auto quest = FindAtId(MngQuestData::List(), questId))
            quest->Data().clear_flag = clearCount != 0;
    };
    SendCheatCommand(CHEAT_COMMAND::UPDATE_QUEST_CLEAR_COUNT, CheatArgs{questId, clearCount},
                     Then(setClear, onCompleted));
}
// Converts to u8 so that the call resolves to the other overload instead of this one. Callers
// should pass a bool or a u8, since a plain int literal fits both equally well and is ambiguous.
void SendUpdateQuestNewFlag(bool isNew, u32 questId, Action<> onCompleted) {
    SendUpdateQuestNewFlag(Flag(isNew), questId, onCompleted);
}
void SendUpdateQuestNewFlag(u8 newFlag, u32 questId, Action<> onCompleted) {
    SendUpdateQuestNewFlagList(newFlag, List<u32>{questId}, onCompleted);
}
void SendUpdateQuestNewFlagList(const PtrList<QuestData>& questList, u8 newFlag, Action<> onCompleted) {
    SendUpdateQuestNewFlagList(newFlag, SelectId(questList), onCompleted);
}
// The variants taking one quest, a list of records or the whole table all arrive here and share
// one request. An empty list is sent as well, carrying the flag alone.
void SendUpdateQuestNewFlagList(u8 newFlag, const List<u32>& questIdList, Action<> onCompleted) {
    SendFlagList(
        CHEAT_COMMAND::UPDATE_QUEST_NEW_FLAG, {newFlag}, questIdList, MngQuestData::List(),
        [newFlag](QuestData& quest) { quest.SetIsNew(newFlag != 0); }, onCompleted);
}
void SendUpdateQuestNewFlagAll(u8 newFlag, Action<> onCompleted) {
    SendUpdateQuestNewFlagList(newFlag, QuestIds(), onCompleted);
}
// The bools become u8 values, which selects the overload below that takes numbers. Without the
// conversion the call would come back to this function.
void SendUpdateQuestMissionClearFlag(bool clearFlag1, bool clearFlag2, bool clearFlag3, u32 questId,
                                     Action<> onCompleted) {
    SendUpdateQuestMissionClearFlag(Flag(clearFlag1), Flag(clearFlag2), Flag(clearFlag3), questId,
                                    onCompleted);
}
// One request gives the same three flags to all its quests, but here each quest must keep its own
// second and third flag. Hence a chain with one request per quest. The entries are dereferenced
// and must not be null.
void SendUpdateQuestMissionClearFlag1List(const PtrList<QuestData>& questList, bool isClear,
                                          Action<> onCompleted) {
    Chain(
        questList,
        [isClear](const Ptr<QuestData>& quest, Action<> next) {
            SendUpdateQuestMissionClearFlag1(*quest, isClear, next);
        },
        onCompleted);
}
void SendUpdateQuestMissionClearFlag2List(const PtrList<QuestData>& questList, bool isClear,
                                          Action<> onCompleted) {
    Chain(
        questList,
        [isClear](const Ptr<QuestData>& quest, Action<> next) {
            SendUpdateQuestMissionClearFlag2(*quest, isClear, next);
        },
        onCompleted);
}
void SendUpdateQuestMissionClearFlag3List(const PtrList<QuestData>& questList, bool isClear,
                                          Action<> onCompleted) {
    Chain(
        questList,
        [isClear](const Ptr<QuestData>& quest, Action<> next) {
            SendUpdateQuestMissionClearFlag3(*quest, isClear, next);
        },
        onCompleted);
}
// The command overwrites all three flags, so the two that should stay are read from the record and
// sent along. Setting the first on false, true, false sends true, true, false. The record changes
// in the completion callback, so a second flag update on the same quest should wait for the first,
// or it would send back the old value.
void SendUpdateQuestMissionClearFlag1(const QuestData& questData, bool isClear, Action<> onCompleted) {
    SendUpdateQuestMissionClearFlag(isClear, questData.IsClearMission2(), questData.IsClearMission3(),
                                    questData.QuestId(), onCompleted);
}
// The position of isClear decides which mission changes: here it is the second argument, between
// the stored values for the first and third.
void SendUpdateQuestMissionClearFlag2(const QuestData& questData, bool isClear, Action<> onCompleted) {
    SendUpdateQuestMissionClearFlag(questData.IsClearMission1(), isClear, questData.IsClearMission3(),
                                    questData.QuestId(), onCompleted);
}
void SendUpdateQuestMissionClearFlag3(const QuestData& questData, bool isClear, Action<> onCompleted) {
    SendUpdateQuestMissionClearFlag(questData.IsClearMission1(), questData.IsClearMission2(), isClear,
                                    questData.QuestId(), onCompleted);
}
void SendUpdateQuestMissionClearFlag(u8 clearFlag1, u8 clearFlag2, u8 clearFlag3, u32 questId,
                                     Action<> onCompleted) {
    SendUpdateQuestMissionClearFlagList(clearFlag1, clearFlag2, clearFlag3, List<u32>{questId}, onCompleted);
}
void SendUpdateQuestMissionClearFlagList(const PtrList<QuestData>& questList, u8 clearFlag1, u8 clearFlag2,
                                         u8 clearFlag3, Action<> onCompleted) {
    SendUpdateQuestMissionClearFlagList(clearFlag1, clearFlag2, clearFlag3, SelectId(questList), onCompleted);
}
// All quests in the list end up with the same three flags, and whatever each had before is
// replaced.
void SendUpdateQuestMissionClearFlagList(u8 clearFlag1, u8 clearFlag2, u8 clearFlag3,
                                         const List<u32>& questIdList, Action<> onCompleted) {
    SendFlagList(
        CHEAT_COMMAND::UPDATE_QUEST_MISSION_CLEAR_FLAG, {clearFlag1, clearFlag2, clearFlag3}, questIdList,
        MngQuestData::List(),
        [=](QuestData& quest) { quest.SetMissionClearFlagAll(clearFlag1, clearFlag2, clearFlag3); },
        onCompleted);
}
// Covers the whole quest table. Quests the player does not own are in the request but have no
// record to update.
void SendUpdateQuestMissionClearFlagAll(u8 clearFlag1, u8 clearFlag2, u8 clearFlag3, Action<> onCompleted) {
    SendUpdateQuestMissionClearFlagList(clearFlag1, clearFlag2, clearFlag3, QuestIds(), onCompleted);
}

// Goes through the web socket sender, unlike the other commands here, and changes no local data on
// completion.
void SendUpdateRoomExpire(u32 second, Action<> onCompleted) {
    SendCheatCommandWebSocket(CHEAT_COMMAND::UPDATE_ROOM_EXPIRE, CheatArgs{second}, onCompleted);
}

// Titles already owned are taken out before the list is handed on.
void SendAddTitleAll(Action<> onCompleted) {
    SendAddTitleList(NotOwned(Column(TitleTable::List(), &TitleMst::TitleId), MngTitleData::List()),
                     onCompleted);
}
void SendDeleteTitle(u32 titleId, Action<> onCompleted) {
    SendDeleteTitleList({titleId}, onCompleted);
}
// The equipped title is left out so that the player's TitleId does not point to a title that was
// deleted. From 3, 5, 8 with 5 equipped, 3 and 8 are sent.
void SendDeleteTitleList(const List<u32>& titleIdList, Action<> onCompleted) {
    const u32 equipped = MngPlayerData::TitleId();
    const List<u32> ids = FindAll(titleIdList, [equipped](u32 id) { return id != equipped; });
    // This test has to come after the filter: asking to delete just the equipped title leaves
    // nothing to send, yet the caller still gets its callback.
    if (ids.empty()) return onCompleted();
    SendCheatCommand(CHEAT_COMMAND::DELETE_TITLE, WithIds({}, ids), onCompleted);
}
// Even this variant passes through the equipped-title filter, so one title remains if the player
// is wearing an owned one.
void SendDeleteTitleAll(Action<> onCompleted) {
    SendDeleteTitleList(SelectId(MngTitleData::List()), onCompleted);
}

} // namespace kelm::MngCheatCommand
