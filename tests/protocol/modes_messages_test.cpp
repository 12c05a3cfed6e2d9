/*
 * Holds the messages of these families to literal ids, names and JSON texts. Two tests walk
 * tables: ids against names, and requests against the text they serialise to. A third shows what a
 * copy of a parsed ranking list shares with its source. The last subscribes a formatter to each
 * event it covers, dispatches one long answer and compares the lines gathered in heard with a list
 * in the same order. A new case there needs a subscriber, an item and an expected line, the last
 * two at matching places.
 */
#include "core/json.h"
#include "protocol/answers.h"
#include "protocol/messages/album.h"
#include "protocol/messages/campus.h"
#include "protocol/messages/event.h"
#include "protocol/messages/expedition.h"
#include "protocol/messages/free_live.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/login_bonus.h"
#include "protocol/messages/misc.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/title.h"
#include "protocol/messages/tutorial.h"
#include "support/dispatch.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using JsonManager::ToJson;
using testing::ElementsAreArray;

// The families of the modes and events as the server reads and writes them: titles, login bonuses, the album,
// VR, panels, links, free lives and battles, the tutorial, the campus, rankings, the election, events,
// expeditions and the lobby of multiplay. The ids, names and keys are written out here rather than taken from
// the declarations, which client and server share.

constexpr u64 LARGEST = 18446744073709551615u;

// Each row gives the number written by hand, the declared Id and the name. The numbers follow a
// pattern that helps when adding rows: the reply to a request has the next id, and its _INFO_R
// item, where there is one, the id after that, as in 13010, 13011 and 13012. Pushes that answer no
// request, such as 13000, stand outside it.
TEST(ModesMessages, HaveTheirIdsAndNames) {
    ExpectIdsAndNames({
        {13000, RecvTitleInsertR::Id, "TITLE_INSERT_R"},
        {13001, RecvTitleRemoveR::Id, "TITLE_REMOVE_R"},
        {13010, RecvTitleGetList::Id, "TITLE_GET_LIST"},
        {13011, RecvTitleGetListR::Id, "TITLE_GET_LIST_R"},
        {13012, RecvTitleGetListInfoR::Id, "TITLE_GET_LIST_INFO_R"},
        {14000, RecvLoginBonusCheck::Id, "LOGIN_BONUS_CHECK"},
        {14001, RecvLoginBonusCheckR::Id, "LOGIN_BONUS_CHECK_R"},
        {14002, RecvLoginBonusCheckInfoR::Id, "LOGIN_BONUS_CHECK_INFO_R"},
        {15000, RecvAlbumCardInsertR::Id, "ALBUM_CARD_INSERT_R"},
        {15001, RecvAlbumCardMemorialInsertR::Id, "ALBUM_CARD_MEMORIAL_INSERT_R"},
        {15002, RecvAlbumCardUpdateR::Id, "ALBUM_CARD_UPDATE_R"},
        {15012, RecvAlbumStoryInsertR::Id, "ALBUM_STORY_INSERT_R"},
        {15013, RecvAlbumTopicInsertR::Id, "ALBUM_TOPIC_INSERT_R"},
        {15020, RecvAlbumCardMemorialPlay::Id, "ALBUM_CARD_MEMORIAL_PLAY"},
        {15021, RecvAlbumCardMemorialPlayR::Id, "ALBUM_CARD_MEMORIAL_PLAY_R"},
        {15100, RecvAlbumStoryPlay::Id, "ALBUM_STORY_PLAY"},
        {15101, RecvAlbumStoryPlayR::Id, "ALBUM_STORY_PLAY_R"},
        {15200, RecvAlbumTopicRegist::Id, "ALBUM_TOPIC_REGIST"},
        {15201, RecvAlbumTopicRegistR::Id, "ALBUM_TOPIC_REGIST_R"},
        {15210, RecvAlbumTopicView::Id, "ALBUM_TOPIC_VIEW"},
        {15211, RecvAlbumTopicViewR::Id, "ALBUM_TOPIC_VIEW_R"},
        {16000, RecvFreeLiveMusicInsertR::Id, "FREE_LIVE_MUSIC_INSERT_R"},
        {16001, RecvFreeLiveMusicUpdateR::Id, "FREE_LIVE_MUSIC_UPDATE_R"},
        {16002, RecvFreeLiveStageInsertR::Id, "FREE_LIVE_STAGE_INSERT_R"},
        {16010, RecvFreeLiveStart::Id, "FREE_LIVE_START"},
        {16011, RecvFreeLiveStartR::Id, "FREE_LIVE_START_R"},
        {16020, RecvFreeLiveClear::Id, "FREE_LIVE_CLEAR"},
        {16021, RecvFreeLiveClearR::Id, "FREE_LIVE_CLEAR_R"},
        {16100, RecvFreeLiveBattleGetPoint::Id, "FREE_LIVE_BATTLE_GET_POINT"},
        {16101, RecvFreeLiveBattleGetPointR::Id, "FREE_LIVE_BATTLE_GET_POINT_R"},
        {16102, RecvFreeLiveBattleGetPointInfoR::Id, "FREE_LIVE_BATTLE_GET_POINT_INFO_R"},
        {16103, RecvFreeLiveBattleGetUser::Id, "FREE_LIVE_BATTLE_GET_USER"},
        {16104, RecvFreeLiveBattleGetUserR::Id, "FREE_LIVE_BATTLE_GET_USER_R"},
        {16105, RecvFreeLiveBattleGetUserInfoR::Id, "FREE_LIVE_BATTLE_GET_USER_INFO_R"},
        {16110, RecvFreeLiveBattleStart::Id, "FREE_LIVE_BATTLE_START"},
        {16111, RecvFreeLiveBattleStartR::Id, "FREE_LIVE_BATTLE_START_R"},
        {16112, RecvFreeLiveBattleStartInfoR::Id, "FREE_LIVE_BATTLE_START_INFO_R"},
        {16120, RecvFreeLiveBattleEnd::Id, "FREE_LIVE_BATTLE_END"},
        {16121, RecvFreeLiveBattleEndR::Id, "FREE_LIVE_BATTLE_END_R"},
        {16122, RecvFreeLiveBattleEndInfoR::Id, "FREE_LIVE_BATTLE_END_INFO_R"},
        {16500, RecvVrModeStart::Id, "VR_MODE_START"},
        {16501, RecvVrModeStartR::Id, "VR_MODE_START_R"},
        {17000, RecvPanelRelease::Id, "PANEL_RELEASE"},
        {17001, RecvPanelReleaseR::Id, "PANEL_RELEASE_R"},
        {17002, RecvPanelReleaseInfoR::Id, "PANEL_RELEASE_INFO_R"},
        {18000, RecvLinkGetList::Id, "LINK_GET_LIST"},
        {18001, RecvLinkGetListR::Id, "LINK_GET_LIST_R"},
        {18002, RecvLinkGetListInfoR::Id, "LINK_GET_LIST_INFO_R"},
        {20000, RecvExpeditionCheck::Id, "EXPEDITION_CHECK"},
        {20001, RecvExpeditionCheckR::Id, "EXPEDITION_CHECK_R"},
        {20002, RecvExpeditionDataR::Id, "EXPEDITION_DATA_R"},
        {20020, RecvExpeditionRun::Id, "EXPEDITION_RUN"},
        {20021, RecvExpeditionRunR::Id, "EXPEDITION_RUN_R"},
        {20030, RecvExpeditionRewardReceive::Id, "EXPEDITION_REWARD_RECEIVE"},
        {20031, RecvExpeditionRewardReceiveR::Id, "EXPEDITION_REWARD_RECEIVE_R"},
        {20032, RecvExpeditionRewardReceiveCheck::Id, "EXPEDITION_REWARD_RECEIVE_CHECK"},
        {20033, RecvExpeditionRewardReceiveCheckR::Id, "EXPEDITION_REWARD_RECEIVE_CHECK_R"},
        {20040, RecvExpeditionImmediateComplete::Id, "EXPEDITION_IMMEDIATE_COMPLETE"},
        {20041, RecvExpeditionImmediateCompleteR::Id, "EXPEDITION_IMMEDIATE_COMPLETE_R"},
        {20050, RecvExpeditionGetList::Id, "EXPEDITION_GET_LIST"},
        {20051, RecvExpeditionGetListR::Id, "EXPEDITION_GET_LIST_R"},
        {20052, RecvExpeditionGetListInfoR::Id, "EXPEDITION_GET_LIST_INFO_R"},
        {21000, RecvRankingGet::Id, "RANKING_GET"},
        {21001, RecvRankingGetR::Id, "RANKING_GET_R"},
        {21002, RecvRankingGetInfoR::Id, "RANKING_GET_INFO_R"},
        {21003, RecvElectionGet::Id, "ELECTION_GET"},
        {21004, RecvElectionGetR::Id, "ELECTION_GET_R"},
        {21005, RecvElectionGetInfoR::Id, "ELECTION_GET_INFO_R"},
        {21010, RecvRankingTicketCheck::Id, "RANKING_TICKET_CHECK"},
        {21011, RecvRankingTicketCheckR::Id, "RANKING_TICKET_CHECK_R"},
        {21200, RecvRankingProducerGetList::Id, "RANKING_PRODUCER_GET_LIST"},
        {21201, RecvRankingProducerGetListR::Id, "RANKING_PRODUCER_GET_LIST_R"},
        {21202, RecvRankingProducerGetListInfoR::Id, "RANKING_PRODUCER_GET_LIST_INFO_R"},
        {21300, RecvRankingCharaProducerGetList::Id, "RANKING_CHARA_PRODUCER_GET_LIST"},
        {21301, RecvRankingCharaProducerGetListR::Id, "RANKING_CHARA_PRODUCER_GET_LIST_R"},
        {21302, RecvRankingCharaProducerGetListInfoR::Id, "RANKING_CHARA_PRODUCER_GET_LIST_INFO_R"},
        {21400, RecvRankingElectionGetList::Id, "RANKING_ELECTION_GET_LIST"},
        {21401, RecvRankingElectionGetListR::Id, "RANKING_ELECTION_GET_LIST_R"},
        {21402, RecvRankingElectionGetListInfoR::Id, "RANKING_ELECTION_GET_LIST_INFO_R"},
        {21410, RecvRankingElectionVote::Id, "RANKING_ELECTION_VOTE"},
        {21411, RecvRankingElectionVoteR::Id, "RANKING_ELECTION_VOTE_R"},
        {21420, RecvRankingElectionGetResult::Id, "RANKING_ELECTION_GET_RESULT"},
        {21421, RecvRankingElectionGetResultR::Id, "RANKING_ELECTION_GET_RESULT_R"},
        {21422, RecvRankingElectionGetResultInfoR::Id, "RANKING_ELECTION_GET_RESULT_INFO_R"},
        {22000, RecvEventGetList::Id, "EVENT_GET_LIST"},
        {22001, RecvEventGetListR::Id, "EVENT_GET_LIST_R"},
        {22002, RecvEventGetListInfoR::Id, "EVENT_GET_LIST_INFO_R"},
        {22010, RecvEventUpdatePointR::Id, "EVENT_UPDATE_POINT_R"},
        {22100, RecvEventRankingGetSelfNear::Id, "EVENT_RANKING_GET_SELF_NEAR"},
        {22101, RecvEventRankingGetSelfNearR::Id, "EVENT_RANKING_GET_SELF_NEAR_R"},
        {22110, RecvEventRankingGetRange::Id, "EVENT_RANKING_GET_RANGE"},
        {22111, RecvEventRankingGetRangeR::Id, "EVENT_RANKING_GET_RANGE_R"},
        {23000, RecvTutorialSetFlag::Id, "TUTORIAL_SET_FLAG"},
        {23001, RecvTutorialSetFlagR::Id, "TUTORIAL_SET_FLAG_R"},
        {23010, RecvTutorialSelectFavoriteChara::Id, "TUTORIAL_SELECT_FAVORITE_CHARA"},
        {23011, RecvTutorialSelectFavoriteCharaR::Id, "TUTORIAL_SELECT_FAVORITE_CHARA_R"},
        {23020, RecvTutorialLiveResult::Id, "TUTORIAL_LIVE_RESULT"},
        {23021, RecvTutorialLiveResultR::Id, "TUTORIAL_LIVE_RESULT_R"},
        {23030, RecvTutorialGachaRun::Id, "TUTORIAL_GACHA_RUN"},
        {23031, RecvTutorialGachaRunR::Id, "TUTORIAL_GACHA_RUN_R"},
        {24000, RecvCampusEventCheck::Id, "CAMPUS_EVENT_CHECK"},
        {24001, RecvCampusEventCheckR::Id, "CAMPUS_EVENT_CHECK_R"},
        {24002, RecvCampusEventListR::Id, "CAMPUS_EVENT_LIST_R"},
        {24010, RecvCampusEventEnd::Id, "CAMPUS_EVENT_END"},
        {24011, RecvCampusEventEndR::Id, "CAMPUS_EVENT_END_R"},
        {24100, RecvUpdateCampusAreaR::Id, "UPDATE_CAMPUS_AREA_R"},
        {30000, RecvMatchingGetServerInfo::Id, "MATCHING_GET_SERVER_INFO"},
        {30001, RecvMatchingGetServerInfoR::Id, "MATCHING_GET_SERVER_INFO_R"},
        {30010, RecvRoomSearch::Id, "ROOM_SEARCH"},
        {30011, RecvRoomSearchR::Id, "ROOM_SEARCH_R"},
        {30020, RecvRoomSearchPlayerId::Id, "ROOM_SEARCH_PLAYER_ID"},
        {30021, RecvRoomSearchPlayerIdR::Id, "ROOM_SEARCH_PLAYER_ID_R"},
        {30100, RecvCoopLiveGetList::Id, "COOP_LIVE_GET_LIST"},
        {30101, RecvCoopLiveGetListR::Id, "COOP_LIVE_GET_LIST_R"},
        {30102, RecvCoopLiveGetListInfoR::Id, "COOP_LIVE_GET_LIST_INFO_R"},
        {30200, RecvMultiplayCheckStatus::Id, "MULTIPLAY_CHECK_STATUS"},
        {30201, RecvMultiplayCheckStatusR::Id, "MULTIPLAY_CHECK_STATUS_R"},
    });
}

/// Unique ids go as decimal texts, enums as their numbers, a request without fields as an empty object.
TEST(ModesMessages, RequestsWriteTheirKeys) {
    // The braces fill fields in the order they are declared, so these texts fix the order of the
    // keys too: RecvRankingElectionVote{7, 3, 10} has to give ranking_id 7, chara_id 3 and votes
    // 10. Quoting matters for a value like LARGEST, as a reader that keeps JSON numbers as doubles
    // is exact only up to 2^53 and would lose its last digits. The quotes also apply inside lists,
    // where even the small id 2 becomes "2". The three tutorial flags pin their enum at 7, 17 and
    // 20, so inserting an enumerator before them shows up here.
    const std::pair<string, string_view> cases[] = {
        {ToJson(RecvTitleGetList{}), "{}"},
        {ToJson(RecvLoginBonusCheck{}), "{}"},
        {ToJson(RecvAlbumCardMemorialPlay{12, 3}), R"({"card_id":12,"memorial_id":3})"},
        {ToJson(RecvAlbumStoryPlay{5}), R"({"story_id":5})"},
        {ToJson(RecvAlbumTopicRegist{6}), R"({"topic_id":6})"},
        {ToJson(RecvAlbumTopicView{{6, 2}}), R"({"topic_id_list":[6,2]})"},
        {ToJson(RecvVrModeStart{VR_MODE::KARAOKE_LESSON, 5}), R"({"vr_mode":2,"chara_id":5})"},
        {ToJson(RecvPanelRelease{LARGEST, 42}), R"({"card_uniqid":"18446744073709551615","panel_id":42})"},
        {ToJson(RecvLinkGetList{}), "{}"},
        {ToJson(RecvFreeLiveStart{1, 2}), R"({"music_id":1,"stage_id":2})"},
        {ToJson(RecvFreeLiveClear{}), "{}"},
        {ToJson(RecvFreeLiveBattleGetPoint{}), "{}"},
        {ToJson(RecvFreeLiveBattleGetUser{}), "{}"},
        {ToJson(RecvFreeLiveBattleStart{1, 2, LARGEST}),
         R"({"music_id":1,"stage_id":2,"battle_user_id":"18446744073709551615"})"},
        {ToJson(RecvFreeLiveBattleEnd{}), "{}"},
        {ToJson(RecvTutorialSetFlag{TUTORIAL_FLAG::GACHA_PLAY}), R"({"tutorial_flag":7})"},
        {ToJson(RecvTutorialSetFlag{TUTORIAL_FLAG::LESSON_SUB_PLAY}), R"({"tutorial_flag":17})"},
        {ToJson(RecvTutorialSetFlag{TUTORIAL_FLAG::CAMPUS_DETAIL}), R"({"tutorial_flag":20})"},
        {ToJson(RecvTutorialSelectFavoriteChara{4}), R"({"chara_id":4})"},
        {ToJson(RecvTutorialLiveResult{}), "{}"},
        {ToJson(RecvTutorialGachaRun{}), "{}"},
        {ToJson(RecvCampusEventCheck{}), "{}"},
        {ToJson(RecvCampusEventEnd{3}), R"({"campus_area_id":3})"},
        {ToJson(RecvRankingGet{}), "{}"},
        {ToJson(RecvRankingTicketCheck{9}), R"({"ranking_id":9})"},
        {ToJson(RecvRankingProducerGetList{9}), R"({"ranking_id":9})"},
        {ToJson(RecvRankingCharaProducerGetList{9, 4}), R"({"ranking_id":9,"chara_id":4})"},
        {ToJson(RecvElectionGet{}), "{}"},
        {ToJson(RecvRankingElectionGetList{7}), R"({"ranking_id":7})"},
        {ToJson(RecvRankingElectionVote{7, 3, 10}), R"({"ranking_id":7,"chara_id":3,"votes":10})"},
        {ToJson(RecvRankingElectionGetResult{7}), R"({"ranking_id":7})"},
        {ToJson(RecvEventGetList{}), "{}"},
        {ToJson(RecvEventRankingGetSelfNear{1}), R"({"event_id":1})"},
        {ToJson(RecvEventRankingGetRange{1, 101}), R"({"event_id":1,"rank_start":101})"},
        {ToJson(RecvExpeditionCheck{3}), R"({"expedition_id":3})"},
        {ToJson(RecvExpeditionRun{3, {LARGEST, 2}}),
         R"({"expedition_id":3,"card_uniqid_list":["18446744073709551615","2"]})"},
        {ToJson(RecvExpeditionRun{3, {}}), R"({"expedition_id":3,"card_uniqid_list":[]})"},
        {ToJson(RecvExpeditionRewardReceive{3}), R"({"expedition_id":3})"},
        {ToJson(RecvExpeditionRewardReceiveCheck{3}), R"({"expedition_id":3})"},
        {ToJson(RecvExpeditionImmediateComplete{3}), R"({"expedition_id":3})"},
        {ToJson(RecvExpeditionGetList{}), "{}"},
        {ToJson(RecvMatchingGetServerInfo{}), "{}"},
        {ToJson(RecvRoomSearch{7, ROOM_GUIDANCE_TYPE::ROOKIE, ""}),
         R"({"live_id":7,"room_guidance_type":3,"owner_name":""})"},
        {ToJson(RecvRoomSearchPlayerId{"AB12"}), R"({"player_id":"AB12"})"},
        {ToJson(RecvCoopLiveGetList{}), "{}"},
        {ToJson(RecvMultiplayCheckStatus{}), "{}"},
    };
    // No label is needed, because a failed comparison prints both texts and the keys in them tell
    // which request it was.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

/// A copy of a ranking list's info holds its source's own standing, and copies of the lines.
TEST(ModesMessages, CopiesOfARankingListShareTheSelfRanking) {
    // The one ranking line gives just its rank, as this test reads nothing else from it. The user
    // and the points are left out of the JSON.
    const auto info = JsonManager::FromJson<RecvRankingProducerGetListInfoR>(
        R"({"self_ranking_data":{"r":5,"p":"70"},"ranking_list":[{"r":1}]})");
    // The source is const, yet its own standing can still change through the copy: const covers
    // the handle in the source and not the object that the handle refers to.
    RecvRankingProducerGetListInfoR copy = info;
    copy.self_ranking_data->rank = 6;
    copy.ranking_list[0].rank = 2;
    // Parsed as 5, then set to 6 through the copy, and the source sees the 6. Code that adjusts
    // the self ranking of a copied info therefore changes it for the other holders as well.
    EXPECT_EQ(info.self_ranking_data->rank, 6u);
    // The list was copied line by line, so setting the copy's rank to 2 leaves the parsed 1 in
    // place.
    EXPECT_EQ(info.ranking_list[0].rank, 1u);
}

// Adds one way of subscribing to the base fixture, which owns heard. All formatters append to that
// single list, so its order is the order in which the events were raised.
class ModesAnswers : public AnswersTest {
protected:
    /// Says what a record holds, in the words of `say`, whenever its persistent event is raised.
    template <class Record, class Say>
    void Hear(Event<const Record&>& event, Say say) {
        // The formatter is captured by value because the handler outlives this call. Whatever the
        // formatter itself holds by reference must still exist when the event is raised. Record is
        // deduced from the event, so a formatter taking const auto& receives the exact message
        // type.
        event += Weak(this, [this, say](const Record& record) { heard.push_back(say(record)); });
    }
};

// Formats one list of a record and joins the pieces with single spaces. Taking a pointer to member
// lets it serve lists of different records and elements, and gives generic formatters the real
// element type. An empty list yields an empty string, so callers that write "15002 " in front end
// up with a trailing space.
template <class Record, class Element, class Say>
string Each(const List<Element> Record::*list, const Record& record, Say say) {
    List<string> each;
    for (const Element& element : record.*list) each.push_back(say(element));
    // fmt::join returns a view over the list and not a string, so it has to be formatted here,
    // while the local list is still alive.
    return fmt::format("{}", fmt::join(each, " "));
}

// Gives producer rankings and event rankings the same form: rank, user id, user name and points,
// as in "1:5:Bea:9000". The user comes by reference and callers dereference their handle to pass
// it, so each line in the test data that gets here must carry a user.
string Ranked(u32 rank, const UserSummaryDataP& user, u64 point) {
    return fmt::format("{}:{}:{}:{}", rank, user.player_summary_data.user_id, user.player_summary_data.name,
                       point);
}

// Subscribes everything first and dispatches once at the end, as an event raised before its
// subscriber is connected would leave no line. Each formatter starts its line with the message id,
// typed by hand, so a failed comparison names the message, and an item that reached the wrong
// event shows a number out of place.
TEST_F(ModesAnswers, InfoItemsPushesAndRepliesReadTheirKeys) {
    // The three title messages share the key title_list, so the id in front is all that tells
    // their lines apart.
    Hear(Protocol::recv_title_insert_r,
         [](const auto& r) { return fmt::format("13000 {}", fmt::join(r.title_list, ",")); });
    Hear(Protocol::recv_title_remove_r,
         [](const auto& r) { return fmt::format("13001 {}", fmt::join(r.title_list, ",")); });
    Hear(Protocol::recv_title_get_list_info_r,
         [](const auto& r) { return fmt::format("13012 {}", fmt::join(r.title_list, ",")); });
    Hear(Protocol::recv_login_bonus_check_info_r, [](const RecvLoginBonusCheckInfoR& r) {
        const LoginBonusDataP& b = r.login_bonus_data;
        string text = "14002";
        // Each of the three lists puts its own letter before the bonus id: c, d or t. With one
        // entry apiece the item gives " c1:3", " d7:1,2,3" and " t9:4". The space goes before an
        // entry, so an empty list would add nothing to the line.
        for (const auto& c : b.count_login_bonus_list)
            text += fmt::format(" c{}:{}", c.login_bonus_id, c.receive_count);
        for (const auto& d : b.date_login_bonus_list)
            text += fmt::format(" d{}:{}", d.login_bonus_id, fmt::join(d.receive_day, ","));
        for (const auto& t : b.time_login_bonus_list)
            text += fmt::format(" t{}:{}", t.login_bonus_id, t.last_time_bonus_id);
        return text;
    });
    // Makes the same formatter for two messages that differ in id but both have a card_album_list.
    // The id is captured by value, as the returned lambda is called after this one has returned.
    const auto album = [](i32 id) {
        return [id](const auto& r) {
            // The parameter is a const reference, and a pointer to member can't be formed from a
            // reference type. Decaying its type gives the plain record class whose member is named
            // here.
            return fmt::format("{} {}", id,
                               Each(&std::decay_t<decltype(r)>::card_album_list, r, [](const auto& a) {
                                   // The flag is printed as a number because it can exceed 1: the
                                   // first card has af 2 and has to come out as "12/2".
                                   return fmt::format("{}/{}", a.card_id, a.awake_flag);
                               }));
        };
    };
    Hear(Protocol::recv_album_card_insert_r, album(15000));
    Hear(Protocol::recv_album_card_update_r, album(15002));
    Hear(Protocol::recv_album_card_memorial_insert_r, [](const RecvAlbumCardMemorialInsertR& r) {
        return "15001 " + Each(&RecvAlbumCardMemorialInsertR::card_memorial_list, r, [](const auto& m) {
                   return fmt::format("{}/{}/{}", m.card_id, m.memorial_id, m.play_flag);
               });
    });
    // Stories, topics and stages all use the bare keys i and f on the wire, so it is the message
    // that decides whether i fills a story, a topic or a stage id.
    Hear(Protocol::recv_album_story_insert_r, [](const RecvAlbumStoryInsertR& r) {
        return "15012 " + Each(&RecvAlbumStoryInsertR::story_list, r,
                               [](const auto& s) { return fmt::format("{}/{}", s.story_id, s.new_flag); });
    });
    Hear(Protocol::recv_album_topic_insert_r, [](const RecvAlbumTopicInsertR& r) {
        return "15013 " + Each(&RecvAlbumTopicInsertR::topic_list, r,
                               [](const auto& t) { return fmt::format("{}/{}", t.topic_id, t.new_flag); });
    });
    // Serves the insert and the update of free live music, built like the album formatter above.
    // The update carries a highscore of 4294967295, which a signed 32-bit field could not hold.
    const auto music = [](i32 id) {
        return [id](const auto& r) {
            return fmt::format("{} {}", id,
                               Each(&std::decay_t<decltype(r)>::music_list, r, [](const auto& m) {
                                   return fmt::format("{}/{}/{}", m.music_id, m.new_flag, m.highscore);
                               }));
        };
    };
    Hear(Protocol::recv_free_live_music_insert_r, music(16000));
    Hear(Protocol::recv_free_live_music_update_r, music(16001));
    Hear(Protocol::recv_free_live_stage_insert_r, [](const RecvFreeLiveStageInsertR& r) {
        return "16002 " + Each(&RecvFreeLiveStageInsertR::stage_list, r,
                               [](const auto& s) { return fmt::format("{}/{}", s.stage_id, s.new_flag); });
    });
    // The sample value 65535 is the top of the unsigned 16-bit range, so a narrower or signed
    // 16-bit field would not print it back.
    Hear(Protocol::recv_free_live_battle_get_point_info_r,
         [](const auto& r) { return fmt::format("16102 {}", r.free_live_battle_point); });
    // Reads through two nested objects, the user and the deck, and takes the first main card. The
    // item must therefore have a user, a deck and at least one entry in mcl. The card's unique id
    // arrives as the text "7" and prints as the number.
    Hear(Protocol::recv_free_live_battle_get_user_info_r, [](const RecvFreeLiveBattleGetUserInfoR& r) {
        return "16105 " + Each(&RecvFreeLiveBattleGetUserInfoR::battle_user_list, r, [](const auto& u) {
                   return fmt::format("{}:{}:{}:{}:{}", u.user_summary_data->player_summary_data.user_id,
                                      u.user_summary_data->player_summary_data.name, u.friend_flag,
                                      u.friend_point, u.deck_data->main_card_list.at(0).card_uniqid);
               });
    });
    Hear(Protocol::recv_free_live_battle_start_info_r, [](const RecvFreeLiveBattleStartInfoR& r) {
        const auto skill = [](const MasterSkillDataP& s) {
            return fmt::format("{}/{}/{}", s.master_skill_id, s.chara_id, s.master_skill_level);
        };
        // Two lists of the same element type share one line, so the brackets show where each ends.
        // With one skill for the player and none for the opponent it reads "16112 [1/2/3] []", and
        // swapping the lists would move the skill to the other pair.
        return fmt::format(
            "16112 [{}] [{}]", Each(&RecvFreeLiveBattleStartInfoR::active_master_skill_list, r, skill),
            Each(&RecvFreeLiveBattleStartInfoR::battle_user_active_master_skill_list, r, skill));
    });
    Hear(Protocol::recv_free_live_battle_end_info_r,
         [](const auto& r) { return fmt::format("16122 {}", r.friend_point); });
    // The two ids travel differently: the card's unique id as quoted text, here the largest 64-bit
    // value, and the panel id as a plain number.
    Hear(Protocol::recv_panel_release_info_r, [](const auto& r) {
        return fmt::format("17002 {}/{}", r.panel_data.card_uniqid, r.panel_data.panel_id);
    });
    Hear(Protocol::recv_link_get_list_info_r, [](const RecvLinkGetListInfoR& r) {
        return "18002 " + Each(&RecvLinkGetListInfoR::link_list, r,
                               [](const auto& l) { return fmt::format("{}={}", l.link_name, l.link_url); });
    });
    // The item mixes both forms of number: the unique ids in c are quoted, while the completion
    // time is bare. The casts print the enums as numbers, so s 1 and st 2 come out as "1 2". The
    // list under rl is empty in the item and takes no part in the line.
    Hear(Protocol::recv_expedition_data_r, [](const auto& r) {
        const ExpeditionDataP& e = r.expedition_data;
        return fmt::format("20002 {} {} {} {} {} {} {}", e.expedition_id, fmt::join(e.card_uniqid_list, ","),
                           e.complete_time, i32(e.status), i32(e.success_type), e.dear, e.verify_flag);
    });
    // This is a reply and not an info item, yet it carries a field of its own beside the result,
    // so both are printed.
    Hear(Protocol::recv_expedition_reward_receive_check_r,
         [](const auto& r) { return fmt::format("20033 {} {}", i32(r.result), r.present_over_flag); });
    Hear(Protocol::recv_expedition_get_list_info_r,
         [](const auto& r) { return fmt::format("20052 {}", fmt::join(r.expedition_id_list, ",")); });
    // Starts a line with the message id and adds the group or ranking id unless that is 0. For
    // 21002 with group 2 it gives "21002 2", and a period without an id would give just "21002".
    const auto period = [](i32 id, u32 held) {
        return fmt::format("{}", id) + (held ? fmt::format(" {}", held) : "");
    };
    // The formatter refers to period by reference, and so does the copy that Hear keeps. The
    // dispatch therefore has to happen while this test body is still running, as it does below.
    // The four times in the item are 1, 2, 3 and 4, so a key read into the wrong field changes the
    // line.
    Hear(Protocol::recv_ranking_get_info_r, [&](const auto& r) {
        return fmt::format("{} {} {} {} {} {}", period(21002, r.ranking_group_id), i32(r.event_status),
                           r.begin_time, r.end_time, r.calc_begin_time, r.calc_end_time);
    });
    // Same form as the ranking period, but the id is read from ranking_id and not from
    // ranking_group_id.
    Hear(Protocol::recv_election_get_info_r, [&](const auto& r) {
        return fmt::format("{} {} {} {} {} {}", period(21005, r.ranking_id), i32(r.event_status),
                           r.begin_time, r.end_time, r.calc_begin_time, r.calc_end_time);
    });
    // Both producer lists put the player's own standing before the lines. That standing is
    // dereferenced without a check, so an item has to include it even when there is nothing to
    // rank: 21302 sends r 0 and p "0" with no lines and gives "0/0 ".
    const auto producers = [](i32 id) {
        return [id](const auto& r) {
            return fmt::format(
                "{} {}/{} {}", id, r.self_ranking_data->rank, r.self_ranking_data->point,
                Each(&std::decay_t<decltype(r)>::ranking_list, r, [](const ProducerRankingDataP& p) {
                    return Ranked(p.rank, *p.user_summary_data, p.point);
                }));
        };
    };
    Hear(Protocol::recv_ranking_producer_get_list_info_r, producers(21202));
    Hear(Protocol::recv_ranking_chara_producer_get_list_info_r, producers(21302));
    // Votes are 64-bit and arrive as text, and the first line of the item uses the largest value
    // to show that no digit is lost.
    Hear(Protocol::recv_ranking_election_get_list_info_r, [](const RecvRankingElectionGetListInfoR& r) {
        return "21402 " + Each(&RecvRankingElectionGetListInfoR::ranking_list, r, [](const auto& e) {
                   return fmt::format("{}:{}:{}", e.rank, e.chara_id, e.votes);
               });
    });
    // The change of rank is signed, as the item shows with rc -1, which has to print as -1 and not
    // wrap round to a large number.
    Hear(Protocol::recv_ranking_election_get_result_info_r, [](const RecvRankingElectionGetResultInfoR& r) {
        return "21422 " + Each(&RecvRankingElectionGetResultInfoR::ranking_list, r, [](const auto& e) {
                   return fmt::format("{}:{}:{}:{}", e.rank, e.rank_change, e.chara_id, e.votes);
               });
    });
    Hear(Protocol::recv_event_get_list_info_r, [](const RecvEventGetListInfoR& r) {
        return "22002 " + Each(&RecvEventGetListInfoR::event_list, r, [](const EventDataP& e) {
                   return fmt::format("{}:{}:{}:{}:{}:{}:{}:{}:{}:{}", e.event_id, e.event_name,
                                      i32(e.event_type), e.event_ranking_flag, i32(e.event_status),
                                      e.sprite_name, e.begin_time, e.end_time, e.calc_begin_time,
                                      e.calc_end_time);
               });
    });
    // The total is 64-bit and comes as quoted text, while the points just added come as a plain
    // number, so the two fields of this push are read differently.
    Hear(Protocol::recv_event_update_point_r,
         [](const auto& r) { return fmt::format("22010 {} {}", r.point, r.add_point); });
    // Here the replies themselves hold the list, with no separate info item, so the result stands
    // between the id and the lines. The elements are RankingDataP and not the producers' type, but
    // Ranked gives them the same look.
    const auto rows = [](i32 id) {
        return [id](const auto& r) {
            return fmt::format("{} {} {}", id, i32(r.result),
                               Each(&std::decay_t<decltype(r)>::ranking_list, r, [](const RankingDataP& p) {
                                   return Ranked(p.rank, *p.user_summary_data, p.point);
                               }));
        };
    };
    Hear(Protocol::recv_event_ranking_get_self_near_r, rows(22101));
    Hear(Protocol::recv_event_ranking_get_range_r, rows(22111));
    Hear(Protocol::recv_matching_get_server_info_r,
         [](const auto& r) { return fmt::format("30001 {} {}", i32(r.result), r.server_url); });
    Hear(Protocol::recv_room_search_r, [](const RecvRoomSearchR& r) {
        return fmt::format("30011 {} ", i32(r.result)) +
               Each(&RecvRoomSearchR::room_list, r, [](const RoomSummaryDataP& s) {
                   // The settings are a nested object that the item must supply. They are joined
                   // by slashes and the room's own fields by colons, so rsd {7, 1, "", "Hi"}
                   // becomes "7/1//Hi", the double slash being the empty password. The closing
                   // "rooms:1" is a single field, the server address, which has a colon of its
                   // own.
                   const RoomSettingDataP& set = *s.room_setting_data;
                   return fmt::format("{}:{}/{}/{}/{}:{}:{}:{}:{}:{}:{}:{}", s.room_id, set.live_id,
                                      i32(set.room_guidance_type), set.password, set.comment, s.password_flag,
                                      s.player_name, s.player_level, s.player_title_id, s.favorite_chara_id,
                                      s.user_num, s.server_url);
               });
    });
    Hear(Protocol::recv_room_search_player_id_r,
         [](const auto& r) { return fmt::format("30021 {} {} {}", i32(r.result), r.room_id, r.server_url); });
    Hear(Protocol::recv_coop_live_get_list_info_r,
         [](const auto& r) { return fmt::format("30102 {}", fmt::join(r.live_id_list, ",")); });
    // The four flags are run together without separators, which stays readable because each is one
    // digit: closed coop and free battle, open rank and player id battle, give "1010".
    Hear(Protocol::recv_multiplay_check_status_r, [](const auto& r) {
        return fmt::format("30201 {} {}{}{}{}", i32(r.result), r.coop_close, r.rank_battle_close,
                           r.free_battle_close, r.player_id_battle_close);
    });

    // One user shared by the battle user, the producer ranking and the event ranking. It is
    // spliced in as a whole object, so the raw text before it has to end right after "u": and the
    // text after it has to go on with a comma.
    const string bea = R"({"p":{"u":"5","n":"Bea"}})";
    // The order matters, as the expected lines below follow it and not the ids: 15002 stands
    // before 15001 here, and so it does there. The texts are owned strings because some are put
    // together at run time with bea, and a view of such a temporary would dangle.
    const std::pair<i32, string> items[] = {
        {13000, R"({"title_list":[3,4]})"},
        {13001, R"({"title_list":[]})"},
        {13012, R"({"title_list":[1,2,3]})"},
        {14002, R"({"login_bonus_data":{"c":[{"lbi":1,"rc":3}],"d":[{"lbi":7,"rd":[1,2,3]}],)"
                R"("t":[{"lbi":9,"lt":4}]}})"},
        {15000, R"({"card_album_list":[{"ci":12,"af":2},{"ci":13,"af":1}]})"},
        {15002, R"({"card_album_list":[]})"},
        {15001, R"({"card_memorial_list":[{"ci":12,"mi":3,"pf":1}]})"},
        {15012, R"({"story_list":[{"i":5,"f":1}]})"},
        {15013, R"({"topic_list":[{"i":6,"f":0}]})"},
        {16000, R"({"music_list":[{"i":1,"f":1,"h":987654}]})"},
        {16001, R"({"music_list":[{"i":2,"f":0,"h":4294967295}]})"},
        {16002, R"({"stage_list":[{"i":3,"f":1}]})"},
        {16102, R"({"free_live_battle_point":65535})"},
        {16105,
         R"({"battle_user_list":[{"u":)" + bea + R"(,"f":1,"fp":20,"d":{"mcl":[{"cu":"7"}],"ucl":[]}}]})"},
        {16112,
         R"({"active_master_skill_list":[{"i":1,"c":2,"l":3}],"battle_user_active_master_skill_list":[]})"},
        {16122, R"({"friend_point":25})"},
        {17002, R"({"panel_data":{"cu":"18446744073709551615","pi":42}})"},
        {18002, R"({"link_list":[{"ln":"News","lu":"https://example.org/news"},{"ln":"Help","lu":"help"}]})"},
        {20002, R"({"expedition_data":{"e":3,"c":["18446744073709551615","2"],"ct":1798729200,"s":1,"st":2,)"
                R"("d":40,"v":1,"rl":[]}})"},
        {20033, R"({"result":0,"present_over_flag":1})"},
        {20052, R"({"expedition_id_list":[3,1]})"},
        {21002, R"({"ranking_group_id":2,"event_status":3,"begin_time":1,"end_time":2,"calc_begin_time":3,)"
                R"("calc_end_time":4})"},
        {21005, R"({"ranking_id":7,"event_status":1,"begin_time":5,"end_time":6,"calc_begin_time":7,)"
                R"("calc_end_time":8})"},
        {21202, R"({"self_ranking_data":{"r":4,"p":"18446744073709551615"},"ranking_list":[{"r":1,"u":)" +
                    bea + R"(,"p":"9000"}]})"},
        {21302, R"({"self_ranking_data":{"r":0,"p":"0"},"ranking_list":[]})"},
        {21402, R"({"ranking_list":[{"r":1,"c":3,"v":"18446744073709551615"},{"r":2,"c":4,"v":"12"}]})"},
        {21422, R"({"ranking_list":[{"r":2,"rc":-1,"c":3,"v":"12"}]})"},
        {22002, R"({"event_list":[{"e":1,"evn":"Spring","evt":3,"erf":1,"es":1,"sn":"spring","bt":1,"et":2,)"
                R"("cbt":3,"cet":4}]})"},
        {22010, R"({"point":"18446744073709551615","add_point":30})"},
        {22101, R"({"result":0,"ranking_list":[{"r":3,"u":)" + bea + R"(,"p":"70"}]})"},
        {22111, R"({"result":0,"ranking_list":[]})"},
        {30001, R"({"result":0,"server_url":"127.0.0.1:9000"})"},
        {30011,
         R"({"result":0,"room_list":[{"ri":5,"rsd":{"li":7,"rgt":1,"p":"","c":"Hi"},"pf":0,"pn":"Ann",)"
         R"("pl":10,"pt":2,"fci":3,"un":2,"su":"rooms:1"}]})"},
        {30021, R"({"result":0,"room_id":4294967295,"server_url":"rooms:2"})"},
        {30102, R"({"live_id_list":[2,1]})"},
        {30201,
         R"({"result":0,"coop_close":1,"rank_battle_close":0,"free_battle_close":1,"player_id_battle_close":0})"},
    };
    string answer;
    for (const auto& [id, json] : items) answer += Item(id, json);
    // The answer ends with the reply to the title list, and its request is the one named as the
    // function. The items of the other families come in the same answer and still have to reach
    // their events. Nothing subscribes to 13011, so it adds no line to those expected.
    EXPECT_TRUE(test::Dispatch(answer + Item(13011, R"({"result":0})"), FUNCTIONS(13010)));
    // One line per item, in the same order. The spaces at the end of "13001 ", "15002 ", "21302
    // 0/0 " and "22111 0 " are part of the text: the separator is written even when the list after
    // it is empty, so trimming them would fail the test.
    const string_view said[] = {
        "13000 3,4",
        "13001 ",
        "13012 1,2,3",
        "14002 c1:3 d7:1,2,3 t9:4",
        "15000 12/2 13/1",
        "15002 ",
        "15001 12/3/1",
        "15012 5/1",
        "15013 6/0",
        "16000 1/1/987654",
        "16001 2/0/4294967295",
        "16002 3/1",
        "16102 65535",
        "16105 5:Bea:1:20:7",
        "16112 [1/2/3] []",
        "16122 25",
        "17002 18446744073709551615/42",
        "18002 News=https://example.org/news Help=help",
        "20002 3 18446744073709551615,2 1798729200 1 2 40 1",
        "20033 0 1",
        "20052 3,1",
        "21002 2 3 1 2 3 4",
        "21005 7 1 5 6 7 8",
        "21202 4/18446744073709551615 1:5:Bea:9000",
        "21302 0/0 ",
        "21402 1:3:18446744073709551615 2:4:12",
        "21422 2:-1:3:12",
        "22002 1:Spring:3:1:1:spring:1:2:3:4",
        "22010 18446744073709551615 30",
        "22101 0 3:5:Bea:70",
        "22111 0 ",
        "30001 0 127.0.0.1:9000",
        "30011 0 5:7/1//Hi:0:Ann:10:2:3:2:rooms:1",
        "30021 0 4294967295 rooms:2",
        "30102 2,1",
        "30201 0 1010",
    };
    // Compares number, order and text together, so an event that stays silent, is raised twice or
    // comes out of turn fails just as a misread key does.
    EXPECT_THAT(heard, ElementsAreArray(said));
}

} // namespace
} // namespace kelm
