#include "base/checkout.h"
#include "content/offline_music.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_utils.h"
#include "live/timing_adjust/start_dialog_ui.h"
#include "live/timing_adjust/timing_adjuster.h"
#include "master/master_manager.h"
#include "master/sound/sound.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/widgets/inspection.h"
#include "platform/widgets/label.h"
#include "ui/dialogs/dialog.h"
#include "ui/effects/animation_players.h"

namespace kelm::test {
namespace {

/// The timing music is two seconds long; at 95 beats a minute its beats fall at 0.632 s and 1.895 s, and the
/// first beat after its end at 3.158 s.
struct TimingAdjusterTest : OfflineMusicTest {
    static constexpr float INTERVAL = 60.f / 95 * 2, START = 60.f / 95;

    /// The built widgets and scenes.
    Ptr<AssetSource> widgets = MakeFolderSource(CheckoutPath("build/content/files"));
    Ref<timing_adjust::TimingAdjuster> adjuster;
    List<int> ended;

    TimingAdjusterTest() {
        Assets::Mount(widgets);
        StartSound("BGM_SETTING", ToneBank({"timing"}, "GAME_BGM", List<float>(4, 0.2f), true));
        BgmTable::LoadFromCsv("TAP_TIMING,BGM_SETTING,timing,\n");

        adjuster =
            Build(
                R"(<Object with="TimingAdjuster" screenTouchUI="touch" animEvent="ring">)"
                R"(<Object name="touch" with="UIButtonEvent"/><Animator name="ring" with="AnimationPlayer"/>)"
                R"(<Object name="timer" with="TimingTimer"/>)"
                "</Object>")
                ->GetComponent<timing_adjust::TimingAdjuster>();
        adjuster->mEnded = [this](int value) { ended.push_back(value); };
    }

    ~TimingAdjusterTest() override {
        MasterManager::Clear();
        Assets::Unmount(widgets);
    }
};

// A tap is measured against the nearest beat, the result comes with the first beat after the music's end,
// and the next measurement starts without the taps of the last.
TEST_F(TimingAdjusterTest, TheTapsOfOneMeasurementGiveItsResultAtTheMusicsEnd) {
    adjuster->Play(INTERVAL, START);
    StepSeconds(1.95f);
    adjuster->TouchEvent(); // 0.055 late
    EXPECT_EQ(adjuster->GetCorrectValue(), 6);
    StepSeconds(1);
    EXPECT_EQ(ended, List<int>{}) << "the music has ended, but no beat has come since";
    StepSeconds(0.3f);
    EXPECT_EQ(ended, List<int>{6});
    adjuster->TouchEvent();
    EXPECT_NE(adjuster->GetCorrectValue(), 6) << "a tap after the end still counts";
    StepSeconds(3);
    EXPECT_EQ(ended, List<int>{6}) << "once";

    adjuster->Play(INTERVAL, START);
    EXPECT_EQ(adjuster->GetCorrectValue(), 0);
    StepSeconds(3.3f);
    EXPECT_EQ(ended, (List<int>{6, 0}));
}

// A tap records its distance from the nearest beat to hundredths: the beats fall at 0.632 s, 1.895 s and
// 3.158 s, and 1.95 s is 0.055 late, recorded as 0.06.
TEST_F(TimingAdjusterTest, ATapRecordsItsDistanceFromTheNearestBeatToHundredths) {
    for (const auto& [time, hundredths] : {std::pair(0.1f, -53), {1.85f, -4}, {1.95f, 6}, {2.6f, -56}}) {
        adjuster->Play(INTERVAL, START);
        StepSeconds(time);
        adjuster->TouchEvent();
        EXPECT_EQ(adjuster->GetCorrectValue(), hundredths) << time;
    }
}

// A pause ends the measurement with no result: only a new `Play` measures again.
TEST_F(TimingAdjusterTest, APauseEndsTheMeasurementWithoutAResult) {
    adjuster->Play(INTERVAL, START);
    StepSeconds(1.95f);
    adjuster->TouchEvent();
    adjuster->SetIsPause(true);
    adjuster->SetIsPause(false);
    StepSeconds(4);
    EXPECT_EQ(ended, List<int>{});
    EXPECT_FALSE(adjuster->OnCheck());
}

TEST_F(TimingAdjusterTest, WithoutItsMusicTheMeasurementEndsAtOnceWithZero) {
    BgmTable::LoadFromCsv("");
    adjuster->Play(INTERVAL, START);
    EXPECT_EQ(ended, List<int>{0});
}

/// The timing check from its own layout, on the two seconds of music.
struct TimingAdjustSceneTest : TimingAdjusterTest {
    Ref<SceneObject> scene;

    TimingAdjustSceneTest() {
        Screen::SetSize(1024, 576);
        KelmUtils::SetIsStartedFromTitle(true);
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        BgmTable::LoadFromCsv("TAP_TIMING,BGM_SETTING,timing,\n");
        scene = Build(string(AsText(ReadFile(CheckoutPath("assets/Scenes/TimingAdjustScene.xml")))));
        StepSeconds(1);
    }
    ~TimingAdjustSceneTest() override { KelmUtils::SetIsStartedFromTitle(false); }

    Ref<SceneObject> Named(string_view name) const { return scene->FindDeep(name, true); }
    bool IsOpen(string_view dialog) const { return Named(dialog)->GetComponent<UIDialog>()->IsOpen(); }
    /// A finger on the middle of the button: whatever lies over it there takes the tap instead.
    void Press(string_view button) {
        const List<Inspection::Tappable> tappables = Inspection::Tappables();
        const auto found = std::ranges::find(tappables, Named(button), &Inspection::Tappable::object);
        ASSERT_NE(found, tappables.end()) << button << " is not on the screen";
        const Vec2 point = found->screenRect.Center();
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::PostTouch(0, phase, point);
            StepFrames();
        }
        StepSeconds(0.6f);
    }
    Ref<timing_adjust::TimingAdjuster> SceneAdjuster() const {
        return scene->GetComponentInChildren<timing_adjust::TimingAdjuster>(true);
    }
};

// Carrying on after a pause goes back to the start dialog with the taps of the measurement dropped, and the
// next measurement starts afresh.
TEST_F(TimingAdjustSceneTest, StartingOverFromAPauseReturnsToTheStartDialogWithoutTheTaps) {
    ASSERT_TRUE(IsOpen("startDialogUI"));
    Press("startButtonUI");
    EXPECT_FALSE(IsOpen("startDialogUI"));
    ASSERT_TRUE(SceneAdjuster()->OnCheck()) << "measuring";
    StepSeconds(0.9f);
    SceneAdjuster()->TouchEvent(); // at 1.5 s, 0.4 s early for the second beat

    Press("pauseButtonUI");
    EXPECT_TRUE(IsOpen("pauseDialogUI")) << "the pause button lies over the tap area";
    EXPECT_FALSE(SceneAdjuster()->OnCheck()) << "the pause stops the music";
    Press("noButtonUI");
    EXPECT_FALSE(IsOpen("pauseDialogUI"));
    EXPECT_TRUE(IsOpen("startDialogUI"));
    StepSeconds(4);
    EXPECT_FALSE(IsOpen("resultDialogUI")) << "nothing is measured from the start dialog";

    Press("startButtonUI");
    StepSeconds(3.5f);
    ASSERT_TRUE(IsOpen("resultDialogUI"));
    EXPECT_EQ(Named("valueLabelUI")->GetComponent<Label>()->Text(), "0")
        << "the tap before the pause is gone";
}

TEST_F(TimingAdjustSceneTest, SkippingWithNothingSavedShowsZero) {
    ASSERT_TRUE(IsOpen("startDialogUI"));
    Press("skipButtonUI");
    ASSERT_TRUE(IsOpen("resultDialogUI"));
    EXPECT_EQ(Named("valueLabelUI")->GetComponent<Label>()->Text(), "0");
}

/// The scene's start dialog, with the ring of its drum that flashes with the sample's beats.
struct StartDialogTest : TimingAdjustSceneTest {
    Ref<timing_adjust::StartDialogUI> dialog =
        Named("startDialogUI")->GetComponent<timing_adjust::StartDialogUI>();
    Ref<AnimationPlayer> ring = Named("sampleEffect")->GetComponent<AnimationPlayer>();

    /// When the ring starts a flash, in seconds after now, over `seconds`.
    List<float> Flashes(float seconds) {
        List<float> starts;
        bool wasPlaying = ring->IsPlaying();
        for (float time = 0; time < seconds;) {
            StepFrames();
            time += TEST_FRAME_SECONDS;
            if (ring->IsPlaying() && !wasPlaying) starts.push_back(time);
            wasPlaying = ring->IsPlaying();
        }
        return starts;
    }
};

// The sample flashes on the reference beats while the two seconds of music play, and not after their end. It
// waits for the output's delay first, a frame even with none, and each flash comes on the frame of its beat.
TEST_F(StartDialogTest, TheSampleFlashesOnTheBeatsOfItsMusicOnly) {
    ASSERT_EQ(MiddlewareSoundManager::EstimatedLatencySec(), 0) << "no output delay offline";
    dialog->Open(INTERVAL, START, true);
    const List<float> flashes = Flashes(5);
    ASSERT_EQ(flashes.size(), 2u) << "none at 3.158 s, after the music's end";
    EXPECT_NEAR(flashes[0], 0.632f + TEST_FRAME_SECONDS, TEST_FRAME_SECONDS);
    EXPECT_NEAR(flashes[1], 1.895f + TEST_FRAME_SECONDS, TEST_FRAME_SECONDS);
}

// Closed just before a beat, the dialog is still sliding out when the beat comes: the sample stops at once.
TEST_F(StartDialogTest, ClosingTheDialogStopsTheSampleAtOnce) {
    dialog->Open(INTERVAL, START, true);
    StepSeconds(0.55f);
    dialog->Close();
    EXPECT_EQ(Flashes(0.12f), List<float>{}) << "none at 0.632 s";
    ASSERT_TRUE(dialog->IsActiveAndEnabled()) << "while the dialog is still there";
    EXPECT_EQ(Flashes(2), List<float>{});
}

// Only the music's end stops the sample: stopping the music under the open dialog leaves the beats going.
TEST_F(StartDialogTest, StoppingTheMusicLeavesTheSampleGoing) {
    dialog->Open(INTERVAL, START, true);
    StepSeconds(0.3f);
    BgmPlayer::Stop();
    EXPECT_EQ(Flashes(2).size(), 2u);
}

TEST_F(StartDialogTest, WithoutItsMusicTheDialogFlashesNoSample) {
    BgmTable::LoadFromCsv("");
    dialog->Open(INTERVAL, START, true);
    EXPECT_EQ(Flashes(2), List<float>{});
}

} // namespace
} // namespace kelm::test
