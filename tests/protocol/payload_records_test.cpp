#include "core/json.h"
#include "net/message_catalogue.h"
#include "protocol/messages/load.h"
#include "protocol/wire_case.h"

#include <gmock/gmock.h>

// The login and home payloads and the records inside them, against the JSON that the server writes. Client
// and server share each declaration, so these texts are written out here by hand.
namespace kelm {
namespace {

using JsonManager::ToJson;

constexpr u64 LARGEST = 18446744073709551615u;

const string SUMMARY =
    R"({"p":{"u":"18446744073709551615","p":"P-2","n":"Rin","l":3,"ti":4,"fci":5,"f":"Yo",)"
    R"("mcd":{"w":6},"mbd":{"w":7,"r":8,"p":9},"tf":"10","tp":11},"c":)" +
    CARD_JSON + R"(,"t":30})";
const string EMPTY_PLAYER =
    R"({"u":"0","p":"","n":"","l":0,"e":0,"s":0,"su":0,"bp":0,"bpu":0,)"
    R"("sd":{"v":0,"d":0,"s":0},"sc":"0","mcd":{"w":0},"mbd":{"w":0,"r":0,"p":0},)"
    R"("tf":"0","ti":0,"fci":0,"fcu":"0","f":"","mc":0,"tp":0,"tfil":[],"bbi":0,"pbet":0})";

UserSummaryDataP Summary() {
    return {.player_summary_data = {.user_id = LARGEST,
                                    .player_id = "P-2",
                                    .name = "Rin",
                                    .level = 3,
                                    .title_id = 4,
                                    .favorite_chara_id = 5,
                                    .free_comment = "Yo",
                                    .multi_coop_data = {6},
                                    .multi_battle_data = {7, 8, 9},
                                    .total_fan = 10,
                                    .total_param = 11},
            .card_data = {.card_uniqid = 12, .card_id = 13},
            .last_play_time = 30};
}

BannerDataP Banner() {
    return {.banner_id = 5,
            .banner_sprite_name = "spring",
            .banner_type = BANNER_TYPE::WEB_BROWSER,
            .banner_param1 = "Notice",
            .banner_param2 = "notice.html"};
}
const string BANNER = R"({"bi":5,"bsn":"spring","bt":5,"bp1":"Notice","bp2":"notice.html"})";

TEST(PayloadRecords, CarryTheServersKeysInTheServersOrder) {
    const WireCase cases[] = {
        Wire("user", UserDataP{LARGEST}, R"({"n":"18446744073709551615"})"),
        Wire("stars", StarDataP{1, 2, 3}, R"({"v":1,"d":2,"s":3})"),
        Wire("coins", PointDetailsDataP{4, 5, 6}, R"({"c":4,"p":5,"f":6})"),
        Wire("co-op record", MultiCoopDataP{7}, R"({"w":7})"),
        Wire("battle record", MultiBattleDataP{1, 2, 3}, R"({"w":1,"r":2,"p":3})"),
        Wire(
            "player",
            PlayerDataP{.user_id = LARGEST,
                        .player_id = "P-1",
                        .name = "Mia",
                        .level = 65535,
                        .exp = 5,
                        .stamina = 6,
                        .stamina_recovery_time = 7,
                        .battle_point = 8,
                        .battle_point_recovery_time = 9,
                        .star_data = {10, 11, 12},
                        .support_card_uniqid = 13,
                        .multi_coop_data = {14},
                        .multi_battle_data = {15, 16, 17},
                        .total_fan = LARGEST - 1,
                        .title_id = 19,
                        .favorite_chara_id = 20,
                        .favorite_card_uniqid = 21,
                        .free_comment = "Hi",
                        .max_card = 23,
                        .total_param = 24,
                        .tutorial_flag_list = {TUTORIAL_FLAG::LIVE_PLAY, TUTORIAL_FLAG::TUTORIAL_END},
                        .billing_buff_id = 25,
                        .premium_box_expire_time = 26},
            R"({"u":"18446744073709551615","p":"P-1","n":"Mia","l":65535,"e":5,"s":6,"su":7,"bp":8,"bpu":9,)"
            R"("sd":{"v":10,"d":11,"s":12},"sc":"13","mcd":{"w":14},"mbd":{"w":15,"r":16,"p":17},)"
            R"("tf":"18446744073709551614","ti":19,"fci":20,"fcu":"21","f":"Hi","mc":23,"tp":24,"tfil":[1,8],)"
            R"("bbi":25,"pbet":26})"),
        Wire("user summary", Summary(), SUMMARY),
        Wire("stage", StageDataP{3, 1}, R"({"i":3,"f":1})"),
        Wire("friend", FriendDataP{Summary(), FRIEND_STATUS::PENDING, 100, 200},
             R"({"d":)" + SUMMARY + R"(,"s":2,"ret":100,"rgt":200})"),
        Wire("banner", Banner(), BANNER),
        Wire("link", LinkDataP{"Help", "help.html"}, R"({"ln":"Help","lu":"help.html"})"),
        Wire("present",
             PresentDataP{
                 .present_uniqid = LARGEST,
                 .reward_data = {.reward_type = REWARD_TYPE::CURRENCY, .reward_id = 1, .reward_amount = 100},
                 .message_body = "Thanks<br>Team",
                 .read_flag = 1,
                 .receive_flag = 0,
                 .receive_time = 300,
                 .created = 400},
             R"({"pu":"18446744073709551615","rd":{"rt":3,"ri":"1","ra":100,"rcd":[],"ci":0},)"
             R"("mb":"Thanks<br>Team","rf":1,"rcf":0,"rct":300,"c":400})"),
        Wire("producer ranking", ProducerRankingDataP{1, Summary(), u64{1} << 33},
             R"({"r":1,"u":)" + SUMMARY + R"(,"p":"8589934592"})"),
        Wire("own ranking", SelfRankingDataP{2, (u64{1} << 33) + 1}, R"({"r":2,"p":"8589934593"})"),
        Wire("election ranking", ElectionRankingDataP{3, 4, LARGEST},
             R"({"r":3,"c":4,"v":"18446744073709551615"})"),
        Wire("election result", ElectionRankingResultDataP{1, -3, 2, 9}, R"({"r":1,"rc":-3,"c":2,"v":"9"})"),
        Wire("free battle opponent", FreeLiveBattleUserDataP{Summary(), 1, 40, {}},
             R"({"u":)" + SUMMARY + R"(,"f":1,"fp":40,"d":{"mcl":[],"ucl":[]}})"),
        Wire(
            "login payload",
            LoadDataP{.user_data = {77},
                      .title_list = {1, 2},
                      .stage_list = {{3, 1}},
                      .quest_buff_list = {3},
                      .point_details_data = {4, 5, 6},
                      .native_tag_name = "tag"},
            R"({"ud":{"n":"77"},"pd":)" + EMPTY_PLAYER +
                R"(,"cud":[],"id":[],"qd":[],"cad":[],"mdd":{"dn":"","ui":[],"ucl":[]},"sdl":[],"cod":[],)"
                R"("abd":[],"msl":[],"chd":[],"pl":[],"tl":[1,2],"caal":[],"caml":[],"stl":[],"tol":[],"mul":[],)"
                R"("stal":[{"i":3,"f":1}],"ed":[],"sud":[],"qbl":[3],"pdd":{"c":4,"p":5,"f":6},"ntn":"tag"})"),
        Wire(
            "home payload",
            LoadHomeDataP{.present_count = 1,
                          .friend_pending_count = 2,
                          .support_friend_point = 3,
                          .banner_list = {Banner()},
                          .mission_receivable_count = 4,
                          .mission_challenge_flag = 1,
                          .sns_post_flag = 2,
                          .event_exist_flag = 1,
                          .election_result_flag = 1,
                          .version_data = R"({"gacha_version":2})",
                          .premium_box_remain_count = 5,
                          .event_html_list = {"event.html"}},
            R"({"pc":1,"nfl":[],"fpc":2,"sfp":3,"bl":[)" + BANNER +
                R"(],"lbd":{"c":[],"d":[],"t":[]},"mrc":4,"mcf":1,"spf":2,"rrd":[],"eef":1,"errl":[],"erf":1,)"
                R"("vd":"{\"gacha_version\":2}","pbrc":5,"ehl":["event.html"]})"),
    };
    for (const auto& [name, written, rewritten, wire] : cases) {
        EXPECT_EQ(written, wire) << name;
        EXPECT_EQ(rewritten, wire) << name;
    }
}

TEST(PayloadRecords, TravelUnderTheirEnvelopesAndIds) {
    RecvLoadDataR login;
    login.load_data = New<LoadDataP>();
    login.load_data->user_data.native_user_id = 9;
    EXPECT_THAT(ToJson(login), testing::StartsWith(R"({"load_data":{"ud":{"n":"9"},"pd":{)"));
    RecvLoadHomeInfoR home;
    home.load_home_data->present_count = 4;
    EXPECT_THAT(ToJson(home), testing::StartsWith(R"({"load_home_data":{"pc":4,"nfl":[])"));
    const RecvLoadHomeInfoR homeCopy = home;
    EXPECT_TRUE(homeCopy.load_home_data.IsSharedWith(home.load_home_data)) << "a copy shares the payload";
    EXPECT_EQ(ToJson(RecvLoadR{}), R"({"result":0})");

    const struct {
        i32 declared, id;
        string_view name;
    } messages[] = {
        {RecvLoad::Id, 1000, "LOAD"},
        {RecvLoadR::Id, 1001, "LOAD_R"},
        {RecvLoadDataR::Id, 1002, "LOAD_DATA_R"},
        {RecvLoadHome::Id, 1010, "LOAD_HOME"},
        {RecvLoadHomeR::Id, 1011, "LOAD_HOME_R"},
        {RecvLoadHomeInfoR::Id, 1012, "LOAD_HOME_INFO_R"},
    };
    for (const auto& [declared, id, name] : messages) {
        EXPECT_EQ(declared, id) << name;
        EXPECT_EQ(Protocol::Catalogue().NamesOf(id).Upper, name);
    }
}

} // namespace
} // namespace kelm
