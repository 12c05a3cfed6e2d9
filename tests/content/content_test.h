#pragma once

#include "base/files.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/content_events.h"
#include "content/sound/sound_files.h"
#include "core/json.h"
#include "core/packer.h"
#include "core/settings/config_manager.h"
#include "platform/device/folders.h"
#include "platform/device/preferences.h"
#include "platform/net/network.h"
#include "support/loopback_listener.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace kelm::test {

/// A fresh device, and a content server whose files the test fills in.
class ContentTest : public SceneTest, public Object {
protected:
    ContentTest() {
        Folders::SetData(device.Path());
        Folders::SetContent(shipped.Path());
        Preferences::Close();
        ConfigManager::SetServerType(SERVER_TYPE::VELDRASK);
        ConfigManager::SetVersionData({"", server.Url(), ""});
        // As the version reply has the sound files take the content address.
        SoundFiles::SetupServerUrl();
        server.OnRequest = [this](const ReceivedRequest& request) {
            const auto found = served.find(request.Path().substr(1));
            return found == served.end() ? Reply{.Status = 404} : found->second;
        };
        ContentEvents::DownloadFailed += Weak(this, [this] { ++dialogCount; });
        // As the frame does it, without its loading flag.
        ContentEvents::LoadSceneAdditive = [](SceneType scene, Action<> onLoaded) {
            AssetBundleAccesor::LoadLevel(string(EnumName(scene)), true, std::move(onLoaded), {},
                                          ContentEvents::OpenDownloadError);
        };
        ContentEvents::UnloadScene = [](SceneType scene) { Scenes::Unload(EnumName(scene)); };
    }

    template <class T>
    static Bytes Packed(const T& list) {
        return Packer::PackText(JsonManager::ToJson(list));
    }

    /// Copies the server's files into the built content, and empties the content address.
    void GoOffline() {
        for (const auto& [path, reply] : served) WriteFileAtomically(shipped / path, reply.Body);
        ConfigManager::Clear();
        ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
        SoundFiles::SetupServerUrl();
    }

    /// Plays frames. The clock stands still while the network is busy, unless `busySeconds` says otherwise.
    static void RunUntil(const std::function<bool()>& isDone, float busySeconds = 0) {
        const auto step = [=] { Frame::Step(Network::IsBusy() ? busySeconds : TEST_FRAME_SECONDS, false); };
        ASSERT_TRUE(PumpNetworkUntil(isDone, step));
    }

    /// Starts work that takes a success and a failure callback, and tells which of them ran.
    static bool Succeeds(const std::function<void(Action<>, Action<>)>& start, float busySeconds = 0) {
        const auto outcomes = New<List<bool>>();
        start([outcomes] { outcomes->push_back(true); }, [outcomes] { outcomes->push_back(false); });
        RunUntil([&] { return !outcomes->empty(); }, busySeconds);
        StepFrames(2);
        EXPECT_EQ(outcomes->size(), 1u);
        return outcomes->front();
    }

    /// The paths with this ending that were asked for since the last call, sorted.
    std::vector<string> TakeRequests(string_view ending) {
        std::vector<string> paths;
        for (const ReceivedRequest& request : std::exchange(server.Requests, {}))
            if (request.Path().ends_with(ending))
                paths.push_back(request.Path().substr(request.Path().rfind('/') + 1));
        std::ranges::sort(paths);
        return paths;
    }

    TempFolder device, shipped;
    LoopbackListener server;
    std::map<string, Reply> served;
    int dialogCount = 0;
};

} // namespace kelm::test
