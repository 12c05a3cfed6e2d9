#pragma once

#include "app/fade_manager.h"
#include "base/files.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/settings/config_manager.h"
#include "model3d/idol/idol_model_manager.h"
#include "model3d/idol_fixture.h"
#include "platform/audio/audio.h"
#include "platform/scene/frame.h"
#include "support/player_test.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"
#include "support/widget_test.h"
#include "ui/dialogs/ok_dialog.h"
#include "vr/rig/vr_buttons.h"

namespace kelm::vr {

/// A VR scene that counts its returns instead of loading the scene it goes back to.
template <class Scene>
class CountedReturn : public Scene {
public:
    using Scene::DoLoadContent;
    using Scene::m_bgmHandle;
    using Scene::m_idolModelMngr;
    const Ref<ButtonRoot>& Buttons() const { return this->m_buttonRoot; }
    /// The game time at which the running show ends.
    float EndingTime() const { return this->m_endingTime; }
    using Scene::OnInit;
    using Scene::OnStart;
    using Scene::StartEndTask;
    int returned = 0;

protected:
    void ReturnScene() override { ++returned; }
};

/// The scene's layout with `counted` in place of its own class.
inline string CountedLayout(const string& scene, const string& counted) {
    string layout = string(AsText(ReadFile(CheckoutPath("assets/Scenes/" + scene + ".xml"))));
    for (const string& tag : {"<" + scene + " ", "</" + scene + ">"})
        layout.replace(layout.find(tag), tag.size(),
                       tag[1] == '/' ? "</" + counted + ">" : "<" + counted + " ");
    return layout;
}

/// The offline player with the built content, sound on the loopback device and the local system scene; the
/// screen is dark, as a VR scene's opening fade finds it. Motions that the content lacks are stick figures'.
class VrSceneTest : public IdolTest {
protected:
    VrSceneTest() {
        Assets::Mount(content);
        LogInSampleOfflinePlayer();
        Audio::Open(Audio::Output::Loopback);
        MiddlewareSoundManager::Clear();
        SceneObject::Create("SoundSystemScene")->AddComponent<MiddlewareSoundManager>();
        MiddlewareSoundManager::InitMiddleware({});
        Scenes::Load("LocalSystemScene", SceneLoadMode::Additive);
        StepUntil([] { return !Scenes::IsLoading(); });
        FadeManager::CompleteFadeOut();
        // The resume dialog, which the local system scene would load with the other dialogs.
        Build(
            R"(<Layout><Use file="Layouts/Kit/dialogs.xml"/><Canvas><OkDialogFrontFadeUI/></Canvas></Layout>)");
    }
    ~VrSceneTest() override {
        MiddlewareSoundManager::Clear();
        CueSheets::Clear();
        Audio::Close();
        PlayerState::Clear();
        ConfigManager::SetServerType(Config().m_server);
        Assets::Unmount(content);
    }

    void AddSheet(const string& name, const Bytes& bank) {
        WriteFileAtomically(folder / name, bank);
        CueSheets::Add(name, New<SoundBank>(folder / name, ""));
    }

    /// Builds the scene from its layout as `Counted`, starts its own loading, which sets `isLoaded` when it
    /// is done, and builds its idols.
    template <class Counted>
    Ref<Counted> Open(const string& scene, const string& counted,
                      const std::function<void(string& layout)>& change = {}) {
        string layout = CountedLayout(scene, counted);
        if (change) change(layout);
        const Ref<Counted> opened = Build(layout)->template GetComponent<Counted>();
        opened->OnInit([this] { isLoaded = true; });
        Calls built;
        opened->m_idolModelMngr->CreateForLiveScene(built);
        EXPECT_TRUE(built.Await());
        opened->SetupIdolModel();
        return opened;
    }

    /// The application goes to the background and comes back.
    static void Interrupt() {
        Frame::SetApplicationPaused(true);
        StepFrames();
        Frame::SetApplicationPaused(false);
        StepFrames();
    }
    /// The player answers the resume dialog that an interruption opened.
    static void Resume() {
        std::exchange(OkDialogFrontFadeUI::Instance()->mReleasedOkButtonUI, {})();
        StepFrames();
    }

    /// Plays frames, with their sound, until `isDone` holds or `limit` seconds have passed; gives the time.
    static float SecondsUntil(const std::function<bool()>& isDone, float limit = 5) {
        float seconds = 0;
        for (; !isDone() && seconds < limit; seconds += TEST_FRAME_SECONDS) {
            StepFrames();
            Audio::Mix(TEST_FRAME_SECONDS);
        }
        return seconds;
    }

    Ptr<AssetSource> content = MakeFolderSource(CheckoutPath("build/content/files"));
    test::TempFolder folder;
    bool isLoaded = false;
};

} // namespace kelm::vr
