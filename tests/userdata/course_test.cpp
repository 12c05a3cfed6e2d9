#include "core/json.h"
#include "core/regex.h"
#include "core/settings/mng_server_info.h"
#include "master/cards/ability.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "support/consts.h"
#include "support/request_bodies.h"
#include "tiny_game.h"
#include "userdata/album/music_data.h"
#include "userdata/album/story_data.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_master_skill_data.h"
#include "userdata/managers/mng_music_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/player_events.h"
#include "userdata/quests/lesson_event_data.h"
#include "userdata/quests/quest_turn_data.h"

#include <cmath>

namespace kelm {
namespace {

/// A record over a payload of its own.
LessonData CourseOf(LessonDataP data) {
    return LessonData(New<LessonDataP>(std::move(data)));
}

class Course : public TinyGameTest {
protected:
    Course() {
        // 30 stamina, missions 1 to 3, four lessons of kind 1 or 2, and lives 71 and 72 on turns 2 and 4.
        QuestTable::LoadFromCsv(
            "1,1,Debut,NORMAL,VOCAL,1,1,EASY,1,[],,30,1,2,3,0,4,[1/2],[],[2/4],[71/72],[9]\n");
        QuestMissionRewardTable::LoadFromCsv("1,ITEM,5,1\n3,CURRENCY,BILLING,10\n");
        QuestMissionCompleteRewardTable::LoadFromCsv("1,CARD,60,1\n");
        LessonTable::LoadFromCsv("1,VOCAL\n2,DANCE\n");
        LogIn(PLAYER);
    }
};

TEST_F(Course, AResumedCourseKnowsWhereItStands) {
    const auto at = [](u8 turn, u8 play, u8 end) {
        return CourseOf({.quest_id = 1, .turn = turn, .live_play_flag = play, .live_end_flag = end});
    };
    EXPECT_EQ(at(1, 0, 0).UntilNextLiveTurn(), 1u);
    EXPECT_TRUE(at(2, 0, 0).IsResumeToLiveVsScene());
    EXPECT_EQ(at(2, 0, 0).LiveBeforeStoryId(), 9u);
    EXPECT_TRUE(at(2, 1, 0).IsResumeToProduceLiveScene());
    EXPECT_TRUE(at(2, 0, 1).IsSuspendFromLiveLose());
    // Only a byte of 1 sets a flag.
    EXPECT_TRUE(at(2, 2, 2).IsResumeToLiveVsScene());
    EXPECT_FALSE(at(2, 2, 2).IsLiveEnd() || at(2, 2, 2).IsSuspendFromLiveLose());
    EXPECT_EQ(at(2, 1, 1).NextLiveTurnData()->LiveId(), 72u);
    // A quest without a row has no lessons: the count of those left wraps round below 0.
    EXPECT_EQ(CourseOf({.quest_id = 404, .turn = 2}).RemainLessonCount(), 4294967294u);
    EXPECT_EQ(at(4, 0, 0).RemainLessonCount(), 0u);
    // Past the last live turn no live is ahead.
    EXPECT_FALSE(at(5, 0, 0).IsExistNextLive() || at(5, 0, 0).IsLiveTurn());
    EXPECT_EQ(at(5, 0, 0).UntilNextLiveTurn(), 0u);
}

// A card's unique id travels as twenty decimal digits at most, every one of them kept.
TEST(LessonMember, TheLargestCardIdReadsBackAndIsWrittenAsTheSameDigits) {
    const auto member = JsonManager::FromJson<LessonMemberDataP>(R"({"cu":"18446744073709551615","li":3})");
    EXPECT_EQ(member.card_uniqid, UINT64_MAX);
    const string json = JsonManager::ToJson(member);
    EXPECT_TRUE(json.starts_with(R"({"cu":"18446744073709551615",)")) << json;
}

// The record of no course, and the policy, which only stands once the first turn is done.
TEST_F(Course, NoCourseIsAnEndedInvalidRecordAndThePolicyStandsFromTheFirstTurn) {
    const LessonData none;
    EXPECT_TRUE(none.IsInvalid());
    EXPECT_EQ(std::tuple(none.QuestId(), none.Turn(), none.ItemTotalNum(), none.CardTotalNum()),
              std::tuple(0u, u8{0}, 0u, 0u));
    EXPECT_TRUE(none.IsEnded());
    EXPECT_FALSE(none.IsLiveTurn() || none.IsSetPolicyType());
    EXPECT_FALSE(
        CourseOf({.quest_id = 1, .turn = 0, .policy_type = LESSON_POLICY_TYPE(2)}).IsSetPolicyType());
    EXPECT_TRUE(CourseOf({.quest_id = 1, .turn = 1, .policy_type = LESSON_POLICY_TYPE(2)}).IsSetPolicyType());

    // A gauge without length is not a number; with one, an empty condition fills none of it.
    LoadConsts("MAX_LESSON_CONDITION,0");
    EXPECT_TRUE(std::isnan(none.ConditionAmount()));
    EXPECT_TRUE(none.IsConditionMax());
    LoadConsts("MAX_LESSON_CONDITION,100");
    EXPECT_EQ(none.ConditionAmount(), 0.0f);
    EXPECT_FALSE(none.IsConditionMax());
}

// A record made from another reads the same payload: what the manager appends shows through both.
TEST_F(Course, ARecordMadeFromAnotherSharesItsPayload) {
    LessonData first = CourseOf({.quest_id = 1, .turn = 2});
    const LessonData second(first);
    EXPECT_EQ(&first.Data(), &second.Data());
    EXPECT_TRUE(second.IsLiveTurn());
    first.Data().live_continue_buff_list.push_back(4);
    EXPECT_THAT(second.BuffIdList(), ElementsAre(4u));
}

// Buffs bought for the live keep an empty place for a buff without a row; items used up drop out.
TEST_F(Course, TheLiveBuffsKeepAPlaceForAnUnknownBuffAndDropAnItemNotHeld) {
    QuestContinueBuffTable::LoadFromCsv("4,NONE,1,1,Cheer,,\n");
    const LessonData course =
        CourseOf({.quest_id = 1, .live_buff_item_list = {101, 8}, .live_continue_buff_list = {4, 99}});
    const auto buffs = course.BuffMstList();
    ASSERT_EQ(buffs.size(), 2u);
    ASSERT_TRUE(buffs[0]);
    EXPECT_EQ(buffs[0]->ContinueBuffId(), 4u);
    EXPECT_FALSE(buffs[1]);
    EXPECT_THAT(Select(course.LiveBuffItemList(), &ItemData::ItemId), ElementsAre(101u));
}

// A payload copy keeps numbers and lists of its own and shares the members and stars; the course's stars are
// read where the payload holds them; a member whose card is gone stands as the first idol; rewards are made
// from their ids, each entry one.
TEST_F(Course, ACopySharesItsMembersAndRewardsAreMadeFromTheirIds) {
    ItemTable::LoadFromCsv("7,Notes\n");
    const auto source =
        New<LessonDataP>(LessonDataP{.quest_id = 1, .turn = 2, .item_list = {7, 404}, .card_list = {10, 10}});
    source->member_data1->card_uniqid = 999;
    LessonData before(New<LessonDataP>(*source));
    before.Data().member_data1->lesson_id = 2;
    before.Data().turn = 3;
    before.Data().item_list.push_back(7);
    EXPECT_EQ(source->member_data1->lesson_id, 2u);
    EXPECT_EQ(source->turn, 2);
    EXPECT_THAT(source->item_list, ElementsAre(7u, 404u));

    const LessonData course(source);
    const Ptr<StarData> stars = course.StarData();
    source->star_data->vocal_star = 6;
    EXPECT_EQ(stars->VocalStar(), 6u);
    const Ptr<LessonMemberData>& gone = course.MemberData1();
    EXPECT_FALSE(gone->CardData());
    EXPECT_EQ(gone->CharaMst(), CharaTable::First());
    EXPECT_EQ(gone->CharaName(), "Ann");

    const auto cards = course.RewardCardList();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_TRUE(cards[0]->IsReward() && cards[1]->IsReward());
    EXPECT_EQ(cards[1]->CardId(), 10u);
    // An id without an item row has nothing to show, and is left out.
    const auto items = course.RewardItemList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(std::tuple(items[0]->ItemUniqId(), items[0]->ItemId(), items[0]->Amount(), items[0]->Created()),
              std::tuple(u64{0}, 7u, 1u, 0u));
}

// The lines of a member's result window: the menu she took always, then her stars and the turn's stack when
// they say something.
TEST_F(Course, AMembersResultNamesHerMenuThenHerStarsThenTheStack) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv(
        "LESSON_RESULT_WINDOW,LESSON_MENU,{0}: {1}\nLESSON_RESULT_WINDOW,ADD_VOCAL_STAR,Vo+{0}\n"
        "LESSON_RESULT_WINDOW,ADD_DANCE_STAR,Da+{0}\nLESSON_RESULT_WINDOW,ADD_STYLE_STAR,St+{0}\n"
        "LESSON_RESULT_WINDOW,ADD_STAR,[{0}|{1}|{2}]\nLESSON_RESULT_WINDOW,ADD_ITEM,items {0}\n"
        "LESSON_RESULT_WINDOW,ADD_CARD,cards {0}\nLESSON_RESULT_WINDOW,ADD_STACK,({0}|{1})\n");
    EnumStringExt::Clear();
    EnumStringTable::LoadFromCsv("LESSON_MENU_TYPE,VOCAL,Vocal,ToNameWithColorTag\n");
    const LessonData before =
        CourseOf({.quest_id = 1, .member_data1 = LessonMemberDataP{.card_uniqid = 1, .lesson_id = 1}});
    const auto after = [](StarDataP stars) {
        return CourseOf(
            {.quest_id = 1,
             .member_data1 = LessonMemberDataP{.card_uniqid = 1, .lesson_id = 2, .star_data = stars}});
    };
    const struct {
        StarDataP stars;
        u32 items, cards;
        string_view text;
    } cases[] = {
        {{3, 0, 5}, 0, 2, "Ann: Vocal\n[Vo+3||St+5]\n(|cards 2)"},
        {{0, 0, 0}, 0, 0, "Ann: Vocal"},
        {{0, 4, 0}, 1, 0, "Ann: Vocal\n[|Da+4|]\n(items 1|)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(after(c.stars).MemberData1()->GetResultText(before, nullptr, c.items, c.cards), c.text)
            << c.text;

    // A blank menu line keeps its place.
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("LESSON_RESULT_WINDOW,ADD_DANCE_STAR,Da+{0}\n"
                                 "LESSON_RESULT_WINDOW,ADD_STAR,{0}{1}{2}\n");
    EXPECT_EQ(after({0, 4, 0}).MemberData1()->GetResultText(before, nullptr, 0, 0), "\nDa+4");
}

// A quest's first-clear rewards are its rows in table order; only a flag of 1 fixes the position.
TEST_F(Course, ListsItsFirstClearRewardsInTableOrder) {
    QuestFirstClearRewardTable::LoadFromCsv(
        "5,ITEM,1,1,1\n7,ITEM,2,1,1\n5,ITEM,3,1,2\n6,ITEM,4,1,0\n5,ITEM,5,2,0\n");
    const auto rewards = QuestData(QuestDataP{.quest_id = 5}).FirstClearRewardList();
    const auto row = [](const Ptr<RewardData>& reward) {
        return std::tuple(reward->RewardId(), reward->Amount(), reward->IsPositionFix());
    };
    EXPECT_THAT(Select(rewards, row), ElementsAre(std::tuple(u64{1}, 1u, true), std::tuple(u64{3}, 1u, false),
                                                  std::tuple(u64{5}, 2u, false)));
}

using QuestLive = TinyGameTest;

// The player has unlocked songs 12 and 20. A listed song she lacks is offered as new, without a high score.
TEST_F(QuestLive, OffersItsListedSongsOrEveryUnlockedOneAndLetsThePlayerChooseOnlyOnFlag1) {
    LogIn(R"("mul":[{"i":12,"h":500},{"i":20,"h":7}])");
    QuestLiveTable::LoadFromCsv("1,0,\n2,1,[0]\n3,2,[0/12]\n4,1,[15/12]\n");
    const struct {
        List<u32> songs;
        bool canSelect;
    } cases[] = {{{12, 20}, false}, {{12, 20}, true}, {{12, 20}, false}, {{15, 12}, true}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QuestLiveMst& live = *QuestLiveTable::List().at(i);
        EXPECT_EQ(Select(MusicList(live), &MusicData::MusicId), cases[i].songs) << "live " << live.LiveId();
        EXPECT_EQ(std::pair(live.CanSelectMusic(), live.IsFixedMusic()),
                  std::pair(cases[i].canSelect, !cases[i].canSelect))
            << "live " << live.LiveId();
    }
    const QuestLiveMst& listed = *QuestLiveTable::List()[3];
    const Ptr<MusicData> fresh = DefaultMusicData(listed);
    EXPECT_EQ(std::tuple(fresh->MusicId(), fresh->IsNew(), fresh->HighScore()), std::tuple(15u, true, 0u));
    EXPECT_EQ(MusicList(listed)[1], MngMusicData::List()[0]) << "her own record of song 12";
    EXPECT_NE(MusicList(listed)[0], fresh) << "made anew on each read";

    // A turn of a live that the table lacks holds an empty row, which rates every total S.
    const QuestLiveTurnData unknown(0, 2, 404, 0, 0);
    EXPECT_EQ(std::pair(unknown.QuestLiveMst()->GetRank(0), unknown.QuestLiveMst()->GetRank(500000)),
              std::pair(LiveRank::S, LiveRank::S));
    EXPECT_EQ(QuestLiveTurnData().LiveId(), 1u) << "with no turn, the table's first live";
}

// The rival unit of a live is made from its rival row on every read, by the live and by its turn alike.
TEST_F(QuestLive, MakesItsRivalUnitAnewOnEveryRead) {
    RivalUnitTable::LoadFromCsv("2,Crows");
    QuestLiveTable::LoadFromCsv("71,0,,,1,2");
    const QuestLiveMst& live = *QuestLiveTable::First();
    const Ptr<RivalUnitData> rival = QuestLiveMstExt::RivalUnitData(live);
    EXPECT_EQ(rival->RivalUnitName(), "Crows");
    EXPECT_NE(QuestLiveMstExt::RivalUnitData(live), rival);
    const QuestLiveTurnData turn(0, 2, 71, 0, 0);
    EXPECT_EQ(turn.RivalUnitData()->RivalUnitName(), "Crows");
    EXPECT_NE(turn.RivalUnitData(), turn.RivalUnitData());
}

// Lives on turns 2 and 4. A live turn whose live has ended is no live turn, and the course goes to its result
// once the last live is over; but against the offline server type the live of turn 4, which follows the live
// of turn 2, reads as not ended: the record clears the flag in the payload.
TEST_F(Course, TheOfflineServerTypeTakesTheLaterLivesOfACourseAsNotEnded) {
    const struct {
        SERVER_TYPE server;
        u8 turn, endFlag;
        bool isLiveTurn;
        u32 untilNextLive;
    } cases[] = {
        {SERVER_TYPE::OFF_LINE, 2, 1, false, 2},
        {SERVER_TYPE::OFF_LINE, 4, 0, true, 0},
        {SERVER_TYPE::VELDRASK, 2, 1, false, 2},
        {SERVER_TYPE::VELDRASK, 4, 1, false, 0},
    };
    for (const auto& c : cases) {
        ConfigManager::SetServerType(c.server);
        const LessonData lesson =
            CourseOf({.quest_id = 1, .turn = c.turn, .live_play_flag = 1, .live_end_flag = 1});
        SCOPED_TRACE(testing::Message() << "turn " << int{c.turn} << " server " << int(c.server));
        EXPECT_EQ(lesson.Data().live_end_flag, c.endFlag);
        EXPECT_EQ(lesson.IsLiveEnd(), c.endFlag == 1);
        EXPECT_EQ(lesson.IsLiveTurn(), c.isLiveTurn);
        EXPECT_EQ(lesson.UntilNextLiveTurn(), c.untilNextLive);
        EXPECT_EQ(lesson.IsResumeToCourseResultScene(), c.turn == 4);
    }
}

/// An event's text: each member's effects, stamina and lesson change, a text shared by two members once, then
/// the course's condition (as a size) and stars.
TEST_F(Course, ALessonEventTellsEachChangeOnce) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv(
        "LESSON_EVENT,MEMBER_STAMINA_DOWN,{0} {1}\nLESSON_EVENT,MEMBER_CHANGE_LESSON,{0}: {1}\n"
        "LESSON_EVENT,CONDITION_DOWN,down {0}\nLESSON_EVENT,OBTAIN_DANCE_STAR,{0} dance");
    EnumStringExt::Clear();
    EnumStringTable::LoadFromCsv("LESSON_MENU_TYPE,DANCE,Dance lesson,ToName\n");
    LessonEventEffectTable::LoadFromCsv(
        "1,$chara_name$ and $chara_name$ cheer,NONE,NONE,0,0\n2,Rain,NONE,NONE,0,0\n3,down 10,NONE,NONE,0,0\n");
    Push({{3022, R"({"lesson_data":{"q":1,"t":1,"md1":{"cu":"1"},"md2":{"cu":"2"},"md3":{"cu":"3"}}})"}});

    LessonEventDataP data{
        .change_condition = -10, .star_data = StarDataP{.dance_star = 4}, .success_flag = 2};
    data.member_effect_data1 =
        LessonEventEffectDataP{.change_stamina = -10, .change_lesson = 2, .effect_data = {{.effect_id = 1}}};
    data.member_effect_data2->effect_data = data.member_effect_data3->effect_data = {{.effect_id = 2}};
    const LessonEventData event(data);
    EXPECT_EQ(event.GetDetail(), "Ann and Ann cheer\nAnn -10\nAnn: Dance lesson\nRain\ndown 10\n4 dance");
    EXPECT_FALSE(event.IsSuccess());
    // Only the members' texts are told once: a change to the course that reads the same still stands.
    LessonEventDataP echo{.change_condition = -10};
    echo.member_effect_data1->effect_data = {{.effect_id = 3}};
    EXPECT_EQ(LessonEventData(echo).GetDetail(), "down 10\ndown 10");
    ASSERT_EQ(event.MemberEffectList().size(), 5u);
    EXPECT_EQ(event.MemberEffectList()[1]->EffectList().at(0)->GetDetail(), "Rain");
    // The positions and their effects read the event's own payload, not copies of it.
    EXPECT_EQ(&event.MemberEffectList()[1]->Data(), &*event.Data().member_effect_data2);
    EXPECT_EQ(&event.MemberEffectList()[1]->EffectList()[0]->Data(),
              &event.Data().member_effect_data2->effect_data[0]);
    EXPECT_FALSE(LessonEffectData({.effect_id = 404}, nullptr).Mst()) << "an effect without a row";
    const auto replies = New<List<LessonEventDataP>>(List<LessonEventDataP>{data, {}});
    const auto events = LessonEventDataExt::ToWithMst(replies);
    EXPECT_EQ(std::ranges::distance(events), 2);
    const Ptr<LessonEventData> first = *events.begin();
    EXPECT_EQ(first->GetDetail(), event.GetDetail());
    EXPECT_EQ(&first->Data(), &replies->front()) << "the list's own payload";
    const auto effects =
        New<List<LessonEffectDataP>>(List<LessonEffectDataP>{{.effect_id = 3}, {.effect_id = 404}});
    const auto laid = LessonEffectDataExt::ToWithMst(effects, nullptr);
    EXPECT_EQ(std::ranges::distance(laid), 2);
    EXPECT_EQ(&(*laid.begin())->Data(), &effects->front());
    EXPECT_FALSE((*std::ranges::next(laid.begin()))->Mst());

    // A lesson row whose menu has no name gives no line.
    EnumStringExt::Clear();
    EnumStringTable::LoadFromCsv("");
    EXPECT_EQ(event.MemberEffectList()[0]->GetDetail(), "Ann and Ann cheer\nAnn -10");

    // Only the whole detail loses its trailing line feeds: an effect that ends in one keeps it above the next
    // line.
    LessonEventEffectTable::LoadFromCsv("2,Rain<br>,NONE,NONE,0,0\n");
    LessonEventDataP wet;
    wet.member_effect_data1 = LessonEventEffectDataP{.change_stamina = -5, .effect_data = {{.effect_id = 2}}};
    EXPECT_EQ(LessonEventData(wet).MemberEffectList()[0]->GetDetail(), "Rain\n\nAnn -5");
    wet.member_effect_data1->change_stamina = 0;
    wet.change_condition = -2;
    EXPECT_EQ(LessonEventData(wet).GetDetail(), "Rain\ndown 2");
}

// Changes upward are told with their own sign; a lesson id of 0 changes nothing, even where a row has it; a
// change whose text reads blank still takes its line.
TEST_F(Course, ALessonEventTellsEachChangeOnItsOwnLine) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv(
        "LESSON_EVENT,MEMBER_STAMINA_UP,{0} +{1}\nLESSON_EVENT,MEMBER_CHANGE_LESSON,{0}: {1}\n"
        "LESSON_EVENT,CONDITION_UP,up {0}\nLESSON_EVENT,OBTAIN_VOCAL_STAR,\nLESSON_EVENT,OBTAIN_STYLE_STAR,{0} style");
    EnumStringExt::Clear();
    EnumStringTable::LoadFromCsv("LESSON_MENU_TYPE,DANCE,Dance lesson,ToName\n");
    LessonTable::LoadFromCsv("0,DANCE\n1,VOCAL\n2,DANCE\n");
    Push({{3022, R"({"lesson_data":{"q":1,"t":1,"md1":{"cu":"1"}}})"}});

    LessonEventDataP data{.change_condition = 3, .star_data = StarDataP{.vocal_star = 1, .style_star = 2}};
    data.member_effect_data1 = LessonEventEffectDataP{.change_stamina = 5, .change_lesson = 0};
    const LessonEventData event(New<LessonEventDataP>(data));
    EXPECT_EQ(event.MemberEffectList()[0]->GetDetail(), "Ann +5");
    EXPECT_EQ(event.GetDetail(), "Ann +5\nup 3\n\n2 style");

    // A copy of a position's payload has effects of its own.
    const LessonEventEffectDataP source{.effect_data = {{.effect_id = 1, .effect_turn = 2}}};
    LessonEventEffectDataP copy = source;
    copy.effect_data[0].effect_id = 9;
    EXPECT_EQ(source.effect_data[0].effect_id, 1u);
}

// An event wrapper keeps the event item of its own reply, read before the result; one after it, or none,
// gives no event, and serves no later call.
TEST_F(Course, ALessonEventCallsBackWithTheItemBeforeItsResult) {
    const string event = R"({"lesson_event_data":{"sd":{"v":0,"d":4,"s":0},"sf":1}})";
    const auto answer = [](const Items& items) {
        string payload;
        for (const auto& [id, json] : items)
            WireFormat::AppendItem(payload, id, test::Whole(Protocol::Catalogue(), id, json));
        EXPECT_TRUE(test::Dispatch(payload, FUNCTIONS::QUEST_LESSON_CHARA_EVENT));
    };
    const struct {
        const char* name;
        Items items;
        bool hasEvent;
    } cases[] = {
        {"event, then result", {{3035, event}, {3032, R"({"result":0})"}}, true},
        {"result, then event", {{3032, R"({"result":0})"}, {3035, event}}, false},
        {"result alone", {{3032, R"({"result":0})"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<LessonEventData> heard = New<LessonEventData>(LessonEventDataP{});
        bool called = false;
        MngLessonData::SendQuestLessonCharaEvent(258, [&](const Ptr<LessonEventData>& got) {
            called = true;
            heard = got;
        });
        Ptr<LessonEventDataP> received;
        Protocol::recv_quest_lesson_event_info_r_once +=
            [&received](const auto& item) { received = item.lesson_event_data.Shared(); };
        answer(c.items);
        ASSERT_TRUE(called);
        EXPECT_EQ(static_cast<bool>(heard), c.hasEvent);
        if (heard) {
            EXPECT_TRUE(heard->IsSuccess());
            EXPECT_EQ(heard->StarData()->DanceStar(), 4u);
            EXPECT_EQ(&heard->Data(), received.Get()) << "the event wraps the record it received";
        }
    }
    // A call whose reply brought no item leaves its handler waiting; it calls nobody back again.
    Protocol::recv_quest_lesson_event_info_r_once.Clear();

    // Offline both answer at once, with no event, and leave no handler behind.
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    int offline = 0;
    MngLessonData::SendQuestLessonGuestEvent(
        [&](const Ptr<LessonEventData>& got) { offline += got ? 10 : 1; });
    MngLessonData::SendQuestLessonCharaEvent(
        1, [&](const Ptr<LessonEventData>& got) { offline += got ? 10 : 1; });
    EXPECT_EQ(offline, 2);
    EXPECT_TRUE(Protocol::recv_quest_lesson_event_info_r_once.IsEmpty());
}

// Offline a change of lesson is made on the held member of the low 8 bits of the index, as the wire would
// carry it; an index past the five members changes nothing.
TEST_F(Course, OfflineAChangeOfLessonTakesTheMemberOfTheLow8Bits) {
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    MngLessonData::SendQuestReceive(MngQuestData::List()[0], nullptr, {});
    int called = 0;
    MngLessonData::SendQuestLessonChange(260, 77, [&] { ++called; });
    EXPECT_EQ(MngLessonData::Data()->Data().member_data5->lesson_id, 77u);
    MngLessonData::SendQuestLessonChange(9, 1, [&] { ++called; });
    EXPECT_EQ(called, 2);
}

// A clear whose reply brings no level or experience push leaves both as they were, and no card gains.
TEST_F(Course, AResultWithoutLevelPushesKeepsTheLevelAndExperience) {
    Push({{3022, R"({"lesson_data":{"q":1,"t":4}})"}});
    Ptr<QuestResultData> result;
    MngLessonData::SendQuestResultClear([&](const auto& answer) { result = answer; });
    Reply(3200, {{3202, R"({"coin":10,"card_exp":7,"dear":8,"fan_number":9,"star_data":{"s":4}})"}});
    ASSERT_TRUE(result);
    EXPECT_EQ(std::tuple(result->OldLevel(), result->NewLevel(), result->OldExp(), result->NewExp()),
              std::tuple(1u, 1u, 995u, 995u));
    const RecvLiveResultInfo& gains = result->Data();
    EXPECT_EQ(
        std::tuple(gains.coin, gains.card_exp, gains.dear, gains.fan_number, gains.star_data->style_star),
        std::tuple(10u, 7u, 8u, 9u, 4u));
    EXPECT_FALSE(result->IsLevelUp());
    EXPECT_THAT(result->CardParamList(), IsEmpty());
}

// The result item's flags are copied onto the quest as they come, a 0 over a 1 too; a given-up course and a
// deleted one end on the result alone, held or not.
TEST_F(Course, TheResultsFlagsAreCopiedAsTheyComeAndAnEndNeedsNoInfo) {
    string player = PLAYER;
    const string quests = R"("qd":[{"i":1,"m1":1,"m2":1}])";
    LogIn(player.replace(player.find(quests), quests.size(), R"("qd":[{"i":1,"c":1,"m1":1,"m2":1,"m3":1}])"));
    Push({{3022, R"({"lesson_data":{"q":1,"t":4}})"}});
    ASSERT_TRUE(MngQuestData::List()[0]->IsClear());
    MngLessonData::SendQuestResultClear({});
    Reply(3200, {{3202, R"({"clear_flag":0,"mission1_clear_flag":0,"mission2_clear_flag":0,)"
                        R"("mission3_clear_flag":0})"}});
    const Ptr<QuestData> quest = MngQuestData::List()[0];
    EXPECT_FALSE(quest->IsClear() || quest->IsClearMission1() || quest->IsClearMission2() ||
                 quest->IsClearMission3());

    for (const bool isHeld : {true, false}) {
        SCOPED_TRACE(isHeld);
        if (isHeld) Push({{3022, R"({"lesson_data":{"q":1,"t":2}})"}});
        int ended = 0;
        MngLessonData::SendQuestResultFailure([&] { ended += MngLessonData::IsSuspend() ? 10 : 1; });
        Reply(3200);
        if (isHeld) Push({{3022, R"({"lesson_data":{"q":1,"t":2}})"}});
        MngLessonData::SendQuestSuspendDelete([&] { ended += MngLessonData::IsSuspend() ? 10 : 1; });
        Reply(3210);
        EXPECT_EQ(ended, 2);
        EXPECT_FALSE(MngLessonData::IsSuspend());
    }
}

// The state before a turn is a snapshot: a push that comes later replaces the held course and leaves it be.
TEST_F(Course, TheStateBeforeATurnKeepsWhatItWasAfterLaterPushes) {
    Push({{3022, R"({"lesson_data":{"q":1,"t":3,"md1":{"li":2}}})"}});
    Ptr<LessonData> before;
    MngLessonData::SendQuestLesson([&](const Ptr<LessonData>& state) { before = state; });
    Reply(3020, {{3022, R"({"lesson_data":{"q":1,"t":4,"md1":{"li":3}}})"}});
    ASSERT_TRUE(before);
    Push({{3022, R"({"lesson_data":{"q":1,"t":9,"md1":{"li":5}}})"}});
    EXPECT_EQ(MngLessonData::Data()->Turn(), 9);
    EXPECT_EQ(before->Turn(), 3);
    EXPECT_EQ(before->Data().member_data1->lesson_id, 2u);
}

TEST_F(Course, TheResultComparesBeforeAndAfter) {
    Push({{3022, R"({"lesson_data":{"q":1,"t":3}})"}});
    MngLessonData::SendQuestLesson([](const Ptr<LessonData>& before) { EXPECT_EQ(before->Turn(), 3); });
    Reply(3020, {{3022, R"({"lesson_data":{"q":1,"t":4}})"}});
    EXPECT_EQ(MngLessonData::Data()->Turn(), 4);

    // Ann's card carries her ability; Dot's is on no card of the deck, and the result leaves it out.
    AbilityTable::LoadFromCsv("9,A,Grace,,[],,,,,,,,,,,,1\n");
    Push({{4920, R"({"ability_list":[{"ai":9,"ci":4,"al":2},{"ai":9,"ci":1,"al":3}]})"}});
    MngCardData::Find(1)->SetAbility(9, 0, 0, 0);
    Ptr<QuestResultData> result;
    MngLessonData::SendQuestResultClear([&](const auto& answer) {
        EXPECT_TRUE(MngLessonData::IsSuspend());
        result = answer;
    });
    Reply(
        3200,
        {{2000, R"({"level":2})"},
         {2500, R"({"currency_type":1,"amount":900})"},
         {4903, R"({"card_list":[{"cu":"1","l":3}]})"},
         {4911, R"({"chara_list":[{"ci":1,"sfn":1400}]})"},
         {4921, R"({"ability_list":[{"ai":9,"ci":1,"al":4}]})"},
         {5901, R"({"costume_list":[{"ci":7,"chi":1,"ce":200},{"ci":8,"chi":2,"ce":5}]})"},
         {3002, R"({"quest_list":[{"i":2}]})"},
         {3202,
          R"({"coin":400,"clear_flag":1,"mission1_clear_flag":1,"mission2_clear_flag":1,"mission3_clear_flag":1})"}});

    EXPECT_FALSE(MngLessonData::IsSuspend());
    EXPECT_TRUE(result->IsFirstClear() && result->IsLevelUp());
    EXPECT_EQ(MngQuestData::List()[0]->Status(), QuestStatus::COMPLETE);
    EXPECT_EQ(result->Coin(), 400u);
    EXPECT_EQ(result->OldCurrencyList()[0]->Amount(), 500u);
    EXPECT_EQ(result->OldCardList()[0]->Level(), 2);
    EXPECT_EQ(result->CardParamList()[0]->CardData()->Level(), 3);
    EXPECT_EQ(result->OldCharaList()[0]->SumFanNumber(), 900u);
    EXPECT_EQ(result->OldCostumeList()[0][0]->CostumeExp(), 199u);
    // The ability that the result raised stands at its level before, so the mastered costume shows its rise.
    ASSERT_EQ(result->OldAbilityList().size(), 1u);
    EXPECT_EQ(std::tuple(result->OldAbilityList()[0]->CharaId(), result->OldAbilityList()[0]->Level()),
              std::tuple(1u, u16{3}));
    EXPECT_EQ(MngAbilityData::List()[1]->Level(), 4);
    EXPECT_THAT(SelectId(result->CostumeExpMaxList()), ElementsAre(7));
    EXPECT_THAT(SelectId(result->ReleaseQuestList()), ElementsAre(2));
    // The third mission's gems, then the card for all three; the first mission had paid out before.
    EXPECT_THAT(SelectId(result->MissionRewardList), ElementsAre(3, 60));
}

// The event points and the songs, stages and stories that a cleared course releases come in their own
// items before the result; a result without them has none.
TEST_F(Course, TheResultTakesTheEventPointsAndReleasesOfItsReply) {
    for (const bool withItems : {true, false}) {
        SCOPED_TRACE(withItems);
        Push({{3022, R"({"lesson_data":{"q":1,"t":3}})"}});
        Ptr<QuestResultData> result;
        MngLessonData::SendQuestResultClear([&](const auto& answer) { result = answer; });
        Items items = {{3202, R"({"clear_flag":1})"}};
        if (withItems)
            items = {{22010, R"({"point":"7000000000","add_point":120})"},
                     {16000, R"({"music_list":[{"i":31,"f":1}]})"},
                     {16002, R"({"stage_list":[{"i":41},{"i":42}]})"},
                     {15012, R"({"story_list":[{"i":51}]})"},
                     {3202, R"({"clear_flag":1})"}};
        Reply(3200, items);
        ASSERT_TRUE(result);
        List<u32> released;
        for (const auto& song : result->ReleaseMusicList()) released.push_back(song->MusicId());
        for (const auto& stage : result->ReleaseStageList()) released.push_back(stage->StageId());
        for (const auto& story : result->ReleaseStoryList()) released.push_back(story->StoryId());
        EXPECT_EQ(result->EventUpdatePoint().Point(), withItems ? 7000000000u : 0u);
        EXPECT_EQ(result->EventUpdatePoint().AddPoint(), withItems ? 120u : 0u);
        EXPECT_EQ(released, withItems ? (List<u32>{31, 41, 42, 51}) : List<u32>());
    }
}

TEST_F(Course, AMissionsRewardsAreItsRowsInFileOrderTheFirstOfThemItsMain) {
    QuestMissionRewardTable::LoadFromCsv("11,ITEM,5,1,0\n12,ITEM,6,1,0\n11,GOLD,7,2,0\n");
    const QuestMissionData mission(11, false);
    ASSERT_EQ(mission.RewardList().size(), 2u);
    EXPECT_EQ(std::tuple(mission.RewardList()[0]->Id(), mission.RewardList()[1]->Id()), std::tuple(5u, 7u));
    EXPECT_EQ(mission.RewardList()[1]->RewardType(), REWARD_TYPE::NONE) << "a type that names no member";
    EXPECT_EQ(mission.RewardData(), mission.RewardList()[0]);

    QuestMissionCompleteRewardTable::LoadFromCsv("101,CARD,60,1,2\n101,CARD,61,1,1\n");
    const auto rows = QuestMissionCompleteRewardTable::FindAllAtQuestId(101);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(RewardData(*rows[0]).IsPositionFix()) << "only a flag of 1 fixes the position";
    EXPECT_TRUE(RewardData(*rows[1]).IsPositionFix());
    EXPECT_EQ(QuestMissionCompleteRewardTable::FindAtQuestId(102), nullptr);
    EXPECT_TRUE(QuestMissionCompleteRewardTable::FindAllAtQuestId(102).empty());
}

TEST_F(Course, MissionsPayOnlyWhenFirstClearedAndCompletionOnlyThen) {
    // Mission 1 pays item 5, mission 2 nothing, mission 3 ten of currency 3; completing all three pays card
    // 60.
    const QuestMissionData bare(2, true);
    EXPECT_THAT(bare.RewardList(), IsEmpty());
    EXPECT_EQ(bare.RewardData(), nullptr);
    EXPECT_EQ(QuestMissionData(1, false).RewardData()->Id(), 5u);

    // A made-up result's quests have id 0.
    QuestMissionCompleteRewardTable::LoadFromCsv("0,CARD,60,1\n");

    const struct {
        QuestResultDummyData missions;
        List<u32> rewards;
    } cases[] = {
        {{true, true, true, true, true, true}, {}},
        {{false, false, false, true, false, false}, {5}},
        {{true, true, false, true, true, true}, {3, 60}},
    };
    // The third song of a quest of three lives.
    QuestTable::LoadFromCsv(
        "1,1,Debut,NORMAL,VOCAL,1,1,EASY,1,[],,30,1,2,3,0,4,[1/2],[],[2/4/6],[71/72/73],[9]\n");
    EXPECT_EQ(QuestData(QuestDataP{.quest_id = 1}).ChallengeMusicList().at(2)->Number, 3);

    for (const auto& [missions, rewards] : cases) {
        const auto result = New<QuestResultData>(false, QUEST_RESULT_TYPE::MAIN_STORY, 0, 0, missions);
        EXPECT_EQ(SelectId(result->MissionRewardList), rewards)
            << missions.m_isOldMissionClear1 << missions.m_isOldMissionClear2
            << missions.m_isOldMissionClear3;
        EXPECT_EQ(result->MissionClearList[0]->IsFirst(),
                  !missions.m_isOldMissionClear1 && missions.m_isMissionClear1);
    }
}

TEST_F(Course, AMadeUpResultFillsTheCostumeBarFromTheFirstCardOwnedNotTheCentre) {
    // Bea, in costume 8, leads the deck; Ann, in costume 7, is still the first card owned.
    string player = PLAYER;
    const auto swap = [&](string_view from, string_view to) {
        player.replace(player.find(from), from.size(), to);
    };
    swap(R"("ui":["1","2")", R"("ui":["2","1")");
    swap(R"({"cu":"2","ca":20,"l":1,"ml":3})", R"({"cu":"2","ca":20,"l":1,"ml":3,"cb":8})");
    LogIn(player);
    ASSERT_EQ(MngDeckData::CenterCardData()->CostumeBodyId(), 8u);

    const auto result =
        New<QuestResultData>(false, QUEST_RESULT_TYPE::MAIN_STORY, 0, 0, QuestResultDummyData{});
    EXPECT_THAT(SelectId(result->CostumeExpMaxList()), ElementsAre(7));

    // A body costume she does not own gives no entry: the mastered-costume dialog reads each entry's idol.
    MngCardData::List().front()->SetCostume(COSTUME_TYPE::BODY, 99);
    EXPECT_THAT(New<QuestResultData>(false, QUEST_RESULT_TYPE::MAIN_STORY, 0, 0, QuestResultDummyData{})
                    ->CostumeExpMaxList(),
                IsEmpty());
}

TEST_F(Course, AMadeUpResultRewindsTheDeckToFixedValues) {
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    // Ann leads, Bea follows, and three positions are empty.
    const Ptr<CardData> ann = MngDeckData::CenterCardData();
    ann->Data().level = 258;
    ann->Data().dear = 300 + ann->DearMax() / 5;

    const auto result =
        New<QuestResultData>(false, QUEST_RESULT_TYPE::MAIN_STORY, 0, 0, QuestResultDummyData{});
    EXPECT_EQ(result->OldLevel(), 1u);
    EXPECT_EQ(result->NewLevel(), 5u);
    EXPECT_EQ(result->OldExp(), 50u);
    EXPECT_EQ(result->NewExp(), 450u);
    // Level 257 and affection 300 keep their low 8 bits.
    ASSERT_TRUE(result->OldCardList()[0]);
    EXPECT_EQ(result->OldCardList()[0]->Data().level, 1);
    // The experience belongs to level 257, which no growth table reaches.
    EXPECT_EQ(result->OldCardList()[0]->Data().exp, 0u);
    EXPECT_EQ(result->OldCardList()[0]->Data().dear, 44u - std::min(44u, ann->DearMax() / 5));
    ASSERT_EQ(result->CardParamList().size(), 5u);
    EXPECT_TRUE(result->CardParamList()[0] && result->CardParamList()[1]);
    EXPECT_FALSE(result->CardParamList()[2] || result->CardParamList()[3] || result->CardParamList()[4]);
}

// Offline, a made-up result is set back twice: once as every offline result is, and once more with its own
// rewards. Online it has none of that. Either way its quest is an empty one, and the abilities and master
// skills before are all of the player's.
TEST_F(Course, AMadeUpResultIsAnEmptyQuestWithStandInsOnlyOffline) {
    const Ptr<CardData> ann = MngDeckData::CenterCardData();
    ann->Data().level = 10;
    const u32 fans = ann->CharaData()->SumFanNumber();
    const struct {
        SERVER_TYPE server;
        u32 vocalStars, newLevel;
        int oldLevel;
        u32 oldFans;
        size_t rewardCards;
        bool levelUp;
    } cases[] = {
        {SERVER_TYPE::OFF_LINE, 1000, 5, 8, fans - std::min(fans, 1000u), 8, true},
        // Online the producer stays at level 1: equal levels are no level up.
        {SERVER_TYPE::TEST, 0, 1, 10, fans, 0, false},
    };
    for (const auto& expected : cases) {
        ConfigManager::SetServerType(expected.server);
        const auto result = New<QuestResultData>(QUEST_RESULT_TYPE::MAIN_STORY);
        const int server = static_cast<int>(expected.server);
        EXPECT_EQ(std::tuple(result->OldQuestData()->QuestId(), result->QuestData()->QuestId()),
                  std::tuple(0u, 0u))
            << server;
        EXPECT_TRUE(result->MissionRewardList.empty()) << server;
        EXPECT_EQ(result->RewardStarData()->VocalStar(), expected.vocalStars) << server;
        EXPECT_EQ(std::tuple(result->OldLevel(), result->NewLevel()), std::tuple(1u, expected.newLevel))
            << server;
        EXPECT_EQ(std::pair(result->IsLevelUp(), result->IsNotLevelUp()),
                  std::pair(expected.levelUp, !expected.levelUp))
            << server;
        EXPECT_EQ(result->OldCardList()[0]->Level(), expected.oldLevel) << server;
        EXPECT_EQ(result->OldCharaList()[0]->SumFanNumber(), expected.oldFans) << server;
        EXPECT_EQ(result->RewardCardList().size(), expected.rewardCards) << server;
        EXPECT_EQ(result->OldAbilityList().size(), MngAbilityData::List().size()) << server;
        EXPECT_EQ(result->OldMasterSkillList().size(), MngMasterSkillData::List().size()) << server;
        // The lists before are the managers' own records, not copies of them.
        EXPECT_TRUE(result->OldAbilityList() == MngAbilityData::List()) << server;
        EXPECT_TRUE(result->OldCurrencyList() == MngCurrencyData::List()) << server;
    }
}

TEST_F(Course, OfflineEachLiveIsPlayedOnceAndStaminaStopsAtZero) {
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    MngPlayerData::Data().stamina_recovery_time = 0;
    MngLessonData::SendQuestReceive(MngQuestData::List()[0], nullptr, {});
    EXPECT_EQ(MngPlayerData::Stamina(), 0u);
    EXPECT_EQ(MngLessonData::Data()->MemberList()[1]->CharaName(), "Bea");

    string steps;
    while (steps.size() < 9) {
        const Ptr<LessonData> now = MngLessonData::Data();
        if (now->IsResumeToLiveVsScene()) {
            steps += 'L';
            MngLessonData::SendQuestLiveStart(now->CurrentLiveTurnData()->LiveId(), 1, {}, {});
            MngLessonData::SendQuestLiveEnd(0, {}, true, {});
        } else if (now->IsEnded()) {
            break;
        } else {
            steps += 't';
            MngLessonData::SendQuestLesson({});
        }
    }
    EXPECT_EQ(steps, "ttLttL");

    Ptr<QuestResultData> result;
    MngLessonData::SendQuestResultClear([&](const auto& answer) { result = answer; });
    EXPECT_EQ(result->OldCardList()[0]->Level(), 1);
    EXPECT_EQ(MngCardData::Find(1)->Level(), 2);
    EXPECT_FALSE(MngLessonData::IsSuspend());
}

// Offline the server's clock plays no part: the cost comes off the stored stamina, and a course does not set
// the recovery going.
TEST_F(Course, OfflineACourseTakesItsCostFromTheStoredStamina) {
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    MngServerInfo::SetUnixTime(2'000'000);
    MngPlayerData::Data().stamina = 45;
    MngPlayerData::Data().stamina_recovery_time = 0;
    MngLessonData::SendQuestReceive(MngQuestData::List()[0], nullptr, {});
    EXPECT_EQ(MngPlayerData::Data().stamina, 15);
    MngServerInfo::SetUnixTime(2'000'000 + 3 * 60);
    EXPECT_EQ(MngPlayerData::Stamina(), 15u);
    EXPECT_EQ(MngPlayerData::Data().stamina_recovery_time, 0u);
}

// Offline a skipped live counts as won and an ended one as the caller says; each wraps the course anew.
TEST_F(Course, OfflineASkippedLiveIsWonAndAnEndedOneIsAsTold) {
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    MngLessonData::SendQuestReceive(MngQuestData::List()[0], nullptr, {});
    const std::pair<Action<>, u8> cases[] = {
        {[] { MngLessonData::SendQuestLiveSkip(1, 1, {}); }, 1},
        {[] { MngLessonData::SendQuestLiveEnd(0, {}, false, {}); }, 0},
        {[] { MngLessonData::SendQuestLiveEnd(0, {}, true, {}); }, 1},
    };
    for (const auto& [end, clear] : cases) {
        const Ptr<LessonData> before = MngLessonData::Data();
        end();
        const LessonDataP& now = MngLessonData::Data()->Data();
        EXPECT_NE(MngLessonData::Data(), before);
        EXPECT_EQ(std::tuple(now.live_end_flag, now.live_clear_flag), std::tuple(u8{1}, clear));
    }
}

// Offline the end of a live is written into the course record itself, so a course kept from before shows it.
TEST_F(Course, OfflineTheEndOfALiveShowsInTheCourseAlreadyHeld) {
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    MngLessonData::SendQuestReceive(MngQuestData::List()[0], nullptr, {});
    const Ptr<LessonData> held = MngLessonData::Data();
    MngLessonData::SendQuestLiveEnd(0, {}, true, {});
    EXPECT_NE(MngLessonData::Data(), held) << "wrapped anew";
    EXPECT_EQ(std::tuple(held->Data().live_end_flag, held->Data().live_clear_flag), std::tuple(u8{1}, u8{1}));
}

// A course started from the produce test costs no stamina.
TEST_F(Course, OfflineAProduceTestCourseCostsNoStamina) {
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    MngPlayerData::Data().stamina = 45;
    PlayerHooks::IsProduceTest = [] { return true; };
    MngLessonData::SendQuestReceive(MngQuestData::List()[0], nullptr, {});
    PlayerHooks::IsProduceTest = {};
    EXPECT_TRUE(MngLessonData::IsSuspend());
    EXPECT_EQ(MngPlayerData::Data().stamina, 45);
}

// The lesson screen shows a turn's gains against the course it is handed, so an offline turn must leave
// that one as it was.
TEST_F(Course, OfflineALessonTurnHandsBackTheCourseBeforeIt) {
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    MngLessonData::SendQuestReceive(MngQuestData::List()[0], nullptr, {});
    const auto stars = [](const Ptr<LessonData>& course) {
        const Ptr<StarData> sum = course->StarData();
        return sum->VocalStar() + sum->DanceStar() + sum->StyleStar();
    };
    Ptr<LessonData> before;
    // Fifteen draws of 0 to 29 in a row are all 0 with no seed that a run will meet.
    MngLessonData::SendQuestLesson([&](const Ptr<LessonData>& course) { before = course; });
    ASSERT_TRUE(before);
    EXPECT_EQ(std::tuple(before->Turn(), stars(before)), std::tuple(u8{0}, 0u));
    EXPECT_EQ(MngLessonData::Data()->Turn(), 1);
    EXPECT_GT(stars(MngLessonData::Data()), 0u);
    EXPECT_EQ(before->MemberList()[0]->StarData()->VocalStar() +
                  before->MemberList()[0]->StarData()->DanceStar(),
              0u);
}

// Each member gains at most 29 of each star a turn, and the course gains what its members gained.
TEST_F(Course, OfflineALessonTurnGivesEachMemberUpToTwentyNineOfEachStar) {
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    MngLessonData::SendQuestReceive(MngQuestData::List()[0], nullptr, {});
    for (u8 turn = 1; turn <= 2; ++turn) {
        const StarDataP before = *MngLessonData::Data()->Data().star_data;
        MngLessonData::SendQuestLesson({});
        const LessonDataP& after = MngLessonData::Data()->Data();
        EXPECT_EQ(after.turn, turn);
        StarDataP gained;
        for (const Ptr<LessonMemberData>& member : MngLessonData::Data()->MemberList()) {
            const StarDataP& stars = *member->Data().star_data;
            EXPECT_LE(std::max({stars.vocal_star, stars.dance_star, stars.style_star}), 29u);
            gained = gained + stars;
        }
        EXPECT_EQ(
            std::tuple(after.star_data->vocal_star, after.star_data->dance_star, after.star_data->style_star),
            std::tuple(before.vocal_star + gained.vocal_star, before.dance_star + gained.dance_star,
                       before.style_star + gained.style_star));
    }
}

// Setting the policy, playing a lesson turn, ending, giving up or discarding a course that the server refuses
// keeps it, with its quest as it was, and calls nobody back.
TEST_F(Course, ARefusedEndOfACourseKeepsIt) {
    Push({{3022, R"({"lesson_data":{"q":1,"t":1}})"}});
    const Ptr<LessonData> course = MngLessonData::Data();
    const Ptr<QuestData> quest = MngQuestData::List()[0];
    const bool wasClear = quest->IsClear();
    bool called = false;
    const std::pair<i32, Action<>> cases[] = {
        {3012,
         [&] {
             MngLessonData::SendQuestSetLessonPolicy(LESSON_POLICY_TYPE::VOCAL_EMPHASIS, true,
                                                     [&] { called = true; });
         }},
        {3020, [&] { MngLessonData::SendQuestLesson([&](const auto&) { called = true; }); }},
        {3200, [&] { MngLessonData::SendQuestResultClear([&](const auto&) { called = true; }); }},
        {3200, [&] { MngLessonData::SendQuestResultFailure([&] { called = true; }); }},
        {3210, [&] { MngLessonData::SendQuestSuspendDelete([&] { called = true; }); }},
    };
    for (const auto& [request, send] : cases) {
        errors.clear();
        send();
        Reply(request, {}, R"({"result":33})");
        EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General)) << request;
        EXPECT_FALSE(called) << request;
        EXPECT_EQ(MngLessonData::Data(), course) << request;
        EXPECT_TRUE(MngLessonData::IsSuspend()) << request;
        EXPECT_EQ(course->Data().policy_type, LESSON_POLICY_TYPE::NONE) << request;
        EXPECT_EQ(quest->IsClear(), wasClear) << request;
    }
}

TEST_F(Course, ARefusedLiveStepShowsTheCardMessageAndChangesNothing) {
    Push({{3022, R"({"lesson_data":{"q":1,"t":2,"lpf":1,"lcbl":[3]}})"}});
    const Ptr<LessonData> course = MngLessonData::Data();
    bool called = false;
    const auto note = [&](auto&&...) { called = true; };
    const struct {
        i32 request;
        Action<> send;
    } cases[] = {
        {3102, [&] { MngLessonData::SendQuestLiveStart(71, 1, {}, note); }},
        {3104, [&] { MngLessonData::SendQuestLiveEnd(0, {}, true, note); }},
        {3106, [&] { MngLessonData::SendQuestLiveSkip(71, 1, note); }},
        {3220, [&] { MngLessonData::SendQuestContinue(note); }},
        {3222, [&] { MngLessonData::SendQuestContinueBuff(4, note); }},
    };
    for (const auto& step : cases) {
        errors.clear();
        step.send();
        Refuse(step.request);
        EXPECT_THAT(errors, ElementsAre(ServerError::Kind::Card)) << step.request;
        EXPECT_FALSE(called) << step.request;
        EXPECT_EQ(MngLessonData::Data(), course) << step.request;
        EXPECT_THAT(course->Data().live_continue_buff_list, ElementsAre(3)) << step.request;
    }
}

TEST_F(Course, WithoutTheirPushesTheLiveStepsAnswerEmptyRecords) {
    Push({{3022, R"({"lesson_data":{"q":1,"t":2,"lpf":1}})"}});
    Ptr<ProduceLiveSkipData> skipped;
    MngLessonData::SendQuestLiveSkip(71, 1, [&](const auto& answer) { skipped = answer; });
    Reply(3106, {}, R"({"result":0,"live_result":1})");
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->m_scoreInfo.user_score_data->vocal, 0u);
    EXPECT_EQ(skipped->m_resultInfo.live_result_data->exp, 0u);

    const struct {
        Items items;
        u32 questId, exp;
    } cases[] = {
        {{}, 0, 0},
        {{{3108, R"({"live_result_data":{"e":40,"f":7}})"}}, 1, 40},
        // The quest is the one of the course when the live was ended, whatever the reply pushes before.
        {{{3022, R"({"lesson_data":{"q":13,"t":3}})"}, {3108, R"({"live_result_data":{"e":5}})"}}, 1, 5},
    };
    for (const auto& expected : cases) {
        Ptr<QuestLiveResultData> result;
        MngLessonData::SendQuestLiveEnd(0, {}, true, [&](const auto& answer) { result = answer; });
        Reply(3104, expected.items);
        ASSERT_TRUE(result);
        EXPECT_EQ(std::tuple(result->QuestId(), result->Exp()), std::tuple(expected.questId, expected.exp));
    }

    // A bought buff is added to the course held, twice if bought twice.
    const Ptr<LessonData> course = MngLessonData::Data();
    for (int i = 0; i < 2; ++i) {
        MngLessonData::SendQuestContinueBuff(4, {});
        Reply(3222);
    }
    EXPECT_EQ(MngLessonData::Data(), course);
    EXPECT_THAT(course->Data().live_continue_buff_list, ElementsAre(4, 4));
}

// A skipped live gives the score and the rewards of the items before its result, in either order; items after
// it reach neither this call nor the next.
TEST_F(Course, ASkippedLiveReadsItsTwoItemsBeforeTheResult) {
    Push({{3022, R"({"lesson_data":{"q":1,"t":2,"lpf":1}})"}});
    const string scores =
        test::Whole(Protocol::Catalogue(), 3109, R"({"user_score_data":{"v":11,"d":12,"s":13}})");
    const string rewards = test::Whole(Protocol::Catalogue(), 3108, R"({"live_result_data":{"e":40,"f":7}})");
    const string result = R"({"result":0,"live_result":1})";
    const struct {
        const char* name;
        Items items;
        u32 vocal, exp;
    } cases[] = {
        {"scores, rewards, result", {{3109, scores}, {3108, rewards}, {3107, result}}, 11, 40},
        {"rewards, scores, result", {{3108, rewards}, {3109, scores}, {3107, result}}, 11, 40},
        {"result first", {{3107, result}, {3109, scores}, {3108, rewards}}, 0, 0},
        {"result alone, after late items", {{3107, result}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<ProduceLiveSkipData> skipped;
        MngLessonData::SendQuestLiveSkip(71, 1, [&](const auto& answer) { skipped = answer; });
        string payload;
        for (const auto& [id, json] : c.items) WireFormat::AppendItem(payload, id, json);
        EXPECT_TRUE(test::Dispatch(payload, FUNCTIONS::QUEST_LIVE_SKIP));
        ASSERT_TRUE(skipped);
        EXPECT_EQ(skipped->m_scoreInfo.user_score_data->vocal, c.vocal);
        EXPECT_EQ(skipped->m_resultInfo.live_result_data->exp, c.exp);
    }
}

TEST_F(Course, AStartWithoutASupporterHoldsNone) {
    MngLessonData::SendQuestReceive(MngQuestData::List()[0], nullptr, {});
    Reply(3010, {{3022, R"({"lesson_data":{"q":1}})"}});
    EXPECT_TRUE(MngLessonData::IsSuspend());
    EXPECT_FALSE(MngLessonData::SupportUserData()->IsValid());
}

// The course's supporter is the one of the last start the server took; a refused start keeps it.
TEST_F(Course, ARefusedStartKeepsTheSupporterOfTheCourseBefore) {
    const auto supporter = [](u64 userId) {
        return New<SupportUserData>(
            SupportUserDataP{.player_summary_data = PlayerSummaryDataP{.user_id = userId}});
    };
    const auto before = supporter(8);
    MngLessonData::SendQuestReceive(MngQuestData::List()[0], before, {});
    Reply(3010);
    ASSERT_EQ(MngLessonData::SupportUserData(), before);
    bool isStarted = false;
    MngLessonData::SendQuestReceive(MngQuestData::List()[0], supporter(5), [&] { isStarted = true; });
    Reply(3010, {}, R"({"result":5})");
    EXPECT_FALSE(isStarted);
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::Card));
    EXPECT_EQ(MngLessonData::SupportUserData(), before);
}

// A quest that comes again is held twice, and the removal push is not listened to.
TEST_F(Course, PushedQuestsAreAppendedAndNeverRemoved) {
    Push({{3002, R"({"quest_list":[{"i":1,"m1":0}]})"}, {3003, R"({"quest_id_list":[1]})"}});
    EXPECT_THAT(Select(MngQuestData::List(), &QuestData::QuestId), ElementsAre(1, 1));
}

// An event quest may leave the list while its course is suspended; the course still ends.
TEST_F(Course, ACourseWhoseQuestLeftTheListStillEnds) {
    Push({{3022, R"({"lesson_data":{"q":404,"t":6}})"}});
    Ptr<QuestResultData> result;
    MngLessonData::SendQuestResultClear([&](const auto& answer) { result = answer; });
    Reply(3200);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->QuestResultType(), QUEST_RESULT_TYPE::MAIN_STORY);
    EXPECT_EQ(result->QuestData()->QuestId(), 404u);
    EXPECT_FALSE(MngLessonData::IsSuspend());
}

TEST_F(Course, TheLiveResultTextHasLongKeysAndTenCardSlots) {
    const Ptr<CardData> card = Card(UINT64_MAX, 60);
    card->Data().card_skill_data = CardSkillDataP{SkillDataP{5, 1, 2}, {{6, 0, 3}}};
    const PlayerResultData result{
        {90'000'000, 9'000'000, 2'000'000}, {1, 2, 3}, 4, 5, 6, 7, 500, 8, {nullptr, card}};
    EXPECT_EQ(result.ToJson(),
              R"({"total_score":99999999,"vocal_score":90000000,"dance_score":9000000,"style_score":2000000,)"
              R"("vocal_rate":1,"dance_rate":2,"style_rate":3,"gauge_break":4,"appeal_count":5,)"
              R"("special_appeal_count":6,"counter_count":7,"condition":500,"continue_count":8,)"
              R"("total_param":300,"card_list":[null,{"card_uniqid":"18446744073709551615","card_id":60,)"
              R"("level":1,"exp":0,"vocal":0,"dance":0,"style":0,"ap":0,"talent_level":0,"dear":0,)"
              R"("ability_slot":0,"main_position":0,"position_level_c":0,"position_level_lf":0,)"
              R"("position_level_rf":0,"position_level_ls":0,"position_level_rs":0,"chance_rank":0,)"
              R"("card_skill_data":{"center_skill_data":{"skill_id":5,"skill_type":1,"skill_level":2},)"
              R"("skill_data_list":[{"skill_id":6,"skill_type":0,"skill_level":3}]},"live_appeal_id":0,)"
              R"("special_appeal_id":0,"costume_bodyid":0,"costume_headid":0,"costume_faceid":0,)"
              R"("costume_backid":0,"costume_head_disp_flag":0,"costume_face_disp_flag":0,)"
              R"("costume_back_disp_flag":0,"ability_id1":0,"ability_id2":0,"ability_id3":0,"ability_id4":0,)"
              R"("lock_flag":0,"new_flag":0,"awake":0,"max_level":0,"created":0},)"
              R"(null,null,null,null,null,null,null,null]})");
}

// Only ten cards are written, but the parameter total runs over the whole list; a card's unique id is a
// quoted decimal while its other members stay bare.
TEST_F(Course, ALongCardListWritesTenCardsAndCountsThemAll) {
    PtrList<CardData> cards;
    for (u64 id = 1; id <= 12; ++id) cards.push_back(Card(id, 60));
    const PlayerResultData result({1, 2, 3}, {}, 0, 0, 0, 0, 500, 0, cards);
    EXPECT_EQ(result.total_score, 6u);
    EXPECT_EQ(result.total_param, 12 * cards[0]->TotalParam());
    const string text = result.ToJson();
    EXPECT_EQ(Matches(text, R"("card_uniqid":"\d+",)").size(), 10u);
    EXPECT_THAT(text, testing::HasSubstr(R"({"card_uniqid":"10","card_id":60,"level":1,)"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr(R"("card_uniqid":"11")")));
    EXPECT_THAT(text, testing::HasSubstr(R"("total_param":)" + std::to_string(result.total_param) + ","));
}

TEST_F(Course, RivalsShareTheirUnitsTotalAndMissingRowsAreEmpty) {
    RivalCharaTable::LoadFromCsv("1,1,VOCAL,,2500\n2,2,VOCAL,,1000\n");
    RivalUnitTable::LoadFromCsv("1,Foes,[1/404],[2],20000\n");
    const RivalUnitData unit(RivalUnitTable::First());
    EXPECT_EQ(unit.CharaList()[0]->Vocal(), 5000u);
    EXPECT_FALSE(unit.CharaList()[1]);
    EXPECT_EQ(unit.TotalParam(), 7000u);
    EXPECT_EQ(GetVocalParam(unit.AllCharaList()), 7000u);
    EXPECT_EQ(GetDanceParam(unit.AllCharaList()), 0u);
    EXPECT_EQ(unit.CharaList()[0]->GetVocalParam(400000), 100000u);
    // The product wraps in 32 bits before the division: 1717991 x 2500 is 4294977500.
    EXPECT_EQ(unit.CharaList()[0]->GetVocalParam(1717991), 1u);
    EXPECT_EQ(unit.CharaList()[0]->GetParam(PARAM_TYPE::NONE), 0u);
    EXPECT_EQ(unit.ToCharaData(nullptr), nullptr);
    // An idol of character 0, or one without a row, gets an empty character row and an empty card row.
    RivalCharaTable::LoadFromCsv("3,0,VOCAL,,100\n");
    for (const Ptr<RivalCharaMst>& idol : {RivalCharaTable::FindAtRivalCharaId(3), Ptr<RivalCharaMst>()}) {
        const RivalCharaData chara(RivalUnitTable::First(), idol);
        EXPECT_EQ(
            std::tuple(chara.CharaId(), chara.UnitId(), chara.CharaImageId(), chara.CardMst()->CardId()),
            std::tuple(0u, 0u, 0u, 0u))
            << bool(idol);
    }

    QuestLiveTable::LoadFromCsv("71,0,[404]\n");
    EXPECT_EQ(QuestLiveTurnData(0, 2, 404, 0, 0).RivalUnitData()->TotalParam(), 0u);
    // A share keeps only whole points: 3333 of 10 is 3.
    RivalCharaTable::LoadFromCsv("1,1,VOCAL,,3333\n");
    RivalUnitTable::LoadFromCsv("1,Foes,[1],[],10\n");
    EXPECT_EQ(RivalUnitData(RivalUnitTable::First()).CharaList()[0]->Vocal(), 3u);

    const Ptr<QuestData> quest = MngQuestData::List()[0];
    const Ptr<ChallengeMusicData> second = quest->ChallengeMusicList()[1];
    EXPECT_EQ(second->UnitName, "");
    EXPECT_EQ(std::tuple(second->Number, second->LiveCount), std::tuple(2, quest->LiveCount()));
}

TEST(QuestTurns, ALiveTurnWithoutALiveIdPlaysLiveZero) {
    // Story turns 2 and 5, with one story id for the two.
    QuestTable::LoadFromCsv("1,,,,,,,,,,,,,,,,,,,[4/8/12],[101/102],[7],,,,,[2/5],[900]");
    const PtrList<QuestLiveTurnData> turns = QuestLiveTurnList(*QuestTable::First());
    ASSERT_EQ(turns.size(), 3u);
    const auto shape = [](const Ptr<QuestLiveTurnData>& turn) {
        return std::tuple(turn->Index(), turn->Turn(), turn->LiveId(), turn->LiveBeforeStoryId());
    };
    EXPECT_EQ(shape(turns[0]), std::tuple(0, 4u, 101u, 7u));
    EXPECT_EQ(shape(turns[2]), std::tuple(2, 12u, 0u, 0u));
    EXPECT_EQ(std::tuple(turns[2]->QuestLiveMst()->LiveId(), bool(turns[2]->RivalUnitMst()),
                         turns[2]->LiveAfterStoryId()),
              std::tuple(0u, false, 0u));
    // The turns are the row's: a second read hands out the same ones.
    EXPECT_EQ(QuestLiveTurnList(*QuestTable::First())[1], turns[1]);
    EXPECT_EQ(&QuestStoryTurnList(*QuestTable::First()), &QuestStoryTurnList(*QuestTable::First()));

    const auto story = [](const Ptr<QuestStoryTurnData>& turn) {
        return std::tuple(turn->Index(), turn->Turn(), turn->StoryId());
    };
    const PtrList<QuestStoryTurnData>& stories = QuestStoryTurnList(*QuestTable::First());
    ASSERT_EQ(stories.size(), 2u);
    EXPECT_EQ(story(stories[0]), std::tuple(0, 2u, 900u));
    EXPECT_EQ(story(stories[1]), std::tuple(1, 5u, 0u)) << "a turn past the story list has no story";
}

// A mission pair is judged once, when it is made; a song of a live without a row is the first live's.
TEST(QuestMissions, FirstClearIsJudgedWhenMadeAndAnUnknownLiveShowsTheFirst) {
    const struct {
        bool before, after, isFirst;
    } cases[] = {{true, true, false}, {false, true, true}, {false, false, false}, {true, false, false}};
    for (const auto& [before, after, isFirst] : cases) {
        const auto now = New<QuestMissionData>(1, after);
        const QuestMissionClearData mission(New<QuestMissionData>(1, before), now);
        now->SetIsClear(!after);
        EXPECT_EQ(mission.IsFirst(), isFirst) << before << after;
    }

    QuestLiveTable::LoadFromCsv("71,0,[5],[MIDDLE]\n72,0,[6],[]\n");
    const ChallengeMusicData song(QuestData(), 404, 0);
    EXPECT_EQ(song.SameUnitCorrectType, SAME_UNIT_CORRECT_TYPE::MIDDLE) << "live 71's";
    EXPECT_EQ(song.MusicMst, nullptr) << "song 5 has no row";
    EXPECT_EQ(ChallengeMusicData(QuestData(), 72, 1).SameUnitCorrectType, SAME_UNIT_CORRECT_TYPE::SMALL);
}

TEST(QuestItems, EachItemOfEitherTableOnceAndNeverItemZero) {
    ItemTable::LoadFromCsv("101,Notes\n102,Book\n103,Badge\n104,Pen\n");
    QuestLessonItemTable::LoadFromCsv("4,101\n5,101\n4,0\n5,102\n9,103\n4,104\n");
    // Item tables 4 and 5, then 4 twice.
    QuestTable::LoadFromCsv(string("2") + string(31, ',') + "4,5\n3" + string(31, ',') + "4,4\n");
    EXPECT_EQ(Select(QuestData({.quest_id = 2}).ItemList(), &ItemMst::ItemId), (List<u32>{101, 102, 104}));
    EXPECT_EQ(Select(QuestData({.quest_id = 3}).ItemList(), &ItemMst::ItemId), (List<u32>{101, 104}));
}

// Quest 7 has live turns 3, 6 and 9 in a course of 6 lessons and a chapter without a row; quest 8 has no
// lives.
TEST(QuestRecords, AnUnknownQuestShowsTheFirstRowAndOnlyAOneSetsAFlag) {
    QuestTable::LoadFromCsv("7,,,,,55,,,,,,,,,,3,6,,,[3/6/9],[101/102/103]\n8,,,,,,,,,,,,,,,3,6\n");
    QuestGuestCharaTable::LoadFromCsv("2,11\n3,12\n");
    QuestChapterTable::LoadFromCsv("1,4,First\n");
    QuestFirstClearRewardTable::LoadFromCsv("7,ITEM,101,1,0\n7,ITEM,102,2,0\n");

    const QuestData unknown(QuestDataP{.quest_id = 404, .new_flag = 2, .clear_flag = 2});
    EXPECT_EQ(std::tuple(unknown.Id(), unknown.Mst()->QuestId()), std::tuple(404u, 7u));
    EXPECT_FALSE(unknown.IsClear() || unknown.IsNew());
    EXPECT_EQ(unknown.Status(), QuestStatus::NONE);
    EXPECT_EQ(unknown.LiveCount(), 2) << "turn 9 lies past the course";
    EXPECT_EQ(unknown.ChapterNumber(), 0u);
    const QuestData lifeless(QuestDataP{.quest_id = 8, .new_flag = 1});
    EXPECT_EQ(std::tuple(lifeless.LiveCount(), lifeless.IsExistLive()), std::tuple(0, false));
    EXPECT_EQ(lifeless.Status(), QuestStatus::NEW);

    // The first-clear rewards are looked up once: a later load leaves them as they were.
    const QuestData quest(QuestDataP{.quest_id = 7});
    ASSERT_EQ(quest.FirstClearRewardMstList().size(), 2u);
    QuestFirstClearRewardTable::LoadFromCsv("8,ITEM,101,1,0\n");
    EXPECT_EQ(quest.FirstClearRewardMstList().size(), 2u);
    EXPECT_EQ(QuestData(QuestDataP{.quest_id = 7}).FirstClearRewardMstList().size(), 0u);

    // A copy holds a payload of its own and looks its row up again.
    QuestTable::LoadFromCsv("7,,Renamed\n");
    QuestData copy(quest);
    copy.SetMissionClearFlagAll(1, 1, 1);
    EXPECT_EQ(std::tuple(copy.Name(), quest.Name()), std::tuple(string("Renamed"), string()));
    EXPECT_FALSE(quest.IsClearMission1());

    // Both quests' guest is row 3, and that row has one record, which keeps the row past a reload.
    const Ptr<const QuestGuestCharaData> guest = quest.GuestCharaData();
    EXPECT_EQ(guest, lifeless.GuestCharaData());
    EXPECT_EQ(guest.Get(), &quest.Mst()->QuestGuestCharaMst()->Data());
    QuestGuestCharaTable::LoadFromCsv("3,13\n");
    EXPECT_EQ(guest->CharaId(), 12u);
    EXPECT_NE(&QuestGuestCharaTable::First()->Data(), guest.Get());

    const PtrList<QuestData> quests = {New<QuestData>(QuestDataP{.quest_id = 8}),
                                       New<QuestData>(QuestDataP{.quest_id = 7})};
    const PtrList<QuestData> slots = QuestDataExt::ToListFromQuestIdList(quests, {7, 404, 8});
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0], quests[1]);
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(slots[2], quests[0]);
}

// A supporter's player and lent card go out as the server's ids.
TEST_F(Course, AStartSendsTheSupportersUserAndCard) {
    const auto supporter = New<SupportUserData>(
        SupportUserDataP{.player_summary_data = PlayerSummaryDataP{.user_id = 9007199254740993},
                         .support_card_data = CardDataP{.card_uniqid = 42, .card_id = 20}});
    const std::pair<Action<>, string> cases[] = {
        {[&] { MngLessonData::SendQuestReceive(MngQuestData::List()[0], supporter, {}); },
         R"({"quest_id":1,"support_user_id":"9007199254740993","support_card_uniqid":"42"})"},
        {[] { MngLessonData::SendQuestReceive(MngQuestData::List()[0], nullptr, {}); },
         R"({"quest_id":1,"support_user_id":"0","support_card_uniqid":"0"})"},
    };
    ExpectBodies(cases);
}

// A bought continue buff is appended to the course held, even when bought twice, without wrapping it anew.
TEST_F(Course, AContinueBuffBoughtTwiceIsListedTwiceInTheSameCourse) {
    Push({{3022, R"({"lesson_data":{"q":1,"t":2,"lcbl":[4]}})"}});
    const Ptr<LessonData> held = MngLessonData::Data();
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        MngLessonData::SendQuestContinueBuff(7, [&] { ++calls; });
        Reply(3222);
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(MngLessonData::Data(), held);
    EXPECT_THAT(held->Data().live_continue_buff_list, ElementsAre(4, 7, 7));
}

// Offline a lesson turn starts the next turn with its live not yet played: played, ended and won flags left
// over from the live before would send a resumed course past the next live's versus screen.
TEST_F(Course, OfflineALessonTurnAfterAWonLiveLeavesTheNextLiveUnplayed) {
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    MngLessonData::SendQuestReceive(MngQuestData::List()[0], nullptr, {});
    MngLessonData::SendQuestLesson({});
    MngLessonData::SendQuestLesson({});
    MngLessonData::SendQuestLiveStart(71, 1, {}, {});
    MngLessonData::SendQuestLiveEnd(0, {}, true, {});
    const LessonDataP& won = MngLessonData::Data()->Data();
    ASSERT_EQ(std::tuple(won.live_play_flag, won.live_end_flag, won.live_clear_flag),
              std::tuple(u8{1}, u8{1}, u8{1}));
    MngLessonData::SendQuestLesson({});
    MngLessonData::SendQuestLesson({});
    const LessonDataP& next = MngLessonData::Data()->Data();
    EXPECT_EQ(std::tuple(next.turn, next.live_play_flag, next.live_end_flag, next.live_clear_flag),
              std::tuple(u8{4}, u8{0}, u8{0}, u8{0}));
    EXPECT_TRUE(MngLessonData::Data()->IsResumeToLiveVsScene());
}

} // namespace
} // namespace kelm
