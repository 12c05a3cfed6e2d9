/*
 * Opens DebugOkCancelDialogUI on a test canvas, leaves it in different ways and checks the
 * callbacks, the texts and what is visible. Open and Close are static and act on the registered
 * instance, so SetInstanceIn has to come before Open.
 */
#include "debug/debug_dialog.h"
#include "ui/kit_test.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::Not;

using DebugDialog = KitTest;

// How each way out of the dialog ends: after the close, with the callback of its kind or none; and a blank
// title hides the title's plate whatever the way.
TEST_F(DebugDialog, EachWayOutRunsItsOwnCallbackAfterTheClose) {
    // The back button counts as cancel, while Close called from code runs neither callback.
    const struct {
        const char* title;
        std::function<void()> leave;
        std::vector<string> heard;
    } cases[] = {
        {"", [] { TapText("OK"); }, {"ok"}},
        {"  ", [] { TapText("Cancel"); }, {"cancel"}},
        {"Tool", [] { PressBack(); }, {"cancel"}},
        {"Tool", [] { DebugOkCancelDialogUI::Close(); }, {}},
    };
    for (const auto& [title, leave, heard] : cases) {
        SCOPED_TRACE(fmt::format("'{}' {}", title, heard.empty() ? "closed" : heard.front()));
        const Ref<SceneObject> canvas = Show(
            R"(<MessageDialog name="dialog" with="DebugOkCancelDialogUI"><CancelButton/><OkButton/></MessageDialog>)");
        DebugOkCancelDialogUI::SetInstanceIn(canvas);
        // The lookup has to find inactive objects too, since the dialog is asked for while it is
        // hidden.
        const auto isActive = [&](string_view name) { return canvas->FindDeep(name, true)->IsActiveSelf(); };
        EXPECT_FALSE(isActive("dialog")) << "hidden until opened";
        DebugOkCancelDialogUI::Open(title, "Run this tool?", Note("ok"), Note("cancel"));
        StepSeconds(0.5f);
        EXPECT_THAT(Texts(), Contains("Run this tool?"));
        EXPECT_EQ(isActive("titleBaseUI"), string(title) == "Tool");
        leave();
        // Gives the close time to finish; the callback comes only after it, so an earlier look
        // could hear nothing.
        StepSeconds(0.5f);
        EXPECT_THAT(TakeHeard(), ElementsAreArray(heard));
        EXPECT_THAT(Texts(), Not(Contains("Run this tool?")));
        EXPECT_FALSE(isActive("dialog"));
    }
}

TEST_F(DebugDialog, ClosingWithoutARegisteredDialogDoesNothing) {
    DebugOkCancelDialogUI::SetInstance(nullptr);
    // No expectation is needed: the test passes if the call returns normally with no instance set.
    DebugOkCancelDialogUI::Close();
}

} // namespace
} // namespace kelm
