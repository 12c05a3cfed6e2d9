#include "produce/lesson/lesson_commands.h"

#include "app/fade_manager.h"
#include "core/kelm_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "doors/live_vs_scene.h"
#include "platform/assets/assets.h"
#include "produce/lesson/live_task.h"
#include "produce/lesson/next_task.h"
#include "produce/lesson/policy_select_ui.h"
#include "story_kit/adventure_manager.h"
#include "support/player_test.h"
#include "support/scene_test.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_quest_data.h"

namespace kelm::lesson {
namespace {

/// The offline player on the first turn of the first course.
class StartAutoModeTaskTest : public OfflinePlayerTest {
protected:
    StartAutoModeTaskTest() {
        Frame::Reset();
        MngLessonData::SendQuestReceive(FindAtId(MngQuestData::List(), 100101000u), nullptr, [] {});
        m_root = SceneObject::Create("LessonScene");
        m_policy = SceneObject::Create("policySelectUI", m_root)->AddComponent<PolicySelectUI>();
        // Waits 0.5 s, then sends the lesson and presents it beside a wait of 1 s, then waits 0.3 s.
        m_task = {m_root, m_policy, 0.5f, 1, 0.3f};
    }
    ~StartAutoModeTaskTest() override { Frame::Reset(); }

    Ref<SceneObject> m_root;
    Ref<PolicySelectUI> m_policy;
    StartAutoModeTask m_task;
};

TEST_F(StartAutoModeTaskTest, PresentsTheLessonBesideItsOwnWaitAndThenWaitsOnce) {
    // How long the presentation takes, and when the turn then completes.
    const struct {
        float presentation;
        float completion;
    } cases[] = {{0, 1.8f}, {0.6f, 1.8f}, {2, 2.8f}};
    for (const auto& each : cases) {
        const u32 turn = MngLessonData::Data()->Turn();
        Ptr<LessonData> presented;
        float passed = 0;
        optional<float> presentedAt, completedAt;
        m_task.Play(
            nullptr, [] { return true; },
            [&](const Ptr<LessonData>& before, Action<> next) {
                presented = before;
                presentedAt = passed;
                FrameWaitUtils::CallWaitForSeconds(each.presentation, next);
            },
            [&] { completedAt = passed; });
        while (!completedAt && passed < 5) {
            StepFrames();
            passed += TEST_FRAME_SECONDS;
        }
        ASSERT_TRUE(presentedAt && completedAt) << each.presentation;
        EXPECT_NEAR(*presentedAt, 0.5f, 0.05f);
        EXPECT_NEAR(*completedAt, each.completion, 0.05f) << each.presentation;
        EXPECT_EQ(presented->Turn(), turn) << "the course before the lesson";
        EXPECT_EQ(MngLessonData::Data()->Turn(), turn + 1);
        EXPECT_FALSE(m_policy->IsActiveSelf()) << "the policy choice is put away";
    }
}

TEST_F(StartAutoModeTaskTest, DoesNothingWithoutTheAutomaticProgressOrOnceTheSceneIsGone) {
    const u32 turn = MngLessonData::Data()->Turn();
    bool isAuto = false;
    int calls = 0;
    const auto play = [&] {
        m_task.Play(
            nullptr, [&] { return isAuto; }, [&](const Ptr<LessonData>&, Action<> next) { ++calls, next(); },
            [&] { ++calls; });
    };
    play();
    StepSeconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(MngLessonData::Data()->Turn(), turn) << "no lesson is sent";

    isAuto = true;
    play();
    m_root->Destroy();
    StepSeconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(MngLessonData::Data()->Turn(), turn);
}

// Offline, the versus introduction can be tried with ten master skills of main idols, each at level 1.
TEST_F(StartAutoModeTaskTest, MakesUpTenMasterSkillsOfMainIdolsOffline) {
    PtrList<MasterSkillData> skills{nullptr};
    LiveTask::CreateDummyData(skills);
    ASSERT_EQ(skills.size(), 10u);
    for (const Ptr<MasterSkillData>& skill : skills) {
        EXPECT_EQ(skill->MasterSkillLevel(), 1);
        EXPECT_TRUE(skill->Mst());
        EXPECT_EQ(OrEmpty(skill->CharaMst()).MainFlag(), 1u) << skill->CharaId();
    }
}

/// The current course, moved to another quest and turn.
Ptr<LessonData> CourseAt(u32 questId, u8 turn) {
    LessonDataP data = MngLessonData::Data()->Data();
    data.quest_id = questId;
    data.turn = turn;
    return New<LessonData>(New<LessonDataP>(std::move(data)));
}

/// The first course of the quest table that matches, after a lesson.
Ptr<LessonData> FindCourse(const Func<bool(const LessonData&)>& match) {
    for (const auto& quest : QuestTable::List())
        for (u8 turn = 1; turn <= quest->LessonCount(); ++turn)
            if (const auto course = CourseAt(quest->QuestId(), turn); match(*course)) return course;
    return nullptr;
}

/// The quest table, with the first course's live turn (its fourth) given a story before the live and a
/// story of its own, and scripts for those and for the sample's first turn story, which the caller unmounts.
Ptr<AssetSource> GiveTheFirstLiveTwoStories() {
    const Bytes file = ReadFile(CheckoutPath("assets/master/quest.csv"));
    string quests(AsText(file));
    const string before = ",[4],[111],[0],[10104],0,1,3,[],[],";
    const size_t at = quests.find(before);
    EXPECT_NE(at, string::npos);
    QuestTable::LoadFromCsv(quests.replace(at, before.size(), ",[4],[111],[9],[10104],0,1,3,[4],[7],"));
    const Ptr<AssetSource> scripts = MakeMemorySource({{"EventScript/000000007.txt", "End#EOL\r\n"},
                                                       {"EventScript/000000009.txt", "End#EOL\r\n"},
                                                       {"EventScript/000700001.txt", "End#EOL\r\n"}});
    Assets::Mount(scripts);
    return scripts;
}

/// The cover of the whole screen, as the system scene has it.
Ref<SceneObject> MakeFade() {
    constexpr string_view xml =
        R"(<Panel name="fade" with="FadeManager FadeAnimBehaviour" systemFade="."><Widget name="cover"/></Panel>)";
    return Layout::Decode({"fade.xml", Bytes(xml.begin(), xml.end())})->Instantiate(nullptr);
}

// The follow-up of a turn: a story turn is covered by the fade while its speed is the normal one, and the
// lesson speed comes back with the fade-in; a story found, which the switched-off story player ends at once,
// counts as played, so that the turn's voice is left out.
TEST_F(StartAutoModeTaskTest, NextTaskCoversItsStoriesAndTellsWhetherItEnteredThem) {
    const Ptr<AssetSource> scripts = GiveTheFirstLiveTwoStories();
    const Ref<SceneObject> fade = MakeFade();
    ASSERT_TRUE(FadeManager::IsValid());
    const auto plain =
        FindCourse([](const LessonData& at) { return !at.TurnStoryId() && at.IsNotLiveTurn(); });
    const auto story = FindCourse(
        [](const LessonData& at) { return at.TurnStoryId() && at.IsNotLiveTurn() && at.IsNotEnded(); });
    const auto live = CourseAt(100101000u, 4);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(story);
    ASSERT_TRUE(live->IsLiveTurn() && live->LiveBeforeStoryId());

    /// A speed asked for, and whether the screen was covered then.
    using Speed = std::pair<bool, bool>;
    constexpr bool LESSON = true, NORMAL = false, COVERED = true, SHOWN = false;
    // A live leaves without completing, the screen still covered: the lesson speed does not come back.
    const struct {
        Ptr<LessonData> course;
        bool isIgnored;
        List<Speed> speeds;
        int updates;
        optional<bool> isOccurredEvent;
        bool isCoveredAtEnd;
    } cases[] = {
        {plain, false, {}, 1, false, SHOWN},
        {story, false, {{NORMAL, COVERED}, {LESSON, SHOWN}}, 2, true, SHOWN},
        {story, true, {}, 1, false, SHOWN},
        {live, false, {{NORMAL, COVERED}, {NORMAL, COVERED}}, 1, std::nullopt, COVERED},
    };
    // One follow-up for all the turns, as a scene keeps it: each run goes by its own course.
    NextTask task;
    KelmUtils::SetIsDisableAdv(true);
    for (const auto& each : cases) {
        FadeManager::CompleteFadeIn();
        KelmUtils::SetIsIgnoreLessonAdventure(each.isIgnored);
        AdventureManager adventure;
        List<Speed> speeds;
        List<bool> autos;
        int updates = 0;
        optional<NextTaskResultData> result;
        task.Play(
            m_root, each.course, &adventure, [&] { ++updates; },
            [&](bool isLesson) { speeds.emplace_back(isLesson, FadeManager::IsActive()); },
            [&](bool isAuto) { autos.push_back(isAuto); }, {}, false,
            [&](const NextTaskResultData& data) { result = data; });
        task.OnChangeIsAuto(true);
        EXPECT_EQ(autos, List<bool>{true}) << "the scene hears of it";
        StepSeconds(2);
        KelmUtils::SetIsIgnoreLessonAdventure(false);
        ASSERT_EQ(result.has_value(), each.isOccurredEvent.has_value()) << each.course->Turn();
        if (result) {
            EXPECT_EQ(result->IsOccurredEvent, each.isOccurredEvent) << each.course->Turn();
        }
        EXPECT_EQ(speeds, each.speeds) << each.course->Turn();
        EXPECT_EQ(updates, each.updates) << each.course->Turn();
        EXPECT_EQ(FadeManager::IsActive(), each.isCoveredAtEnd) << each.course->Turn();
    }
    KelmUtils::SetIsDisableAdv(false);
    fade->Destroy();
    Assets::Unmount(scripts);
}

// A live turn leaves for the versus introduction behind a fade, at the normal speed, without completing; any
// other turn completes at once and uncovered.
TEST_F(StartAutoModeTaskTest, ALiveTaskLeavesForTheVersusOnlyOnALiveTurn) {
    const Ref<SceneObject> fade = MakeFade();
    const auto live = CourseAt(100101000u, 4);
    const auto plain = CourseAt(100101000u, 1);
    ASSERT_TRUE(live->IsLiveTurn() && plain->IsNotLiveTurn());
    LiveVsDoor::door.Clear();
    for (const auto& course : {plain, live}) {
        FadeManager::CompleteFadeIn();
        List<std::pair<bool, bool>> speeds;
        bool isCompleted = false;
        LiveTask().Play(
            course,
            [&](bool isLesson) { speeds.emplace_back(isLesson, LiveVsDoor::door.TryTake().has_value()); },
            [&] { isCompleted = true; });
        if (course == plain) {
            EXPECT_TRUE(isCompleted);
            EXPECT_FALSE(FadeManager::IsActive());
            continue;
        }
        EXPECT_TRUE(FadeManager::IsActive()) << "the fade begins at once";
        StepSeconds(2);
        EXPECT_FALSE(isCompleted) << "the scene is left";
        EXPECT_EQ(speeds, (List<std::pair<bool, bool>>{{false, false}}))
            << "the normal speed, before the versus";
        const optional<LiveVsSceneData> versus = LiveVsDoor::door.TryTake();
        ASSERT_TRUE(versus);
        EXPECT_EQ(versus->m_rivalName, live->CurrentLiveTurnData()->RivalUnitData()->RivalUnitName());
    }
    fade->Destroy();
}

// The turn's story comes first, then the one before the live; both are checked first and may be skipped.
TEST_F(StartAutoModeTaskTest, NextTaskDescribesTheTurnStoryAndThePreLiveStory) {
    Assets::Unmount(GiveTheFirstLiveTwoStories());
    const struct {
        u8 turn;
        u32 turnStoryId, liveBeforeStoryId;
    } cases[] = {{4, 7, 9}, {1, 0, 0}};
    for (const auto& each : cases) {
        const auto stories = NextTask::ScenarioList(*CourseAt(100101000u, each.turn));
        ASSERT_EQ(stories.size(), 2u);
        EXPECT_EQ(stories[0].m_name, "ターン発生");
        EXPECT_EQ(stories[0].m_storyId, each.turnStoryId);
        EXPECT_EQ(stories[1].m_name, "ライブ前発生");
        EXPECT_EQ(stories[1].m_storyId, each.liveBeforeStoryId);
        for (const auto& story : stories) {
            EXPECT_TRUE(story.m_isCheck && story.m_canSkip) << story.m_name;
            EXPECT_FALSE(story.m_isForceSkip || story.m_isAutoChoice || story.m_onSend) << story.m_name;
            EXPECT_EQ(story.m_pageTitleType, 0);
            EXPECT_EQ(story.m_isValid, each.turn == 4) << story.m_name << " at turn " << int(each.turn);
        }
    }
}

TEST(TurnVoiceIndexTest, GoesRoundTheDeckFromTheFirstCardAfterTurnOne) {
    const struct {
        u32 turn;
        size_t index;
    } cases[] = {{1, 0}, {2, 1}, {5, 4}, {6, 0}, {11, 0}};
    for (const auto& each : cases) EXPECT_EQ(TurnVoiceIndex(5, each.turn), each.index) << each.turn;
}

} // namespace
} // namespace kelm::lesson
