/*
 * Loads short CSV texts into the quest, campus, story, gacha, VR, mission and ranking tables and
 * checks the rows, lookups and derived values that come out. The usual path is that LoadFromCsv
 * replaces the rows of a static table, a row is taken from it, and the row's methods read its
 * cells or look into other tables. Some rows keep what they first worked out and others look again
 * after a miss, so the order of loads and reads within a test is part of what it checks. A Ptr
 * held by a test or by a row keeps an old row usable after its table has been loaded anew.
 */
#include "core/enums/campus_event_type.h"
#include "core/enums/mission_condition.h"
#include "core/enums/mission_target1.h"
#include "core/enums/mission_target2.h"
#include "core/enums/vr_control_mode.h"
#include "core/sequence.h"
#include "master/charas/chara.h"
#include "master/events/login_bonus.h"
#include "master/events/ranking.h"
#include "master/items/gacha.h"
#include "master/master_manager.h"
#include "master/quests/campus.h"
#include "master/quests/expedition.h"
#include "master/quests/lesson.h"
#include "master/quests/mission.h"
#include "master/quests/quest.h"
#include "master/quests/quest_condition.h"
#include "master/quests/quest_continue_buff.h"
#include "master/quests/quest_live.h"
#include "master/quests/quest_reward.h"
#include "master/story/one_picture.h"
#include "master/story/story.h"
#include "master/texts/system_text.h"
#include "master/vr/vr.h"
#include "support/consts.h"

#include <gmock/gmock.h>
#include <map>

namespace kelm {
namespace {

using testing::ElementsAre;

TEST(QuestCondition, BandsThePercentageAndHasNoBandForAMaximumOfZero) {
    using enum QUEST_CONDITION_TYPE;
    QuestConditionTable::LoadFromCsv("RED,0,33\nYELLOW,34,70\nGREEN,71,100");
    // The rate is the condition times 100 divided by the maximum, with the remainder dropped: 1 of
    // 3 is 33 and still RED, 68 of 200 is 34 and the lowest YELLOW. Rates of 150 and -1 lie
    // outside the bands, and a maximum of 0 gives NONE, though a rate of 0 would be RED.
    const std::tuple<i32, u32, QUEST_CONDITION_TYPE> cases[] = {
        {1, 3, RED}, {68, 200, YELLOW}, {100, 100, GREEN}, {150, 100, NONE}, {-1, 100, NONE}, {0, 0, NONE}};
    for (const auto& [condition, max, band] : cases)
        EXPECT_EQ(QuestConditionMstExtensions::GetConditionType(QuestConditionTable::List(), condition, max),
                  band)
            << condition;
    // The product wraps in 32 bits: a condition a hundredth past the signed range is a negative rate.
    QuestConditionTable::LoadFromCsv("GREEN,0,4294967295");
    // 21474836 times 100 is 2147483600, just under the signed limit of 2147483647. One more gives
    // 2147483700, which wraps to -2147483596, and the rate falls below the band's lower end of 0.
    EXPECT_EQ(QuestConditionMstExtensions::GetConditionType(QuestConditionTable::List(), 21474836, 100),
              GREEN);
    EXPECT_EQ(QuestConditionMstExtensions::GetConditionType(QuestConditionTable::List(), 21474837, 100),
              NONE);
    QuestConditionTable::LoadFromCsv("RED,0,33\nYELLOW,34,70\nGREEN,71,100");
    // Without a maximum, the constant's: 50 of 200 is the rate 25.
    LoadConsts("MAX_LESSON_CONDITION,200");
    // The 50 is the telling case: against a maximum of 100 it would be YELLOW. The 70 becomes the
    // rate 35, which is YELLOW too.
    EXPECT_EQ(QuestConditionMstExtensions::GetConditionType(QuestConditionTable::List(), 50), RED);
    EXPECT_EQ(QuestConditionMstExtensions::GetConditionType(QuestConditionTable::List(), 70), YELLOW);
    // Both ends of a band count, a rate between two bands is in none, and of two bands that overlap the first
    // holds; any list of rows is banded, not only the table.
    QuestConditionTable::LoadFromCsv(
        "RED,0,30\nYELLOW,31,70\nGREEN,71,100\nRED,0,30\nGREEN,40,100\nRED,0,50\nGREEN,40,100");
    // Cuts count rows out of the seven loaded, beginning at from. Rows 0 to 2 join without a gap,
    // rows 3 and 4 leave 31 to 39 uncovered, and rows 5 and 6 overlap from 40 to 50.
    const auto rows = [](int from, int count) {
        return List<Ptr<QuestConditionMst>>(QuestConditionTable::List().begin() + from,
                                            QuestConditionTable::List().begin() + from + count);
    };
    const std::tuple<int, int, i32, u32, QUEST_CONDITION_TYPE> bands[] = {{0, 3, 30, 100, RED},
                                                                          {0, 3, 31, 100, YELLOW},
                                                                          {0, 3, 2, 3, YELLOW},
                                                                          {3, 2, 35, 100, NONE},
                                                                          {5, 2, 45, 100, RED}};
    for (const auto& [from, count, condition, max, band] : bands)
        EXPECT_EQ(QuestConditionMstExtensions::GetConditionType(rows(from, count), condition, max), band)
            << from << ": " << condition << " of " << max;
}

TEST(ContinueBuff, MergesPicksByKindUpToTheFirstOnesCap) {
    // Rows 2 and 3 are both of kind 1. Their values add up to 20, which is held at 15, the cap of
    // row 2, and not at the 50 of row 3; the text is row 2's as well. Kind 1 comes out ahead of
    // kind 4 although its rows stand later in the file.
    QuestContinueBuffTable::LoadFromCsv("1,4,5,30,,{0}%\n2,1,10,15,,up {0}\n3,1,10,50");
    const auto merged = QuestContinueBuffMstExt::ToPlaneList(QuestContinueBuffTable::List());
    EXPECT_THAT(Select(merged, &QuestContinueBuffMst::BuffDetail), ElementsAre("up 15", "5%"));
    // The sum must not be written into the table's own row, which would grow with each merge.
    EXPECT_EQ(QuestContinueBuffTable::FindAtContinueBuffId(2)->EffectValue(), 10u);

    EXPECT_TRUE(QuestContinueBuffMstExt::ToPlaneList({}).empty());
    // The caps are the other way round here: 10 + 10 stays 20 under the first pick's 50, and the
    // 15 of the second pick has no say.
    QuestContinueBuffTable::LoadFromCsv("7,1,10,50,A,,s7\n8,1,10,15,B,,s8");
    const auto one = QuestContinueBuffMstExt::ToPlaneList(QuestContinueBuffTable::List());
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(std::tuple(one[0]->ContinueBuffId(), one[0]->EffectValue(), one[0]->EffectValueMax(),
                         one[0]->BuffName(), one[0]->SpriteName(), detail::IsAbsent(one[0]->_continueBuffId)),
              std::tuple(7u, 20u, 50u, string("A"), string("s7"), true))
        << "a new row of the first pick's columns";
}

TEST(Lesson, SplitsPointsIntoStars) {
    // The steps are used in row order, each taking what the one before left: 234 gives 2 of 100, 3
    // of 10 and 4 of 1, so 9. A remainder after the last step is one more star: without the step
    // of 1 the 4 left over make 5 + 1, and 49 under a step of 50 gives 1. A step of 0 is passed
    // over, so 25 gives 2 + 1. Without rows there is no star, not even for the remainder.
    const std::tuple<const char*, int, int> cases[] = {
        {",100\n,10\n,1", 234, 9}, {",100\n,10", 234, 6}, {",50", 100, 2}, {",50", 49, 1}, {",50", 0, 0},
        {",0\n,10", 25, 3},        {"", 500, 0}};
    for (const auto& [csv, points, stars] : cases) {
        LessonAcquireEffectStarTable::LoadFromCsv(csv);
        EXPECT_EQ(LessonAcquireEffectStarTable::CountStars(points), stars) << csv << " " << points;
    }
}

TEST(Expedition, KeepsTheRewardRowsOfBothOutcomesFromTheFirstRead) {
    // The last two cells name reward groups: 5 for the normal outcome, 6 for the great one. The
    // rows of both groups are mixed in the reward table, and each list keeps them in file order.
    ExpeditionTable::LoadFromCsv("1,,,,,,,12000,,,5,6");
    ExpeditionRewardTable::LoadFromCsv(
        "6,ITEM,01,10\n5,ITEM,1,20\n5,CARD,2,30\n6,ITEM,2,40\n6,CARD,1,50\n7,ITEM,3,60");
    const ExpeditionMst& expedition = *ExpeditionTable::First();
    EXPECT_THAT(Select(expedition.NormalRewardMstList(), &ExpeditionRewardMst::RewardAmountMin),
                ElementsAre(20, 30));
    EXPECT_THAT(Select(expedition.GreatRewardMstList(), &ExpeditionRewardMst::RewardAmountMin),
                ElementsAre(10, 40, 50));
    // Kept from the first read: a reload of the rewards alone leaves the row's lists as they were.
    ExpeditionRewardTable::LoadFromCsv("5,ITEM,9,1");
    EXPECT_EQ(expedition.NormalRewardMstList().size(), 2u);
    EXPECT_EQ(expedition.GreatRewardMstList().size(), 3u);
}

// A correction is in ten-thousandths, taken in unsigned 32 bits with the remainder dropped.
TEST(Expedition, CorrectsAParameterInTenThousandths) {
    // The three corrections stand side by side in the columns for vocal, dance and style: 12000
    // raises 1000 to 1200, 10000 leaves it, and 8000 lowers it to 800.
    ExpeditionTable::LoadFromCsv("1,,,,,,,12000,10000,8000\n2,,,,,,,0,3333,20000");
    const ExpeditionMst& first = *ExpeditionTable::List()[0];
    const ExpeditionMst& second = *ExpeditionTable::List()[1];
    EXPECT_EQ(std::tuple(first.GetVocalParam(1000), first.GetDanceParam(1000), first.GetStyleParam(1000)),
              std::tuple(1200u, 1000u, 800u));
    // A cell of 0 does not mean "unchanged": it brings the parameter to 0, while IsVocalCorrection
    // reports that there is no correction. Callers that want the plain value have to ask that
    // first.
    EXPECT_EQ(std::pair(second.GetVocalParam(1000), second.IsVocalCorrection()), std::pair(0u, false));
    // 3 times 3333 is 9999, one short of a whole unit, so nothing is left after the division.
    EXPECT_EQ(second.GetDanceParam(3), 0u);
    // The wrapped product divided by 10000 is 141006, with 5408 dropped; in 64 bits the answer
    // would be 1000000.
    EXPECT_EQ(second.GetStyleParam(500000), 141006u) << "10^10 wraps to 1410065408";
    EXPECT_TRUE(second.NormalRewardMstList().empty() && second.GreatRewardMstList().empty());
    // A row made from its values reads them as a line of those cells would.
    const ExpeditionMst typed(1, 0, "", "", RANK::NONE, PARAM_TYPE::NONE, 0, 12000, 10000, 8000, 0, 0, 0);
    EXPECT_EQ(std::tuple(typed.GetVocalParam(1000), typed.GetDanceParam(1000), typed.GetStyleParam(1000)),
              std::tuple(1200u, 1000u, 800u));
}

TEST(Expedition, FiltersAndSortsStably) {
    // The last cell is the sort key: rows 1 and 3 share 5, row 2 has 1. The sixth cell is the type
    // that the filter looks at.
    ExpeditionTable::LoadFromCsv("1,,,,,VOCAL,,,,,,,5\n2,,,,,STYLE,,,,,,,1\n3,,,,,NONE,,,,,,,5");
    const auto ids = [](List<EXPEDITION_FILTER_FLAG> filter, bool isDesc) {
        return Select(SortAtData(ExpeditionTable::List(), filter, isDesc), &ExpeditionMst::ExpeditionId);
    };
    // An empty filter lets all three rows through. In descending order the two equal keys come out
    // against file order, 3 before 1, so code that shows this list must not count on file order
    // among equals.
    EXPECT_THAT(ids({}, true), ElementsAre(3, 1, 2));
    // Row 3 is of type NONE, which neither flag matches, so it drops out.
    EXPECT_THAT(ids({EXPEDITION_FILTER_FLAG::VOCAL, EXPEDITION_FILTER_FLAG::STYLE}, false),
                ElementsAre(2, 1));
}

/// The screen factor of a test, put back afterwards.
struct ScreenFactorIs {
    // The factor is a static hook that campus rows call when they work out their heights. An
    // instance must therefore exist before the first position of a row is read, not merely before
    // the table is loaded.
    explicit ScreenFactorIs(float factor) {
        CampusEventMst::ScreenFactor = [factor] { return factor; };
    }
    // Sets the factor to 1 and not to what it was before, so instances do not nest: after an inner
    // one ends, the outer factor is lost.
    ~ScreenFactorIs() {
        CampusEventMst::ScreenFactor = [] { return 1.0f; };
    }
};

TEST(Campus, CentresOnTheIdolsAndScalesOnlyTheirHeight) {
    const ScreenFactorIs factor(2);
    // With the factor 2 the centre is x = (100 - 60) / 2 = 20 and y = (10 + 40) / 2 * 2 = 50. The
    // extra 9 at 500, 500 has no part in it, though its own height is scaled to 1000.
    CampusEventTable::LoadFromCsv("1,,,,[3/4],[100/-60],[10/40],[left],,,,,[9],[500],[500]\n2");
    const CampusEventMst& event = *CampusEventTable::First();
    EXPECT_EQ(event.CenterPos(), Vec2(20, 50));
    EXPECT_EQ(event.CharaList()[0].DirectionType(), DIRECTION_TYPE::LEFT);
    // There are two idols but one direction; the idol without an entry faces RIGHT.
    EXPECT_EQ(event.CharaList()[1].DirectionType(), DIRECTION_TYPE::RIGHT);
    EXPECT_EQ(event.MobCharaList()[0].PosY(), 1000);
    // Event 2 has no idols, and its centre is the origin.
    EXPECT_EQ(CampusEventTable::FindAtCampusEventId(2)->CenterPos(), Vec2(0));
}

// A row places its figures once: the factor of that moment, and the idols' rows as they were then, stay.
TEST(Campus, ARowKeepsWhatItWorkedOutFirst) {
    CharaTable::LoadFromCsv("");
    // Held in an optional so that the factor can be replaced in the middle of the test.
    optional<ScreenFactorIs> factor(std::in_place, 1.3333334f);
    CampusEventTable::LoadFromCsv("1,,,,[3],[120.5],[-40]");
    const CampusEventMst& event = *CampusEventTable::First();
    // This read fixes the height at -40 times 1.3333334. The idol table is empty at this moment,
    // and the row keeps that as well.
    EXPECT_FLOAT_EQ(event.CharaList()[0].PosY(), -53.333336f);
    EXPECT_FALSE(event.CharaMstList()[0]);
    // emplace destroys the old instance before it builds the new one, so the hook is first put
    // back to 1 and then set; the other order would leave it reset.
    factor.emplace(1);
    CharaTable::LoadFromCsv("3");
    EXPECT_FLOAT_EQ(event.CharaList()[0].PosY(), -53.333336f);
    // MaxPos is asked for the first time here, under the factor 1, and still answers with the old
    // height. It follows the figures already placed instead of the raw cells.
    EXPECT_FLOAT_EQ(event.MaxPos().y, -53.333336f);
    // A miss is kept too: idol 3 is in the table by now, yet this row goes on answering null. Only
    // a row of a new load, as below, finds her.
    EXPECT_FALSE(event.CharaList()[0].CharaMst());
    EXPECT_FALSE(event.CharaMstList()[0]);
    CampusEventTable::LoadFromCsv("1,,,,[3],[120.5],[-40]");
    EXPECT_EQ(CampusEventTable::First()->CharaList()[0].PosY(), -40)
        << "a row of a new load works it out anew";
    EXPECT_TRUE(CampusEventTable::First()->CharaMstList()[0]);
    // The idol table is shared with the tests that follow, so it is left empty.
    CharaTable::LoadFromCsv("");
}

// A row made from its values takes them as they are, "<br>" and all, and works out the rest from them.
TEST(QuestTables, ARowMadeFromItsValuesTakesThemAsGiven) {
    // The arguments follow the order of the CSV columns, so a new column must be added at the same
    // place in both. The 25th is the continue flag, whose 1 makes CanLiveContinue true.
    const QuestMst quest(7, 2, "Day<br>One", QUEST_TYPE::EVENT_QUEST, PARAM_TYPE::DANCE, 3, 70,
                         QUEST_DIFFICULT_TYPE::HARD, 12, {PARAM_TYPE::VOCAL}, "Sum", 20, 61, 62, 63, 5, 10,
                         {1, 2}, {3}, {4, 8}, {101}, {}, {}, 0, 1, 3, {2}, {900}, 800, 30, 40, 11, 12, 99);
    EXPECT_EQ(std::tuple(quest.QuestId(), quest.Name(), quest.QuestType(), quest.DifficultType(),
                         quest.MissionId3(), quest.LiveIdList(), quest.StoryIdList(), quest.AchievementId()),
              std::tuple(7u, "Day<br>One", QUEST_TYPE::EVENT_QUEST, QUEST_DIFFICULT_TYPE::HARD, 63u,
                         List<u32>{101}, List<u32>{900}, 99u));
    EXPECT_EQ(std::pair(quest.Id(), quest.CanLiveContinue()), std::pair(7u, true));

    // The five scores from 1000 to 5000 are the lowest ones for D, C, B, A and S. 3000 is exactly
    // the third and already counts as B. The 1 after the id allows the choice of music.
    const QuestLiveMst live(71, 1, {12, 15}, {SAME_UNIT_CORRECT_TYPE::LARGE}, 3, 4, 1000, 2000, 3000, 4000,
                            5000, 9);
    EXPECT_EQ(std::tuple(live.CanSelectMusic(), live.GetRank(3000), live.MusicIdList(), live.LiveSettingId()),
              std::tuple(true, LiveRank::B, List<u32>{12, 15}, 9u));

    const ScreenFactorIs factor(1);
    const CampusEventMst event(21, 3, 2, "Lunch", {17, 18}, {100, -60}, {20, 80},
                               {DIRECTION_TYPE::LEFT, DIRECTION_TYPE::RIGHT}, REWARD_TYPE::CURRENCY, "FREE",
                               30, 7, {9}, {5}, {6}, {});
    EXPECT_EQ(std::pair(event.CenterPos(), event.FirstCharaData()->DirectionType()),
              std::pair(Vec2(20, 50), DIRECTION_TYPE::LEFT));
    // The list of directions for the extras is empty, so extra 9 takes the same default as an idol
    // without one.
    EXPECT_EQ(event.MobCharaList()[0].DirectionType(), DIRECTION_TYPE::RIGHT);
}

TEST(Story, NumbersAllButProloguesAndAfterStories) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("MAIN_STORY,CHAPTER_FORMAT,C{0} {1}\nMAIN_STORY,STORY_FORMAT,S{0} {1}");
    QuestChapterTable::LoadFromCsv("9,1,Bell");
    // The cells are id, type, chapter number, story number, chapter id, prologue flag, after flag
    // and name. The flags act differently on the two titles: a prologue loses the number of both
    // its story and its chapter, an after story only that of its story. Row 3 names chapter 8,
    // which is not loaded, so its chapter title is the number with an empty name, "C2 ".
    StoryTable::LoadFromCsv("1,MAIN,2,3,9,0,0,a\n2,MAIN,2,3,9,1,0,b\n3,MAIN,2,3,8,0,1,c");
    EXPECT_THAT(Select(StoryTable::List(), &StoryMst::StoryDispName), ElementsAre("S3 a", "b", "c"));
    EXPECT_THAT(Select(StoryTable::List(), &StoryMst::ChapterDispName),
                ElementsAre("C2 Bell", "Bell", "C2 "));
}

// A flag counts only at 1; a prologue and an after story are titled by their names alone, however both are
// set.
TEST(Story, TellsItsKindAndFlagsByTheirCells) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("MAIN_STORY,CHAPTER_FORMAT_MULTILINE,C{0}<br>{1}\n"
                                 "MAIN_STORY,STORY_FORMAT,S{0} {1}");
    QuestChapterTable::LoadFromCsv("9,1,Bell");
    StoryTable::LoadFromCsv("1,MAIN,2,3,9,2,0,a\n2,MAIN,2,3,9,1,1,b\n3,chara,2,4,9\n4,3\n5,idol story\n");
    const List<Ptr<StoryMst>>& rows = StoryTable::List();
    // The prologue cell of row 1 is 2, which is set but not 1, so the story is titled with its
    // number.
    EXPECT_EQ(std::tuple(rows[0]->IsPrologue(), rows[0]->IsNotPrologue(), rows[0]->StoryDispName()),
              std::tuple(false, true, "S3 a"));
    EXPECT_EQ(std::tuple(rows[1]->IsPrologue(), rows[1]->IsAfter(), rows[1]->StoryDispName()),
              std::tuple(true, true, "b"));
    // The "<br>" sits in the format text and comes out as a line break. The prologue in row 2
    // skips the format and shows the bare chapter name.
    EXPECT_EQ(rows[0]->ChapterDispNameMultiline(), "C2\nBell");
    EXPECT_EQ(rows[1]->ChapterDispNameMultiline(), "Bell");
    // A type cell is read by name in any case or by number, so "chara" and "3" both give CHARA.
    // "idol story" is neither and gives NONE, for which the three questions below are all false.
    EXPECT_THAT(Select(rows, &StoryMst::StoryType),
                ElementsAre(STORY_TYPE::MAIN, STORY_TYPE::MAIN, STORY_TYPE::CHARA, STORY_TYPE::CHARA,
                            STORY_TYPE::NONE));
    EXPECT_EQ(std::tuple(rows[4]->IsMain(), rows[4]->IsMemorial(), rows[4]->IsChara()),
              std::tuple(false, false, false));
}

// A row keeps what it has found, and looks again after a miss: a table loaded since then is read.
TEST(Story, KeepsTheRowsItFindsAndLooksAgainAfterAMiss) {
    CharaTable::LoadFromCsv("12,Aoi");
    StoryCharaTable::LoadFromCsv("12,5000,900");
    // The cells are idol, number of fans and story. The row's id is the story's 900, not the
    // idol's 12, and that is what a story looks it up by.
    EXPECT_EQ(StoryCharaTable::First()->Id(), 900u);
    StoryTable::LoadFromCsv("900,CHARA,0,1,9\n901,CHARA,0,2,9\n");
    const Ptr<StoryMst> found = StoryTable::FindAtStoryId(900), missing = StoryTable::FindAtStoryId(901);
    const Ptr<StoryCharaMst> idolRow = found->StoryCharaMst();
    ASSERT_TRUE(idolRow);
    const Ptr<CharaMst> idol = idolRow->CharaMst();
    // Asked now, while story 901 has no row, so that the check after the reload can tell a miss
    // that is looked up again from one that was remembered.
    EXPECT_EQ(missing->StoryCharaMst(), nullptr);

    CharaTable::LoadFromCsv("12,Aoi");
    StoryCharaTable::LoadFromCsv("12,5000,900\n12,8000,901");
    // The reloaded tables hold equal cells in new rows, so comparing texts or numbers would prove
    // nothing. Equal pointers show that the rows found first are still the ones in use.
    EXPECT_EQ(found->StoryCharaMst(), idolRow);
    EXPECT_EQ(idolRow->CharaMst(), idol);
    ASSERT_TRUE(missing->StoryCharaMst());
    EXPECT_EQ(missing->StoryCharaMst()->FanNumber(), 8000u);
    EXPECT_EQ(StoryCharaMstExt::GetCharaMstIfNotNull(missing->StoryCharaMst())->CharaId(), 12u);
}

// Only the origin is held from below and only the size from above, on a texture of 1024 x 512.
TEST(Story, ClampsAPicturesOriginFromBelowAndItsSizeFromAbove) {
    struct Case {
        const char* line;
        Rect uv;
    };
    // The cells after the 100 are x, y, width and height in pixels, divided by 1024 or 512. In row
    // 1 the x of -10 is raised to 0, y is 128 / 512 = 0.25, and the width of 2048 is cut to 1024,
    // which gives 1. In row 2 the area runs from 0.75 to 1.25: the size is held against the whole
    // texture and not against what is left beside the origin.
    const Case cases[] = {
        {"1,,,100,-10,128,2048,256", {0, 0.25f, 1, 0.5f}},
        {"2,,,100,768,0,512,128", {0.75f, 0, 0.5f, 0.25f}},    // past the right edge, not shortened
        {"3,,,100,0,0,-100,128", {0, 0, -0.09765625f, 0.25f}}, // a negative size is kept
    };
    // Takes the place of a texture: ToUvRect asks it for nothing but its width and height, so no
    // picture has to be loaded.
    struct Size {
        i32 Width() const { return 1024; }
        i32 Height() const { return 512; }
    };
    for (const Case& each : cases) {
        OnePictureTable::LoadFromCsv(each.line);
        EXPECT_EQ(OnePictureMstExt::ToUvRect(*OnePictureTable::First(), Size()), each.uv) << each.line;
    }
}

TEST(Gacha, AffordsNothingWithoutAPrice) {
    GachaTable::Clear();
    GachaTable::LoadFromCsv("1,,,,,,BILLING,0");
    // A price of 0 would be a division by zero; the answer is 0 draws, not an unlimited number.
    EXPECT_EQ(GachaTable::First()->AffordableCount(500), 0u);
    // With no friend row in the table the price is 0, and nothing is remembered: the friend row
    // loaded next is found without another Clear. Its price of 100 goes twice into 250.
    EXPECT_EQ(GachaTable::FriendGachaPrice(), 0u);
    GachaTable::LoadFromCsv("1,,,,,,FRIEND,100");
    EXPECT_EQ(GachaTable::FriendGachaMst()->AffordableCount(250), 2u);
    GachaTable::Clear();
}

TEST(Gacha, KeepsTheFirstFriendRowUntilCleared) {
    GachaTable::Clear();
    // Two friend rows: the earlier one, at 100, is taken and the one at 300 is never used.
    GachaTable::LoadFromCsv("1,,,,,,FRIEND,100\n2,,,,,,FRIEND,300");
    const auto first = GachaTable::FriendGachaMst();
    EXPECT_EQ(first->GachaId(), 1u);
    // Loading again does not forget it; only the return to the title does.
    GachaTable::LoadFromCsv("3,,,,,,FRIEND,50");
    EXPECT_EQ(GachaTable::FriendGachaMst(), first);
    EXPECT_EQ(GachaTable::FriendGachaPrice(), 100u);
    // Clear forgets the friend row that was kept but leaves the loaded rows in place, so the next
    // question finds row 3 with its price of 50 without a new load.
    GachaTable::Clear();
    EXPECT_EQ(GachaTable::FriendGachaPrice(), 50u);
    // Without a friend row nothing is kept, so a later load is seen.
    GachaTable::Clear();
    GachaTable::LoadFromCsv("4,,,,,,BILLING,10");
    EXPECT_FALSE(GachaTable::FriendGachaMst());
    GachaTable::LoadFromCsv("5,,,,,,FRIEND,20");
    EXPECT_EQ(GachaTable::FriendGachaPrice(), 20u);
    // The kept row would otherwise reach any later test that asks for the friend gacha.
    GachaTable::Clear();
}

TEST(Gacha, TheRevealSelectionsReadOnlyTheFlagValueOneAsSet) {
    // Columns: type, is_multi, rare, rare_pattern, (is_special,) is_result, percent.
    GachaSpecialEffectRateTable::LoadFromCsv("PREMIUM,1,SSR,1,0,1\nPREMIUM,2,SSR,2,0,1\nPREMIUM,0,SR,3,0,1");
    GachaRiseupEffectRateTable::LoadFromCsv(
        "PREMIUM,1,SR,2,0,1,1\nPREMIUM,1,SR,2,5,1,1\nPREMIUM,1,SR,2,1,1,1\nPREMIUM,1,SR,3,0,1,1");
    // Writes the patterns one after another, so "23" stands for two rows, with patterns 2 and 3,
    // in file order.
    const auto patterns = [](const auto& rows) {
        string text;
        for (const auto& row : rows) text += fmt::to_string(row->RarePattern());
        return text;
    };
    const auto& openings = GachaSpecialEffectRateTable::List();
    // The second row's is_multi of 2 puts it with the single draws, beside the 0. The lottery
    // filter looks at the rarity alone, so it takes both SSR rows whichever draw they belong to.
    EXPECT_EQ(patterns(GachaRateMstExt::FindAllAtMulti(openings)), "1");
    EXPECT_EQ(patterns(GachaRateMstExt::FindAllAtSingle(openings)), "23");
    EXPECT_EQ(patterns(GachaRateMstExt::FindAllAtLottery(openings, RARITY::SSR)), "12");
    const auto& riseUps = GachaRiseupEffectRateTable::List();
    // Writes the raw is_special cells, because the 5 and the 0 both count as not special and only
    // the cell tells them apart. The fourth row has the pattern 3 and must be in neither result.
    const auto specials = [&](bool isSpecial) {
        string text;
        for (const auto& row : GachaRateMstExt::FindAllAtLottery(riseUps, 2, isSpecial, RARITY::SR))
            text += fmt::to_string(row->IsSpecial());
        return text;
    };
    EXPECT_EQ(specials(false), "05");
    EXPECT_EQ(specials(true), "1");
}

TEST(Gacha, PicksTheRevealFromMatchingRowsAndDoesNotRiseWithoutAPick) {
    static constexpr GACHA_TYPE PREMIUM = GACHA_TYPE::PREMIUM;
    using namespace GachaRateMstExt;
    // The lotteries of the draw staging: the kind's rows, then the draw's, then those of the lottery.
    const auto opening = [](bool isMulti, RARITY best) {
        // Each filter narrows the list of the one before, and the weights are compared only among
        // the rows left at the end. Picking earlier would let rows of other draws take a share.
        const auto rows = GachaSpecialEffectRateTable::FindAllAtGachaType(PREMIUM);
        return PickByPercent(FindAllAtLottery(isMulti ? FindAllAtMulti(rows) : FindAllAtSingle(rows), best));
    };
    const auto rises = [](bool isMulti, u32 rarePattern, bool isSpecial, RARITY rare) {
        const auto rows = GachaRiseupEffectRateTable::FindAllAtGachaType(PREMIUM);
        const auto picked = PickByPercent(FindAllAtLottery(
            isMulti ? FindAllAtMulti(rows) : FindAllAtSingle(rows), rarePattern, isSpecial, rare));
        // No pick, whether for lack of rows or because the rows left weigh 0, means no rise. The
        // null check has to come first.
        return picked && picked->IsResultBool();
    };
    // The pick is random, but the weights leave one possible result: of the two multi SSR rows the
    // first weighs 0, and the 99 belongs to a single draw. Pattern 2 with its weight of 5 must
    // win.
    GachaSpecialEffectRateTable::LoadFromCsv(
        "PREMIUM,1,SSR,1,0,0\nPREMIUM,0,SSR,1,0,99\nPREMIUM,1,SSR,2,1,5");
    // The row of weight 99 is not special and so stays out of the lottery asked for below. Were it
    // let in, it would win nearly each time, and its result is 0.
    GachaRiseupEffectRateTable::LoadFromCsv(
        "PREMIUM,1,SSR,2,0,0,99\nPREMIUM,1,SSR,2,1,1,5\nPREMIUM,1,SR,2,1,1,0");
    const auto picked = opening(true, RARITY::SSR);
    ASSERT_TRUE(picked);
    EXPECT_EQ(std::tuple(picked->RarePattern(), picked->IsResultBool()), std::tuple(2u, true));
    EXPECT_TRUE(rises(true, 2, true, RARITY::SSR));
    EXPECT_FALSE(rises(true, 2, true, RARITY::SR)) << "its only row weighs 0";
    EXPECT_FALSE(opening(true, RARITY::R)) << "no row for R";

    // Any is_multi but 1 is a single draw's row; any is_special but 1 is the plain reveal's.
    GachaSpecialEffectRateTable::LoadFromCsv("PREMIUM,2,SR,1,1,7");
    GachaRiseupEffectRateTable::LoadFromCsv("PREMIUM,0,R,0,5,1,3");
    // The only row has is_multi 2, so it is found for the single draw, and the multi draw with the
    // same rarity finds nothing.
    const auto single = opening(false, RARITY::SR);
    ASSERT_TRUE(single);
    EXPECT_EQ(std::tuple(single->RarePattern(), single->IsResultBool()), std::tuple(1u, true));
    EXPECT_FALSE(opening(true, RARITY::SR));
    EXPECT_TRUE(rises(false, 0, false, RARITY::R));
}

TEST(LoginBonus, ShowsItsTermInServerTime) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("LOGIN_BONUS,TERM,{0} - {1}");
    // The two times are one second apart on either side of midnight at UTC+9. In UTC both would
    // fall on 31 March, so the differing days show that the machine's own zone is not used. Month
    // and day are written without leading zeros.
    LoginBonusTable::LoadFromCsv("1,COUNT,1490972399,1490972400");
    EXPECT_EQ(LoginBonusTable::First()->TermStr(), "2017/3/31 - 2017/4/1");
}

TEST(Vr, ModeHelpersTakeExactNamesAndNameNoMemberPastTheCount) {
    using enum VR_MODE;
    const std::pair<string_view, VR_MODE> modes[] = {{"DANCE_LESSON", DANCE_LESSON},
                                                     {"COMMUNICATION", COMMUNICATION},
                                                     {"dance_lesson", NONE},
                                                     {"SIZEOF", NONE},
                                                     {"", NONE}};
    // These helpers are stricter than the cells of a table: lower case is refused here, while a
    // lesson row reads "dance_lesson". The count member's name is refused too.
    for (const auto& [text, mode] : modes) EXPECT_EQ(VrModeUtils::FromString(text), mode) << text;
    EXPECT_EQ(VrModeUtils::ToLower(KARAOKE_LESSON), "karaoke_lesson");
    // For a value without a name the helpers differ: ToLower gives the text "_ERROR", the other
    // two give an empty one. A caller that tests for an empty text would miss the first.
    EXPECT_EQ(std::tuple(VrModeUtils::ToLower(SIZEOF), VrModeUtils::ToUpper(SIZEOF),
                         VrModeUtils::ToComment(SIZEOF)),
              std::tuple("_ERROR", "", ""));
    EXPECT_EQ(VrModeUtils::List(), (List<VR_MODE>{NONE, DANCE_LESSON, KARAOKE_LESSON, COMMUNICATION}));
    EXPECT_EQ(VrModeUtils::ListWithoutNone(), (List<VR_MODE>{DANCE_LESSON, KARAOKE_LESSON, COMMUNICATION}));

    // A name that does not read falls back to NORMAL, which is a working mode and not a sign of
    // failure. ListWithoutNone accordingly keeps NORMAL in its list.
    const std::pair<string_view, VR_CONTROL_MODE> controls[] = {
        {"GYRO_AND_SWIPE", VR_CONTROL_MODE::GYRO_AND_SWIPE},
        {"gyro_and_swipe", VR_CONTROL_MODE::NORMAL},
        {"SIZEOF", VR_CONTROL_MODE::NORMAL}};
    for (const auto& [text, mode] : controls) EXPECT_EQ(VrControlModeUtils::FromString(text), mode) << text;
    EXPECT_EQ(VrControlModeUtils::ListWithoutNone(),
              (List<VR_CONTROL_MODE>{VR_CONTROL_MODE::NORMAL, VR_CONTROL_MODE::GYRO_AND_SWIPE}));
}

TEST(Vr, CommunicationRowsAreFoundByExactDelayAndByACueWithALineBreak) {
    // The delays differ by 0.00001 only. A comparison with a tolerance wider than that would
    // return row 1 for both.
    VrCommunicationSceneTable::LoadFromCsv("1,1,,S,a<br>b,1.5,,\n1,2,,S,c,1.50001,,");
    EXPECT_EQ(
        VrCommunicationSceneMstListExtensions::FindAtVoiceDelayTime(VrCommunicationSceneTable::List(), 1.5f)
            ->CharaMotionId(),
        1u);
    EXPECT_EQ(VrCommunicationSceneMstListExtensions::FindAtVoiceDelayTime(VrCommunicationSceneTable::List(),
                                                                          1.50001f)
                  ->CharaMotionId(),
              2u);
    // The cue's "<br>" has become a line break when the row was read, so a lookup has to pass the
    // converted text.
    EXPECT_EQ(VrCommunicationSceneMstListExtensions::FindAtVoiceCue(VrCommunicationSceneTable::List(), "a\nb")
                  ->CharaMotionId(),
              1u);
}

TEST(Vr, LessonModesReadByNameInAnyCaseOrByNumberAndCameraPositionsWithOrWithoutBrackets) {
    // The blank line makes no row, so three remain. The mode is read as a name in any case or as a
    // number, 2 being KARAOKE_LESSON; "SKATING" is neither, and its row is kept with NONE.
    VrLessonTable::LoadFromCsv("dance_lesson,2\n\n2,3\nSKATING,4\n");
    ASSERT_EQ(VrLessonTable::List().size(), 3u);
    EXPECT_EQ(VrLessonTable::List()[2]->VrMode(), VR_MODE::NONE);
    EXPECT_EQ(GetUseTicket(VR_MODE::DANCE_LESSON), 2u);
    EXPECT_EQ(GetUseTicket(VR_MODE::KARAOKE_LESSON), 3u);
    // A mode without a row has no entry and costs 0 tickets; the cost alone does not show that the
    // row is missing.
    EXPECT_FALSE(GetMst(VR_MODE::COMMUNICATION));
    EXPECT_EQ(GetUseTicket(VR_MODE::COMMUNICATION), 0u);

    VrKaraokeLessonSceneTable::LoadFromCsv("1,0,0,[0/1.4/-2.5]\n2,0,0,0/1.4/-2.5\n3,0,0,");
    const List<float> position = {0, 1.4f, -2.5f};
    EXPECT_EQ(VrKaraokeLessonSceneTable::List()[0]->CameraPosition(), position);
    EXPECT_EQ(VrKaraokeLessonSceneTable::List()[1]->CameraPosition(), position);
    // An empty cell gives a list of no numbers, not three zeros, so a reader must check the size
    // before taking x, y and z.
    EXPECT_TRUE(VrKaraokeLessonSceneTable::List()[2]->CameraPosition().empty());
}

TEST(QuestParamBonus, GradesATotalByTheFirstBandThatHoldsIt) {
    // The ranges overlap at 0, in BLUE and RED, and from 25 to 29, in GREEN and YELLOW. The rows
    // are asked in file order, so the order of the lines decides: 29 is GREEN although YELLOW
    // holds it too.
    QuestParamBonusTable::LoadFromCsv("BLUE,0,9\nAQUA,10,19\nGREEN,20,29\nRED,-10,0\nYELLOW,25,40");
    using enum QUEST_PARAM_BONUS_TYPE;
    const std::pair<i32, QUEST_PARAM_BONUS_TYPE> cases[] = {
        {9, BLUE}, {10, AQUA}, {29, GREEN}, {30, YELLOW}, {41, NONE}, // edges, and overlaps go to the first
        {0, BLUE}, {-1, RED},  {-10, RED},  {-11, NONE},
    };
    const List<Ptr<QuestParamBonusMst>>& rows = QuestParamBonusTable::List();
    for (const auto& [total, type] : cases)
        EXPECT_EQ(QuestParamBonusMstExtensions::GetParamBonusType(rows, total), type) << total;
    EXPECT_EQ(QuestParamBonusMstExtensions::FindAtTotalBonus(rows, 30), rows[4]);
    EXPECT_EQ(QuestParamBonusMstExtensions::FindAtTotalBonus(rows, 41), nullptr);
    // Any list of rows is graded, not only the table: without the first row, 5 lies in no range.
    const List<Ptr<QuestParamBonusMst>> rest(rows.begin() + 1, rows.end());
    EXPECT_EQ(QuestParamBonusMstExtensions::GetParamBonusType(rest, 5), NONE);
    // With BLUE gone from the front, the same 0 now falls to RED.
    EXPECT_EQ(QuestParamBonusMstExtensions::GetParamBonusType(rest, 0), RED);
}

TEST(Campus, BoundsItsIdolsButNotTheOthers) {
    struct Case {
        float yScale;
        Vec2 min, max;
    };
    // The lowest and highest values are taken for each axis alone: the minimum joins the x of idol
    // 4, -60, with the y of idol 3, 20. At a factor of 1.5 only the heights change, 20 to 30 and
    // 80 to 120. The extra at -500, 900 would widen the bounds on both axes if it counted.
    const Case cases[] = {{1, {-60, 20}, {100, 80}}, {1.5f, {-60, 30}, {100, 120}}};
    for (const Case& each : cases) {
        const ScreenFactorIs factor(each.yScale);
        CampusEventTable::LoadFromCsv("1,,,,[3/4],[100/-60],[20/80],,,,,,[9],[-500],[900]");
        const CampusEventMst& event = *CampusEventTable::First();
        EXPECT_EQ(event.MinPos(), each.min) << each.yScale;
        EXPECT_EQ(event.MaxPos(), each.max) << each.yScale;
    }
}

// A direction that does not read is RIGHT in its own place, so the idols' four lists stay side by side.
TEST(Campus, ABadDirectionKeepsItsPlaceAmongTheIdols) {
    // "UP" is no direction and the next entry is only spaces. If either were dropped, the left
    // meant for idol 5 would move up to another one.
    CampusEventTable::LoadFromCsv("1,,,,[3/4/5],[1/2/3],[1/2/3],[UP/   /left]");
    const List<CampusEventMstCharaData> idols = CampusEventTable::First()->CharaList();
    ASSERT_EQ(idols.Count(), 3);
    EXPECT_THAT(Select(idols, &CampusEventMstCharaData::CharaId), ElementsAre(3, 4, 5));
    EXPECT_THAT(Select(idols, &CampusEventMstCharaData::DirectionType),
                ElementsAre(DIRECTION_TYPE::RIGHT, DIRECTION_TYPE::RIGHT, DIRECTION_TYPE::LEFT));
    EXPECT_THAT(Select(idols, &CampusEventMstCharaData::PosX), ElementsAre(1, 2, 3));
    CampusEventTable::LoadFromCsv("");
}

// One idol placed by an event; two events of one id, found in file order.
TEST(Campus, PlacesOneIdolAndFindsTheEarlierOfTwoEventsOfAnId) {
    CampusEventTable::LoadFromCsv("21,,,,[3],[120.5],[-40],[left]\n21,,,,[3/4]\n22");
    const auto& events = CampusEventTable::List();
    const CampusEventMst& one = *events[0];
    ASSERT_TRUE(one.IsOneChara());
    // No factor is set in this test, so the height of -40 comes out unchanged only while the hook
    // stands at 1, which is also the value that ScreenFactorIs leaves behind.
    EXPECT_EQ(std::tuple(one.FirstCharaData()->PosX(), one.FirstCharaData()->PosY(),
                         one.FirstCharaData()->DirectionType()),
              std::tuple(120.5f, -40.0f, DIRECTION_TYPE::LEFT));
    EXPECT_FALSE(events[1]->IsOneChara());
    EXPECT_EQ(CampusEventMstListExtensions::FindAtCampusEventId(events, 21, true), events[0]);
    EXPECT_THAT(CampusEventTable::FindAllAtCampusEventId(21), ElementsAre(events[0], events[1]));
    CampusEventTable::LoadFromCsv("");
}

// An extra's line of one cell holds no name and no figure; of two extras with one id the earlier is found.
TEST(Campus, AnExtraOfOneCellHasNoTextsAndTheEarlierOfOneIdIsFound) {
    CampusMobCharaTable::LoadFromCsv("9\n9,Gardener,Rig/gardener");
    const auto& mobs = CampusMobCharaTable::List();
    // The first line ends after its id, so its name is absent, and nullopt is what finds it.
    EXPECT_EQ(CampusMobCharaTable::FindAtName(std::nullopt), mobs[0]);
    EXPECT_EQ(CampusMobCharaTable::FindAtRig2DSkeletonDataPath(std::nullopt), mobs[0]);
    // An absent text is not an empty one: the row without a name is no match for "".
    EXPECT_FALSE(CampusMobCharaTable::FindAtName(""));
    EXPECT_EQ(CampusMobCharaMstListExtensions::FindAtCampusMobCharaId(mobs, 9, true), mobs[0]);
    EXPECT_THAT(CampusMobCharaTable::FindAllAtCampusMobCharaId(9), ElementsAre(mobs[0], mobs[1]));
}

/// Each member's label from `NONE` up, then those of the count member and beyond, which have none.
template <class Utils, class E>
List<string> Comments(int beyond) {
    // The list begins at NONE, so the labels stand in the order of the values, and the one
    // appended for beyond must come last.
    List<string> comments = Select(Utils::List(), [](E value) { return Utils::ToComment(value); });
    comments.push_back(Utils::ToComment(static_cast<E>(beyond)));
    return comments;
}

TEST(EnumHelpers, LabelListAndNameTheMembersAndNothingBeyond) {
    EXPECT_THAT((Comments<CampusEventTypeUtils, CAMPUS_EVENT_TYPE>(3)),
                ElementsAre("なし", "通常", "イベント限定", ""));
    EXPECT_THAT((Comments<MissionTypeUtils, MISSION_TYPE>(8)),
                ElementsAre("なし", "ノーマル", "イベント", "デイリー", "ウィークリー", "称号", "達成値ログ",
                            "ビギナー", ""));
    EXPECT_THAT((Comments<MissionChallengeTypeUtils, MISSION_CHALLENGE_TYPE>(11)),
                ElementsAre("不明", "コース選択", "アイドル", "ガチャ", "フレンド", "サブメニュー", "遠征",
                            "マッチングトップ", "アルバムトップ", "アルバムVR", "イベント", ""));

    using enum CAMPUS_EVENT_TYPE;
    // The helper takes neither lower case nor a number; a "1" that a table's cell would read as a
    // member is NONE here.
    const std::pair<const char*, CAMPUS_EVENT_TYPE> names[] = {
        {"EVENT_ONLY", EVENT_ONLY}, {"event_only", NONE}, {"NORMAL", NORMAL}, {"1", NONE}, {"", NONE}};
    for (const auto& [text, value] : names) EXPECT_EQ(CampusEventTypeUtils::FromString(text), value) << text;
    EXPECT_EQ(std::tuple(CampusEventTypeUtils::ToUpper(EVENT_ONLY), CampusEventTypeUtils::ToLower(EVENT_ONLY),
                         CampusEventTypeUtils::ToUpper(SIZEOF), CampusEventTypeUtils::ToLower(SIZEOF)),
              std::tuple("EVENT_ONLY", "event_only", "", "_ERROR"));
    EXPECT_THAT(CampusEventTypeUtils::ListWithoutNone(), ElementsAre(NORMAL, EVENT_ONLY));
    EXPECT_EQ(&CampusEventTypeUtils::List(), &CampusEventTypeUtils::List()) << "made once and shared";
}

/// A member's name and label.
template <class Utils, class E>
std::pair<string, string> Label(E value) {
    return std::pair(string(Utils::ToUpper(value)), string(Utils::ToComment(value)));
}

// Mission 8 has every cell; the others leave the later ones out.
TEST(Mission, ReadsEachCellByItsColumnsRule) {
    // The cells are id, name, detail, type, rewards, progress value, challenge type and its
    // parameter. Both texts have their "<br>" turned into line breaks, so the lookup by detail
    // below must use the converted text.
    MissionTable::LoadFromCsv("8,Clear<br>it,Two<br>words,DAILY,[3001/3002],1,NONE,4\n"
                              "9,,,weekly,[3001/x/3002]\n10,,,WEEK,[]\n11");
    const auto& missions = MissionTable::List();
    const MissionMst& daily = *missions[0];
    EXPECT_EQ(
        std::tuple(daily.MissionName(), daily.MissionDetail(), daily.MissionType(),
                   daily.MissionProgressValue(), daily.MissionChallengeType(), daily.MissionChallengeParam()),
        std::tuple("Clear\nit", "Two\nwords", MISSION_TYPE::DAILY, 1u, MISSION_CHALLENGE_TYPE::NONE, 4u));
    EXPECT_THAT(daily.MissionRewardList(), ElementsAre(3001, 3002));
    EXPECT_EQ(MissionMstListExtensions::FindAtMissionDetail(missions, "Two\nwords"), missions[0]);
    EXPECT_EQ(missions[1]->MissionType(), MISSION_TYPE::WEEKLY);
    EXPECT_EQ(MissionTypeUtils::FromString("weekly"), MISSION_TYPE::NONE) << "the helper takes exact names";
    // The item that is no number becomes 0 and keeps its place, so a reader of this list can meet
    // a reward id of 0 that was never written in the file.
    EXPECT_THAT(missions[1]->MissionRewardList(), ElementsAre(3001, 0, 3002));
    // Mission 10 writes an unknown type and empty brackets, mission 11 ends after its id. Both
    // ways lead to the same defaults.
    for (const auto& mission : {missions[2], missions[3]}) {
        EXPECT_EQ(mission->MissionType(), MISSION_TYPE::NONE) << mission->MissionId();
        EXPECT_TRUE(mission->MissionRewardList().empty()) << mission->MissionId();
    }

    // The reward id is a text, since a currency is named by a word such as FREE while a card has a
    // number. The last cell is kept as the number it is, here 2, and not reduced to a yes or no.
    MissionRewardTable::LoadFromCsv("3001,CURRENCY,FREE,500,2\n3002,card,500,1,1");
    const auto& rewards = MissionRewardTable::List();
    EXPECT_EQ(std::tuple(rewards[0]->RewardType(), rewards[0]->RewardId(), rewards[0]->PositionFixFlag()),
              std::tuple(REWARD_TYPE::CURRENCY, "FREE", 2u));
    EXPECT_EQ(std::tuple(rewards[1]->RewardType(), rewards[1]->RewardId(), rewards[1]->RewardAmount()),
              std::tuple(REWARD_TYPE::CARD, "500", 1u));
    MissionTable::LoadFromCsv("");
    MissionRewardTable::LoadFromCsv("");
}

// The three enums of the server's mission rules, by value, name and label.
TEST(EnumHelpers, MissionRulesNameTheirMembersAsTheServerDoes) {
    using enum MISSION_CONDITION;
    EXPECT_EQ(std::tuple(MissionConditionUtils::FromString("LOGIN_COUNT"),
                         MissionConditionUtils::FromString("login_count"), int(LOGIN_COUNT)),
              std::tuple(LOGIN_COUNT, NONE, 64));
    // 65 is one past LOGIN_COUNT, the last member. NONE at 0 counts as well, which is why the list
    // has 65 entries and the highest value is 64.
    EXPECT_EQ(std::pair(MissionConditionUtils::ToLower(MISSION_CONDITION(65)),
                        MissionConditionUtils::ToUpper(MISSION_CONDITION(65))),
              std::pair(string("_ERROR"), string()));
    EXPECT_EQ(MissionConditionUtils::List().size(), 65u);
    EXPECT_THAT((Comments<MissionTarget2Utils, MISSION_TARGET2>(8)),
                ElementsAre("なし", "レッスン", "ライブすべて", "○回目のライブ", "指定楽曲のライブ",
                            "指定ステージのライブ", "指定ユニットの楽曲", "プロデュース", ""));

    using Condition = MissionConditionUtils;
    using Target1 = MissionTarget1Utils;
    // Each case carries the name and label that were found beside the ones expected. The samples
    // lie at the start, in the middle and at the end, so a member added or left out in between
    // shifts the later ones and shows up.
    const struct {
        std::pair<string, string> label;
        const char *upper, *comment;
    } labels[] = {
        {Label<Condition>(MISSION_CONDITION(3)), "CARD_MIX_ITEM", "合成をする(素材あり)"},
        {Label<Condition>(MISSION_CONDITION(35)), "GET_STAR_COUNT", "スター指定数取得"},
        {Label<Condition>(MISSION_CONDITION(64)), "LOGIN_COUNT", "累計ログイン数"},
        {Label<Target1>(MISSION_TARGET1(21)), "ALL_COSTUME_ACCESARY", "全てのアクセサリー"},
        {Label<Target1>(MISSION_TARGET1(36)), "EVENT", "指定のイベント"},
        {Label<Target1>(MISSION_TARGET1(37)), "", ""}, // the count member has neither
    };
    for (const auto& [got, upper, comment] : labels)
        EXPECT_EQ(got, std::pair(string(upper), string(comment))) << upper;
    EXPECT_EQ(int(MISSION_TARGET1::SIZEOF), 37);
    EXPECT_EQ(MissionTarget1Utils::ListWithoutNone().size(), 36u);
}

TEST(Mission, FindsTheEarlierOfTwoMissionsOfAnId) {
    MissionTable::LoadFromCsv("5,First\n5,Second\n6,Third");
    const auto& missions = MissionTable::List();
    EXPECT_EQ(MissionMstListExtensions::FindAtMissionId(missions, 5, true), missions[0]);
    // An id need not be unique: the search for all gives both rows in file order, and an id that
    // no row has gives null.
    EXPECT_THAT(MissionTable::FindAllAtMissionId(5), ElementsAre(missions[0], missions[1]));
    EXPECT_FALSE(MissionTable::FindAtMissionId(7));
}

TEST(Quest, ReadsItsTypeAndListsInEveryFormAndFindsTheEarlierOfAnId) {
    using enum QUEST_TYPE;
    // The fourth cell is the type. It may be a name in any case, with spaces around it, or a
    // number; an unknown word and a line that ends early both give NONE.
    const std::pair<const char*, QUEST_TYPE> types[] = {{"1,0,,normal", NORMAL},
                                                        {"1,0,,1", NORMAL},
                                                        {"1,0,, Tutorial ", TUTORIAL},
                                                        {"1,0,,x", NONE},
                                                        {"1", NONE}};
    for (const auto& [line, type] : types) {
        QuestTable::LoadFromCsv(line);
        EXPECT_EQ(QuestTable::First()->QuestType(), type) << line;
    }
    // The lists are read with or without brackets, their items split at the slash. The names of
    // types take any case, as VOCAL and style show.
    QuestTable::LoadFromCsv("4,0,,,,,,,,VOCAL/style,,,,,,,,11/12,[a/8]\n4\n5");
    const QuestMst& lists = *QuestTable::First();
    EXPECT_THAT(lists.TrendList(), ElementsAre(PARAM_TYPE::VOCAL, PARAM_TYPE::STYLE));
    EXPECT_THAT(lists.LessonCommandList(), ElementsAre(11, 12));
    EXPECT_THAT(lists.LessonAllCommandList(), ElementsAre(0, 8)) << "an item that is no number is 0";
    const auto& quests = QuestTable::List();
    EXPECT_EQ(QuestMstListExtensions::FindAtQuestId(quests, 4, true), quests[0]);
    EXPECT_THAT(QuestTable::FindAllAtQuestId(4), ElementsAre(quests[0], quests[1]));

    // An empty row reads as an absent line: defaults, no texts, no turns.
    const List<Ptr<QuestMst>> empty{New<QuestMst>()};
    const QuestMst& none = *empty[0];
    EXPECT_EQ(std::tuple(none.QuestId(), none.QuestType(), none.LessonCount(), none.LiveTurnList().empty()),
              std::tuple(0u, NONE, 0u, true));
    // The row has neither a name nor a summary, and the two lookups show the difference: nullopt
    // matches the absent text, the empty string does not.
    EXPECT_EQ(QuestMstListExtensions::FindAtName(empty, std::nullopt), empty[0]);
    EXPECT_FALSE(QuestMstListExtensions::FindAtSummary(empty, ""));
    QuestTable::LoadFromCsv("");
}

TEST(QuestLive, ReadsAnEmptySameUnitListAsNoEntries) {
    QuestLiveTable::LoadFromCsv("71,0,[12],[]\n72,0,[12],[middle/7]");
    // Empty brackets hold no entry, rather than a single one of the value NONE.
    EXPECT_TRUE(QuestLiveTable::First()->SameUnitCorrectTypeList().empty());
    // The 7 is taken over as it is and not checked against the members, so code that switches on
    // this type has to expect values without a name.
    EXPECT_THAT(QuestLiveTable::List()[1]->SameUnitCorrectTypeList(),
                ElementsAre(SAME_UNIT_CORRECT_TYPE::MIDDLE, static_cast<SAME_UNIT_CORRECT_TYPE>(7)))
        << "a number stands for itself";
}

TEST(RankingTables, ReadTheirFilesColumnByColumn) {
    const std::map<string, string, std::less<>> files = {
        {"MasterData/ranking.csv", "7,Spring<br>Cup,producer\n8,,Producer\n9,Idols,1\n10,x,PRODUCERS\n11"},
        {"MasterData/ranking_group.csv", "3,help_spring.html,7,8\n3,help_other.html,1,2\n0"},
        {"MasterData/ranking_setting.csv", "8,12,1,10,501\n8,13,11,100,502"},
    };
    List<string> asked;
    // Answers within the call, so each table is filled by the time its LoadFromAssetBundle
    // returns. A key that is not in the map makes at throw, which would reveal a wrong file name.
    MasterManager::SetSource([&](const string& key, Action<string_view> onText) {
        asked.push_back(key);
        onText(files.at(key));
    });
    RankingTable::LoadFromAssetBundle();
    RankingGroupTable::LoadFromAssetBundle();
    RankingSettingTable::LoadFromAssetBundle();
    // The source refers to local variables of this test and must be taken away before they go out
    // of scope.
    MasterManager::SetSource({});
    EXPECT_THAT(asked, ElementsAre("MasterData/ranking.csv", "MasterData/ranking_group.csv",
                                   "MasterData/ranking_setting.csv"));

    using enum RANKING_TYPE;
    // Rows 7, 8 and 9 write the type as "producer", "Producer" and "1", and all three read as
    // PRODUCER. "PRODUCERS" is no member, and the last row has no cell for it; both are NONE.
    const std::tuple<u32, string, RANKING_TYPE> rankings[] = {{7, "Spring\nCup", PRODUCER},
                                                              {8, "", PRODUCER},
                                                              {9, "Idols", PRODUCER},
                                                              {10, "x", NONE},
                                                              {11, "", NONE}};
    ASSERT_EQ(RankingTable::List().Count(), 5);
    for (size_t i = 0; i < std::size(rankings); ++i) {
        const RankingMst& row = *RankingTable::List()[i];
        EXPECT_EQ(std::tuple(row.RankingId(), row.RankingName(), row.RankingType()), rankings[i]) << i;
    }
    EXPECT_EQ(RankingTable::FindAtRankingName("Idols")->RankingId(), 9u);
    EXPECT_EQ(RankingTable::FindAllAtRankingType(PRODUCER).Count(), 3);

    const RankingGroupMst& group = *RankingGroupTable::FindAtRankingGroupId(3);
    EXPECT_EQ(std::tuple(group.RankingHelpUrl(), group.ProducerRankingId(), group.CharaProducerRankingId()),
              std::tuple(string("help_spring.html"), 7u, 8u))
        << "the first row of the id";
    // Ranking 2 is named only by the second row of group 3. A search by this column reaches it,
    // while one by the group's id stops at the first row.
    EXPECT_EQ(RankingGroupTable::FindAtCharaProducerRankingId(2)->RankingHelpUrl(), "help_other.html");
    EXPECT_EQ(RankingGroupTable::List()[2]->RankingHelpUrl(), "");

    const RankingSettingMst& band = *RankingSettingTable::List()[1];
    // The bounds of a band are ranks: low is the better end, 11, and high is the last one, 100.
    EXPECT_EQ(std::tuple(band.RankingId(), band.CharaId(), band.RankLow(), band.RankHigh(), band.TitleId()),
              std::tuple(8u, 13u, 11u, 100u, 502u));
    EXPECT_EQ(RankingSettingTable::FindAllAtRankingId(8).Count(), 2);
    EXPECT_EQ(RankingSettingTable::FindAtTitleId(501)->CharaId(), 12u);

    // The row above read the same "producer" as PRODUCER; the helper wants the exact upper case.
    EXPECT_EQ(RankingTypeUtils::FromString("producer"), NONE);
    EXPECT_EQ(RankingTypeUtils::FromString("CHARA_PRODUCER"), CHARA_PRODUCER);
    EXPECT_EQ(RankingTypeUtils::ToLower(RankingTypeUtils::ToObject(9)), "_ERROR");
    EXPECT_EQ(RankingTypeUtils::ToUpper(RankingTypeUtils::ToObject(9)), "");
    EXPECT_EQ(RankingTypeUtils::ToComment(NONE), "なし");
    EXPECT_EQ(RankingTypeUtils::ToComment(ELECTION), "総選挙ランキング");
    EXPECT_EQ(RankingTypeUtils::ListWithoutNone(), (List<RANKING_TYPE>{PRODUCER, CHARA_PRODUCER, ELECTION}));
    // The hash is the value of the member itself, and ELECTION is 3.
    EXPECT_EQ(RankingTypeComparer().GetHashCode(ELECTION), 3);
}

// The times are seconds since 1970 shown at UTC+9, so 0 is nine in the morning. 4294967295 is the
// largest value of 32 unsigned bits; read as signed it would be -1 and give a date before the
// epoch.
TEST(RankingElection, RunsInJapanTime) {
    RankingElectionTable::LoadFromCsv("1,5,1,0,4294967295\n2,5,1,1490972399,1490972400");
    const std::pair<u32, const char*> cases[] = {
        {0, "1970/01/01 09:00:00"},
        {4294967295, "2106/02/07 15:28:15"},
        {1490972399, "2017/03/31 23:59:59"},
        {1490972400, "2017/04/01 00:00:00"},
    };
    const auto& rows = RankingElectionTable::List();
    // Begin and end of the first row, then of the second: the same order as the cases, which the
    // loop pairs by index.
    const DateTime dates[] = {rows[0]->BeginDate(), rows[0]->EndDate(), rows[1]->BeginDate(),
                              rows[1]->EndDate()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dates[i].ToString("yyyy/MM/dd HH:mm:ss"), cases[i].second) << cases[i].first;
}

TEST(RankingElection, KeepsItsTicketOnceFoundAndReadsShortRowsAsEmpty) {
    ItemTable::LoadFromCsv("5,Heart ticket");
    // The cells are ranking, ticket item, price, begin, end and help page. The first two lines
    // stop after the item, so the later cells read as 0 or an empty text.
    RankingElectionTable::LoadFromCsv("3,77\n3,1\n4,5,2,10,20,help_4.html");
    const auto& rows = RankingElectionTable::List();
    const RankingElectionMst& missing = *rows[0];

    EXPECT_EQ(RankingElectionTable::FindAtRankingId(3)->ItemId(),
              77u); // the first row of an id is its election
    // The item table holds only 5 here, so ticket 77 is missing at the first question.
    EXPECT_EQ(missing.ItemMst(), nullptr);
    ItemTable::LoadFromCsv("77,Star ticket");
    ASSERT_NE(missing.ItemMst(), nullptr); // looked up again while there was none
    EXPECT_EQ(missing.ItemMst()->ItemName(), "Star ticket");
    ItemTable::LoadFromCsv("");
    ASSERT_NE(missing.ItemMst(), nullptr); // and kept once found
    EXPECT_EQ(missing.ItemMst()->ItemName(), "Star ticket");

    EXPECT_EQ(std::tuple(missing.ItemPrice(), missing.BeginTime(), missing.EndTime()),
              std::make_tuple(0u, 0u, 0u));
    EXPECT_EQ(missing.RankingHelpUrl(), "");
    EXPECT_EQ(rows[2]->RankingHelpUrl(), "help_4.html");
    EXPECT_EQ(rows[2]->EndDate().ToString("yyyy/MM/dd HH:mm:ss"), "1970/01/01 09:00:20");
}

TEST(Quest, DerivesItsChapterGuestLessonsAndContinueFromOtherTables) {
    // Chapter 3, guest 77, lessons 5, 404 and 6, and a continue flag of 2.
    QuestTable::LoadFromCsv("1,,,,,3,,,,,,,,,,77,,[5/404/6],[6/5/405],,,,,,2");
    const QuestMst& quest = *QuestTable::First();
    LessonTable::LoadFromCsv("6\n5");
    // The lessons come in the order of the quest's cell, 5 then 6, and not in that of the lesson
    // table, where 6 stands first. Lesson 404 has no row and is left out without a gap, so
    // positions in this list do not match those in the cell.
    EXPECT_EQ(Select(quest.LessonMenuMstList(), &LessonMst::LessonId), (List<u32>{5, 6}));
    EXPECT_EQ(Select(quest.AllLessonMstList(), &LessonMst::LessonId), (List<u32>{6, 5}));
    QuestChapterTable::LoadFromCsv("9,4,Summer");
    // Chapter 3 is not loaded yet, which gives the number 0. This miss is not kept: after the next
    // load the same row answers 2, the second cell of chapter 3.
    EXPECT_EQ(quest.ChapterNumber(), 0u);
    QuestChapterTable::LoadFromCsv("9,4,Summer\n3,2,Spring");
    EXPECT_EQ(quest.ChapterNumber(), 2u);
    QuestGuestCharaTable::LoadFromCsv("1,10\n2,20");
    // There is no guest 77, so the first guest of the table is taken. The substitute is kept like
    // a real find, and even the row 77 loaded further down does not replace it.
    EXPECT_EQ(quest.QuestGuestCharaMst()->GuestCharaId(), 1u);
    // The quest's continue flag is 2, the value that forbids going on.
    EXPECT_TRUE(quest.CannotLiveContinue());

    // What was found is the row's from then on, whatever later loads of the other tables hold.
    QuestChapterTable::LoadFromCsv("9,4,Summer");
    LessonTable::LoadFromCsv("7");
    QuestGuestCharaTable::LoadFromCsv("77,30");
    EXPECT_EQ(quest.ChapterNumber(), 2u);
    EXPECT_EQ(Select(quest.LessonMenuMstList(), &LessonMst::LessonId), (List<u32>{5, 6}));
    EXPECT_EQ(Select(quest.AllLessonMstList(), &LessonMst::LessonId), (List<u32>{6, 5}));
    EXPECT_EQ(quest.QuestGuestCharaMst()->GuestCharaId(), 1u);
    QuestChapterTable::LoadFromCsv("");
    LessonTable::LoadFromCsv("");

    // A quest read while the guest table is empty has no guest, and keeps that too.
    QuestTable::LoadFromCsv("2,,,,,,,,,,,,,,,77");
    QuestGuestCharaTable::LoadFromCsv("");
    const QuestMst& alone = *QuestTable::First();
    // Asking here is what fixes the answer. Unlike the chapter number, a missing guest is not
    // looked up again once the table has been asked.
    EXPECT_FALSE(alone.QuestGuestCharaMst());
    QuestGuestCharaTable::LoadFromCsv("77,30");
    EXPECT_FALSE(alone.QuestGuestCharaMst());
    QuestGuestCharaTable::LoadFromCsv("");
}

// A guest whose idol the table lacks is the table's first idol, and the idol found stays across a reload.
TEST(QuestGuest, FallsBackToTheFirstIdolAndKeepsTheOneFound) {
    CharaTable::LoadFromCsv("1,,,Aoi Mizuno\n2,,,Rin Hoshi");
    // Idol 99 is in no row. The guest's name comes from the idol that is found in her place, so
    // the substitution shows there as well.
    QuestGuestCharaTable::LoadFromCsv("4,99,VOCAL,,");
    const QuestGuestCharaMst& guest = *QuestGuestCharaTable::First();
    const Ptr<CharaMst> found = guest.CharaMst();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->CharaId(), 1u);
    EXPECT_EQ(guest.FullName(), "Aoi Mizuno");
    // Idol 1 is no longer in the table; the guest still holds the old row through its own pointer.
    CharaTable::LoadFromCsv("3");
    EXPECT_EQ(guest.CharaMst(), found);
    // A row made from its values looks its idol up as a read one does.
    const QuestGuestCharaMst typed(5, 3, PARAM_TYPE::DANCE, "rig", "face");
    EXPECT_EQ(std::tuple(typed.CharaMst()->CharaId(), typed.ParamType(), typed.SpriteName()),
              std::tuple(3u, PARAM_TYPE::DANCE, string("face")));
}

// A guest row has one record, which names the row; a copy of the row makes a record of its own.
TEST(QuestGuest, HoldsOneRecordThatNamesItsRow) {
    CharaTable::LoadFromCsv("1,,,Aoi Mizuno\n2,,,Rin Hoshi");
    QuestGuestCharaTable::LoadFromCsv("4,2,DANCE,rig,face");
    const QuestGuestCharaMst& guest = *QuestGuestCharaTable::First();
    const QuestGuestCharaData& data = guest.Data();
    EXPECT_EQ(&guest.Data(), &data);
    // The record refers back to its row by address, so it is of use only as long as that row stays
    // where it is.
    EXPECT_EQ(&data.Mst(), &guest);
    EXPECT_EQ(std::pair(data.CharaId(), data.Name()), std::pair(2u, string("Rin Hoshi")));
    // If the copy took over the record, the record would still name the first row, which may be
    // gone before the copy is.
    const QuestGuestCharaMst copy = guest;
    EXPECT_EQ(&copy.Data().Mst(), &copy);
    CharaTable::LoadFromCsv("");
    QuestGuestCharaTable::LoadFromCsv("");
}

// Quest 3's three rewards lie between rows of quests 2 and 4.
TEST(QuestRewards, ARewardTableGivesAQuestsRowsInFileOrder) {
    QuestFirstClearRewardTable::LoadFromCsv(
        "2,ITEM,9,1,0\n3,CARD,60,1,1\n4,ITEM,8,1,0\n3,currency,FREE,50,2\n3,COSTUME,7,1,0\n4,GOLD,1,1,0");
    // The row of quest 4 parts the 60 from FREE, so the search cannot stop at the first row of
    // another quest. It goes through the whole table and keeps file order.
    const auto rewards = QuestFirstClearRewardTable::FindAllAtQuestId(3);
    EXPECT_EQ(Select(rewards, &QuestFirstClearRewardMst::RewardId), (List<string>{"60", "FREE", "7"}));
    EXPECT_EQ(std::tuple(rewards[1]->RewardType(), rewards[1]->RewardAmount(), rewards[1]->PositionFixFlag()),
              std::tuple(REWARD_TYPE::CURRENCY, 50u, 2u));
    // "GOLD" is no reward type. The row stays in the table with NONE instead of being dropped, so
    // whoever hands out rewards must deal with that type.
    EXPECT_EQ(QuestFirstClearRewardTable::List()[5]->RewardType(), REWARD_TYPE::NONE);
    EXPECT_TRUE(QuestFirstClearRewardTable::FindAllAtQuestId(5).empty());
    QuestFirstClearRewardTable::LoadFromCsv("");

    QuestMissionTable::LoadFromCsv("11,A<br>B\n12,Clear");
    EXPECT_EQ(QuestMissionTable::First()->Name(), "A\nB");
    EXPECT_EQ(QuestMissionMstListExtensions::FindAtName(QuestMissionTable::List(), "A\nB", true),
              QuestMissionTable::First());
    // The cells are mission, type, reward id, amount and position flag. "chest" is unknown and
    // gives NONE.
    QuestMissionRewardTable::LoadFromCsv("11,CURRENCY,FREE,100,0\n11,chest,5,1,0");
    const auto missionRewards = QuestMissionRewardTable::FindAllAtQuestMissionId(11);
    EXPECT_EQ(std::tuple(missionRewards[0]->RewardType(), missionRewards[0]->RewardId(),
                         missionRewards[1]->RewardType()),
              std::tuple(REWARD_TYPE::CURRENCY, "FREE", REWARD_TYPE::NONE));
    QuestMissionTable::LoadFromCsv("");
    QuestMissionRewardTable::LoadFromCsv("");
}

TEST(QuestLive, RanksByItsOwnScoreColumns) {
    QuestLiveTable::LoadFromCsv("71,0,,,1,2,1000,2000,3000,4000,5000\n72,0,,,1,2,1000,2000,3000,4000,3000");
    const QuestLiveMst& live = *QuestLiveTable::First();
    // A score that equals a column has reached that rank: 5000 is S and 4999 still A, 1000 is D
    // and 999 still E. Below the lowest column, and for a negative score, the rank is E.
    EXPECT_EQ(std::tuple(live.GetRank(4999), live.GetRank(5000), live.GetRank(999), live.GetRank(1000),
                         live.GetRank(-1)),
              std::tuple(LiveRank::A, LiveRank::S, LiveRank::E, LiveRank::D, LiveRank::E));
    // An S below the A: the top rank is asked first.
    EXPECT_EQ(QuestLiveTable::List()[1]->GetRank(3500), LiveRank::S);
}

// A stage or rival unit that is missing is asked for again; one that is found stays, even across a reload.
TEST(QuestLive, KeepsItsStageAndRivalUnitOnceFound) {
    // The fifth cell names stage 1 and the sixth rival unit 2.
    QuestLiveTable::LoadFromCsv("71,0,,,1,2");
    const QuestLiveMst& live = *QuestLiveTable::First();
    StageTable::LoadFromCsv("9,Hall");
    RivalUnitTable::LoadFromCsv("9,Crows");
    // Both are asked and missed here, since the right side of the || runs only when the stage is
    // null. That makes the later finds second questions to the same row.
    EXPECT_FALSE(live.StageMst() || live.RivalUnitMst());
    StageTable::LoadFromCsv("1,Hall");
    RivalUnitTable::LoadFromCsv("2,Crows");
    const Ptr<StageMst> stage = live.StageMst();
    const Ptr<RivalUnitMst> rival = live.RivalUnitMst();
    ASSERT_TRUE(stage && rival);
    // The two tables change in different ways: stage 1 gets another name, and the rival units are
    // emptied. Neither may reach the quest, which is why the stage is still called Hall.
    StageTable::LoadFromCsv("1,Park");
    RivalUnitTable::LoadFromCsv("");
    EXPECT_EQ(std::pair(live.StageMst(), live.RivalUnitMst()), std::pair(stage, rival));
    EXPECT_EQ(live.StageMst()->StageName(), "Hall");
}

} // namespace
} // namespace kelm
