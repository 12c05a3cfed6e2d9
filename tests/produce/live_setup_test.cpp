/*
 * Checks the values that surround a live: the arrow that rates the chosen items against the deck,
 * the scene data a start hands over, and the result data of a skipped live. The arrow tests first
 * load the rate constant that GetTotalScoreArrowType reads, then check separately that
 * TotalParamArrowUI shows the object for a given type. The start test also changes the held live
 * settings and resets them at its end.
 */
#include <gtest/gtest.h>

#include "core/settings/saved_settings.h"
#include "doors/live_result_scene.h"
#include "live_rules/live_score_data.h"
#include "master/player/const.h"
#include "master/quests/quest_live.h"
#include "produce/live_setup/start_task.h"
#include "produce/live_setup/total_param_ui.h"
#include "support/consts.h"
#include "support/held_settings.h"
#include "support/scene_test.h"
#include "userdata/items/item_data.h"
#include "userdata/quests/live_result_records.h"

namespace kelm {
namespace {

using live_setup::GetTotalScoreArrowType;
using live_setup::TotalParamArrowUI;

// An add that reaches the share in either direction gets the full arrow, a smaller one the small
// arrow. For a deck of 12345 the share is 1234.5, so 1234 stays UP_SMALL and 1235 is UP. Lowering
// is tested before the unchanged case, which is why an add of 0 against a share of 0 gives DOWN.
TEST(TotalParamArrow, ComparesWhatTheItemsAddWithTheShareOfTheDeckThatTheConstantGives) {
    using enum TotalParamArrowType;
    // In units of 1/10000: a tenth of the deck's total.
    LoadConsts("LIVE_SETUP_TOTAL_PARAM_ARROW_RATE,1000\n");
    const struct {
        u32 deck;
        i32 added;
        TotalParamArrowType arrow;
    } cases[] = {
        {30000, -3001, DOWN},
        {30000, -3000, DOWN},
        {30000, -2999, DOWN_SMALL},
        {30000, -1, DOWN_SMALL},
        {30000, 0, DEFAULT},
        {30000, 1, UP_SMALL},
        {30000, 2999, UP_SMALL},
        {30000, 3000, UP},
        {12345, 1234, UP_SMALL},
        {12345, 1235, UP},
        {12345, -1234, DOWN_SMALL},
        {12345, -1235, DOWN},
        // Without a deck the share is 0, and no items already count as lowering it.
        {0, 0, DOWN},
        {0, 1, UP},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetTotalScoreArrowType(c.deck, c.added), c.arrow) << c.deck << " " << c.added;

    // The share is taken in single precision before it meets the deck: 0.15f of 20500 is a little above 3075,
    // so an add of exactly 3075 falls short of it.
    const struct {
        // Kept as text because it is pasted into the constant's line. With "10" the share of 21000
        // comes out just above 21, so 21 is still small and 22 is full.
        const char* rate;
        u32 deck;
        i32 added;
        TotalParamArrowType arrow;
    } rounded[] = {
        {"1500", 20500, 3075, UP_SMALL}, {"1500", 20500, -3075, DOWN_SMALL},
        {"1500", 20500, 3076, UP},       {"3000", 20500, 6150, UP_SMALL},
        {"750", 20520, 1539, UP_SMALL},  {"750", 20520, -1539, DOWN_SMALL},
        {"10", 21000, 21, UP_SMALL},     {"10", 21000, 22, UP},
        {"1500", 20500, 3074, UP_SMALL},
    };
    for (const auto& c : rounded) {
        // The rate differs between rows, so the constant is loaded again before each call.
        LoadConsts(string("LIVE_SETUP_TOTAL_PARAM_ARROW_RATE,") + c.rate + "\n");
        EXPECT_EQ(GetTotalScoreArrowType(c.deck, c.added), c.arrow)
            << c.rate << " " << c.deck << " " << c.added;
    }

    // A rate of 0 makes the share 0 even for a real deck, with the same outcome as having no deck:
    // 0 lowers and 1 raises, both with the full arrow.
    LoadConsts("LIVE_SETUP_TOTAL_PARAM_ARROW_RATE,0\n");
    EXPECT_EQ(GetTotalScoreArrowType(30000, 0), DOWN);
    EXPECT_EQ(GetTotalScoreArrowType(30000, 1), UP);
}

using TotalParamArrowTest = SceneTest;

TEST_F(TotalParamArrowTest, ShowsTheArrowOfItsTypeAndIgnoresTheTypeShown) {
    using enum TotalParamArrowType;
    const Ref<SceneObject> root = Build(R"(<Object with="TotalParamArrowUI">
        <Object name="upObj"/><Object name="upSmallObj"/><Object name="downSmallObj"/><Object name="downObj"/>
    </Object>)");
    const Ref<TotalParamArrowUI> arrow = root->GetComponent<TotalParamArrowUI>();
    // Joins the names of all active objects, so an arrow left on from an earlier type shows up as
    // an extra name and fails the comparison.
    const auto shown = [&] {
        string names;
        for (const char* name : {"upObj", "upSmallObj", "downSmallObj", "downObj"})
            if (root->FindDeep(name, true)->IsActiveSelf()) names += string(names.empty() ? "" : " ") + name;
        return names;
    };
    // All types go through the same component in turn, so each step also has to hide the arrow
    // before it. DEFAULT, NONE and the value 7 leave all four objects off.
    const std::pair<TotalParamArrowType, const char*> cases[] = {{UP, "upObj"},
                                                                 {UP_SMALL, "upSmallObj"},
                                                                 {DEFAULT, ""},
                                                                 {DOWN_SMALL, "downSmallObj"},
                                                                 {DOWN, "downObj"},
                                                                 {NONE, ""},
                                                                 {static_cast<TotalParamArrowType>(7), ""}};
    for (const auto& [type, name] : cases) {
        arrow->SetDisp(type);
        EXPECT_EQ(shown(), name) << static_cast<int>(type);
    }
    arrow->SetDisp(UP);
    // The object is switched off behind the component's back. SetDisp(UP) would switch it on again
    // if it did any work, so its staying off shows that a repeated type returns early.
    root->FindDeep("upObj", true)->SetActive(false);
    arrow->SetDisp(UP);
    EXPECT_EQ(shown(), "") << "the type shown changes nothing";
}

// A skip plays the quest's own live, 30, in place of the chosen 7. The tutorial flag forbids
// retiring and forces the win only without a skip; with both set, the result equals that of a
// plain skip.
TEST(LiveSetupStart, HandsOverTheLiveWithTheFlagsOfATutorialStartOrASkip) {
    // These settings outlive the test, so they are reset on its last line; otherwise later tests
    // would start from MANUAL and auto start.
    Held<MngLiveSettingData>()->m_isAutoStart = true;
    Held<MngLiveSettingData>()->m_liveControlType = LiveControlType::MANUAL;
    const auto live = New<QuestLiveMst>();
    live->m_liveId = 30;
    live->m_musicSelectFlag = 0;
    int finished = 0, retired = 0;
    live_setup::StartTaskData data{.m_questLiveMst = live,
                                   .m_musicId = 3,
                                   .m_stageId = 2,
                                   .m_liveId = 7,
                                   .m_liveSettingId = 9,
                                   .m_condition = 420,
                                   .m_itemList = {New<ItemData>(ItemDataP{.item_uniqid = 55})},
                                   .m_buffItemUniqidList = {55}};
    // Both handlers count into locals by reference, so the copies of the start data made for each
    // case add to the same two counters.
    data.m_onFinish = [&](LiveResultData) { ++finished; };
    data.m_onRetire = [&](Action<>) { ++retired; };
    const struct {
        bool isTutorial, isSkip;
        u32 liveId;
        bool canRetire, isForcedWin;
    } cases[] = {{false, false, 7, true, false},
                 {true, false, 7, false, true},
                 {false, true, 30, true, false},
                 {true, true, 30, true, false}};
    for (const auto& c : cases) {
        // A fresh copy for each case keeps the tutorial flag of one row out of the next.
        live_setup::StartTaskData each = data;
        each.m_isTutorial = c.isTutorial;
        const ProduceLiveSceneData scene = live_setup::CreateLiveSceneData(each, c.isSkip);
        const string what = fmt::format("tutorial {} skip {}", c.isTutorial, c.isSkip);
        EXPECT_EQ(scene.m_liveId, c.liveId) << what;
        EXPECT_EQ(scene.m_canRetire, c.canRetire) << what;
        EXPECT_EQ(scene.m_isForcedWin, c.isForcedWin) << what;
        EXPECT_EQ(std::tuple(scene.m_musicId, scene.m_stageId, scene.m_liveSettingId, scene.m_condition),
                  std::tuple(3u, 2u, 9u, 420u))
            << what;
        // A first start has used no continue, so it carries neither a count nor bonuses, even
        // though an item is listed in m_buffItemUniqidList.
        EXPECT_EQ(scene.m_continueCount, 0u) << what;
        EXPECT_TRUE(scene.m_buffMstList.empty()) << what;
        ASSERT_EQ(scene.m_itemList.size(), 1u) << what;
        EXPECT_EQ(scene.m_itemList[0]->UniqId(), 55u) << what;
        EXPECT_EQ(scene.m_liveControlType, LiveControlType::MANUAL) << what;
        EXPECT_TRUE(scene.m_isEnableAutoPlay) << what;
        EXPECT_TRUE(scene.m_isFixedMusic) << what;
        // The live's ends reach the start data's own handlers.
        scene.m_onFinish({});
        scene.m_onRetire({});
    }
    // Four cases, each calling both handlers once, give 4 and 4.
    EXPECT_EQ(std::tie(finished, retired), std::make_tuple(4, 4));
    *Held<MngLiveSettingData>() = {};
}

// The scores are the same in every row while the outcome changes, so the voltages alone decide it.
// In the second row the player leads one rate by 2, trails another by 2 and ties the third, which
// is even overall and goes to the host.
TEST(LiveResultSceneData, ASkippedLiveIsWonByTheVoltagesWithThePlayerAsHostAndKeepsTheServersRewards) {
    const struct {
        VoltageRates mine, rival;
        bool isWin;
    } cases[] = {
        {{50, 50, 50}, {50, 50, 50}, true}, // even rates go to the host
        {{51, 49, 50}, {49, 51, 50}, true},
        {{51, 49, 49}, {49, 51, 51}, false},
        {{0, 0, 100}, {100, 100, 0}, false},
    };
    LiveResultDataP rewards;
    rewards.exp = 120;
    rewards.fan_number = 33;
    for (const auto& c : cases) {
        const LiveResultSceneData data(nullptr, New<DummyScoreData>(1, 2, 3), New<DummyScoreData>(4, 5, 6),
                                       c.mine, c.rival, rewards, {});
        EXPECT_EQ(data.m_liveResultData.IsWin(), c.isWin) << c.mine.Vocal << " " << c.mine.Dance;
        // There is no draw: a result that is not won is lost.
        EXPECT_EQ(data.m_liveResultData.IsLose(), !c.isWin);
        EXPECT_FALSE(data.m_liveResultData.m_isFreeLive);
        EXPECT_FALSE(data.m_liveResultData.m_produceLiveSceneData);
        // The counts are unsigned, so one check of their sum against 0 covers both.
        EXPECT_EQ(data.m_liveResultData.m_appealCount + data.m_liveResultData.m_counterCount, 0u);
        // The rewards' record names no quest.
        EXPECT_EQ(data.m_questLiveResultData->QuestId(), 0u);
        EXPECT_EQ(data.m_questLiveResultData->Exp(), 120u);
    }
    // The longer constructor also takes the four counts, in the order gauge breaks, appeals, SP
    // appeals, counters. Four different values make a swapped pair visible.
    const LiveResultSceneData counted(nullptr, New<DummyScoreData>(), New<DummyScoreData>(), {}, {}, rewards,
                                      3, 4, 5, 6, {});
    const LiveResultData& result = counted.m_liveResultData;
    EXPECT_EQ(
        std::tuple(result.m_gaugeBreak, result.m_appealCount, result.m_spAppealCount, result.m_counterCount),
        std::tuple(3u, 4u, 5u, 6u));
}

} // namespace
} // namespace kelm
