#include "platform/animation/animator.h"
#include "support/allocations.h"
#include "support/checks.h"
#include "support/scene_test.h"

namespace kelm {
namespace {

using testing::HasSubstr;

string trace;

struct Lamp : Component, AnimationEventReceiver {
    void OnFieldsAnimated() override { ++changes; }
    void OnAnimationEvent(const AnimationEvent& event) override {
        trace += event.value + " ";
        if (event.value == "hide") SetActive(false);
    }

    int changes = 0;
    float m_alpha = 1;
    Color m_color;
    int m_count = 0;
    string m_face;
    KELM_FIELDS(m_alpha, m_color, m_count, m_face)
};
KELM_COMPONENT(Lamp)

struct Tell : StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { trace += "+" + m_label + " "; }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { trace += "-" + m_label + " "; }

    string m_label;
    KELM_FIELDS(m_label)
};
KELM_STATE_BEHAVIOUR(Tell)

class AnimatorTest : public SceneTest {
protected:
    /// Leaves the animator at time 0 of its first state.
    void Start(const string& controller) {
        trace.clear();
        AddAsset("controller.xml", controller);
        const auto root = Build(R"(<Animator controller="controller.xml" with="Lamp">
                                     <Object name="arm"><Lamp name="hand" pos="1 2 3"/></Object>
                                   </Animator>)");
        animator = root->GetComponent<Animator>();
        hand = root->FindComponent<Lamp>("arm/hand");
        StepFrames();
    }
    static string Trace() { return std::exchange(trace, {}); }

    Ref<Animator> animator;
    Ref<Lamp> hand;
};

TEST_F(AnimatorTest, NamesHashAsCrc32) {
    EXPECT_EQ(AnimatorId("ef_just").hash, 1977035437);
    EXPECT_EQ(AnimatorId("courseresult_ef_cos_max_3").hash, -1844164461);
}

TEST_F(AnimatorTest, WritesOnlyWhatIsKeyedAndRunsPastTheEnd) {
    Start(R"(<State>
               <Track target="hand" x="0: 0, 1: 8 InQuad" rot="0: 0, 1: 540" alpha="0: 1, 1: 0 Step"
                      Lamp.color="0: #000000, 1: #ff0000" count="0: 0, 1: 10" face="0: calm, 0.5: wide smile"/>
               <Track target="arm" scale="2" active="0: true, 1: false"/>
             </State>)");
    EXPECT_EQ(hand->m_face, "calm");
    Frame::Step(0.5f);
    EXPECT_THAT(hand->LocalPosition(), IsNear(Vec3(2, 2, 3)));
    EXPECT_THAT(hand->LocalEulerAngles(), IsNear(Vec3(0, 0, 270)));
    EXPECT_THAT(hand->Position(), IsNear(Vec3(4, 4, 6)));
    EXPECT_EQ(hand->m_alpha, 1);
    EXPECT_EQ(hand->m_color, Color(0.5f, 0, 0));
    EXPECT_EQ(hand->m_count, 5);
    EXPECT_EQ(hand->m_face, "wide smile");
    Frame::Step(1);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 1.5f);
    EXPECT_EQ(hand->GetLocalPositionX(), 8);
    EXPECT_FALSE(hand->IsActiveInHierarchy());

    const int changes = hand->changes;
    const size_t allocations = test::AllocationCount();
    StepFrames(5);
    EXPECT_EQ(test::AllocationCount(), allocations);
    EXPECT_EQ(hand->changes, changes);
    hand->GetSceneObject()->DestroyImmediate();
    StepFrames();
}

TEST_F(AnimatorTest, ARotationTrackTurnsTheShortWay) {
    Start("<State/>");
    const Ptr<AnimationClip> clip = New<AnimationClip>();
    const float half = std::sqrt(0.5f);
    clip->AddTrack({.path = "arm/hand",
                    .property = AnimationTrack::Property::Rotation,
                    .keys = {{0, {0, 0, 0, 1}}, {2, {0, -half, 0, -half}}}});
    animator->SetController(AnimatorController::OfClip(clip));
    animator->Play("Base Layer.Main", 0.5f);
    StepFrames();
    EXPECT_THAT(hand->LocalEulerAngles(), IsNear(Vec3(0, 45, 0)));
}

TEST_F(AnimatorTest, TransitionsWaitForConditionsAndExitTimes) {
    Start(R"(<Controller>
               <Parameters values="Id Break" triggers="tap"/>
               <State name="Idle"><Behaviour type="Tell" label="idle"/><Transition to="In" when="Id == 3, !Break"/></State>
               <State name="In" length="1"><Behaviour type="Tell" label="in"/><Transition to="Loop"/></State>
               <State name="Loop" length="2" loop="true"><Transition to="Idle" when="Break" exit="1"/></State>
               <Transition to="In" when="tap"/>
             </Controller>)");
    Frame::Step(5);
    animator->SetInteger("Id", 3);
    Frame::Step(5);
    EXPECT_EQ(Trace(), "+idle -idle +in ");
    Frame::Step(1.5f);
    EXPECT_TRUE(animator->CurrentState().Is(AnimatorId("Loop").hash));
    EXPECT_EQ(animator->PlaybackTime(), 0.5f);
    Frame::Step(2);
    animator->SetBool("Break", true);
    Frame::Step(1);
    EXPECT_EQ(Trace(), "-in ");
    Frame::Step(1);
    EXPECT_EQ(Trace(), "+idle ");
    animator->SetTrigger("tap");
    StepFrames();
    EXPECT_EQ(Trace(), "-idle +in ");
    EXPECT_FALSE(animator->GetBool("tap"));
}

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextEvaluationAndFadesBlend) {
    Start(
        R"(<Controller><State name="A"><Track x="10"/></State><State name="B"><Track x="20"/></State></Controller>)");
    animator->CrossFade("B", 1);
    EXPECT_TRUE(animator->CurrentState().Is(AnimatorId("A").hash));
    StepFrames();
    Frame::Step(0.25f);
    EXPECT_EQ(animator->GetLocalPositionX(), 12.5f);
    Time::SetTimeScale(0);
    Frame::Step(0.25f);
    EXPECT_EQ(animator->GetLocalPositionX(), 12.5f);
    animator->SetUnscaled(true);
    Frame::Step(5);
    EXPECT_EQ(animator->GetLocalPositionX(), 20);
}

TEST_F(AnimatorTest, TheExitCallbackEndsAMotionButASwapRaisesNothing) {
    Start(R"(<Controller>
               <State name="Main" length="4"><Behaviour type="AnimatorCallback"/><Transition to="End"/></State>
               <State name="End"/>
             </Controller>)");
    const auto play = [&](float from, Action<> onEnded) {
        animator->Play("Base Layer.Main", from);
        animator->GetBehaviour<AnimatorCallback>()->SetOnStateExitCallback(onEnded);
        StepFrames();
    };
    play(0, [] { trace += "swapped "; });
    animator->SetController(animator->Controller());
    play(0.5f, [&] {
        trace += "ended ";
        animator->SetController(nullptr);
    });
    Frame::Step(1.9f);
    EXPECT_EQ(Trace(), "");
    Frame::Step(0.2f);
    Frame::Step(5);
    EXPECT_EQ(Trace(), "ended ");
}

TEST_F(AnimatorTest, TheExitCallbackRunsOnceForEachVisitThatBeganAfterItWasSet) {
    Start(R"(<Controller><State name="A"/></Controller>)");
    // R sets the callback, 0 sets an empty one, + enters the state and - leaves it.
    const struct {
        string_view steps;
        int calls;
    } cases[] = {
        {"R-", 0},     // set while the state plays
        {"R-+-", 1},   // armed by the next entry
        {"R-+-+-", 2}, // and by each entry after it
        {"+R-", 0},    // setting it disarms the visit under way
        {"R+0-+-", 0}, // an empty callback disarms
        {"R+--", 1},   // two exits without an entry between them
        {"R+0R-", 0},
    };
    for (const auto& [steps, expected] : cases) {
        const Ptr<AnimatorCallback> callback = New<AnimatorCallback>();
        int calls = 0;
        for (const char step : steps) {
            if (step == 'R') callback->SetOnStateExitCallback([&calls] { ++calls; });
            if (step == '0') callback->SetOnStateExitCallback({});
            if (step == '+') callback->OnStateEnter(*animator, {});
            if (step == '-') callback->OnStateExit(*animator, {});
        }
        EXPECT_EQ(calls, expected) << steps;
    }
}

TEST_F(AnimatorTest, EventsFireOncePerLapAndMayHideTheAnimator) {
    Start(R"(<Controller>
               <State name="Loop" length="1" loop="true"><Event time="0" value="a"/><Event value="b"/></State>
               <State name="Once"><Event time="0.5" value="hide"/><Event time="0.6" value="late"/></State>
             </Controller>)");
    Frame::Step(1);
    Frame::Step(2.5f);
    EXPECT_EQ(Trace(), "a b a b a b a ");
    animator->Play("Once");
    StepFrames();
    Frame::Step(1);
    EXPECT_EQ(Trace(), "hide ");

    animator->Stop();
    animator->Play(Animator::CURRENT_STATE);
    animator->SetActive(true);
    StepFrames();
    EXPECT_EQ(Trace(), "a ");
}

TEST_F(AnimatorTest, FaultsNameFileAndLine) {
    const std::pair<string, string> cases[] = {{"<Transition to='Nowhere'/>", "no state 'Nowhere'"},
                                               {"<Transition to='Main' when='x'/>", "no parameter 'x'"},
                                               {"<Behaviour type='Tell' lable='x'/>", "no field 'lable'"},
                                               {"<Track x='1: 0, 0: 1'/>", "do not ascend"},
                                               {"<Track z='0: 1 2'/>", "too many components"},
                                               {"<Track scale='0: 1 OutBak'/>", "not a number"},
                                               {"<Event tim='1'/>", "no attribute 'tim'"}};
    for (const auto& [xml, message] : cases) {
        const string text = "<State>\n" + xml + "</State>";
        const auto decode = [&] { AnimatorController::Decode({"bad.xml", Bytes(text.begin(), text.end())}); };
        EXPECT_THAT(test::ThrownMessage(decode), AllOf(HasSubstr("bad.xml:2"), HasSubstr(message)));
    }
}

} // namespace
} // namespace kelm
