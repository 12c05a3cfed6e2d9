#pragma once

#include "app/errors/local_error_dialog_scene.h"
#include "app/system/connecting_ui.h"
#include "ui/kit_test.h"

namespace kelm {

/// The persistent fade, page dialog and error dialogs, over an empty scene that stands in for the title.
class FrameTest : public KitTest {
protected:
    FrameTest() {
        AddAsset("Scenes/TitleScene.xml", R"(<Object name="TitleScene"/>)");
        for (const char* scene : {"LocalSystemScene", "LocalErrorDialogScene"})
            Scenes::Load(scene, SceneLoadMode::Additive);
        Show("<OkDialogUI/><OkDialogFrontFadeUI/>");
        StepUntil([] { return !Scenes::IsLoading(); });
    }
    ~FrameTest() override { ConnectingUI::SetChecks({}, {}); }

    static bool Shows(const string& part) {
        return std::ranges::any_of(Texts(),
                                   [&](const string& text) { return text.find(part) != string::npos; });
    }

    /// Waits for a dialog to slide in, taps its button, and waits for what follows.
    static void Answer(string_view button) {
        StepSeconds(0.5f);
        TapText(button);
        StepSeconds(0.5f);
    }
};

} // namespace kelm
