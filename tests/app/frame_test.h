#pragma once

#include "app/errors/local_error_dialog_scene.h"
#include "app/system/connecting_ui.h"
#include "core/kelm_utils.h"
#include "core/settings/config_manager.h"
#include "platform/assets/assets.h"
#include "support/loopback_listener.h"
#include "support/player_test.h"
#include "ui/kit_test.h"

namespace kelm {

/// The persistent fade, page dialog and error dialogs, over an empty scene that stands in for the title.
class FrameTest : public KitTest {
protected:
    FrameTest() {
        isBackKeyPumped = false;
        AddAsset("Scenes/TitleScene.xml", R"(<Object name="TitleScene"/>)");
        for (const char* scene : {"LocalSystemScene", "LocalErrorDialogScene"})
            Scenes::Load(scene, SceneLoadMode::Additive);
        Show("<OkDialogUI/><OkDialogFrontFadeUI/>");
        StepUntil([] { return !Scenes::IsLoading(); });
    }
    ~FrameTest() override {
        ConnectingUI::SetChecks({}, {});
        isBackKeyPumped = true;
    }

    static bool Shows(const string& part) {
        return std::ranges::any_of(Texts(),
                                   [&](const string& text) { return text.find(part) != string::npos; });
    }

    /// The web pages of the content, served as the pages' base address while it lives.
    class PageServer {
    public:
        PageServer() {
            m_server.OnRequest = [](const test::ReceivedRequest& request) {
                return test::Reply{.Body = Assets::Read("Web" + request.Path())};
            };
            VersionData version;
            version.html_url = m_server.Url();
            ConfigManager::SetVersionData(version);
        }
        ~PageServer() { ConfigManager::Clear(); }

        /// Serves the page until it shows that text; false after ten seconds.
        static bool Shows(const string& part) {
            return test::PumpNetworkUntil([&part] { return FrameTest::Shows(part); }, [] { StepFrames(); });
        }

    private:
        test::LoopbackListener m_server;
    };

    /// Waits for a dialog to slide in, taps its button, and waits for what follows.
    static void Answer(string_view button) {
        StepSeconds(0.5f);
        TapText(button);
        StepSeconds(0.5f);
    }
};

/// The same with the offline player of the sample settings, for a screen loaded through its door as if the
/// game had come from the title.
class OfflineFrameTest : public FrameTest {
protected:
    OfflineFrameTest() {
        KelmUtils::SetIsStartedFromTitle(true);
        LogInSampleOfflinePlayer();
    }
    ~OfflineFrameTest() override {
        PlayerState::Clear();
        ConfigManager::SetServerType(Config().m_server);
    }

    /// The scene of that name once it has loaded and settled; null if it never did.
    static Ref<SceneObject> AwaitScene(const string& name) {
        StepUntil([&] { return Scenes::IsLoaded(name) && !Scenes::IsLoading(); });
        StepSeconds(1);
        return Scenes::Find(name);
    }
};

} // namespace kelm
