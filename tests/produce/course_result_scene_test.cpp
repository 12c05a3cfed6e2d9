#include "app/fade_manager.h"
#include "app/frame_test.h"
#include "core/kelm_tester.h"
#include "doors/course_result_scene.h"
#include "platform/widgets/inspection.h"
#include "produce/course_result/produce_result_ui.h"
#include "userdata/decks/deck_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/quests/quest_result_data.h"
#include "userdata/social/support_user_data.h"

#include <gmock/gmock.h>

namespace kelm::course_result {
namespace {

/// The course result played through by the automatic tutorial run, which presses OK at the end of each
/// window's entrance and skips every step's notices.
class CourseResultSceneTest : public OfflineFrameTest {
protected:
    CourseResultSceneTest() {
        Show("<OkCancelDialogUI/>");
        KelmTester::SetFlags(TEST_FLAG::TUTORIAL);
    }
    ~CourseResultSceneTest() override { KelmTester::SetFlags(TEST_FLAG::NONE); }

    /// The windows that showed, in order, until the scene ended (it fades out to the next) or 60 s had
    /// passed. `m_isEnded` tells which.
    List<string> PlayThrough(bool isMultiPlay, QUEST_RESULT_TYPE type, Ptr<SupportUserData> support) {
        const auto result = New<QuestResultData>(isMultiPlay, type, 2, 2, QuestResultDummyData{});
        CourseResultDoor::Load({false, result, std::move(support)});
        const Ref<SceneObject> scene = AwaitScene("CourseResultScene");
        List<string> shown;
        m_isEnded = false;
        if (!scene) return shown;
        m_isEnded = StepUntil(
            [&] {
                if (!scene) return true;
                for (const char* window : {"produceResultUI", "cardResultUI", "costumeResultUI",
                                           "challengeMissionResultUI", "friendRequestUI"})
                    if (scene->FindDeep(window, true)->IsActiveSelf() &&
                        (shown.empty() || shown.back() != window))
                        shown.push_back(window);
                return FadeManager::IsActive();
            },
            60);
        return shown;
    }

    bool m_isEnded = false;
};

TEST_F(CourseResultSceneTest, TheStepsShownFollowTheKindOfResultAndTheSupporter) {
    const auto supporter = [](u64 userId, u8 friendFlag) {
        return New<SupportUserData>(SupportUserDataP{
            .player_summary_data = PlayerSummaryDataP{.user_id = userId}, .friend_flag = friendFlag});
    };
    struct Case {
        const char* name;
        bool isMultiPlay;
        QUEST_RESULT_TYPE type;
        Ptr<SupportUserData> support;
        List<string> shown;
        bool isEnded;
    };
    const List<string> toMissions{"produceResultUI", "cardResultUI", "costumeResultUI",
                                  "challengeMissionResultUI"};
    List<string> toFriend = toMissions;
    toFriend.push_back("friendRequestUI");
    // The co-op result comes last: it ends by loading the multiplayer top, which is no screen of this
    // program.
    const Case cases[] = {
        {"no supporter: ends after the missions", false, QUEST_RESULT_TYPE::TUTORIAL, New<SupportUserData>(),
         toMissions, true},
        {"a supporter who is a friend already", false, QUEST_RESULT_TYPE::TUTORIAL, supporter(41, 1),
         toMissions, true},
        {"a supporter to ask: waits on the request", false, QUEST_RESULT_TYPE::TUTORIAL, supporter(41, 0),
         toFriend, false},
        {"co-op result: ends after the costumes",
         true,
         QUEST_RESULT_TYPE::COOP_LIVE,
         New<SupportUserData>(),
         {"produceResultUI", "cardResultUI", "costumeResultUI"},
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(PlayThrough(each.isMultiPlay, each.type, each.support), each.shown);
        EXPECT_EQ(m_isEnded, each.isEnded);
        // The produce top that a tutorial result leads to, before the next result replaces it.
        if (each.isEnded && each.type == QUEST_RESULT_TYPE::TUTORIAL)
            StepUntil([] { return Scenes::IsLoaded("ProduceScene") && !Scenes::IsLoading(); });
    }
}

// A card box over its limit holds every kind of result at the limit dialog, whose OK leads to the idol hub in
// place of the result's own destination.
TEST_F(CourseResultSceneTest, ACardBoxOverItsLimitStopsEveryResultAtTheLimitDialog) {
    MngPlayerData::Data().max_card = 1;
    const List<string> toMissions{"produceResultUI", "cardResultUI", "costumeResultUI",
                                  "challengeMissionResultUI"};
    const struct {
        bool isMultiPlay;
        QUEST_RESULT_TYPE type;
        List<string> shown;
    } cases[] = {
        {false, QUEST_RESULT_TYPE::TUTORIAL, toMissions},
        {false, QUEST_RESULT_TYPE::MAIN_STORY, toMissions},
        {false, QUEST_RESULT_TYPE::EVENT, toMissions},
        {true, QUEST_RESULT_TYPE::COOP_LIVE, {"produceResultUI", "cardResultUI", "costumeResultUI"}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        StepUntil([] { return !FadeManager::IsActive(); });
        // Ends when the limit dialog is up, rather than at a fade.
        const auto result = New<QuestResultData>(each.isMultiPlay, each.type, 2, 2, QuestResultDummyData{});
        CourseResultDoor::Load({false, result, New<SupportUserData>()});
        ASSERT_TRUE(AwaitScene("CourseResultScene"));
        // The single load took the frame's dialog with the scenes before it.
        Show("<OkDialogUI/>");
        ASSERT_TRUE(StepUntil([] { return Shows("You hold more cards than your box has room for."); }, 60));
        EXPECT_FALSE(FadeManager::IsActive());
        EXPECT_TRUE(Scenes::IsLoaded("CourseResultScene"));
        // The idol hub is no screen of this program; its OK leads away from the result's own destination.
        Answer("OK");
        StepSeconds(2);
        EXPECT_FALSE(Scenes::IsLoaded("ProduceScene"));
    }
}

// A main deck with its centre empty has nobody to speak the result: the steps run on without the voice.
TEST_F(CourseResultSceneTest, AnEmptyCentreSpeaksNoResultAndTheStepsRunOn) {
    const MainDeckDataP kept = MngDeckData::MainDeckData()->Data();
    MainDeckDataP deck = kept;
    deck.card_uniqid_list.assign(5, 0);
    MngDeckData::MainDeckData()->Set(deck);
    EXPECT_EQ(
        PlayThrough(false, QUEST_RESULT_TYPE::TUTORIAL, New<SupportUserData>()),
        (List<string>{"produceResultUI", "cardResultUI", "costumeResultUI", "challengeMissionResultUI"}));
    EXPECT_TRUE(m_isEnded);
    MngDeckData::MainDeckData()->Set(kept);
}

// OK does nothing until the produce window has slid in; then a first OK only ends the window's entrance, and
// the next one moves on.
TEST_F(CourseResultSceneTest, OkWaitsForTheSlideInAndFirstCompletesTheEntrance) {
    KelmTester::SetFlags(TEST_FLAG::NONE);
    bool isLoaded = false;
    CourseResultDoor::Load(
        {false, New<QuestResultData>(false, QUEST_RESULT_TYPE::TUTORIAL, 2, 2, QuestResultDummyData{}),
         New<SupportUserData>()},
        [&isLoaded] { isLoaded = true; });
    ASSERT_TRUE(StepUntil([&isLoaded] { return isLoaded; }));
    const Ref<SceneObject> scene = Scenes::Find("CourseResultScene");
    ASSERT_TRUE(scene);
    const Ref<ProduceResultUI> produce =
        scene->FindDeep("produceResultUI", true)->GetComponent<ProduceResultUI>();
    const Ref<SceneObject> card = scene->FindDeep("cardResultUI", true);
    for (int tap = 0; tap < 4 && !produce->IsPlaying(); ++tap) TapText("Next");
    ASSERT_TRUE(StepUntil([&] { return produce->IsPlaying(); })) << "the entrance starts once it is in";
    TapText("Next");
    EXPECT_FALSE(produce->IsPlaying());
    EXPECT_TRUE(produce->IsActiveSelf());
    EXPECT_FALSE(card->IsActiveSelf());
    // The notices of the produce step, whatever they are, then the card window.
    EXPECT_TRUE(StepUntil(
        [&] {
            if (card->IsActiveSelf()) return true;
            for (const Inspection::Tappable& target : Inspection::Tappables())
                if (target.point &&
                    (target.text == "Next" || target.text == "OK" || target.text == "Close")) {
                    Tap(Canvas::ScreenToDesign(*target.point));
                    break;
                }
            return card->IsActiveSelf();
        },
        60));
}

} // namespace
} // namespace kelm::course_result
