/*
 * Runs a VrReadyUI, built from the start layout, through its countdown from 10 and checks its
 * pace, its taps and its completion callback. The fixture opens the widget in its constructor, so
 * a test's body begins with the count already at 10. Tests then step time and compare the shown
 * count with the number of callbacks.
 */
#include "core/kelm_utils.h"
#include "master/master_manager.h"
#include "support/widget_test.h"
#include "vr/start/vr_ready_ui.h"

namespace kelm::vr {
namespace {

// The countdown before the goggles go on runs on real time: the game's clock is stopped throughout.
class VrReadyTest : public WidgetTest {
protected:
    VrReadyTest() {
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        KelmUtils::SetOrientation(KelmUtils::ScreenOrientation::LandscapeLeft);
        canvas =
            Build(R"(<Layout namespace="vr"><Use file="Layouts/Vr/start.xml"/><Canvas><VrReadyUI/></Canvas>
            </Layout>)");
        StepFrames();
        ready = canvas->FindDeep("vrReadyUI", true)->GetComponent<VrReadyUI>();
        Time::SetTimeScale(0);
        ready->Open(VR_CONTROL_MODE::NORMAL, [this] { ++completed; });
    }
    // The time scale is global, so leaving it at 0 would stop the clock for later tests.
    ~VrReadyTest() override { Time::SetTimeScale(1); }

    Ref<SceneObject> canvas;
    Ref<VrReadyUI> ready;
    // A count and not a flag, so that a repeated callback shows.
    int completed = 0;
};

TEST_F(VrReadyTest, CountsDownASecondAStepAndCompletesAtElevenSeconds) {
    EXPECT_EQ(ready->Count(), 10) << "held in landscape, the countdown starts at once";
    for (int count = 9; count >= 0; --count) {
        StepSeconds(1);
        EXPECT_EQ(ready->Count(), count);
    }
    EXPECT_EQ(completed, 0);
    StepSeconds(1);
    EXPECT_EQ(ready->Count(), 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(VrReadyTest, ATapMovesOnOneCountAndATapAtZeroCompletes) {
    StepSeconds(2.5f);
    ASSERT_EQ(ready->Count(), 8);
    Tap({0, 0});
    EXPECT_EQ(ready->Count(), 7) << "at once";
    // The old second had half its time left; had the tap not restarted it, 6 would show by now.
    StepSeconds(0.9f);
    EXPECT_EQ(ready->Count(), 7) << "and the next second starts from the tap";
    StepSeconds(6.2f);
    ASSERT_EQ(ready->Count(), 0) << "seven seconds after the tap";
    EXPECT_EQ(completed, 0) << "which would complete at eight";
    Tap({0, 0});
    EXPECT_EQ(completed, 1);
    StepSeconds(1);
    EXPECT_EQ(completed, 2) << "the last second's end reports again, which a chain's step takes once";
}

// Checks fall at 2.5, 3.5 and 4.5 seconds, midway between steps: a stopped count would stay at 8,
// a restarted one would jump back towards 10.
TEST_F(VrReadyTest, TurningThePhoneAwayDuringTheCountNeitherStopsNorRestartsIt) {
    StepSeconds(2.5f);
    ASSERT_EQ(ready->Count(), 8);
    KelmUtils::SetOrientation(KelmUtils::ScreenOrientation::Portrait);
    StepSeconds(1);
    EXPECT_EQ(ready->Count(), 7);
    KelmUtils::SetOrientation(KelmUtils::ScreenOrientation::LandscapeLeft);
    StepSeconds(1);
    EXPECT_EQ(ready->Count(), 6);
}

} // namespace
} // namespace kelm::vr
