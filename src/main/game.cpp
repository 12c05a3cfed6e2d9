#include "main/game.h"
#include "doors/title_scene.h"

#include "app/errors/local_error_dialog_scene.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/system/local_system_scene.h"
#include "base/checkout.h"
#include "base/files.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/downloads/download_utils.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/sound_download_task.h"
#include "core/kelm_utils.h"
#include "core/parse.h"
#include "core/settings/config_manager.h"
#include "core/settings/server_addresses.h"
#include "core/settings/settings.h"
#include "doors/scene_door.h"
#include "main/wiring.h"
#include "platform/assets/bundle.h"
#include "platform/audio/audio.h"
#include "platform/device/folders.h"
#include "platform/device/preferences.h"
#include "platform/net/network.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "ui/buttons/button_event.h"
#include "userdata/every_record.h"

namespace kelm {

namespace {

void MountContent(const string& folder) {
    Folders::SetContent(folder);
    const string builtIn = Folders::Content() / Bundle::BUILT_IN_FILE;
    if (!FileExists(builtIn))
        Throw(ErrorKind::Io, "there is no content in {}; scripts/build makes it", folder);
    Assets::Mount(Bundle::FromFile(builtIn));
}

void ChooseServer(const GameOptions& options) {
    if (options.offline) ConfigManager::ChooseServerType(SERVER_TYPE::OFF_LINE);
    KelmUtils::SetIsDeveloperBuild(options.developer);
    if (options.server.empty()) return;
    constexpr string_view SCHEME = "http://";
    if (!options.server.starts_with(SCHEME))
        Throw(ErrorKind::Argument, "the server must be given as http://HOST:PORT");
    const string address = options.server.substr(SCHEME.size());
    const string hostAndPort = address.substr(0, address.find('/'));
    const size_t colon = hostAndPort.rfind(':');
    const optional<int> port =
        colon == string::npos ? std::nullopt : TryParse<int>(hostAndPort.substr(colon + 1));
    if (!port || *port <= 0 || *port > 65535)
        Throw(ErrorKind::Argument, "the server must be given as http://HOST:PORT");
    Settings::SetHost("local", hostAndPort.substr(0, colon));
    ConfigManager::ChooseServerType(SERVER_TYPE::VELDRASK);
    // The local server's address has a fixed port; it listens where it was told to.
    const string tableAddress = GetHttpUrl(SERVER_TYPE::VELDRASK).substr(SCHEME.size());
    Network::ConnectTo(tableAddress.substr(0, tableAddress.find('/')), hostAndPort);
}

/// A start past the title has the sounds of the first download that the title's download would have brought,
/// through the same download: from the server, or offline from the content folder.
void DownloadFirstSounds(Action<> onCompleted) {
    MiddlewareSoundManager::CallOrAdd([onCompleted] {
        const auto sounds = New<SoundFileList>();
        KelmDownloadUtils::CreateDownloadSoundList(false, 100, sounds, [sounds, onCompleted] {
            SoundDownloadTask::Install(*sounds, {}, onCompleted);
        });
    });
}

void LoadFirstScene(const string& name) {
    if (name.empty()) return AttentionDoor::door.LoadByType();
    if (Scenes::CanLoad(name)) return void(Scenes::Load(name));
    const optional<SceneType> scene = ParseEnum<SceneType>(name);
    if (!scene) Throw(ErrorKind::Argument, "there is no scene named {}", name);
    // Its bundle can be had only once the boot has read the bundle list. Its door's way in gives it its
    // record; one that asks the server first waits for the login, as the scene's own load would.
    SceneBase::GetBootTask().Play([scene] {
        DownloadFirstSounds([scene] {
            if (!SceneDoors::HasWayIn(*scene)) return SceneDoors::LoadByType(*scene);
            LocalSystemScene::Load([scene] { SceneDoors::LoadByType(*scene); });
        });
    });
}

} // namespace

Game::Game(const GameOptions& options) {
    DescribeEveryRecord();
    Settings::Load(options.config.empty() ? CheckoutPath("config/local.json") : options.config);
    MountContent(options.content.empty() ? CheckoutPath("build/content") : options.content);
    if (!options.data.empty()) Folders::SetData(options.data);
    Preferences::Open(Folders::Data() / "preferences.sqlite");
    ChooseServer(options);
    WireLayers();
    LoadFirstScene(options.scene);
}

Game::~Game() {
    KelmUtils::InitAll();
    SceneBase::GetBootTask().Forget();
    AssetBundleAccesor::Clear();
    Frame::Reset();
    Assets::Clear();
    Audio::Close();
    Preferences::Close();
}

bool Game::TakesInput() {
    return LocalErrorDialogScene::IsError() || (!Scenes::IsLoading() && UIButtonEvent::CanTap(false));
}

} // namespace kelm
