#include "app/system/local_system_scene.h"
#include "core/kelm_utils.h"
#include "core/settings/saved_settings.h"
#include "core/time_scale_utils.h"
#include "doors/vr_lesson_scenes.h"
#include "master/vr/vr.h"
#include "model3d/graphics/graphics_settings.h"
#include "platform/render/camera.h"
#include "platform/scene/frame.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/touch_gesture.h"
#include "support/tones.h"
#include "userdata/managers/mng_deck_data.h"
#include "vr/communication/vr_communication_scene.h"
#include "vr/rig/gazer.h"
#include "vr/rig/vr_buttons.h"
#include "vr/rig/vr_camera_manager.h"
#include "vr/scene/sound_delay_manager.h"
#include "vr/scene/vr_idol_model.h"
#include "vr_scene_test.h"

namespace kelm::vr {

class CountedCommunication : public CountedReturn<VrCommunicationScene> {};
KELM_COMPONENT(CountedCommunication)

namespace {

class VrCommunicationTest : public VrSceneTest {
protected:
    /// The scene built from its layout for the centre card held in hand, before its own loading.
    Ref<CountedCommunication> BuildHandHeld() {
        VrCommunicationDoor::door.Put({.m_ctrlMode = VR_CONTROL_MODE::GYRO_AND_SWIPE,
                                       .m_cardData = MngDeckData::CenterCardData(),
                                       .m_vrMst = {}});
        return Build(CountedLayout("VrCommunicationScene", "CountedCommunication"))
            ->GetComponent<CountedCommunication>();
    }
};

// An idol who has no line released yet is started all the same: she stands there in her own motion, without
// a word, until the player says goodbye, or for the thirty seconds of a show that sets no length.
TEST_F(VrCommunicationTest, WithoutALineSheStandsThereInHerOwnMotionUntilTheEnd) {
    VrCommunicationDoor::door.Put({.m_ctrlMode = VR_CONTROL_MODE::GYRO_AND_SWIPE,
                                   .m_cardData = MngDeckData::CenterCardData(),
                                   .m_vrMst = {}});
    const Ref<CountedCommunication> scene =
        Open<CountedCommunication>("VrCommunicationScene", "CountedCommunication");
    EXPECT_TRUE(isLoaded);
    scene->OnStart();
    SecondsUntil([&] { return scene->IsRunning(); });
    EXPECT_TRUE(scene->IsRunning());
    EXPECT_NEAR(scene->EndingTime() - float(Time::Now()), 30, TEST_FRAME_SECONDS + 0.001f);
    scene->StartEndTask(false);
    SecondsUntil([&] { return scene->returned > 0; });
    EXPECT_EQ(scene->returned, 1);
    scene->GetSceneObject()->DestroyImmediate();
}

// Loaded as a scene is, it starts its show on its own. Its buttons are drawn by its own camera, which it
// registers for taps while it lives, so that a tap on them is no gesture; the menus' widgets keep their taps
// after it.
TEST_F(VrCommunicationTest, LoadedItStartsItsShowAndTakesTapsOnItsButtonsWhileItLives) {
    const Ref<TouchGesture> gesture = LocalSystemScene::GetTouchGesture();
    Build(R"(<Canvas><Widget name="menuButton" size="200 200" with="Collider"/></Canvas>)");
    StepFrames();
    const Vec2 onTheButton = Canvas::DesignToScreen(Vec2(0));
    ASSERT_TRUE(gesture->IsUITouch(onTheButton));
    const Ref<CountedCommunication> scene = BuildHandHeld();
    const Ref<Camera> own = scene->GetSceneObject()->FindDeep("uiCamera")->GetComponent<Camera>();
    EXPECT_EQ(scene->Buttons()->GetComponentInParent<Canvas>()->GetCamera(), own);
    bool isLoaded = false;
    scene->DoLoadContent([&] { isLoaded = true; });
    ASSERT_TRUE(StepUntil([&] { return isLoaded; }));
    EXPECT_TRUE(scene->IsRunning());
    ASSERT_EQ(scene->VrIdolModels().size(), 1u);
    SecondsUntil([] { return false; }, 1);
    const Vec2 onExit =
        Canvas::WorldToScreen(scene->Buttons()->GetSceneObject()->FindDeep("exitButton")->Position());
    EXPECT_TRUE(gesture->IsUITouch(onExit));
    LocalSystemScene::RemoveUICamera(own);
    EXPECT_FALSE(gesture->IsUITouch(onExit)) << "a tap there is the scene's to register";
    LocalSystemScene::AddUICamera(own);
    scene->GetSceneObject()->DestroyImmediate();
    EXPECT_TRUE(gesture->IsUITouch(onTheButton));
}

// While a VR scene exists the device is in its VR conditions, and when it goes they are the menus', whatever
// they were before it. Music of a BGM type that the table lacks never starts, and nothing is called back.
TEST_F(VrCommunicationTest, ItsEndLeavesTheMenusConditionsAndUnknownMusicNeverStarts) {
    KelmUtils::SetOrientation(KelmUtils::ScreenOrientation::Portrait);
    KelmUtils::FpsToLive();
    KelmUtils::SetTargetFrameRate(45);
    GraphicsSettings::SetLowQuality();
    GraphicsSettings::SetDof(true);
    const Ref<CountedCommunication> scene = BuildHandHeld();
    EXPECT_EQ(KelmUtils::TargetFrameRate(), 60);
    EXPECT_FALSE(KelmUtils::IsScreenSleepAllowed());
    EXPECT_EQ(KelmUtils::RequestedOrientation(), KelmUtils::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(GraphicsSettings::GetQuality(), GraphicsSettings::QualityTypes::High);
    EXPECT_FALSE(GraphicsSettings::IsEnabledDof());

    bool isLoaded = false;
    scene->DoLoadContent([&] { isLoaded = true; });
    ASSERT_TRUE(StepUntil([&] { return isLoaded; }));
    int called = 0;
    scene->PlayBgm(
        "NO_SUCH_BGM", 0, [&] { ++called; }, [&] { ++called; });
    SecondsUntil([] { return false; }, 0.5f);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(scene->m_bgmHandle);

    KelmUtils::SetTargetFrameRate(45);
    scene->GetSceneObject()->DestroyImmediate();
    EXPECT_EQ(KelmUtils::TargetFrameRate(), MngGameSettingData::DataOrDefault().IsMenu30Fps() ? 30 : 60);
    EXPECT_EQ(KelmUtils::RequestedOrientation(), KelmUtils::ScreenOrientation::AutoRotation);
    EXPECT_TRUE(KelmUtils::IsScreenSleepAllowed());
    EXPECT_EQ(GraphicsSettings::GetQuality(), GraphicsSettings::QualityTypes::Medium);
}

// Opened by itself, the scene shows the idol that its layout names, whoever leads the deck, in the line that
// it counts to among hers in file order. An idol without a character row or a line stands at the stand-in
// place, as the first character.
TEST_F(VrCommunicationTest, OpenedByItselfItTakesTheCountedLineOfItsIdol) {
    VrCommunicationSceneTable::LoadFromCsv("1,902,[1/1/1],VOICE_A,CUE_A,0,0,0\n"
                                           "2,902,[9/9/9],VOICE_B,CUE_B,0,0,0\n"
                                           "1,902,[2/2/2],VOICE_C,CUE_C,0,0,0\n");
    const struct {
        string charaId, commId;
        Vec3 camera;
        u32 idol;
    } cases[] = {{"1", "2", {2, 2, 2}, 1},
                 {"1", "1", {1, 1, 1}, 1},
                 {"2", "1", {9, 9, 9}, 2},
                 {"999", "1", {0, 0, -1}, 1}};
    for (const auto& [charaId, commId, camera, idol] : cases) {
        SCOPED_TRACE(charaId + " " + commId);
        const Ref<CountedCommunication> scene =
            Open<CountedCommunication>("VrCommunicationScene", "CountedCommunication", [&](string& layout) {
                for (const auto& [key, value] :
                     {std::pair(string("charaId=\"1\""), "charaId=\"" + charaId + "\""),
                      std::pair(string("commId=\"1\""), "commId=\"" + commId + "\"")})
                    layout.replace(layout.find(key), key.size(), value);
            });
        const Ref<VrCameraManager> rig =
            scene->GetSceneObject()->FindDeep("rig", true)->GetComponent<VrCameraManager>();
        EXPECT_EQ(rig->CameraRoot()->GetPosition(), camera);
        EXPECT_EQ(scene->VrIdolModel()->IdolModel()->CreateParam()->CharaId, idol);
        scene->GetSceneObject()->DestroyImmediate();
    }
}

// Opened by itself, the scene takes the first line of idol 1: voice cue sheet, cue, delay, holding model.
class VrCommunicationLineTest : public VrCommunicationTest {
protected:
    void OpenWithDelay(string_view delay, bool isStarted = true) {
        VrCommunicationSceneTable::LoadFromCsv(
            fmt::format("2,902,[0/0/-1],VOICE_COMMON_002,COMMENT_GP_001,0,0,0\n"
                        "1,902,[1/2/3],VOICE_COMMON_001,COMMENT_GP_001,{},0,0",
                        delay));
        AddSheet("VOICE_COMMON_001", test::ToneBank({"COMMENT_GP_001"}, "GAME_VOICE", List<float>(4, 0.1f)));
        scene = Open<CountedCommunication>("VrCommunicationScene", "CountedCommunication");
        if (isStarted) scene->OnStart();
    }
    ~VrCommunicationLineTest() override {
        if (scene) scene->GetSceneObject()->DestroyImmediate();
    }

    Ref<CountedCommunication> scene;
};

TEST_F(VrCommunicationLineTest,
       HerLineStartsAtOnceWithoutDelayFromHerHeadAndTheShowLastsHerMotionLessASecond) {
    OpenWithDelay("0");
    const Ref<VrCameraManager> rig =
        scene->GetSceneObject()->FindDeep("rig", true)->GetComponent<VrCameraManager>();
    EXPECT_EQ(rig->CameraRoot()->GetPosition(), Vec3(1, 2, 3));
    const Ref<SoundSource>& voice = scene->VrIdolModel()->VoiceObject();
    EXPECT_EQ(std::tuple(voice->CueSheet, voice->CueName, voice->Use3dPositioning),
              std::tuple("VOICE_COMMON_001", "COMMENT_GP_001", true))
        << "played as the delayed-sound player starts";
    EXPECT_NEAR(scene->EndingTime() - float(Time::Now()), scene->VrIdolModel()->GetAnimationLength() - 1,
                0.001f);
    scene->OnEnd(false);
    EXPECT_NEAR(SecondsUntil([&] { return scene->returned > 0; }), 0.75f + 2, 0.05f);
    EXPECT_EQ(scene->returned, 1);
}

TEST_F(VrCommunicationLineTest, SayingGoodbyeBeforeHerDelayEndsTheSceneWithoutAWord) {
    OpenWithDelay("2");
    StepSeconds(0.5f);
    scene->OnEnd(true);
    SecondsUntil([&] { return scene->returned > 0; });
    EXPECT_EQ(scene->returned, 1);
    EXPECT_EQ(scene->VrIdolModel()->VoiceObject()->CueName, "") << "never given her line";
}

// The exit button acts once: a second press while the show ends starts no second end.
TEST_F(VrCommunicationLineTest, TheExitButtonPressedTwiceEndsTheShowOnce) {
    OpenWithDelay("0");
    const Action<> exit = scene->Buttons()->ExitButtonEvent();
    exit();
    StepFrames();
    exit();
    SecondsUntil([] { return false; }, 0.75f + 2 + 1);
    EXPECT_EQ(scene->returned, 1);
}

// Paused a second into her line, she goes on from that second once the player carries on, and the show
// keeps the time it had left.
TEST_F(VrCommunicationLineTest, AfterAnInterruptionHerLineGoesOnWhereHerMotionIs) {
    OpenWithDelay("0");
    SecondsUntil([&] { return scene->IsRunning(); });
    SecondsUntil([] { return false; }, 1);
    const Ref<SoundSource> voice = scene->VrIdolModel()->VoiceObject();
    const float left = scene->EndingTime() - float(Time::Now());
    Interrupt();
    EXPECT_EQ(TimeScaleUtils::Value(), 0);
    EXPECT_NE(voice->Status(), SoundStatus::Playing);
    SecondsUntil([] { return false; }, 3);
    Resume();
    EXPECT_EQ(TimeScaleUtils::Value(), 1);
    EXPECT_NEAR(scene->EndingTime() - float(Time::Now()), left, 3 * TEST_FRAME_SECONDS);
    EXPECT_EQ(voice->CueName, "COMMENT_GP_001");
    EXPECT_NEAR(voice->TimeMs(), 1000, 150) << "not from the start";
}

// An interruption outside the show, while loading or once ended, opens no dialog and stops no clock.
TEST_F(VrCommunicationLineTest, AnInterruptionOutsideTheShowPausesNothing) {
    OpenWithDelay("0", false);
    Interrupt();
    EXPECT_EQ(TimeScaleUtils::Value(), 1) << "loading";
    scene->OnStart();
    scene->OnEnd(true);
    Interrupt();
    EXPECT_EQ(TimeScaleUtils::Value(), 1) << "ended";
}

// Whatever the VR scene set, its end gives the menus back their own conditions.
TEST_F(VrCommunicationLineTest, TheMenusConditionsComeBackWithTheScenesEnd) {
    KelmUtils::FpsToMenu();
    const int menuRate = KelmUtils::TargetFrameRate();
    OpenWithDelay("0");
    EXPECT_EQ(KelmUtils::TargetFrameRate(), 60);
    EXPECT_FALSE(KelmUtils::IsScreenSleepAllowed());
    EXPECT_NE(KelmUtils::RequestedOrientation(), KelmUtils::ScreenOrientation::AutoRotation);
    EXPECT_EQ(GraphicsSettings::GetQuality(), GraphicsSettings::QualityTypes::High);
    std::exchange(scene, nullptr)->GetSceneObject()->DestroyImmediate();
    EXPECT_EQ(KelmUtils::TargetFrameRate(), menuRate);
    EXPECT_TRUE(KelmUtils::IsScreenSleepAllowed());
    EXPECT_EQ(KelmUtils::RequestedOrientation(), KelmUtils::ScreenOrientation::AutoRotation);
    EXPECT_EQ(GraphicsSettings::GetQuality(), GraphicsSettings::QualityTypes::Medium);
}

} // namespace
} // namespace kelm::vr
