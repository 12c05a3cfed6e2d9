#include "produce/lesson/lesson_commands.h"

#include "core/kelm_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "doors/adventure_manager.h"
#include "produce/lesson/live_task.h"
#include "produce/lesson/next_task.h"
#include "produce/lesson/policy_select_ui.h"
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
        EXPECT_EQ(OrEmpty(skill->CharaMst()).MainFlag, 1u) << skill->CharaId();
    }
}

/// The current course, moved to another quest and turn.
Ptr<LessonData> CourseAt(u32 questId, u8 turn) {
    LessonDataP data = MngLessonData::Data()->Data();
    data.quest_id = questId;
    data.turn = turn;
    return New<LessonData>(std::move(data));
}

/// The first course of the quest table that matches, after a lesson.
Ptr<LessonData> FindCourse(const Func<bool(const LessonData&)>& match) {
    for (const auto& quest : QuestTable::List())
        for (u8 turn = 1; turn <= quest->LessonCount; ++turn)
            if (const auto course = CourseAt(quest->QuestId, turn); match(*course)) return course;
    return nullptr;
}

// The follow-up of a turn: a story turn is covered by the fade while its speed is the normal one, and the
// lesson speed comes back with the fade-in; a story without a script is passed over but counts as played, so
// that the turn's voice is left out.
TEST_F(StartAutoModeTaskTest, NextTaskCoversItsStoriesAndTellsWhetherItEnteredThem) {
    // The first course gets a story before its live, on the fourth and last turn.
    const Bytes file = ReadFile(CheckoutPath("assets/master/quest.csv"));
    const string quests(AsText(file));
    const size_t lives = quests.find(",[4],[111],[0],");
    ASSERT_NE(lives, string::npos);
    QuestTable::LoadFromCsv(string(quests).replace(lives, 15, ",[4],[111],[9],"));
    const auto plain =
        FindCourse([](const LessonData& at) { return !at.TurnStoryId() && at.IsNotLiveTurn(); });
    const auto story = FindCourse(
        [](const LessonData& at) { return at.TurnStoryId() && at.IsNotLiveTurn() && at.IsNotEnded(); });
    const auto live =
        FindCourse([](const LessonData& at) { return at.LiveBeforeStoryId() && at.IsLiveTurn(); });
    ASSERT_TRUE(plain);
    ASSERT_TRUE(story);
    ASSERT_TRUE(live);

    // A live leaves without completing, the screen still covered: the lesson speed does not come back.
    const struct {
        Ptr<LessonData> course;
        bool isIgnored;
        List<bool> speeds;
        int updates;
        optional<bool> isOccurredEvent;
    } cases[] = {
        {plain, false, {}, 1, false},
        {story, false, {false, true}, 2, true},
        {story, true, {}, 1, false},
        {live, false, {false, false}, 1, std::nullopt},
    };
    for (const auto& each : cases) {
        KelmUtils::SetIsIgnoreLessonAdventure(each.isIgnored);
        AdventureManager adventure;
        List<bool> speeds;
        int updates = 0;
        optional<NextTaskResultData> result;
        NextTask{.course = each.course,
                 .advManager = &adventure,
                 .root = m_root,
                 .onUpdateDisp = [&] { ++updates; },
                 .onSetTimeScale = [&](bool isLesson) { speeds.push_back(isLesson); }}
            .Play([&](const NextTaskResultData& data) { result = data; });
        StepSeconds(2);
        KelmUtils::SetIsIgnoreLessonAdventure(false);
        ASSERT_EQ(result.has_value(), each.isOccurredEvent.has_value()) << each.course->Turn();
        if (result) {
            EXPECT_EQ(result->IsOccurredEvent, each.isOccurredEvent) << each.course->Turn();
        }
        EXPECT_EQ(speeds, each.speeds) << each.course->Turn();
        EXPECT_EQ(updates, each.updates) << each.course->Turn();
        EXPECT_TRUE(m_root->IsActiveSelf());
    }
}

// The turn's story comes first, then the one before the live; both are checked first and may be skipped.
TEST_F(StartAutoModeTaskTest, NextTaskDescribesTheTurnStoryAndThePreLiveStory) {
    const auto stories = NextTask::ScenarioList(*MngLessonData::Data());
    ASSERT_EQ(stories.size(), 2u);
    EXPECT_EQ(stories[0].m_name, "ターン発生");
    EXPECT_EQ(stories[1].m_name, "ライブ前発生");
    for (const auto& story : stories) {
        EXPECT_TRUE(story.m_isCheck && story.m_canSkip) << story.m_name;
        EXPECT_FALSE(story.m_isForceSkip || story.m_isAutoChoice || story.m_onSend) << story.m_name;
        EXPECT_EQ(story.m_pageTitleType, 0);
        EXPECT_EQ(story.m_isValid, story.m_storyId != 0);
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
