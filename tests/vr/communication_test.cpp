#include "doors/vr_lesson_scenes.h"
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

using VrCommunicationTest = VrSceneTest;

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

} // namespace
} // namespace kelm::vr
