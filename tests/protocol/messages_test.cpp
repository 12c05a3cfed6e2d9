/*
 * Checks the message layer from its declarations to the delivery of a payload. The earlier tests
 * compare the catalogue, the enum of ids and the JSON of records with literals typed here. The
 * later ones use the Dispatch fixture, which feeds payload text to the dispatcher and collects in
 * heard what the handlers were given. Items are raised one after another as they are read, and
 * sequence actions run after a reply that was read whole. Handlers, actions and the last JSON live
 * in the shared Protocol, so the fixture calls Init before a test and ties its handlers to the
 * test object.
 */
#include "core/json.h"
#include "core/parse.h"
#include "core/settings/config_manager.h"
#include "core/strings.h"
#include "net/message_catalogue.h"
#include "net/wire_format.h"
#include "protocol/functions.h"
#include "protocol/messages/card.h"
#include "protocol/messages/debug.h"
#include "protocol/messages/deck.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/misc.h"
#include "protocol/messages/player.h"
#include "protocol/messages/quest.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/system.h"
#include "protocol/messages/tutorial.h"
#include "protocol/records/quest_records.h"
#include "protocol/records/ranking_records.h"
#include "protocol/records/reward_records.h"
#include "protocol/records/room_records.h"
#include "protocol/records/shop_records.h"
#include "protocol/records/social_records.h"
#include "support/checks.h"
#include "support/dispatch.h"

#include <gmock/gmock.h>
#include <span>

#include <set>

namespace kelm {
namespace {

using JsonManager::ToJson;
using testing::ElementsAre;

// 2^64 - 1, the largest unsigned 64-bit number. It has 20 digits, so a path through a double or a
// signed number would change it.
constexpr u64 LARGEST = 18446744073709551615u;

// Every row of the families, as the enum of ids reads them.
struct Row {
    FUNCTIONS value;
    string_view upper, lower;
    // True for rows that also stand for a reply. Such a row gives two messages, the request and
    // the one numbered directly after it.
    bool isRequest;
};
// The rows come from the same include that lists the families, so a new message joins these tests
// without an edit here. The macros are undefined first in case a header left its own meaning
// behind, and again at the end so that these do not leak. Arguments after the two names are
// dropped by the "...".
constexpr Row ROWS[] = {
#undef KELM_ITEM
#undef KELM_ERROR_ITEM
#undef KELM_REQUEST
#undef KELM_QUERY
#define KELM_ITEM(NAME, name, ...) {FUNCTIONS::NAME, #NAME, #name, false},
#define KELM_ERROR_ITEM KELM_ITEM
#define KELM_REQUEST(NAME, name, ...) {FUNCTIONS::NAME, #NAME, #name, true},
#define KELM_QUERY KELM_REQUEST
#include "protocol/messages/families.inc"
#undef KELM_ITEM
#undef KELM_ERROR_ITEM
#undef KELM_REQUEST
#undef KELM_QUERY
};

TEST(Messages, TheCatalogueIsComplete) {
    // A family whose header the catalogue leaves out has rows but no entries.
    const auto requests = std::ranges::count_if(ROWS, &Row::isRequest);
    // A request row counts twice, once for itself and once for its reply: the single PING row
    // yields the ids 20 and 21. Other rows yield one entry.
    EXPECT_EQ(Protocol::Catalogue().All().size(), std::size(ROWS) + requests);
    // Counters exist per request, since they count the one-shot handlers that wait for its reply.
    EXPECT_EQ(Protocol::CountTable().size(), static_cast<size_t>(requests));
    // An entry found by id logs itself without the 【通信】 prefix that the catalogue's own ToLog puts
    // in front.
    EXPECT_EQ(Protocol::Catalogue().Find(20)->ToLog(), "[ping][[送信]定期通信]");
}

TEST(Messages, TheCountTableKeepsTheOrderOfTheRequests) {
    List<string> names;
    for (const auto& [name, count] : Protocol::CountTable()) names.push_back(name);
    // Each once: a new request adds its row without a count to change.
    ASSERT_GE(names.size(), 6u);
    // A set drops repeated names, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<string>(names.begin(), names.end()).size(), names.size());
    // Taking the first six of a shorter span is undefined behaviour, which is why the size is
    // asserted above and not merely expected. The six follow the ids of their requests: 10, 20,
    // 30, 32, 34 and 50.
    EXPECT_THAT(std::span(names).first(6),
                ElementsAre("recv_get_error_message_r_once", "recv_ping_r_once",
                            "recv_dev_client_error_r_once", "recv_player_exist_r_once",
                            "recv_user_exist_r_once", "recv_get_version_r_once"));
    // The last request is ERROR_TEST, 99993. A family that is listed after it would change this
    // line.
    EXPECT_EQ(names.back(), "recv_error_test_r_once");
}

// The whole catalogue, family by family, as the server numbers it: each name followed by its id.
TEST(Messages, EveryIdHasItsName) {
    // The list is wrapped wherever a line is full, even between a name and its id, as with
    // DEV_CLIENT_ERROR and 30. Spaces and line breaks therefore separate alike, and empty pieces
    // are dropped, or the break at the start would shift the pairs by one.
    const List<string> catalogue = SplitAtAny(R"(
ERROR_NOTIFY 1 UNDEFINED_NOTIFY 2 GET_ERROR_MESSAGE 10 GET_ERROR_MESSAGE_R 11 PING 20 PING_R 21 DEV_CLIENT_ERROR
30 DEV_CLIENT_ERROR_R 31 PLAYER_EXIST 32 PLAYER_EXIST_R 33 USER_EXIST 34 USER_EXIST_R 35 GET_VERSION 50
GET_VERSION_R 51 GET_VERSION_INFO_R 52 SESSION_CREATE 60 SESSION_CREATE_R 61 USER_CREATE 100 USER_CREATE_R 101
LOGIN 110 LOGIN_R 111 LOGIN_CHECK 120 LOGIN_CHECK_R 121 BACKUP_CHECK 130 BACKUP_CHECK_R 131 PLAYER_CREATE 200
PLAYER_CREATE_R 201 CHEAT_COMMAND 500 CHEAT_COMMAND_R 501 LOAD 1000 LOAD_R 1001 LOAD_DATA_R 1002 LOAD_HOME 1010
LOAD_HOME_R 1011 LOAD_HOME_INFO_R 1012 LOAD_APPLICATION_SETTING 1020 LOAD_APPLICATION_SETTING_R 1021
LOAD_APPLICATION_SETTING_INFO_R 1022 PLAYER_UPDATE_LEVEL_R 2000 PLAYER_UPDATE_EXP_R 2001 PLAYER_UPDATE_STAMINA_R
2002 PLAYER_UPDATE_STAMINA_RECOVERY_TIME_R 2003 PLAYER_UPDATE_STAR_R 2004 PLAYER_UPDATE_MULTI_COOP_INFO_R 2005
PLAYER_UPDATE_MULTI_BATTLE_INFO_R 2006 PLAYER_UPDATE_TOTAL_FAN_R 2007 PLAYER_UPDATE_MAX_CARD_R 2008
PLAYER_UPDATE_BATTLE_POINT_R 2009 PLAYER_UPDATE_BATTLE_POINT_RECOVERY_TIME_R 2010 PLAYER_UPDATE_TUTORIAL_FLAG_R
2011 PLAYER_UPDATE_FREE_LIVE_BATTLE_POINT_R 2012 PLAYER_UPDATE_BILLING_BUFF_ID_R 2013
PLAYER_UPDATE_PREMIUM_BOX_EXPIRE_TIME_R 2014 PLAYER_UPDATE_TITLE_INFO_R 2015 PLAYER_UPDATE_R 2016
PLAYER_UPDATE_SUPPORT_CARD 2020 PLAYER_UPDATE_SUPPORT_CARD_R 2021 PLAYER_UPDATE_NAME 2030 PLAYER_UPDATE_NAME_R
2031 PLAYER_UPDATE_FREE_COMMENT 2040 PLAYER_UPDATE_FREE_COMMENT_R 2041 PLAYER_UPDATE_TITLE 2050
PLAYER_UPDATE_TITLE_R 2051 PLAYER_UPDATE_FAVORITE_CHARA 2060 PLAYER_UPDATE_FAVORITE_CHARA_R 2061
PLAYER_UPDATE_FAVORITE_CARD 2062 PLAYER_UPDATE_FAVORITE_CARD_R 2063 PLAYER_GET_SUPPORT_LIST 2100
PLAYER_GET_SUPPORT_LIST_R 2101 PLAYER_GET_SUPPORT_LIST_INFO_R 2102 PLAYER_GET_MULTI_INFO 2110
PLAYER_GET_MULTI_INFO_R 2111 PLAYER_SNS_POST_STAMINA_RECOVERY 2200 PLAYER_SNS_POST_STAMINA_RECOVERY_R 2201
CURRENCY_UPDATE_AMOUNT_R 2500 QUEST_OCCUR_R 3002 QUEST_REMOVE_R 3003 QUEST_BUFF_INSERT_R 3004
QUEST_BUFF_REMOVE_R 3005 QUEST_RECEIVE 3010 QUEST_RECEIVE_R 3011 QUEST_SET_LESSON_POLICY 3012
QUEST_SET_LESSON_POLICY_R 3013 QUEST_LESSON 3020 QUEST_LESSON_R 3021 QUEST_LESSON_DATA_R 3022
QUEST_LESSON_CHANGE 3023 QUEST_LESSON_CHANGE_R 3024 QUEST_LESSON_REST 3025 QUEST_LESSON_REST_R 3026
QUEST_LESSON_CONDITION_ADJUST 3027 QUEST_LESSON_CONDITION_ADJUST_R 3028 QUEST_LESSON_ALL 3029 QUEST_LESSON_ALL_R
3030 QUEST_LESSON_CHARA_EVENT 3031 QUEST_LESSON_CHARA_EVENT_R 3032 QUEST_LESSON_GUEST_EVENT 3033
QUEST_LESSON_GUEST_EVENT_R 3034 QUEST_LESSON_EVENT_INFO_R 3035 QUEST_LIVE_REHEARSAL 3100 QUEST_LIVE_REHEARSAL_R
3101 QUEST_LIVE_START 3102 QUEST_LIVE_START_R 3103 QUEST_LIVE_END 3104 QUEST_LIVE_END_R 3105 QUEST_LIVE_SKIP
3106 QUEST_LIVE_SKIP_R 3107 QUEST_LIVE_RESULT_INFO_R 3108 QUEST_LIVE_SCORE_INFO_R 3109 QUEST_RESULT 3200
QUEST_RESULT_R 3201 QUEST_RESULT_INFO_R 3202 QUEST_SUSPEND_DELETE 3210 QUEST_SUSPEND_DELETE_R 3211
QUEST_CONTINUE 3220 QUEST_CONTINUE_R 3221 QUEST_CONTINUE_BUFF 3222 QUEST_CONTINUE_BUFF_R 3223
QUEST_GET_BANNER_LIST 3230 QUEST_GET_BANNER_LIST_R 3231 QUEST_GET_BANNER_LIST_INFO_R 3232 MIX_CARD 4020
MIX_CARD_R 4021 MIX_CARD_INFO_R 4022 TRAINING_CARD 4050 TRAINING_CARD_R 4051 TRAINING_CARD_INFO_R 4052
SETTING_CARD 4060 SETTING_CARD_R 4061 SETTING_CARD_INFO_R 4062 TALENT_MIX 4080 TALENT_MIX_R 4081
TALENT_MIX_INFO_R 4082 SELL_CARD 4090 SELL_CARD_R 4091 UPDATE_CARD_LOCK 4100 UPDATE_CARD_LOCK_R 4101
UPDATE_CARD_NEW 4110 UPDATE_CARD_NEW_R 4111 CHARA_COSTUME_SETTING 4500 CHARA_COSTUME_SETTING_R 4501
CARD_INSERT_R 4900 CARD_UPDATE_R 4902 CARD_UPDATE_PARAM_R 4903 CHARA_INSERT_R 4910 CHARA_UPDATE_R 4911
ABILITY_INSERT_R 4920 ABILITY_UPDATE_R 4921 SKILL_INSERT_R 4930 SKILL_UPDATE_R 4931 MASTER_SKILL_INSERT_R 4940
MASTER_SKILL_UPDATE_R 4941 SET_COSTUME_SET 5010 SET_COSTUME_SET_R 5011 LOAD_COSTUME_SET 5020 LOAD_COSTUME_SET_R
5021 LOAD_COSTUME_SET_INFO_R 5022 GET_COSTUME_SET_LIST 5030 GET_COSTUME_SET_LIST_R 5031
GET_COSTUME_SET_LIST_INFO_R 5032 DELETE_COSTUME_SET 5040 DELETE_COSTUME_SET_R 5041 SET_COSTUME_SET_NAME 5050
SET_COSTUME_SET_NAME_R 5051 COSTUME_INSERT_R 5900 COSTUME_UPDATE_R 5901 ALREADY_GET_COSTUME_R 5902
SET_SAVE_DECK_DATA 6030 SET_SAVE_DECK_DATA_R 6031 SET_SAVE_DECK_NAME 6040 SET_SAVE_DECK_NAME_R 6041
DELETE_SAVE_DECK 6042 DELETE_SAVE_DECK_R 6043 LOAD_SAVE_DECK_DATA 6050 LOAD_SAVE_DECK_DATA_R 6051
SET_MAIN_DECK_DATA 6060 SET_MAIN_DECK_DATA_R 6061 SAVE_DECK_INSERT_R 6900 SAVE_DECK_UPDATE_R 6901
SAVE_DECK_REMOVE_R 6902 MAIN_DECK_INSERT_R 6910 MAIN_DECK_UPDATE_R 6911 ITEM_INSERT_R 7000 ITEM_REMOVE_R 7001
ITEM_UPDATE_AMOUNT_R 7002 ITEM_USE 7020 ITEM_USE_R 7021 PRESENT_GET_LIST 8010 PRESENT_GET_LIST_R 8011
PRESENT_GET_LIST_INFO_R 8012 PRESENT_GET_HISTORY 8013 PRESENT_GET_HISTORY_R 8014 PRESENT_GET_HISTORY_INFO_R 8015
PRESENT_READ 8020 PRESENT_READ_R 8021 PRESENT_RECEIVE 8030 PRESENT_RECEIVE_R 8031 PRESENT_RECEIVE_INFO_R 8032
GACHA_GET_LIST 9000 GACHA_GET_LIST_R 9001 GACHA_GET_LIST_INFO_R 9002 GACHA_RESULT_INFO_R 9003
GACHA_HISTORY_INSERT_R 9004 GACHA_RUN 9010 GACHA_RUN_R 9011 GACHA_RUN_TICKET 9012 GACHA_RUN_TICKET_R 9013
GACHA_RUN_ONCE 9014 GACHA_RUN_ONCE_R 9015 GACHA_GET_RATE 9020 GACHA_GET_RATE_R 9021 GACHA_GET_RATE_INFO_R 9022
FRIEND_LIST_R 10000 FRIEND_GET_LIST 10010 FRIEND_GET_LIST_R 10011 FRIEND_REQUEST 10030 FRIEND_REQUEST_R 10031
FRIEND_REQUEST_CANCEL 10032 FRIEND_REQUEST_CANCEL_R 10033 FRIEND_ACCEPT 10040 FRIEND_ACCEPT_R 10041
FRIEND_REJECT 10050 FRIEND_REJECT_R 10051 FRIEND_DELETE 10060 FRIEND_DELETE_R 10061 FRIEND_SEARCH_ID 10100
FRIEND_SEARCH_ID_R 10101 FRIEND_SEARCH_TERMS 10110 FRIEND_SEARCH_TERMS_R 10111 SHOP_BUY_ADDITION_MAX_CARD 11000
SHOP_BUY_ADDITION_MAX_CARD_R 11001 SHOP_BUY_STAMINA_RECOVERY 11002 SHOP_BUY_STAMINA_RECOVERY_R 11003
SHOP_BUY_BATTLE_POINT_RECOVERY 11004 SHOP_BUY_BATTLE_POINT_RECOVERY_R 11005 SHOP_GET_LINEUP 11020
SHOP_GET_LINEUP_R 11021 SHOP_GET_LINEUP_INFO_R 11022 SHOP_GET_COSTUME_LINEUP 11023 SHOP_GET_COSTUME_LINEUP_R
11024 SHOP_GET_COSTUME_LINEUP_INFO_R 11025 SHOP_BUY_GOODS 11030 SHOP_BUY_GOODS_R 11031 SHOP_BUY_COSTUME 11032
SHOP_BUY_COSTUME_R 11033 SHOP_BUY_BLACK_TICKET 11040 SHOP_BUY_BLACK_TICKET_R 11041
BILLING_UPDATE_POINT_DETAILS_R 12060 TITLE_INSERT_R 13000 TITLE_REMOVE_R 13001 TITLE_GET_LIST 13010
TITLE_GET_LIST_R 13011 TITLE_GET_LIST_INFO_R 13012 LOGIN_BONUS_CHECK 14000 LOGIN_BONUS_CHECK_R 14001
LOGIN_BONUS_CHECK_INFO_R 14002 ALBUM_CARD_INSERT_R 15000 ALBUM_CARD_MEMORIAL_INSERT_R 15001 ALBUM_CARD_UPDATE_R
15002 ALBUM_STORY_INSERT_R 15012 ALBUM_TOPIC_INSERT_R 15013 ALBUM_CARD_MEMORIAL_PLAY 15020
ALBUM_CARD_MEMORIAL_PLAY_R 15021 ALBUM_STORY_PLAY 15100 ALBUM_STORY_PLAY_R 15101 ALBUM_TOPIC_REGIST 15200
ALBUM_TOPIC_REGIST_R 15201 ALBUM_TOPIC_VIEW 15210 ALBUM_TOPIC_VIEW_R 15211 FREE_LIVE_MUSIC_INSERT_R 16000
FREE_LIVE_MUSIC_UPDATE_R 16001 FREE_LIVE_STAGE_INSERT_R 16002 FREE_LIVE_START 16010 FREE_LIVE_START_R 16011
FREE_LIVE_CLEAR 16020 FREE_LIVE_CLEAR_R 16021 FREE_LIVE_BATTLE_GET_POINT 16100 FREE_LIVE_BATTLE_GET_POINT_R
16101 FREE_LIVE_BATTLE_GET_POINT_INFO_R 16102 FREE_LIVE_BATTLE_GET_USER 16103 FREE_LIVE_BATTLE_GET_USER_R 16104
FREE_LIVE_BATTLE_GET_USER_INFO_R 16105 FREE_LIVE_BATTLE_START 16110 FREE_LIVE_BATTLE_START_R 16111
FREE_LIVE_BATTLE_START_INFO_R 16112 FREE_LIVE_BATTLE_END 16120 FREE_LIVE_BATTLE_END_R 16121
FREE_LIVE_BATTLE_END_INFO_R 16122 VR_MODE_START 16500 VR_MODE_START_R 16501 PANEL_RELEASE 17000 PANEL_RELEASE_R
17001 PANEL_RELEASE_INFO_R 17002 LINK_GET_LIST 18000 LINK_GET_LIST_R 18001 LINK_GET_LIST_INFO_R 18002
MISSION_GET_LIST 19000 MISSION_GET_LIST_R 19001 MISSION_GET_LIST_INFO_R 19002 MISSION_ACHIEVE_R 19003
MISSION_REWARD_RECEIVE 19010 MISSION_REWARD_RECEIVE_R 19011 MISSION_UPDATE_RECEIVE_FLAG_R 19012
MISSION_NO_RECEIVE_R 19013 EXPEDITION_CHECK 20000 EXPEDITION_CHECK_R 20001 EXPEDITION_DATA_R 20002
EXPEDITION_RUN 20020 EXPEDITION_RUN_R 20021 EXPEDITION_REWARD_RECEIVE 20030 EXPEDITION_REWARD_RECEIVE_R 20031
EXPEDITION_REWARD_RECEIVE_CHECK 20032 EXPEDITION_REWARD_RECEIVE_CHECK_R 20033 EXPEDITION_IMMEDIATE_COMPLETE
20040 EXPEDITION_IMMEDIATE_COMPLETE_R 20041 EXPEDITION_GET_LIST 20050 EXPEDITION_GET_LIST_R 20051
EXPEDITION_GET_LIST_INFO_R 20052 RANKING_GET 21000 RANKING_GET_R 21001 RANKING_GET_INFO_R 21002 ELECTION_GET
21003 ELECTION_GET_R 21004 ELECTION_GET_INFO_R 21005 RANKING_TICKET_CHECK 21010 RANKING_TICKET_CHECK_R 21011
RANKING_PRODUCER_GET_LIST 21200 RANKING_PRODUCER_GET_LIST_R 21201 RANKING_PRODUCER_GET_LIST_INFO_R 21202
RANKING_CHARA_PRODUCER_GET_LIST 21300 RANKING_CHARA_PRODUCER_GET_LIST_R 21301
RANKING_CHARA_PRODUCER_GET_LIST_INFO_R 21302 RANKING_ELECTION_GET_LIST 21400 RANKING_ELECTION_GET_LIST_R 21401
RANKING_ELECTION_GET_LIST_INFO_R 21402 RANKING_ELECTION_VOTE 21410 RANKING_ELECTION_VOTE_R 21411
RANKING_ELECTION_GET_RESULT 21420 RANKING_ELECTION_GET_RESULT_R 21421 RANKING_ELECTION_GET_RESULT_INFO_R 21422
EVENT_GET_LIST 22000 EVENT_GET_LIST_R 22001 EVENT_GET_LIST_INFO_R 22002 EVENT_UPDATE_POINT_R 22010
EVENT_RANKING_GET_SELF_NEAR 22100 EVENT_RANKING_GET_SELF_NEAR_R 22101 EVENT_RANKING_GET_RANGE 22110
EVENT_RANKING_GET_RANGE_R 22111 TUTORIAL_SET_FLAG 23000 TUTORIAL_SET_FLAG_R 23001 TUTORIAL_SELECT_FAVORITE_CHARA
23010 TUTORIAL_SELECT_FAVORITE_CHARA_R 23011 TUTORIAL_LIVE_RESULT 23020 TUTORIAL_LIVE_RESULT_R 23021
TUTORIAL_GACHA_RUN 23030 TUTORIAL_GACHA_RUN_R 23031 CAMPUS_EVENT_CHECK 24000 CAMPUS_EVENT_CHECK_R 24001
CAMPUS_EVENT_LIST_R 24002 CAMPUS_EVENT_END 24010 CAMPUS_EVENT_END_R 24011 UPDATE_CAMPUS_AREA_R 24100
MATCHING_GET_SERVER_INFO 30000 MATCHING_GET_SERVER_INFO_R 30001 ROOM_SEARCH 30010 ROOM_SEARCH_R 30011
ROOM_SEARCH_PLAYER_ID 30020 ROOM_SEARCH_PLAYER_ID_R 30021 COOP_LIVE_GET_LIST 30100 COOP_LIVE_GET_LIST_R 30101
COOP_LIVE_GET_LIST_INFO_R 30102 MULTIPLAY_CHECK_STATUS 30200 MULTIPLAY_CHECK_STATUS_R 30201 GACHA_SIMULATE 99950
GACHA_SIMULATE_R 99951 EXPEDITION_DROP_SIMULATE 99952 EXPEDITION_DROP_SIMULATE_R 99953 QUEST_DROP_SIMULATE 99954
QUEST_DROP_SIMULATE_R 99955 QUEST_LIVE_DROP_SIMULATE 99956 QUEST_LIVE_DROP_SIMULATE_R 99957
COOP_LIVE_DROP_SIMULATE 99958 COOP_LIVE_DROP_SIMULATE_R 99959 ADD_CHARA 99980 ADD_CHARA_R 99981 ADD_COSTUME
99982 ADD_COSTUME_R 99983 TEST 99990 TEST_R 99991 TEST_NOTIFY 99992 ERROR_TEST 99993 ERROR_TEST_R 99994
)",
                                              {" ", "\n"}, SplitOptions::RemoveEmpty);
    // Names stand at even positions and ids behind them, so a name without its id would pair up
    // everything after it wrongly. The check runs from the list to the catalogue: a new message is
    // covered here once its pair is added.
    for (size_t at = 0; at < catalogue.size(); at += 2) {
        const i32 id = Parse<i32>(catalogue[at + 1]);
        EXPECT_EQ(Protocol::Catalogue().NamesOf(id).Upper, catalogue[at]) << id;
    }
}

TEST(Messages, NamesAndKindsComeFromTheDeclaration) {
    // There is no column for the lower-case name because the loop derives it from the upper-case
    // one. In these rows a message is a notify exactly where its name ends in _INFO_R. That
    // includes 2111, though it also answers the request 2110, and leaves out ERROR_NOTIFY.
    const struct {
        i32 id;
        string_view upper, upperCamel, lowerCamel;
        bool isNotify;
    } cases[] = {
        {3028, "QUEST_LESSON_CONDITION_ADJUST_R", "QuestLessonConditionAdjustR",
         "questLessonConditionAdjustR", false},
        {2013, "PLAYER_UPDATE_BILLING_BUFF_ID_R", "PlayerUpdateBillingBuffIdR", "playerUpdateBillingBuffIdR",
         false},
        {20, "PING", "Ping", "ping", false},
        {21, "PING_R", "PingR", "pingR", false},
        {1, "ERROR_NOTIFY", "ErrorNotify", "errorNotify", false},
        {1010, "LOAD_HOME", "LoadHome", "loadHome", false},
        {1011, "LOAD_HOME_R", "LoadHomeR", "loadHomeR", false},
        {1012, "LOAD_HOME_INFO_R", "LoadHomeInfoR", "loadHomeInfoR", true},
        {2111, "PLAYER_GET_MULTI_INFO_R", "PlayerGetMultiInfoR", "playerGetMultiInfoR", true},
        {9010, "GACHA_RUN", "GachaRun", "gachaRun", false},
        {0, "", "", "", false},
        {12345, "", "", "", false},
    };
    const MessageCatalogue& catalogue = Protocol::Catalogue();
    for (const auto& [id, upper, upperCamel, lowerCamel, isNotify] : cases) {
        // The ids 0 and 12345 belong to no message, and asking for their names must give empty
        // texts rather than fail.
        const MessageNames& names = catalogue.NamesOf(id);
        EXPECT_EQ(names.Upper, upper);
        EXPECT_EQ(names.Lower, ToLower(upper));
        EXPECT_EQ(names.UpperCamel, upperCamel);
        EXPECT_EQ(names.LowerCamel, lowerCamel);
        EXPECT_EQ(catalogue.IsNotify(id), isNotify) << upper;
        // Receive is the opposite of notify and nothing more: it also holds for a request such as
        // 20 and for an id that does not exist. Code that branches on it cannot take it as proof
        // of a reply.
        EXPECT_EQ(catalogue.IsReceive(id), !isNotify) << upper;
        EXPECT_TRUE(catalogue.IsNotifyOrReceive(id));
    }
}

// Both spellings have to name one and the same type, not two that look alike. Otherwise a handler
// written with one would not fit an event declared with the other. The check happens while
// compiling, for a request, its reply and its info message.
static_assert(std::is_same_v<Protocol::CJsonSendParamGetVersion, RecvGetVersion>);
static_assert(std::is_same_v<Protocol::RecvParamGetVersionR, RecvGetVersionR>);
static_assert(std::is_same_v<Protocol::RecvParamGetVersionInfoR, RecvGetVersionInfoR>);

TEST(Messages, EveryFunctionsMemberNamesTheMessageOfItsId) {
    // A row's enum name is its message's name in capitals, and so is its reply's.
    for (const auto& [value, upper, lower, isRequest] : ROWS) {
        // A row spells its name twice, in capitals and in small letters, and nothing but this line
        // ties the two spellings together.
        EXPECT_EQ(upper, ToUpper(lower));
        EXPECT_EQ(FunctionsParseExtensions::ToUpper(value), upper) << static_cast<i32>(value);
        if (isRequest) {
            // The reply has no row of its own, so its number is computed: PING is 20, and 21 must
            // be called PING_R.
            EXPECT_EQ(FunctionsParseExtensions::ToUpper(FUNCTIONS(i32(value) + 1)), string(upper) + "_R");
        }
    }

    using namespace FunctionsParseExtensions;
    EXPECT_EQ(ToUpperCamel(FUNCTIONS::PLAYER_UPDATE_BILLING_BUFF_ID_R), "PlayerUpdateBillingBuffIdR");
    EXPECT_EQ(ToLowerCamel(FUNCTIONS::PING), "ping");
    EXPECT_EQ(ToLowerCamel(FUNCTIONS::PING_R), "pingR");
    EXPECT_EQ(ToLower(FUNCTIONS::ERROR_NOTIFY), "error_notify");
    // The reply's comment need not repeat that of its request: 3010 is described as クエスト受注, while
    // 3011 says クエストチェック.
    EXPECT_EQ(ToComment(FUNCTIONS::QUEST_RECEIVE_R), "[応答]クエストチェック");
    // Two ids may share one comment, so a comment cannot serve to identify a message.
    EXPECT_EQ(ToComment(FUNCTIONS::ADD_COSTUME_R), ToComment(FUNCTIONS::COSTUME_INSERT_R));
    // The comment is the catalogue's own text, not a copy made on each call.
    EXPECT_EQ(static_cast<const void*>(ToComment(FUNCTIONS::PING_R).data()),
              static_cast<const void*>(Protocol::Catalogue().ToComment(i32(FUNCTIONS::PING_R)).data()));
    // Numbers without a message can reach these functions, for instance through a cast, and they
    // answer with an empty text in each form.
    for (const auto unknown : {FUNCTIONS(0), FUNCTIONS(12345)}) {
        EXPECT_EQ(ToUpper(unknown), "");
        EXPECT_EQ(ToLower(unknown), "");
        EXPECT_EQ(ToUpperCamel(unknown), "");
        EXPECT_EQ(ToLowerCamel(unknown), "");
        EXPECT_EQ(ToComment(unknown), "");
    }
    using namespace FunctionsExtensions;
    EXPECT_TRUE(IsNotify(FUNCTIONS::LOAD_HOME_INFO_R));
    EXPECT_TRUE(IsNotify(FUNCTIONS::PLAYER_GET_MULTI_INFO_R));
    for (const auto value : {FUNCTIONS::ERROR_NOTIFY, FUNCTIONS::LOAD_HOME_R, FUNCTIONS::LOAD_HOME})
        EXPECT_FALSE(IsNotify(value)) << ToUpper(value);
    // A plain request counts as received, since the function merely excludes notifies.
    EXPECT_TRUE(IsReceive(FUNCTIONS::GACHA_RUN));
    EXPECT_TRUE(IsNotifyOrReceive(FUNCTIONS(0)));
    EXPECT_EQ(ToLog(FUNCTIONS::PING), "【通信】[ping][[送信]定期通信]");
    // An unknown id still logs the prefix and both pairs of brackets, which keeps the shape of the
    // line.
    EXPECT_EQ(ToLog(FUNCTIONS(0)), "【通信】[][]");
}

TEST(Messages, IdsCompareAndHashByTheirNumber) {
    // 13010 is the number behind TITLE_GET_LIST, so a value made by a cast equals the named one.
    EXPECT_TRUE(FunctionsComparer::Equals(FUNCTIONS::TITLE_GET_LIST, FUNCTIONS(13010)));
    EXPECT_FALSE(FunctionsComparer::Equals(FUNCTIONS::TITLE_GET_LIST, FUNCTIONS(13011)));
    // The hash is the number itself, without any mixing.
    EXPECT_EQ(FunctionsComparer::GetHashCode(FUNCTIONS::TITLE_GET_LIST), 13010);
}

TEST(Messages, CommentsTellTheDirection) {
    // The tag in front tells the direction: [送信] for requests, [応答] for replies and [通知] for
    // notices, with [開発] ahead of it on development messages. It is text and independent of
    // IsNotify: 1 is tagged [通知] although IsNotify is false for it, and 1012 is tagged [応答]
    // although it is true.
    const std::pair<i32, string_view> cases[] = {
        {20, "[送信]定期通信"},
        {21, "[応答]定期通信"},
        {3010, "[送信]クエスト受注"},
        {3011, "[応答]クエストチェック"},
        {30, "[開発][送信]クライアントエラー文言"},
        {31, "[開発][応答]クライアントエラー文言"},
        {1, "[通知]汎用エラー"},
        {2, "[通知]未定義エラー"},
        {99992, "[通知]テスト"},
        {1012, "[応答]ホーム画面読込"},
        {8012, "[応答]プレゼント一覧"},
        {2015, "[応答]称号更新"},
        {2051, "[応答]称号更新"},
        {5900, "[応答]衣装追加"},
        {99983, "[応答]衣装追加"},
        {9012, "[送信]ガチャ実行(チケット使用)"},
    };
    for (const auto& [id, comment] : cases) EXPECT_EQ(Protocol::Catalogue().ToComment(id), comment) << id;
    EXPECT_EQ(Protocol::Catalogue().ToComment(12345), "");
    EXPECT_EQ(Protocol::Catalogue().ToLog(20), "【通信】[ping][[送信]定期通信]");
    // 3 lies directly behind the existing ids 1 and 2 but has no message, so the log line is empty
    // between its brackets.
    EXPECT_EQ(Protocol::Catalogue().ToLog(3), "【通信】[][]");
}

TEST(Messages, RecordsHaveTheirWireKeysInOrder) {
    CardDataP card{.card_uniqid = LARGEST, .card_id = 7, .level = 3, .created = 9};
    // The nested skill record is there from the start and can be filled without being created
    // first. Its list gets one skill, which must come out as i, t and l in that order.
    card.card_skill_data->skill_data_list = {{1, 2, 3}};
    // Braces fill the fields in declaration order, which is also the order on the wire. The cases
    // cover 64-bit ids as texts, alone and in lists, enums as plain numbers, a quote that needs
    // escaping and lists without elements, which are written as [] and not left out. The long card
    // shows the same for numbers: fields left at 0 still appear.
    const std::pair<string, string> cases[] = {
        {ToJson(RecvPing{}), "{}"},
        {ToJson(RecvMixCard{LARGEST, {0, 5}, {}}),
         R"({"base_card_uniqid":"18446744073709551615","add_card_uniqids":["0","5"],"add_item_uniqids":[]})"},
        {ToJson(RecvQuestSetLessonPolicy{LESSON_POLICY_TYPE::BALANCE_EMPHASIS, 1}),
         R"({"lesson_policy_type":4,"hot_flag":1})"},
        {ToJson(RecvSetMainDeckData{{"A \"deck\"", {1, 2}, {}}}),
         R"({"main_deck_data":{"dn":"A \"deck\"","ui":["1","2"],"ucl":[]}})"},
        {ToJson(RecvSetMainDeckData{{"", {LARGEST}, {}}}),
         R"({"main_deck_data":{"dn":"","ui":["18446744073709551615"],"ucl":[]}})"},
        {ToJson(RecvQuestLiveSkipR{RESULT_CODE::ERROR_SHOP_BUY_EXPIRE, LIVE_RESULT_TYPE::LOSE}),
         R"({"result":107,"live_result":2})"},
        {ToJson(RecvMixCardInfoR{card, MIX_SUCCESS_TYPE::GREAT}),
         R"({"card_data":{"cu":"18446744073709551615","ca":7,"l":3,"e":0,"v":0,"d":0,"s":0,"a":0,"tl":0,)"
         R"("de":0,"ab":0,"mp":0,"pc":0,"plf":0,"prf":0,"pls":0,"prs":0,"cr":0,)"
         R"("sl":{"csd":{"i":0,"t":0,"l":0},"sdl":[{"i":1,"t":2,"l":3}]},"la":0,"sla":0,"cb":0,"ch":0,"cf":0,)"
         R"("cba":0,"chdf":0,"cfdf":0,"cbdf":0,"a1":0,"a2":0,"a3":0,"a4":0,"lf":0,"nf":0,"aw":0,"ml":0,"c":9},)"
         R"("success_type":2})"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

/// A record written after one property is set.
template <class Record, class Value>
string WrittenWith(void (Record::*set)(Value), Value value) {
    // The record starts from its defaults, so in the expected text everything but the one property
    // is 0 or empty. Value is deduced from the setter and from the argument, so passing a bare
    // number or another enum does not compile.
    Record record;
    (record.*set)(value);
    return ToJson(record);
}

/// An enum field reads and writes, under the property named for it, the number the server keeps at its key.
TEST(Messages, EnumFieldsReadAndWriteThroughTheirTypedNames) {
    // A setter may be named after its enum while the key is shorter: SetExpeditionSuccessType
    // writes "success_type". The texts would also reveal a setter that touched a neighbouring
    // field.
    const std::pair<string, string> written[] = {
        {WrittenWith(&RecvVrModeStart::SetVrMode, VR_MODE::COMMUNICATION), R"({"vr_mode":3,"chara_id":0})"},
        {WrittenWith(&RecvTutorialSetFlag::SetTutorialFlag, TUTORIAL_FLAG::FAVORITE_CHARA_SELECT),
         R"({"tutorial_flag":3})"},
        {WrittenWith(&RecvExpeditionDropSimulate::SetExpeditionSuccessType, EXPEDITION_SUCCESS_TYPE::GREAT),
         R"({"expedition_id":0,"success_type":2,"simulate_count":0})"},
        {WrittenWith(&RecvQuestSetLessonPolicy::SetLessonPolicyType, LESSON_POLICY_TYPE::DANCE_EMPHASIS),
         R"({"lesson_policy_type":2,"hot_flag":0})"},
        {WrittenWith(&RecvRoomSearch::SetRoomGuidanceType, ROOM_GUIDANCE_TYPE::ROOKIE),
         R"({"live_id":0,"room_guidance_type":3,"owner_name":""})"},
        {WrittenWith(&RecvGetVersion::SetDeviceType, DEVICE_TYPE::ANDROID),
         R"({"version":"","device_type":2})"},
        // Payload records, under their compact keys.
        {WrittenWith(&CurrencyDataP::SetCurrencyType, CURRENCY_TYPE::BATTLE_MEDAL), R"({"c":4,"a":0})"},
        {WrittenWith(&RoomSettingDataP::SetRoomGuidanceType, ROOM_GUIDANCE_TYPE::GACHI),
         R"({"li":0,"rgt":2,"p":"","c":""})"},
        {WrittenWith(&BannerDataP::SetBannerType, BANNER_TYPE::WEB_VIEW),
         R"({"bi":0,"bsn":"","bt":4,"bp1":"","bp2":""})"},
        {WrittenWith(&ShopCostumeDataP::SetConsumeType, CONSUME_TYPE::BILLING_PAY),
         R"({"g":0,"n":"","ci":0,"csi":0,"c":4,"p":0})"},
    };
    for (const auto& [actual, expected] : written) EXPECT_EQ(actual, expected);

    using JsonManager::FromJson;
    // The samples carry just the keys of interest, and the record has to be readable without the
    // others. This property also goes by two names; it is set above as ExpeditionSuccessType and
    // read here as SuccessType.
    EXPECT_EQ(FromJson<RecvExpeditionDropSimulate>(R"({"success_type":1})").SuccessType(),
              EXPEDITION_SUCCESS_TYPE::NORMAL);
    EXPECT_EQ(FromJson<RecvRankingGetInfoR>(R"({"ranking_group_id":1,"event_status":2})").EventStatus(),
              EVENT_STATUS::CALC);
    EXPECT_EQ(FromJson<RecvElectionGetInfoR>(R"({"ranking_id":4,"event_status":3})").EventStatus(),
              EVENT_STATUS::RESULT);
    EXPECT_EQ(FromJson<RecvQuestLiveSkipR>(R"({"result":0,"live_result":3})").LiveResultType(),
              LIVE_RESULT_TYPE::DRAW);
    EXPECT_EQ(FromJson<RecvCurrencyUpdateAmountR>(R"({"currency_type":3,"amount":50})").CurrencyType(),
              CURRENCY_TYPE::BILLING);

    // Two enums in one record with different numbers, so getters that read each other's key would
    // fail.
    const auto event = FromJson<EventDataP>(R"({"e":7,"evt":3,"es":4})");
    EXPECT_EQ(event.EventType(), EVENT_TYPE::COOP_LIVE);
    EXPECT_EQ(event.EventStatus(), EVENT_STATUS::END);
    const auto expedition = FromJson<ExpeditionDataP>(R"({"e":1,"s":2,"st":1})");
    EXPECT_EQ(expedition.Status(), EXPEDITION_STATUS::COMPLETE);
    EXPECT_EQ(expedition.SuccessType(), EXPEDITION_SUCCESS_TYPE::NORMAL);
    EXPECT_EQ(FromJson<LessonDataP>(R"({"q":1,"t":2,"pt":3})").PolicyType(),
              LESSON_POLICY_TYPE::STYLE_EMPHASIS);
    // The same number can mean different things: 1 is FAILURE in SUCCESS_TYPE but NORMAL in
    // EXPEDITION_SUCCESS_TYPE just above. The getter has to return the enum that belongs to its
    // field.
    EXPECT_EQ(FromJson<LessonMemberDataP>(R"({"li":5,"lst":1})").LessonSuccessType(), SUCCESS_TYPE::FAILURE);
    EXPECT_EQ(FromJson<CampusAreaDataP>(R"({"cai":2,"cas":3})").AreaStatus(), AREA_STATUS::HIDE);
    EXPECT_EQ(FromJson<RewardDataP>(R"({"rt":4,"ri":"9"})").RewardType(), REWARD_TYPE::COSTUME);
    EXPECT_EQ(FromJson<RoomUserDataP>(R"({"pt":5})").PositionType(), POSITION_TYPE::RIGHT_SIDE);
    // 5 is BATTLE_MEDAL as a CONSUME_TYPE, while the CURRENCY_TYPE of that name is written as 4
    // above. Casting from one enum to the other would pick the wrong entry.
    EXPECT_EQ(FromJson<ShopGoodsDataP>(R"({"g":3,"c":5})").ConsumeType(), CONSUME_TYPE::BATTLE_MEDAL);
}

// Deriving from Object lets Weak tie a handler to the test. The events belong to Protocol and
// outlive it, so handlers with a plain captured this would still be called after the test object
// is gone.
class Dispatch : public testing::Test, public Object {
protected:
    // GoogleTest builds a new fixture for each test, so Init runs before each one and actions or
    // JSON from the test before do not carry over. The two handlers are subscribed here, ahead of
    // those a test adds itself, and so they are heard first.
    Dispatch() {
        Protocol::Init("");
        Protocol::recv_player_update_total_fan_r += Weak(this, [this](const RecvPlayerUpdateTotalFanR& push) {
            heard.push_back(std::to_string(push.total_fan));
        });
        Protocol::recv_ping_r +=
            Weak(this, [this](const RecvPingR& reply) { heard.push_back(reply.server_utc); });
    }

    // Encodes one item and closes it with "#". Payloads are made by joining such pieces, which
    // allows broken items to be put between them by hand.
    static string Item(i32 id, string_view json) {
        string text;
        WireFormat::AppendItem(text, id, json);
        return text + "#";
    }

    // The payload is taken as the answer to PING, whose reply is 21. Many payloads below hold
    // other messages or no reply at all, and those are raised just the same.
    static bool Run(const string& payload) { return test::Dispatch(payload, FUNCTIONS::PING); }

    // Carries the largest 64-bit number and a key that the record does not have, with a list as
    // its value. The reader must pass over that key without losing the known one.
    const string push = Item(2007, R"({"total_fan":"18446744073709551615","unknown":[1]})");
    const string reply = Item(21, R"({"server_utc":"now","result":0})");
    List<string> heard;
};

TEST_F(Dispatch, RaisesItemsInOrderAndPassesOverWhatItDoesNotKnow) {
    // A one-shot handler runs after the persistent ones and is then gone, so the first of the two
    // pushes below is heard twice and the second once.
    Protocol::recv_player_update_total_fan_r_once += [&](const auto&) { heard.push_back("once"); };
    // Between the valid items stand an empty one, one without ";", one with too many, an id that
    // is no number and 9999999999, which is beyond the largest 32-bit 2147483647. Then come a
    // request's id and the unknown 777. None of them may stop the reading or reach a handler.
    EXPECT_TRUE(Run("#" + push + "#bare#1;2;3#x;e30=#9999999999;e30=#" + Item(20, "{}") + Item(777, "{}") +
                    push + reply));
    EXPECT_THAT(heard, ElementsAre("18446744073709551615", "once", "18446744073709551615", "now"));
}

TEST_F(Dispatch, OfflineRequestsSucceedAtOnceWithoutEvents) {
    // The server type is a setting shared with other tests, so it is kept and put back at the end.
    // The checks in between are EXPECTs, which do not leave the test early and skip that.
    const SERVER_TYPE type = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    // Offline, the callback gets an answer at its defaults, so the time is empty and the line is
    // "[]". The fixture's own ping handler stays silent, or heard would have more entries.
    Protocol::send_ping([&](const RecvPingR& answer) { heard.push_back("[" + answer.server_utc + "]"); });
    Protocol::send_gacha_simulate(5, 10, [&](const RecvGachaSimulateR& answer) {
        heard.push_back(fmt::format("{} {} {} {} {}", i32(answer.result), answer.sr_decision_card_list.size(),
                                    answer.card_list.size(), answer.item_list.size(),
                                    answer.currency_list.size()));
    });
    // Both lines are there as soon as the calls return, without waiting or dispatching. The zeros
    // are a result of 0 and the sizes of four empty lists.
    EXPECT_THAT(heard, ElementsAre("[]", "0 0 0 0 0"));
    EXPECT_FALSE(Protocol::IsSending());
    ConfigManager::SetServerType(type);
}

TEST_F(Dispatch, AnswersTrueOnceEveryItemIsRead) {
    // An undefined notice is raised like another item and does not turn the answer to false.
    Protocol::recv_undefined_notify += Weak(this, [this](const RecvUndefinedNotify& notice) {
        heard.push_back(fmt::format("undefined {}", i32(notice.result)));
    });
    Protocol::recv_login_r +=
        Weak(this, [this](const RecvLoginR& login) { heard.push_back(login.contact_code); });
    // False comes from an empty payload and from a record that is empty or null. In the latter
    // two, items before the bad one are already heard and the reply after it is not. A missing
    // reply, unreadable ids and a request's item still give true. -2147483649 is one below the
    // smallest 32-bit number.
    const struct {
        const char* name;
        string payload;
        bool answer;
        List<string> heard;
    } cases[] = {
        {"empty", "", false, {}},
        {"one separator", "#", true, {}},
        {"two separators", "##", true, {}},
        {"a push without the reply", push, true, {"18446744073709551615"}},
        {"only an undefined notice", Item(2, R"({"result":5})"), true, {"undefined 5"}},
        {"a long contact code",
         Item(111, R"({"contact_code":"ABCDEFGHIJKLMNOP"})"),
         true,
         {"ABCDEFGHIJKLMNOP"}},
        {"unreadable items", "bare#1;2;3#x;e30=#9999999999;e30=#-2147483649;e30=#" + reply, true, {"now"}},
        {"a request's item", Item(20, R"({"server_utc":"request"})") + reply, true, {"now"}},
        {"an empty record", Item(2007, R"({"total_fan":"5"})") + Item(2002, "") + reply, false, {"5"}},
        {"a null record", push + Item(2002, "null") + reply, false, {"18446744073709551615"}},
    };
    for (const auto& [name, payload, answer, expected] : cases) {
        SCOPED_TRACE(name);
        heard.clear();
        bool isRemoved = false;
        // The action goes in before the payload, under 0, the number whose actions a completed
        // reply removes. Whether it ran shows from the outside if the reply counted as complete.
        Protocol::AddSequenceAction(0, [&] { isRemoved = true; });
        EXPECT_EQ(Run(payload), answer);
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(isRemoved, answer) << "the sequence action runs only for a reply read whole";
        // Clears what a false answer leaves behind before the next case begins. The waiting action
        // refers to this round's isRemoved, which is gone by then. The handlers added above the
        // loop stay subscribed.
        Protocol::Init("");
    }
}

TEST_F(Dispatch, ReadsA64BitNumberFromItsDecimalText) {
    // Spaces around the digits and a leading plus are accepted. The doubled braces are fmt's way
    // of writing one, so the first item is {"total_fan":"0"}.
    for (const string_view text : {R"("0")", R"(" 42 ")", R"("+42")", R"("18446744073709551615")"})
        EXPECT_TRUE(Run(Item(2007, fmt::format(R"({{"total_fan":{}}})", text))));
    EXPECT_THAT(heard, ElementsAre("0", "42", "42", "18446744073709551615"));
    for (const string_view text : {R"("-1")", R"("")", R"("4 2")", R"("+ 42")", R"("- 0")", R"("42\u0000x")"})
        EXPECT_THROW(Run(Item(2007, fmt::format(R"({{"total_fan":{}}})", text))), Error) << text;
}

TEST_F(Dispatch, AMalformedItemThrowsAfterTheItemsBeforeItAreRaised) {
    bool isRemoved = false;
    // Added once for the whole loop: if one of the payloads counted as complete, the action would
    // run and the last line would fail.
    Protocol::AddSequenceAction(0, [&] { isRemoved = true; });
    // The first number is 2^64, one too many for the field, and 70000 is more than 16 bits can
    // hold. The last two have a body that cannot be decoded; it throws even though the id is
    // unknown or a request's, whereas an unreadable id is passed over.
    for (const string& bad :
         {Item(2007, R"({"total_fan":"18446744073709551616"})"), Item(2007, R"({"total_fan":"12a"})"),
          Item(2002, "{"), Item(2002, R"({"stamina":70000})"), string("777;!!#"), string("20;!!#")}) {
        heard.clear();
        // The good item in front is raised before the bad one is looked at, and the exception
        // keeps the reply behind it from being raised.
        EXPECT_THROW(Run(Item(2007, R"({"total_fan":"5"})") + bad + reply), Error) << bad;
        EXPECT_THAT(heard, ElementsAre("5")) << bad;
    }
    EXPECT_FALSE(isRemoved);
}

TEST_F(Dispatch, AResentReplyRaisesItsItemsAgain) {
    // The empty record makes the answer false, but by then the push before it has been raised.
    // When the same payload comes again it is raised again, since nothing remembers what was
    // delivered. Handlers for pushes therefore have to cope with hearing the same value twice.
    const string payload = Item(2007, R"({"total_fan":"5"})") + Item(2002, "") + reply;
    EXPECT_FALSE(Run(payload));
    EXPECT_FALSE(Run(payload));
    EXPECT_THAT(heard, ElementsAre("5", "5"));
}

// A producer as the server writes her, every key there; each case leaves one out or changes it. A nested
// record, a list or a 64-bit number that is absent fails the whole item; a text or a smaller number is not
// missed.
TEST_F(Dispatch, ANestedRecordAListOrA64BitNumberThatIsAbsentFailsTheItem) {
    // Holds the members without the braces around them, which are added where the payload is put
    // together. That way a case can cut out a member by plain text replacement.
    const string whole =
        R"("u":"7","p":"123","n":"Mia","l":2,"e":5,"s":10,"su":0,"bp":1,"bpu":0,)"
        R"("sd":{"v":1,"d":2,"s":3},"sc":"0","mcd":{"w":0},"mbd":{"w":0,"r":0,"p":0},"tf":"9",)"
        R"("ti":0,"fci":0,"fcu":"0","f":"","mc":100,"tp":0,"tfil":[1],"bbi":0,"pbet":0)";
    // Returns a changed copy and leaves whole as it is for the next case. The text to replace has
    // to occur, since replace throws for a position that was not found, and the first occurrence
    // is the one taken: "7" in quotes is the user id.
    const auto with = [&](string_view from, string_view to) {
        string fields = whole;
        return fields.replace(fields.find(from), from.size(), to);
    };
    List<string> producers;
    // The line uses a text, a number from the nested record and the size of a list, so the handler
    // touches the kinds of field that the cases leave out.
    Protocol::recv_player_update_r += Weak(this, [&](const RecvPlayerUpdateR& push) {
        producers.push_back(fmt::format("{} {} {}", push.player_data->name,
                                        push.player_data->star_data.style_star,
                                        push.player_data->tutorial_flag_list.size()));
    });
    // Absent and null count alike for the nested record and the 64-bit id. An empty list is not an
    // absent one: "tfil":[] reads, while leaving the key out does not.
    const struct {
        const char* name;
        string fields;
        bool reads;
    } cases[] = {
        {"whole", whole, true},
        {"no stars", with(R"("sd":{"v":1,"d":2,"s":3},)", ""), false},
        {"null stars", with(R"({"v":1,"d":2,"s":3})", "null"), false},
        {"no tutorial flags", with(R"("tfil":[1],)", ""), false},
        {"no user id", with(R"("u":"7",)", ""), false},
        {"a null user id", with(R"("7")", "null"), false},
        {"no name, which is a text", with(R"("n":"Mia",)", ""), true},
        {"no level, which is a number", with(R"("l":2,)", ""), true},
        {"no tutorial flag yet", with("[1]", "[]"), true},
    };
    for (const auto& [name, fields, reads] : cases) {
        SCOPED_TRACE(name);
        producers.clear();
        // fmt turns the doubled braces into single ones and puts the members between them, giving
        // {"player_data":{...}}. Braces within the members are safe from fmt because they come in
        // as an argument.
        const string payload = Item(2016, fmt::format(R"({{"player_data":{{{}}}}})", fields));
        if (reads) {
            EXPECT_TRUE(Run(payload));
            EXPECT_EQ(producers.size(), 1u);
        } else {
            // The error has to come before the event is raised, or a handler would be given a
            // producer with missing parts.
            EXPECT_THROW(Run(payload), Error);
            EXPECT_THAT(producers, ElementsAre()) << "no producer reaches the managers";
        }
    }
}

// An absent text stays absent in a list of texts, which is read whole.
TEST_F(Dispatch, ANullTextInAListOfTextsReadsEmpty) {
    List<string> texts;
    // The null keeps its place as an empty text, so "a" remains the second entry and the positions
    // still match what the server sent.
    Protocol::recv_get_error_message_r +=
        Weak(this, [&](const RecvGetErrorMessageR& reply) { texts = reply.text_list; });
    EXPECT_TRUE(Run(Item(11, R"({"result":0,"text_list":[null,"a"]})")));
    EXPECT_THAT(texts, ElementsAre("", "a"));
}

TEST_F(Dispatch, SequenceActionsRunAfterTheItemsOfTheirReply) {
    // Makes an action that writes its text into heard. The text is captured by value because the
    // parameter is gone when the action runs.
    const auto note = [this](string text) { return [this, text] { heard.push_back(text); }; };
    Protocol::AddSequenceAction(0, note("first"));
    // The first action is the one that runs on removal. The other, "never", must not be heard on
    // this path.
    Protocol::AddSequenceAction(0, note("second"), note("never"));
    // Stands under another number, so the replies below, which remove the actions of 0, leave it
    // waiting for the end of the test.
    Protocol::AddSequenceAction(1, note("cancelled"));
    // Nothing is kept under 5, and removing it has no effect.
    Protocol::RemoveSequenceAction(5);
    // The actions follow the push and the reply and run in the order they were added. The second
    // reply is heard as a bare "now", because the first one used them up.
    EXPECT_TRUE(Run(push + reply));
    EXPECT_TRUE(Run(reply));
    EXPECT_THAT(heard, ElementsAre("18446744073709551615", "now", "first", "second", "now"));

    // What runs at the removal and adds under its own number is removed with it.
    heard.clear();
    // The action adds another under the number that is being removed. It is not heard now, and the
    // second removal finds nothing either, so an action cannot keep its number alive by adding
    // itself again.
    Protocol::AddSequenceAction(2, [&] { Protocol::AddSequenceAction(2, note("added while removed")); });
    Protocol::RemoveSequenceAction(2);
    Protocol::RemoveSequenceAction(2);
    EXPECT_THAT(heard, ElementsAre());
    // A cancel runs the removals but keeps the entries, so only the removal of the number takes one out.
    Protocol::Cancel();
    // Two cancels run the action of number 1 twice, and its removal runs it a third time. The last
    // removal finds the number empty, which makes three lines in all.
    Protocol::Cancel();
    Protocol::RemoveSequenceAction(1);
    Protocol::RemoveSequenceAction(1);
    EXPECT_THAT(heard, ElementsAre("cancelled", "cancelled", "cancelled"));
}

TEST_F(Dispatch, KeepsTheLastJsonOfEachMessageForDebugging) {
    // The later text replaces the earlier one, and an id without a message so far gives an empty
    // text. Init forgets what was kept.
    Protocol::OnRecvDebug(21, "{}");
    Protocol::OnRecvDebug(21, R"({"result":0})");
    EXPECT_EQ(Protocol::GetJsonData(21), R"({"result":0})");
    EXPECT_EQ(Protocol::GetJsonData(11), "");
    Protocol::Init("");
    EXPECT_EQ(Protocol::GetJsonData(21), "");
}

// A handler that throws ends the raise unlogged. After a persistent one the one-shot handlers wait for the
// next reply; the one-shot handlers behind a one-shot one are never called, also not by the next reply.
TEST_F(Dispatch, AThrowingHandlerEndsTheRaiseAndDropsTheOneShotCallersBehindIt) {
    // Collects warnings and errors while it is in scope, so the test can show that the exceptions
    // below leave neither.
    test::LogCapture log;
    const auto fail = [](const RecvPingR&) { Throw(ErrorKind::Index, "broken"); };
    // This handler adds another one-shot handler while the raise is under way. The new one must
    // wait for the following reply and must survive the failure that comes right behind it.
    Protocol::recv_ping_r_once += [&](const RecvPingR& reply) {
        heard.push_back("waiting " + reply.server_utc);
        Protocol::recv_ping_r_once += [&](const RecvPingR&) { heard.push_back("next"); };
    };
    // The order of these lines matters: the failing handler stands between one that gets its turn
    // and one that loses it.
    Protocol::recv_ping_r_once += fail;
    Protocol::recv_ping_r_once += [&](const RecvPingR&) { heard.push_back("behind the failure"); };
    // An owner of its own for the failing persistent handler, so it can be removed after the first
    // reply without touching those of the fixture.
    Object failing;
    Protocol::recv_ping_r += Weak(&failing, fail);
    Protocol::recv_ping_r += Weak(this, [&](const RecvPingR&) { heard.push_back("after the failure"); });
    const auto ping = [](string_view utc) {
        return Item(21, fmt::format(R"({{"server_utc":"{}","result":0}})", utc));
    };
    // In the first reply the persistent failure ends the raise, and all 3 one-shot handlers keep
    // waiting. In the second "waiting" runs and adds "next", then the one-shot failure drops the
    // one behind it, leaving 1. The third uses up "next", and the fourth finds none.
    const struct {
        string payload;
        List<string> heard;
        int waiting;
    } replies[] = {
        {ping("now"), {"now"}, 3},
        {ping("later"), {"later", "after the failure", "waiting later"}, 1},
        {ping("last"), {"last", "after the failure", "next"}, 0},
        {ping("end"), {"end", "after the failure"}, 0},
    };
    for (const auto& [payload, expected, waiting] : replies) {
        SCOPED_TRACE(payload);
        heard.clear();
        // A handler that throws does not make the reply fail: the answer is still true, as all of
        // it could be read.
        EXPECT_TRUE(Run(payload));
        EXPECT_EQ(heard, expected);
        // The table holds functions, not numbers; calling one gives the count at that moment.
        EXPECT_EQ(Protocol::CountTable().at("recv_ping_r_once")(), waiting);
        // Removes by owner what was added for failing. From the second round on there is nothing
        // left to take out.
        Protocol::recv_ping_r.Remove(&failing);
    }
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Dispatch, AHandlerAddedTwiceRunsTwiceAndRemovingTakesTheLatestCopy) {
    // Kept in a variable because removing needs the same action that was added; writing the lambda
    // out again would make a different one.
    const Action<const RecvPingR&> twice =
        Weak(this, [this](const RecvPingR& reply) { heard.push_back("twice " + reply.server_utc); });
    const Action<const RecvPingR&> never = Weak(this, [this](const RecvPingR&) { heard.push_back("never"); });
    Protocol::recv_ping_r += twice;
    Protocol::recv_ping_r += twice;
    // It was not added, and removing it must leave the two copies alone.
    Protocol::recv_ping_r.Remove(never);
    RecvPingR ping;
    ping.server_utc = "a";
    // Raises the event directly with a record, without a payload. The fixture's handler is heard
    // first, then both copies.
    Protocol::_recv_ping_r(ping);
    EXPECT_THAT(heard, ElementsAre("a", "twice a", "twice a"));

    heard.clear();
    // Takes out one copy for one call, so an object that subscribed twice has to remove twice.
    Protocol::recv_ping_r.Remove(twice);
    ping.server_utc = "b";
    Protocol::_recv_ping_r(ping);
    EXPECT_THAT(heard, ElementsAre("b", "twice b"));
}

} // namespace
} // namespace kelm
