#include "protocol/records/album_records.h"
#include "protocol/records/card_position_records.h"
#include "protocol/records/quest_records.h"
#include "protocol/records/ranking_records.h"
#include "protocol/records/room_records.h"
#include "protocol/records/shop_records.h"
#include "protocol/wire_case.h"

#include <gtest/gtest.h>

// The records of what a player owns, meets and is given, against the JSON that the server writes, key by key.
namespace kelm {
namespace {

constexpr u64 LARGEST = 18446744073709551615u;

const CardDataP CARD{.card_uniqid = 12, .card_id = 13};

const RoomPlayerSummaryDataP ROOM_PLAYER{LARGEST, "Rin", 3, 4, 5, 6, "Yo"};
const string ROOM_PLAYER_JSON =
    R"({"u":"18446744073709551615","n":"Rin","l":3,"ti":4,"fci":5,"tp":6,"fc":"Yo"})";

const RoomSettingDataP SETTINGS{1001, ROOM_GUIDANCE_TYPE::ROOKIE, "pw", "Hi"};
const string SETTINGS_JSON = R"({"li":1001,"rgt":3,"p":"pw","c":"Hi"})";

const RewardDataP GEMS{.reward_type = REWARD_TYPE::CURRENCY, .reward_id = 3, .reward_amount = 100};
const string GEMS_JSON = R"({"rt":3,"ri":"3","ra":100,"rcd":[],"ci":0})";

const RankingDetailDataP PLACE{250, LARGEST, {GEMS}, {1, 2}, {3}};
const string PLACE_JSON =
    R"({"r":250,"p":"18446744073709551615","rl":[)" + GEMS_JSON + R"(],"atl":[1,2],"dtl":[3]})";

const string NOBODY_JSON = R"({"u":"0","p":"","n":"","l":0,"ti":0,"fci":0,"f":"","mcd":{"w":0},)"
                           R"("mbd":{"w":0,"r":0,"p":0},"tf":"0","tp":0})";

TEST(OwnedRecords, CarryTheServersKeysInTheServersOrder) {
    const WireCase cases[] = {
        // Each field its own value, so that two keys that trade places show.
        Wire(
            "card, every field",
            CardDataP{1,
                      2,
                      3,
                      4,
                      5,
                      6,
                      7,
                      8,
                      9,
                      10,
                      11,
                      12,
                      13,
                      14,
                      15,
                      16,
                      17,
                      18,
                      CardSkillDataP{SkillDataP{19, 1, 20}, {}},
                      21,
                      22,
                      23,
                      24,
                      25,
                      26,
                      27,
                      28,
                      29,
                      30,
                      31,
                      32,
                      33,
                      34,
                      35,
                      36,
                      37,
                      38},
            R"({"cu":"1","ca":2,"l":3,"e":4,"v":5,"d":6,"s":7,"a":8,"tl":9,"de":10,"ab":11,"mp":12,)"
            R"("pc":13,"plf":14,"prf":15,"pls":16,"prs":17,"cr":18,"sl":{"csd":{"i":19,"t":1,"l":20},"sdl":[]},)"
            R"("la":21,"sla":22,"cb":23,"ch":24,"cf":25,"cba":26,"chdf":27,"cfdf":28,"cbdf":29,"a1":30,)"
            R"("a2":31,"a3":32,"a4":33,"lf":34,"nf":35,"aw":36,"ml":37,"c":38})"),
        Wire("card skills", CardSkillDataP{SkillDataP{5, 1, 2}, {{6, 0, 3}}},
             R"({"csd":{"i":5,"t":1,"l":2},"sdl":[{"i":6,"t":0,"l":3}]})"),
        Wire("card summary",
             CardSummaryDataP{.card_uniqid = LARGEST,
                              .card_id = 2,
                              .level = 3,
                              .vocal = 4,
                              .dance = 5,
                              .style = 6,
                              .talent_level = 7,
                              .chance_rank = 8,
                              .card_skill_data = CardSkillDataP{SkillDataP{9, 1, 1}, {}},
                              .live_appeal_id = 10,
                              .special_appeal_id = 11,
                              .costume_bodyid = 12,
                              .costume_headid = 13,
                              .costume_faceid = 14,
                              .costume_backid = 15,
                              .ability_id1 = 16,
                              .ability_id2 = 17,
                              .ability_id3 = 18,
                              .ability_id4 = 19,
                              .awake = 1},
             R"({"cu":"18446744073709551615","ca":2,"l":3,"v":4,"d":5,"s":6,"tl":7,"cr":8,)"
             R"("sl":{"csd":{"i":9,"t":1,"l":1},"sdl":[]},"la":10,"sla":11,"cb":12,"ch":13,"cf":14,"cba":15,)"
             R"("a1":16,"a2":17,"a3":18,"a4":19,"aw":1})"),
        Wire("card growth", CardParamDataP{LARGEST, 40, 5000, 1, 2, 3, 4, 5},
             R"({"cu":"18446744073709551615","l":40,"e":5000,"v":1,"d":2,"s":3,"de":4,"cr":5})"),
        Wire("chosen player", SelectCardP{LARGEST}, R"({"p":"18446744073709551615"})"),
        Wire("main deck", MainDeckDataP{"Best", {11, 0, LARGEST}, {21}},
             R"({"dn":"Best","ui":["11","0","18446744073709551615"],"ucl":["21"]})"),
        Wire("deck outfit", DeckCostumeDataP{1, 2, 3, 4}, R"({"b":1,"h":2,"f":3,"ba":4})"),
        Wire("room member's deck", DeckDataP{CARD, {{{CARD}}, {}}},
             R"({"mcd":)" + CARD_JSON + R"(,"ucl":[{"cd":[)" + CARD_JSON + R"(]},{"cd":[]}]})"),
        Wire("album", CardAlbumDataP{7, 1}, R"({"ci":7,"af":1})"),
        Wire("memorial", CardMemorialDataP{7, 2, 1}, R"({"ci":7,"mi":2,"pf":1})"),
        Wire("opponent's deck", BattleDeckDataP{{CARD}, {{}}},
             R"({"mcl":[)" + CARD_JSON + R"(],"ucl":[{"cd":[]}]})"),
        Wire("opponent", BattleUserDataP{ROOM_PLAYER, MultiBattleDataP{1, 2, 3}, 1},
             R"({"p":)" + ROOM_PLAYER_JSON + R"(,"mbd":{"w":1,"r":2,"p":3},"r":1})"),
        Wire("room settings", SETTINGS, SETTINGS_JSON),
        Wire("room member", RoomUserDataP{POSITION_TYPE::RIGHT_SIDE, ROOM_PLAYER, DeckDataP{CARD, {}}, 1},
             R"({"pt":5,"p":)" + ROOM_PLAYER_JSON + R"(,"d":{"mcd":)" + CARD_JSON + R"(,"ucl":[]},"r":1})"),
        Wire("room", RoomDataP{9, SETTINGS, {}, 1700000000},
             R"({"ri":9,"rsd":)" + SETTINGS_JSON + R"(,"ul":[],"e":1700000000})"),
        Wire("room list line", RoomSummaryDataP{9, SETTINGS, 1, "Mia", 12, 4, 5, 3, "ws://room"},
             R"({"ri":9,"rsd":)" + SETTINGS_JSON +
                 R"(,"pf":1,"pn":"Mia","pl":12,"pt":4,"fci":5,"un":3,"su":"ws://room"})"),
        Wire("supporter", SupportUserDataP{{}, CARD, 65535, 1, 2, 30},
             R"({"p":)" + NOBODY_JSON + R"(,"c":)" + CARD_JSON + R"(,"s":65535,"f":1,"ff":2,"t":30})"),
        Wire("event",
             EventDataP{3, "Spring", EVENT_TYPE::COOP_LIVE, 1, EVENT_STATUS::RESULT, "ev3", 10, 20, 30, 40},
             R"({"e":3,"evn":"Spring","evt":3,"erf":1,"es":3,"sn":"ev3","bt":10,"et":20,"cbt":30,"cet":40})"),
        Wire(
            "expedition",
            ExpeditionDataP{
                2, {LARGEST}, 500, EXPEDITION_STATUS::COMPLETE, EXPEDITION_SUCCESS_TYPE::GREAT, 7, 1, {GEMS}},
            R"({"e":2,"c":["18446744073709551615"],"ct":500,"s":2,"st":2,"d":7,"v":1,"rl":[)" + GEMS_JSON +
                "]}"),
        Wire("expedition group", ExpeditionDeckDataP{2, "Trip", {5}}, R"({"dm":2,"dn":"Trip","cul":["5"]})"),
        Wire("ranking line",
             RankingDataP{1, UserSummaryDataP{.card_data = CARD, .last_play_time = 8}, u64{1} << 33},
             R"({"r":1,"u":{"p":)" + NOBODY_JSON + R"(,"c":)" + CARD_JSON + R"(,"t":8},"p":"8589934592"})"),
        Wire("ranking place", PLACE, PLACE_JSON),
        Wire("producer ranking result", RankingResultDataP{4, PLACE},
             R"({"rgi":4,"rrd":)" + PLACE_JSON + "}"),
        Wire("event ranking result", EventRankingResultDataP{3, "Spring", PLACE},
             R"({"ei":3,"en":"Spring","rrd":)" + PLACE_JSON + "}"),
        Wire("timed shop", ShopDataP{5, "Summer", 6, 10, 20},
             R"({"i":5,"n":"Summer","l":6,"bt":10,"et":20})"),
        Wire("login bonuses", LoginBonusDataP{{{1, 4}}, {{2, {1, 2, 3}}}, {{3, 9}}},
             R"({"c":[{"lbi":1,"rc":4}],"d":[{"lbi":2,"rd":[1,2,3]}],"t":[{"lbi":3,"lt":9}]})"),
        Wire("story", StoryDataP{100101, 1}, R"({"i":100101,"f":1})"),
        Wire("topic", TopicDataP{7, 2}, R"({"i":7,"f":2})"),
    };
    for (const auto& [name, written, rewritten, wire] : cases) {
        EXPECT_EQ(written, wire) << name;
        EXPECT_EQ(rewritten, wire) << name;
    }
    // No message carries a card's position yet; its record names none.
    EXPECT_EQ(CardPositionDataP().GetLevel(), 0);
    EXPECT_EQ(CardPositionDataP().GetPositionType(), POSITION_TYPE::NONE);
}

// A copy of a card shares its skill record, and a copy of the skill record its centre skill, so a change
// made through one shows in the other; the skill list is the copy's own. Reading JSON into a copy, or
// assigning it a record, gives it a record of its own.
TEST(OwnedRecords, CopiesShareTheSkillRecordAndItsCentreSkill) {
    CardDataP card = CARD;
    card.card_skill_data = CardSkillDataP{SkillDataP{3, 1, 1}, {{5, 0, 1}}};
    CardDataP copy = card;
    copy.card_skill_data->skill_data_list.push_back({6, 0, 1});
    copy.card_skill_data->center_skill_data->skill_level = 4;
    EXPECT_EQ(card.card_skill_data->skill_data_list.size(), 2u);
    EXPECT_EQ(card.card_skill_data->center_skill_data->skill_level, 4);

    CardSkillDataP skills = *card.card_skill_data;
    skills.skill_data_list[0].skill_level = 9;
    skills.center_skill_data->skill_id = 7;
    EXPECT_EQ(card.card_skill_data->skill_data_list[0].skill_level, 1);
    EXPECT_EQ(card.card_skill_data->center_skill_data->skill_id, 7u);

    CardSummaryDataP summary{.card_uniqid = 1};
    const CardSummaryDataP shown = summary;
    summary.card_skill_data->skill_data_list.push_back({8, 0, 2});
    EXPECT_EQ(shown.card_skill_data->skill_data_list.size(), 1u);

    JsonManager::FromJson(R"({"sl":{"csd":{"i":20,"t":1,"l":2},"sdl":[]}})", &copy, TypeOf<CardDataP>());
    EXPECT_EQ(copy.card_skill_data->center_skill_data->skill_id, 20u);
    EXPECT_EQ(card.card_skill_data->center_skill_data->skill_id, 7u);
    EXPECT_EQ(card.card_skill_data->skill_data_list.size(), 2u);
    copy = card;
    copy.card_skill_data = CardSkillDataP{};
    EXPECT_EQ(card.card_skill_data->skill_data_list.size(), 2u);
}

// The main position's level rises, wrapping at 16 bits; a main position that names none changes nothing.
TEST(OwnedRecords, APositionLevelRisesAtTheMainPositionOnly) {
    const struct {
        u8 mainPosition;
        u16 levelBefore;
        std::array<u16, 5> after; // c, lf, rf, ls, rs
    } cases[] = {
        {2, 7, {7, 10, 7, 7, 7}}, {1, 7, {10, 7, 7, 7, 7}}, {5, 7, {7, 7, 7, 7, 10}},
        {0, 7, {7, 7, 7, 7, 7}},  {6, 7, {7, 7, 7, 7, 7}},  {1, 65535, {2, 65535, 65535, 65535, 65535}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mainPosition);
        CardDataP card{.main_position = c.mainPosition};
        card.position_level_c = card.position_level_lf = card.position_level_rf = card.position_level_ls =
            card.position_level_rs = c.levelBefore;
        card.AddPositionLevel(3);
        EXPECT_EQ((std::array{card.position_level_c, card.position_level_lf, card.position_level_rf,
                              card.position_level_ls, card.position_level_rs}),
                  c.after);
    }
}

} // namespace
} // namespace kelm
