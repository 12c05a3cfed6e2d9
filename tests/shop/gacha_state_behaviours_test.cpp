#include "app/frame_test.h"
#include "base/checkout.h"
#include "base/files.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/se_player.h"
#include "core/kelm_tester.h"
#include "platform/animation/animator.h"
#include "shop/gacha_effect/state_behaviours.h"
#include "support/sound_effects.h"

#include <gmock/gmock.h>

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

/// One state that carries `behaviour`, left for a resting state and entered again by the trigger `go`; the
/// staging's effects play half-second tones.
class GachaStateSoundsTest : public FrameTest {
protected:
    explicit GachaStateSoundsTest()
        : sounds("GACHA", {"shutter", "rising", "unit_a", "unit_c", "unit_e", "reveal", "rarest"},
                 "GACHA_SHOT,GACHA,shutter,\nGACHA_RISING,GACHA,rising,\nUNIT_A_APPEAR,GACHA,unit_a,\n"
                 "UNIT_C_APPEAR,GACHA,unit_c,\n"
                 "UNIT_E_APPEAR,GACHA,unit_e,\nUNIT_APPEAR_AFTER_CARD,GACHA,reveal,\n"
                 "GACHA_SSR_CARD,GACHA,rarest,\n") {}

    void Stage(const string& behaviour) {
        AddAsset("stage.xml", R"(<Controller>
  <Parameters values="unit_id unit_se_delay" triggers="go"/>
  <State name="Play" length="1">)" +
                                  behaviour +
                                  R"(<Transition to="Rest" when="go"/></State>
  <State name="Rest" loop="true" length="1"><Transition to="Play" when="go"/></State>
</Controller>)");
        root = Build(R"(<Animator controller="stage.xml" with="ResultReceiver"/>)");
        animator = root->GetComponent<Animator>();
    }
    /// Runs on, noting what starts.
    void Run(float seconds) {
        for (int frame = 0; frame < int(seconds / TEST_FRAME_SECONDS + 0.5f); ++frame) {
            StepFrames();
            sounds.Listen(0);
        }
    }
    void Go() {
        animator->SetTrigger("go");
        Run(2 * TEST_FRAME_SECONDS);
    }
    static void Touch() {
        Finger(TouchPhase::Began, {0, 0});
        StepFrames();
        Finger(TouchPhase::Ended, {0, 0});
    }
    /// The cues that sound now.
    static List<string> Sounding() {
        List<string> cues;
        for (const Ref<SoundSource>& source : MiddlewareSoundManager::Sources(SoundFileType::SE))
            if (!SePlayer::IsUnusedSoundSource(source)) cues.push_back(source->CueName);
        return cues;
    }
    List<string> Heard() {
        List<string> cues;
        for (const auto& [cue, at] : sounds.Cues()) cues.push_back(cue);
        sounds.Forget();
        return cues;
    }

    test::SoundEffects sounds;
    Ref<SceneObject> root;
    Ref<Animator> animator;
};

// The shutter waits for its delay and never starts once its state is left; left while it sounds, it stops.
TEST_F(GachaStateSoundsTest, TheShutterSoundsOnlyWhileItsStateLasts) {
    Stage(R"(<Behaviour type="ShotSeState" delay="0.3"/>)");
    Run(0.2f);
    EXPECT_THAT(Heard(), testing::IsEmpty()) << "before the delay";
    Go();
    Run(0.5f);
    EXPECT_THAT(Heard(), testing::IsEmpty()) << "left before the delay";

    Go();
    Run(0.35f);
    EXPECT_THAT(Heard(), testing::ElementsAre("shutter"));
    EXPECT_THAT(Sounding(), testing::ElementsAre("shutter"));
    Go();
    EXPECT_THAT(Sounding(), testing::IsEmpty()) << "left while it sounds";
}

// A touch silences the rise: one while it sounds stops it, one before it starts stops it as it starts.
TEST_F(GachaStateSoundsTest, ATouchSilencesTheRiseEvenBeforeItStarts) {
    Stage(R"(<Behaviour type="NariagariState" delay="0.3"/>)");
    Run(0.35f);
    EXPECT_THAT(Heard(), testing::ElementsAre("rising"));
    EXPECT_THAT(Sounding(), testing::ElementsAre("rising"));
    Touch();
    EXPECT_THAT(Sounding(), testing::IsEmpty()) << "touched while it sounds";

    Go();
    Go();
    Run(0.1f);
    Touch();
    Run(0.3f);
    EXPECT_THAT(Heard(), testing::ElementsAre("rising")) << "it still starts";
    EXPECT_THAT(Sounding(), testing::IsEmpty()) << "touched before it started";
}

// Units 1 to 5 have their call, after the delay that the scene set; other ids play nothing; and nothing plays
// once the staging is gone.
TEST_F(GachaStateSoundsTest, AUnitsCallSoundsForUnitsOneToFiveAfterItsDelay) {
    Stage(R"(<Behaviour type="UnitConfirmState"/>)");
    const struct {
        int unitId;
        List<string> heard;
    } cases[] = {{0, {}}, {1, {"unit_a"}}, {5, {"unit_e"}}, {6, {}}, {43, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unitId);
        animator->SetInteger("unit_id", c.unitId);
        animator->SetFloat("unit_se_delay", 0.2f);
        Go();
        Go();
        Run(0.1f);
        EXPECT_THAT(Heard(), testing::IsEmpty()) << "before the delay";
        Run(0.2f);
        EXPECT_EQ(Heard(), c.heard);
    }
    animator->SetInteger("unit_id", 1);
    Go();
    Go();
    root->DestroySceneObject();
    Run(0.4f);
    EXPECT_THAT(Heard(), testing::IsEmpty()) << "the staging is gone";
}

// The after-card sound waits for the delay of its state.
TEST_F(GachaStateSoundsTest, TheCardAppearSoundWaitsForItsDelay) {
    Stage(R"(<Behaviour type="CardAppearState" delay="0.4"/>)");
    Run(0.35f);
    EXPECT_THAT(Heard(), testing::IsEmpty()) << "before the delay";
    Run(0.1f);
    EXPECT_THAT(Heard(), testing::ElementsAre("reveal"));
}

// A reveal takes a touch as a tap; under the automatic tester's tutorial every frame is one, untouched.
TEST_F(GachaStateSoundsTest, ARevealReportsATouchAndEveryFrameOfTheTestersTutorial) {
    Stage(R"(<Behaviour type="InputState"/>)");
    int taps = 0;
    root->GetComponent<ResultReceiver>()->mOnTap = [&taps] { ++taps; };
    StepFrames(3);
    EXPECT_EQ(taps, 0) << "untouched";
    Touch();
    StepFrames();
    EXPECT_EQ(taps, 1) << "a touch";
    KelmTester::SetFlags(TEST_FLAG::TUTORIAL);
    StepFrames(3);
    KelmTester::Clear();
    EXPECT_EQ(taps, 4) << "three frames of the tutorial";
}

// Through the game's own staging: each reveal calls the unit of the reward it shows, although the scene, told
// that the reveal began, already writes the next reward's parameters.
TEST_F(GachaStateSoundsTest, EachRevealOfTheStagingCallsTheUnitOfItsOwnReward) {
    AddAsset("staging.xml",
             string(AsText(ReadFile(CheckoutPath("assets/Animations/Gacha/gacha_ef_one_controller.xml")))));
    root = Build(R"(<Animator controller="staging.xml" with="ResultReceiver"/>)");
    animator = root->GetComponent<Animator>();
    const Ref<ResultReceiver> receiver = root->GetComponent<ResultReceiver>();
    const int units[] = {1, 3};
    int shown = 0;
    const auto setReward = [&](int num) {
        if (num >= 2) return;
        animator->SetInteger("unit_id", units[num]);
        animator->SetFloat("unit_se_delay", 0.1f);
    };
    setReward(0);
    receiver->mOnEnter = [&] { setReward(++shown); };
    receiver->mOnTap = [&] { animator->SetTrigger("is_tap"); };
    Run(0.5f);
    Heard();
    Touch();
    Run(2);
    EXPECT_EQ(Heard(), (List<string>{"unit_a", "reveal"})) << "the first reward";
    Touch();
    Run(1);
    EXPECT_EQ(Heard(), (List<string>{"unit_c", "reveal"})) << "the second reward";
    EXPECT_EQ(shown, 2);
}

// Through the game's own staging, every rarity's reveal sounds the after-card sound once, the rarest its own
// sound too.
TEST_F(GachaStateSoundsTest, EachRaritysRevealSoundsTheAfterCardSoundOnce) {
    AddAsset("staging.xml",
             string(AsText(ReadFile(CheckoutPath("assets/Animations/Gacha/gacha_ef_one_controller.xml")))));
    const struct {
        const char* name;
        int rare, lastRare;
        List<string> heard;
    } cases[] = {{"N", 0, 0, {"reveal", "unit_a"}},
                 {"SR", 1, 2, {"reveal", "unit_a"}},
                 {"SSR", 2, 1, {"rarest", "reveal", "unit_a"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root = Build(R"(<Animator controller="staging.xml" with="ResultReceiver"/>)");
        animator = root->GetComponent<Animator>();
        root->GetComponent<ResultReceiver>()->mOnTap = [this] { animator->SetTrigger("is_tap"); };
        animator->SetInteger("rare", c.rare);
        animator->SetInteger("last_rare", c.lastRare);
        animator->SetInteger("unit_id", 1);
        animator->SetFloat("unit_se_delay", 0.1f);
        Run(0.5f);
        Heard();
        Touch();
        Run(3);
        List<string> heard = Heard();
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, c.heard);
        root->DestroySceneObject();
        Run(0.1f);
        Heard();
    }
}

} // namespace
} // namespace kelm
