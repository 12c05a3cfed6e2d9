/*
 * Turns the room's members into the data of a co-op live and passes it through the versus scene.
 * `MoveToCoopLiveScene` first builds the full live data, then reads the versus line-up from it,
 * and finally gives the data to a callback that opens the live. The room's own sound and dialogs
 * are ended before the versus scene loads.
 */
#include "multiplay/coop_room/coop_room_guest_scene.h"

#include "content/sound/bgm_player.h"
#include "content/sound/voice_player.h"
#include "doors/live_vs_scene.h"
#include "live_rules/coop_live_match.h"
#include "master/texts/system_text.h"
#include "ui/popups/detail_popups.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/quests/rival_data.h"

namespace kelm::coop_room {

namespace {

/// The five seats of a live as its record takes them.
struct Seats {
    // The three dictionaries hold the same positions, since `Add` writes to all of them together;
    // a position present in `users` therefore has its cards too.
    PositionDictionary<LiveUserData> users;
    PositionDictionary<Ptr<CardData>> mainCards;
    PositionDictionary<PtrList<CardData>> underCards;

    // `comNumber` is -1 for a real member and counts from 1 for a computer player.
    void Add(const Ptr<CoopRoomUserData>& member, bool isCom, int comNumber) {
        const POSITION_TYPE position = member->PositionType();
        users.Add(position, LiveUserData(member, isCom, comNumber));
        mainCards.Add(position, New<CardData>(*member->MainCard()));
        underCards.Add(position, PtrList<CardData>(member->UnderCardList()));
    }
};

} // namespace

CoopLiveSceneData CoopRoomGuestScene::CreateCoopLiveSceneData(
    const CoopRoomData& room, const PtrList<CoopRoomUserData>& members, POSITION_TYPE myPosition,
    const PtrList<MasterSkillData>& activeMasterSkills, u32 appealTimingPatternId) {
    const LiveSettingData& settings = MngLiveSettingData::DataOrDefault();
    Seats seats;
    for (const Ptr<CoopRoomUserData>& member : members) seats.Add(member, false, -1);
    // The host is the member at `CENTER`. The loop below dereferences it for an open seat, so
    // `CENTER` must be taken unless all seats are filled.
    const Ptr<CoopRoomUserData> host = FindAtPositionType(members, POSITION_TYPE::CENTER);
    int number = 0;
    // Runs after the real members are added, so that only open seats are filled. With two members
    // in the five seats, the other three become computer players 1, 2 and 3.
    for (const POSITION_TYPE position : CoopLiveMatch::POSITIONS)
        if (!seats.users.ContainsKey(position))
            seats.Add(New<CoopRoomUserData>(*host, position), true, ++number);
    return {room.RoomSettingData()->LiveMst(),
            appealTimingPatternId,
            myPosition,
            std::move(seats.users),
            std::move(seats.mainCards),
            std::move(seats.underCards),
            settings.LiveControlType(),
            settings.IsAutoStart(),
            activeMasterSkills};
}

void CoopRoomGuestScene::MoveToCoopLiveScene(const CoopRoomData& room,
                                             const PtrList<CoopRoomUserData>& members,
                                             POSITION_TYPE myPosition,
                                             const PtrList<MasterSkillData>& activeMasterSkills,
                                             u32 appealTimingPatternId, float liveVsDuration) {
    CoopLiveSceneData live =
        CreateCoopLiveSceneData(room, members, myPosition, activeMasterSkills, appealTimingPatternId);
    List<Ptr<ICardData>> myCards;
    for (const auto& [position, card] : live.m_mainCardDict) myCards.push_back(card);
    // The card at the player's own position, which need not be `CENTER`. It is read here because
    // `live` is moved away in the call below, where the order in which arguments are evaluated is
    // not fixed.
    const Ptr<CardData> centre = live.m_mainCardDict.At(myPosition);
    List<Ptr<ICardData>> rivalCards;
    const Ptr<RivalUnitData> rival = room.RoomSettingData()->RivalUnitData();
    for (const Ptr<RivalCharaData>& chara : rival->CharaList()) rivalCards.push_back(chara);
    BgmPlayer::Stop(0);
    KelmUtils::CloseDialogForMultiRoom();
    LiveVsDoor::LoadWithFade(
        LiveVsSceneData(activeMasterSkills, ToText(SYSTEM_TEXT_ID::LIVE_RESULT_MY_TEAM_NAME), myCards, centre,
                        nullptr, ToText(SYSTEM_TEXT_ID::LIVE_RESULT_RIVAL_TEAM_NAME), rivalCards, nullptr,
                        true, liveVsDuration, [live = std::move(live), centre] {
                            VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LIVE_BEFORE, centre->CharaId());
                            CoopLiveDoor::Load(live);
                        }));
}

} // namespace kelm::coop_room
