/*
 * Builds the VR buttons from a layout and checks that the exit button and the tap area take turns:
 * wherever both are checked, one is active and the other is not.
 */
#include "master/master_manager.h"
#include "support/widget_test.h"
#include "vr/rig/vr_buttons.h"

namespace kelm::vr {
namespace {

// With the goggles on, the screen is one tap area: a tap shows the exit button for two seconds.
using VrButtonsTest = WidgetTest;

TEST_F(VrButtonsTest, InTheGogglesATapShowsTheExitButtonForTwoSeconds) {
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    const Ref<SceneObject> canvas =
        Build(R"(<Layout namespace="vr"><Use file="Layouts/Vr/pieces.xml"/><VrButtons/></Layout>)");
    StepFrames();
    const Ref<ButtonRoot> buttons = canvas->FindDeep("buttons", true)->GetComponent<ButtonRoot>();
    // Both are looked up before Setup, so the test keeps hold of them while either is inactive.
    const Ref<SceneObject> exit = canvas->FindDeep("exitButton", true),
                           tapArea = canvas->FindDeep("tapFilterEvent", true);
    buttons->Setup(VR_CONTROL_MODE::NORMAL);
    StepFrames();
    EXPECT_FALSE(exit->IsActiveSelf());
    EXPECT_TRUE(tapArea->IsActiveSelf());

    Tap({0, 0});
    EXPECT_TRUE(exit->IsActiveSelf());
    EXPECT_FALSE(tapArea->IsActiveSelf());
    StepSeconds(1.8f);
    EXPECT_TRUE(exit->IsActiveSelf());
    // Together with the 1.8 seconds above this makes 2.0, when the button must be gone.
    StepSeconds(0.2f);
    EXPECT_FALSE(exit->IsActiveSelf());
    EXPECT_TRUE(tapArea->IsActiveSelf()) << "the next tap shows it again";
}

} // namespace
} // namespace kelm::vr
