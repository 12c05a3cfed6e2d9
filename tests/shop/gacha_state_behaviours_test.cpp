#include "app/frame_test.h"
#include "platform/animation/animator.h"
#include "shop/gacha_effect/state_behaviours.h"

namespace kelm {
namespace {

/// A reveal that a trigger cuts short or leads back to, with the two behaviours that report on its way out.
class GachaStateBehavioursTest : public FrameTest {
protected:
    GachaStateBehavioursTest() {
        AddAsset("reveal.xml", R"(<Controller>
  <Parameters triggers="go"/>
  <State name="Reveal" length="1">
    <Behaviour type="TimeTriggerState" time="0.65"/>
    <Behaviour type="ExitState"/>
    <Transition to="Rest" when="go"/>
  </State>
  <State name="Rest" loop="true" length="1"><Transition to="Reveal" when="go"/></State>
</Controller>)");
    }

    void Go() {
        animator->SetTrigger("go");
        StepFrames(2);
    }

    Ref<Animator> animator;
};

TEST_F(GachaStateBehavioursTest, TheRiseAndTheExitAreReportedOnceForEachEntry) {
    const Ref<SceneObject> root = Build(R"(<Animator controller="reveal.xml" with="ResultReceiver"/>)");
    animator = root->GetComponent<Animator>();
    const Ref<ResultReceiver> receiver = root->GetComponent<ResultReceiver>();
    receiver->mOnChangeCard = Note("change");
    receiver->mOnExit = Note("exit");
    StepSeconds(0.3f);
    EXPECT_TRUE(TakeHeard().empty()) << "the rise's point is at 0.65";
    Go();
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"change", "exit"})) << "left before the point";

    Go();
    StepSeconds(0.8f);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"change"})) << "entered again and run past the point";
    Go();
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"exit"})) << "the rise is not reported twice in one entry";

    receiver->Init();
    Go();
    StepSeconds(0.8f);
    Go();
    EXPECT_TRUE(TakeHeard().empty()) << "after Init the reports reach nobody";
}

TEST_F(GachaStateBehavioursTest, WithoutAReceiverTheReportsAreDropped) {
    const Ref<SceneObject> root = Build(R"(<Animator controller="reveal.xml"/>)");
    animator = root->GetComponent<Animator>();
    StepSeconds(0.8f);
    Go();
    Go();
    Go();
    EXPECT_TRUE(TakeErrors().empty()) << "a report with nobody to take it is no fault";
}

} // namespace
} // namespace kelm
