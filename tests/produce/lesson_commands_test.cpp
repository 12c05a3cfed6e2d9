#include "produce/lesson/lesson_commands.h"

#include "core/scene/frame_wait_utils.h"
#include "produce/lesson/live_task.h"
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

} // namespace
} // namespace kelm::lesson
