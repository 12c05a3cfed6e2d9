#include "core/json.h"
#include "protocol/live_result_info.h"
#include "protocol/messages/campus.h"
#include "protocol/messages/debug.h"
#include "protocol/messages/quest.h"
#include "protocol/records/quest_records.h"
#include "protocol/records/ranking_records.h"
#include "protocol/records/room_records.h"
#include "protocol/records/shop_records.h"
#include "support/distinct_fields.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::IsEmpty;

// What others see of a producer is made from her record by the names of the fields, so a field that both
// records gain reaches them, and one that the summary gains alone is named here until it is filled.
TEST(PlayerSummaries, TakeEachFieldFromTheFieldOfItsNameInTheRecord) {
    const PlayerDataP player = test::Distinct<PlayerDataP>();
    EXPECT_THAT(test::FieldsNotCopied(player, PlayerSummaryOf(player)), IsEmpty());
    EXPECT_THAT(test::FieldsNotCopied(player, RoomPlayerSummaryOf(player)), IsEmpty());

    // As the others read them: the player's numbers run in the order of her record's fields.
    EXPECT_EQ(JsonManager::ToJson(PlayerSummaryOf(player)),
              R"({"u":"1","p":"text 2","n":"text 3","l":4,"ti":19,"fci":20,"f":"text 22","mcd":{"w":14},)"
              R"("mbd":{"w":15,"r":16,"p":17},"tf":"18","tp":24})");
    EXPECT_EQ(JsonManager::ToJson(RoomPlayerSummaryOf(player)),
              R"({"u":"1","n":"text 3","l":4,"ti":19,"fci":20,"tp":24,"fc":"text 22"})");
}

// The course in progress, with each field's wire key: five members in position order, a card's unique id as
// decimal text, the live's flags as bytes and its lists of ids.
TEST(LessonRecords, WriteTheirShortKeys) {
    EXPECT_EQ(
        JsonManager::ToJson(test::Distinct<LessonDataP>()),
        R"({"q":1,"t":2,"pt":4,"hf":4,)"
        R"("md1":{"cu":"5","li":6,"lst":2,"d":8,"sd":{"v":9,"d":10,"s":11}},)"
        R"("md2":{"cu":"12","li":13,"lst":3,"d":15,"sd":{"v":16,"d":17,"s":18}},)"
        R"("md3":{"cu":"19","li":20,"lst":1,"d":22,"sd":{"v":23,"d":24,"s":25}},)"
        R"("md4":{"cu":"26","li":27,"lst":2,"d":29,"sd":{"v":30,"d":31,"s":32}},)"
        R"("md5":{"cu":"33","li":34,"lst":3,"d":36,"sd":{"v":37,"d":38,"s":39}},)"
        R"("l":40,"lm":41,"lpf":42,"lef":43,"lcf":44,"lbil":[45],"lcbl":[46],"rf":47,)"
        R"("msl":[{"i":48,"c":49,"l":50}],"sd":{"v":51,"d":52,"s":53},"il":[54],"cl":[55],"ian":56,"can":57})");

    const auto suspended = JsonManager::FromJson<QuestSuspendDataP>(
        R"({"ld":{"q":100101000,"t":3,"pt":2,"md5":{"cu":"18446744073709551615","li":7,"lst":3},"lef":2,)"
        R"("lcbl":[4,9]},"sud":[]})");
    const LessonDataP& lesson = *suspended.lesson_data;
    EXPECT_EQ(lesson.quest_id, 100101000u);
    EXPECT_EQ(lesson.turn, 3);
    EXPECT_EQ(lesson.policy_type, LESSON_POLICY_TYPE::DANCE_EMPHASIS);
    EXPECT_EQ(lesson.member_data5->card_uniqid, 18446744073709551615u);
    EXPECT_EQ(lesson.member_data5->lesson_id, 7u);
    EXPECT_EQ(lesson.member_data5->lesson_success_type, SUCCESS_TYPE::GREAT);
    EXPECT_EQ(lesson.live_end_flag, 2);
    EXPECT_EQ(lesson.live_continue_buff_list, (List<u32>{4, 9}));
    EXPECT_THAT(JsonManager::ToJson(*lesson.member_data5),
                testing::StartsWith(R"({"cu":"18446744073709551615",)"));
}

// A quest's progress by its short keys, and the push that brings new ones.
TEST(QuestRecords, WriteTheirShortKeys) {
    EXPECT_EQ(JsonManager::ToJson(test::Distinct<QuestDataP>()),
              R"({"i":1,"n":2,"c":3,"m1":4,"m2":5,"m3":6,"bt":7,"et":8})");
    EXPECT_EQ(RecvQuestOccurR::Id, 3002);
    const auto occurred =
        JsonManager::FromJson<RecvQuestOccurR>(R"({"quest_list":[{"i":100101000,"n":1,"m2":2}]})");
    ASSERT_EQ(occurred.quest_list.size(), 1u);
    EXPECT_EQ(occurred.quest_list[0].quest_id, 100101000u);
    EXPECT_EQ(occurred.quest_list[0].new_flag, 1);
    EXPECT_EQ(occurred.quest_list[0].mission2_clear_flag, 2);
}

// A live's scores and its result, in the replies of a quest live's end and skip.
TEST(QuestRecords, LiveScoresAndResultsTravelUnderTheirShortKeys) {
    EXPECT_EQ(JsonManager::ToJson(ScoreDataP{10, 20, 30}), R"({"v":10,"d":20,"s":30})");
    EXPECT_EQ(JsonManager::ToJson(VoltageRateDataP{10, 20, 30}), R"({"vr":10,"dr":20,"sr":30})");
    EXPECT_EQ(JsonManager::ToJson(test::Distinct<LiveResultDataP>()),
              R"({"e":1,"d":2,"f":3,"sd":{"v":4,"d":5,"s":6},"c":7,"i":8})");

    EXPECT_EQ(RecvQuestLiveScoreInfoR::Id, 3109);
    const auto scores = JsonManager::FromJson<RecvQuestLiveScoreInfoR>(
        R"({"user_score_data":{"v":1,"d":2,"s":3},"rival_score_data":{"v":4,"d":5,"s":6}})");
    EXPECT_EQ(std::tuple(scores.user_score_data->vocal, scores.user_score_data->dance,
                         scores.user_score_data->style),
              std::tuple(1u, 2u, 3u));
    EXPECT_EQ(scores.rival_score_data->style, 6u);
    const RecvQuestLiveScoreInfoR scoresCopy = scores;
    EXPECT_TRUE(scoresCopy.user_score_data.IsSharedWith(scores.user_score_data) &&
                scoresCopy.rival_score_data.IsSharedWith(scores.rival_score_data))
        << "a copy shares the records";

    EXPECT_EQ(RecvQuestLiveResultInfoR::Id, 3108);
    const auto result = JsonManager::FromJson<RecvQuestLiveResultInfoR>(
        R"({"live_result_data":{"e":11,"d":12,"f":13,"sd":{"v":14,"d":15,"s":16},"c":17,"i":18}})");
    const LiveResultDataP& live = *result.live_result_data;
    EXPECT_EQ(std::tuple(live.exp, live.dear, live.fan_number, live.card_number, live.item_number),
              std::tuple(11u, 12u, 13u, 17u, 18u));
    EXPECT_EQ(std::tuple(live.star_data.vocal_star, live.star_data.dance_star, live.star_data.style_star),
              std::tuple(14u, 15u, 16u));
}

// An area of the campus and its event, in the list of areas and in the push of one.
// A course's result is made of its twelve values in field order, or of the result item with its flags.
TEST(QuestRecords, ALiveResultTakesItsValuesInFieldOrder) {
    const RecvLiveResultInfo made(
        1, 2, {.vocal_star = 3, .dance_star = 4, .style_star = 5}, {{.item_id = 6, .amount = 7}},
        {{.card_data = CardDataP{.card_id = 8}, .new_flag = 1}}, 1, 0, 1, 0, 9, 10, 11);
    EXPECT_EQ(std::tuple(made.exp, made.coin, made.star_data->dance_star, made.item_list->at(0).amount,
                         made.card_list->at(0).card_data->card_id),
              std::tuple(1u, 2u, 4u, u8{7}, 8u));
    EXPECT_EQ(std::tuple(made.clear_flag, made.mission1_clear_flag, made.mission2_clear_flag,
                         made.mission3_clear_flag),
              std::tuple(u8{1}, u8{0}, u8{1}, u8{0}));
    EXPECT_EQ(std::tuple(made.card_exp, made.dear, made.fan_number), std::tuple(9u, 10u, 11u));

    const auto info = JsonManager::FromJson<RecvQuestResultInfoR>(
        R"({"exp":5,"fan_number":6,"clear_flag":1,"mission1_clear_flag":0,)"
        R"("mission2_clear_flag":1,"mission3_clear_flag":0,"star_data":{"v":2},)"
        R"("item_list":[],"card_list":[]})");
    const RecvLiveResultInfo read(info);
    EXPECT_EQ(std::tuple(read.exp, read.fan_number, read.star_data->vocal_star), std::tuple(5u, 6u, 2u));
    EXPECT_EQ(std::tuple(read.clear_flag, read.mission1_clear_flag, read.mission2_clear_flag,
                         read.mission3_clear_flag),
              std::tuple(u8{1}, u8{0}, u8{1}, u8{0}));
    // It shares the item's stars and lists; a copy of the item shares only the stars, and its lists are its
    // own.
    const RecvQuestResultInfoR copy = info;
    copy.star_data->vocal_star = 9;
    copy.item_list->push_back({.item_id = 3, .amount = 1});
    copy.card_list->push_back({.new_flag = 1});
    EXPECT_EQ(std::tuple(read.star_data->vocal_star, read.item_list->size(), read.card_list->size()),
              std::tuple(9u, size_t{0}, size_t{0}));
    EXPECT_EQ(std::tuple(info.item_list->size(), info.card_list->size()), std::tuple(size_t{0}, size_t{0}));
    info.item_list->push_back({.item_id = 4, .amount = 2});
    info.card_list->push_back({.new_flag = 1});
    EXPECT_EQ(std::tuple(read.item_list->size(), read.card_list->size()), std::tuple(size_t{1}, size_t{1}));
    EXPECT_EQ(copy.item_list->at(0).item_id, 3u);
}

TEST(CampusRecords, WriteTheirShortKeys) {
    EXPECT_EQ(JsonManager::ToJson(test::Distinct<CampusAreaDataP>()),
              R"({"cai":1,"cei":2,"cil":[3],"cas":2,"nf":5,"vf":6})");
    EXPECT_EQ(RecvCampusEventListR::Id, 24002);
    EXPECT_EQ(RecvUpdateCampusAreaR::Id, 24100);
    const auto list = JsonManager::FromJson<RecvCampusEventListR>(
        R"({"campus_area_data_list":[{"cai":3,"cei":9,"cil":[1,2],"cas":3,"nf":1,"vf":2}]})");
    ASSERT_EQ(list.campus_area_data_list.size(), 1u);
    const CampusAreaDataP& area = *list.campus_area_data_list[0];
    EXPECT_EQ(std::tie(area.campus_area_id, area.campus_event_id), std::make_tuple(3u, 9u));
    EXPECT_EQ(area.chara_id_list, (List<u32>{1, 2}));
    EXPECT_EQ(area.area_status, AREA_STATUS::HIDE);
    EXPECT_EQ(std::tie(area.new_flag, area.view_flag), std::make_tuple(u8{1}, u8{2}));
    const auto push = JsonManager::FromJson<RecvUpdateCampusAreaR>(R"({"campus_area":{"cai":4}})");
    EXPECT_EQ(push.campus_area->campus_area_id, 4u);
    // A copy of the push shares its area.
    const RecvUpdateCampusAreaR copy = push;
    copy.campus_area->view_flag = 1;
    EXPECT_EQ(push.campus_area->view_flag, 1);
}

// A copy of a course's state has its numbers, lists and master skills to itself and shares its five members
// and its stars with the source.
TEST(LessonRecords, ACopySharesItsMembersAndStars) {
    LessonDataP source;
    source.turn = 1;
    source.live_continue_buff_list = {4};
    source.active_master_skill_list = {{.master_skill_id = 3}};
    LessonDataP copy = source;
    copy.turn = 2;
    copy.live_continue_buff_list.push_back(5);
    copy.active_master_skill_list[0].master_skill_id = 6;
    copy.member_data3->lesson_id = 9;
    copy.star_data->vocal_star = 7;
    EXPECT_EQ(std::tuple(source.turn, source.live_continue_buff_list.size(),
                         source.active_master_skill_list[0].master_skill_id),
              std::tuple(u8{1}, size_t{1}, 3u));
    EXPECT_EQ(std::tuple(source.member_data3->lesson_id, source.star_data->vocal_star), std::tuple(9u, 7u));
    for (const auto member :
         {&LessonDataP::member_data1, &LessonDataP::member_data2, &LessonDataP::member_data3,
          &LessonDataP::member_data4, &LessonDataP::member_data5})
        EXPECT_TRUE((copy.*member).IsSharedWith(source.*member));
}

// The two replies that carry them, by id and key.
TEST(LessonRecords, TravelInTheirReplies) {
    EXPECT_EQ(RecvQuestLessonDataR::Id, 3022);
    EXPECT_EQ(RecvQuestLessonEventInfoR::Id, 3035);
    const auto push = JsonManager::FromJson<RecvQuestLessonDataR>(R"({"lesson_data":{"q":7,"t":2}})");
    EXPECT_EQ(push.lesson_data->turn, 2);
    const auto info = JsonManager::FromJson<RecvQuestLessonEventInfoR>(R"({"lesson_event_data":{"cd":-3}})");
    EXPECT_EQ(info.lesson_event_data->change_condition, -3);

    // A copy of either shares its payload: a change made through one shows through the other.
    const RecvQuestLessonDataR pushCopy = push;
    pushCopy.lesson_data->turn = 5;
    EXPECT_EQ(push.lesson_data->turn, 5);
    const RecvQuestLessonEventInfoR infoCopy = info;
    infoCopy.lesson_event_data->change_condition = 4;
    EXPECT_EQ(info.lesson_event_data->change_condition, 4);
}

// What a lesson event did: per position the stamina, the lesson and the effects, then the course's condition,
// its stars and the outcome.
TEST(LessonRecords, AnEventWritesItsShortKeys) {
    EXPECT_EQ(
        JsonManager::ToJson(test::Distinct<LessonEventDataP>()),
        R"({"med1":{"cs":1,"cl":2,"ed":[{"ei":3,"et":4}]},"med2":{"cs":5,"cl":6,"ed":[{"ei":7,"et":8}]},)"
        R"("med3":{"cs":9,"cl":10,"ed":[{"ei":11,"et":12}]},"med4":{"cs":13,"cl":14,"ed":[{"ei":15,"et":16}]},)"
        R"("med5":{"cs":17,"cl":18,"ed":[{"ei":19,"et":20}]},"cd":21,"sd":{"v":22,"d":23,"s":24},"sf":25})");
}

// A copy of a record refers to the same nested records as its source where the two share them, so that a
// change made through either shows in both, and holds new lists of copies of its source's elements.
TEST(SharedRecords, ACopySharesItsNestedRecordsAndCopiesItsLists) {
    const auto sharesAll = [](const auto& source, auto... members) {
        const auto copy = source;
        return ((copy.*members).IsSharedWith(source.*members) && ...);
    };
    EXPECT_TRUE(sharesAll(DeckDataP{}, &DeckDataP::main_card_data));
    EXPECT_TRUE(sharesAll(BattleUserDataP{}, &BattleUserDataP::player_summary_data,
                          &BattleUserDataP::multi_battle_data));
    EXPECT_TRUE(sharesAll(RoomUserDataP{}, &RoomUserDataP::player_summary_data, &RoomUserDataP::deck_data));
    EXPECT_TRUE(sharesAll(RoomDataP{}, &RoomDataP::room_setting_data));
    EXPECT_TRUE(sharesAll(RoomSummaryDataP{}, &RoomSummaryDataP::room_setting_data));
    EXPECT_TRUE(sharesAll(SupportUserDataP{}, &SupportUserDataP::player_summary_data,
                          &SupportUserDataP::support_card_data));
    EXPECT_TRUE(sharesAll(QuestSuspendDataP{}, &QuestSuspendDataP::lesson_data));
    EXPECT_TRUE(sharesAll(LessonMemberDataP{}, &LessonMemberDataP::star_data));
    EXPECT_TRUE(sharesAll(LessonEventDataP{}, &LessonEventDataP::member_effect_data1,
                          &LessonEventDataP::member_effect_data2, &LessonEventDataP::member_effect_data3,
                          &LessonEventDataP::member_effect_data4, &LessonEventDataP::member_effect_data5,
                          &LessonEventDataP::star_data));
    EXPECT_TRUE(sharesAll(RankingDataP{}, &RankingDataP::user_summary_data));
    EXPECT_TRUE(sharesAll(RankingResultDataP{}, &RankingResultDataP::ranking_detail_data));
    EXPECT_TRUE(sharesAll(EventRankingResultDataP{}, &EventRankingResultDataP::ranking_detail_data));
    EXPECT_TRUE(sharesAll(RewardCardDataP{}, &RewardCardDataP::card_data));
    EXPECT_TRUE(sharesAll(ShopGoodsDataP{}, &ShopGoodsDataP::reward_data));
    EXPECT_FALSE(DeckDataP{}.main_card_data.IsSharedWith(DeckDataP{}.main_card_data))
        << "each new one its own";

    RecvGachaSimulateR drawn;
    drawn.card_list.emplace_back().card_id = 7;
    RecvGachaSimulateR drawnCopy = drawn;
    drawnCopy.card_list[0].card_id = 8;
    drawnCopy.card_list.push_back({});
    EXPECT_EQ(std::tuple(drawn.card_list.size(), drawn.card_list[0].card_id), std::tuple(size_t{1}, 7u));
    EXPECT_TRUE(drawnCopy.card_list[0].card_skill_data.IsSharedWith(drawn.card_list[0].card_skill_data));

    const RoomDataP room{
        .room_setting_data = RoomSettingDataP{.live_id = 1},
        .user_list = {{.player_summary_data = RoomPlayerSummaryDataP{.user_id = 2},
                       .deck_data = DeckDataP{.under_card_list = {{{CardDataP{.level = 3}}}}}}}};
    RoomDataP roomCopy = room;
    roomCopy.room_setting_data->live_id = 10;
    roomCopy.user_list[0].ready_flag = 1;
    roomCopy.user_list[0].player_summary_data->user_id = 20;
    roomCopy.user_list[0].deck_data->under_card_list[0].card_data[0].level = 30;
    EXPECT_EQ(std::tuple(room.room_setting_data->live_id, room.user_list[0].ready_flag,
                         room.user_list[0].player_summary_data->user_id,
                         room.user_list[0].deck_data->under_card_list[0].card_data[0].level),
              std::tuple(10u, u8{0}, u64{20}, u16{30}))
        << "a member is copied, and the copy shares her summary and deck";

    const QuestSuspendDataP course{LessonDataP{.turn = 1}, {SupportUserDataP{.support_point = 2}}};
    QuestSuspendDataP courseCopy = course;
    courseCopy.lesson_data->turn = 5;
    courseCopy.support_user_data[0].support_point = 6;
    courseCopy.support_user_data[0].support_card_data->level = 7;
    EXPECT_EQ(std::tuple(course.lesson_data->turn, course.support_user_data[0].support_point,
                         course.support_user_data[0].support_card_data->level),
              std::tuple(u8{5}, u16{2}, u16{7}));

    DeckDataP deck{CardDataP{.level = 1}, {{{CardDataP{.level = 2}}}}};
    DeckDataP deckCopy = deck;
    deckCopy.main_card_data->level = 10;
    deckCopy.under_card_list[0].card_data[0].level = 20;
    EXPECT_EQ(std::pair(deck.main_card_data->level, deck.under_card_list[0].card_data[0].level),
              std::pair(u16{10}, u16{2}));
    deckCopy.main_card_data = CardDataP{.level = 4};
    EXPECT_EQ(deck.main_card_data->level, 10) << "a record put in place of the shared one is the copy's own";
}

} // namespace
} // namespace kelm
