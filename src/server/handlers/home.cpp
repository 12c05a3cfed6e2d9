// The home screen, and the marks of what the player has seen and played.

#include "core/sequence.h"
#include "master/charas/chara.h"
#include "master/player/topic.h"
#include "protocol/messages/album.h"
#include "protocol/messages/free_live.h"
#include "protocol/messages/load.h"
#include "protocol/messages/login_bonus.h"
#include "protocol/messages/quest.h"
#include "protocol/messages/tutorial.h"
#include "server/election.h"
#include "server/events.h"
#include "server/friends.h"
#include "server/login_bonus.h"
#include "server/missions.h"
#include "server/player.h"
#include "server/presents.h"
#include "server/rankings.h"
#include "server/tables.h"

namespace kelm::server {
namespace {

// Turns the banner rows of one place into the form the client takes, in the order the table gives
// them. A place without rows yields an empty list. LoadHome asks for HOME, QuestGetBannerList for
// PRODUCE.
List<BannerDataP> Banners(BANNER_PLACE place) {
    return Select(BannerTable::FindAllAtPlace(place), [](const Ptr<BannerMst>& row) {
        return BannerDataP{.banner_id = row->BannerId(),
                           .banner_sprite_name = row->SpriteName(),
                           .banner_type = row->BannerType(),
                           .banner_param1 = row->Param1(),
                           .banner_param2 = row->Param2()};
    });
}

// More than a read: on the way to the reply it claims login bonuses, answers friend requests,
// settles rankings and opens event quests. The order of the steps matters where a later count
// reads what an earlier step may have changed.
void LoadHome(Call& call, const RecvLoadHome&) {
    LoadHomeDataP home;
    home.banner_list = Banners(BANNER_PLACE::HOME);
    home.login_bonus_data = ClaimLoginBonuses(call);
    home.sns_post_flag = HasSharedToday(call);
    home.new_friend_list = AnswerSampleRequests(call);
    // Runs after AnswerSampleRequests, so a link whose status that call changes is counted by its
    // new status. Of 5 links with 2 still PENDING, the count is 2.
    home.friend_pending_count = static_cast<u32>(Count(
        call.account.friends, [](const FriendLink& link) { return link.status == FRIEND_STATUS::PENDING; }));
    home.ranking_result_list = SettleProducerRanking(call);
    home.event_ranking_result_list = SettleEventRounds(call);
    OpenEventQuests(call);
    // One event term with a running round at call.now is enough; an empty table gives false.
    home.event_exist_flag = Any(EventTermTable::List(), [&](const Ptr<EventTermMst>& term) {
        return RoundOf(term, call.now).status == EVENT_STATUS::RUNNING;
    });
    // Counted after the bonuses and rankings above, so that a present any of them puts in the box
    // is in the number shown.
    home.present_count = static_cast<u32>(PresentsInBox(call).size());
    home.election_result_flag = ShowElectionResult(call);
    home.mission_receivable_count = ReceivableMissionCount(call);
    // There is no gacha or shop to announce.
    home.version_data = R"({"gacha_version":0,"item_lineup_version":0,"costume_lineup_version":0})";
    call.Send(RecvLoadHomeInfoR{home});
}

// Goes through the same claim as LoadHome, so this request too can change the account.
void LoginBonusCheck(Call& call, const RecvLoginBonusCheck&) {
    call.Send(RecvLoginBonusCheckInfoR{ClaimLoginBonuses(call)});
}

void QuestGetBannerList(Call& call, const RecvQuestGetBannerList&) {
    call.Send(RecvQuestGetBannerListInfoR{Banners(BANNER_PLACE::PRODUCE)});
}

/// The steps from the favourite to the end are the server's to finish, when the player has done them.
void TutorialSetFlag(Call& call, const RecvTutorialSetFlag& request) {
    using enum TUTORIAL_FLAG;
    List<TUTORIAL_FLAG>& flags = call.Player().tutorial_flag_list;
    Require(Contains(TutorialFlagUtils::ListWithoutNone(), request.tutorial_flag));
    // Both ends of the range are refused as well. The test compares enum values, so a flag added
    // between these two, or a reordering, changes what a client may set.
    Require(request.tutorial_flag < FAVORITE_CHARA_SELECT || request.tutorial_flag > TUTORIAL_END);
    // Setting a flag again is accepted and changes nothing, which keeps the list free of
    // duplicates.
    if (!Contains(flags, request.tutorial_flag)) flags.push_back(request.tutorial_flag);
}

void AlbumTopicRegist(Call& call, const RecvAlbumTopicRegist& request) {
    List<TopicDataP>& topics = call.State().topic_list;
    // Called for the check alone: an id without a master row is refused before the list is
    // touched.
    Required(TopicTable::FindAtTopicId(request.topic_id));
    // An entry already there stays as it is, so registering a viewed topic again does not mark it
    // new.
    if (!FindBy(topics, &TopicDataP::topic_id, request.topic_id)) topics.push_back({request.topic_id, 1});
}

void AlbumTopicView(Call& call, const RecvAlbumTopicView& request) {
    // The player must hold each named topic; an empty list does nothing.
    for (const u32 id : request.topic_id_list)
        Required(FindBy(call.State().topic_list, &TopicDataP::topic_id, id)).new_flag = 0;
}

void AlbumStoryPlay(Call& call, const RecvAlbumStoryPlay& request) {
    Required(FindBy(call.State().story_list, &StoryDataP::story_id, request.story_id)).new_flag = 0;
}

void AlbumCardMemorialPlay(Call& call, const RecvAlbumCardMemorialPlay& request) {
    List<CardMemorialDataP>& memorials = call.State().card_memorial_list;
    // A memorial is identified by card and memorial id together, so a search by one member would
    // not do. No match gives a negative index, which must be ruled out before the list is indexed.
    const int index = FindIndex(memorials, [&](const CardMemorialDataP& memorial) {
        return memorial.card_id == request.card_id && memorial.memorial_id == request.memorial_id;
    });
    Require(index >= 0, RESULT_CODE::ERROR_NOT_EXISTS);
    memorials[index].play_flag = 1;
}

void FreeLiveStart(Call& call, const RecvFreeLiveStart& request) {
    // The song and the stage must both be the player's; starting a live with them takes the new
    // mark off each.
    Required(FindBy(call.State().music_list, &MusicDataP::music_id, request.music_id)).new_flag = 0;
    Required(FindBy(call.State().stage_list, &StageDataP::stage_id, request.stage_id)).new_flag = 0;
}

/// A free live costs nothing and earns nothing but the missions that count lives, and one with ten idols ends
/// without having been started.
void FreeLiveClear(Call& call, const RecvFreeLiveClear&) {
    CountMission(call, MISSION_GOAL::FREE_LIVE);
}

} // namespace

// Add is given only the function, so a handler's parameter type is what ties it to its request.
// The handlers are local to this namespace, and one left out here cannot be reached from
// elsewhere.
void AddHomeRoutes(Routes& routes) {
    routes.Add(LoadHome);
    routes.Add(LoginBonusCheck);
    routes.Add(QuestGetBannerList);
    routes.Add(TutorialSetFlag);
    routes.Add(AlbumTopicRegist);
    routes.Add(AlbumTopicView);
    routes.Add(AlbumStoryPlay);
    routes.Add(AlbumCardMemorialPlay);
    routes.Add(FreeLiveStart);
    routes.Add(FreeLiveClear);
}

} // namespace kelm::server
