#include "app/frame_test.h"
#include "app/scene_base.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/loading_manager.h"
#include "content/content_events.h"
#include "content/content_lists.h"
#include "core/json.h"
#include "core/packer.h"
#include "core/settings/config_manager.h"
#include "platform/assets/bundle.h"
#include "platform/assets/zip.h"
#include "platform/device/folders.h"
#include "platform/net/network.h"
#include "support/loopback_listener.h"
#include "support/temp_folder.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A content server with an empty bundle list, and empty objects for the persistent scenes that the frame
/// test has not loaded.
class BootTest : public FrameTest {
protected:
    BootTest() {
        Folders::SetData(device.Path());
        ConfigManager::SetServerType(SERVER_TYPE::VELDRASK);
        ConfigManager::SetVersionData({"", server.Url(), ""});
        const string folder = "AssetBundles/PC/";
        served[folder + "PC"] = WriteZip({{"AssetBundleManifest", ToBytes(BundleManifest().ToText())}});
        served[folder + "AssetBundleList.json"] = Packer::PackText(
            JsonManager::ToJson(JsonAssetBundleSettingLineData{List<AssetBundleSettingLineData>{}}));
        server.OnRequest = [this](const test::ReceivedRequest& request) {
            const auto found = served.find(request.Path().substr(1));
            return found == served.end() ? test::Reply{.Status = 404} : test::Reply{.Body = found->second};
        };
        for (const char* scene :
             {"LoaderScene", "LocalDialogScene", "SoundSystemScene", "SystemScene", "ThreeDBackgroundScene"})
            AddAsset(Scenes::LayoutKey(scene), fmt::format(R"(<Object name="{}"/>)", scene));
    }
    ~BootTest() override {
        ConfigManager::Clear();
        ConfigManager::SetServerType(Config().m_server);
    }

    test::TempFolder device;
    test::LoopbackListener server;
    std::map<string, Bytes> served;
};

// The boot is once for the process, so this is the only test that plays it.
TEST_F(BootTest, DirectStartsShareOneBootAnsweredInCallOrderAndCompletedForTheProcess) {
    // One after another: the five local scenes, then the bundle list, then the two common scenes, which
    // need the list.
    const auto localScenesThere = [] {
        return std::ranges::all_of(
            std::initializer_list<const char*>{"LoaderScene", "LocalSystemScene", "LocalDialogScene",
                                               "LocalErrorDialogScene", "SoundSystemScene"},
            [](const char* scene) { return bool(Scenes::Find(scene)); });
    };
    List<string> order;
    const auto serve = server.OnRequest;
    server.OnRequest = [&](const test::ReceivedRequest& request) {
        order.push_back(localScenesThere() ? "list asked after the local scenes" : "list asked too soon");
        return serve(request);
    };
    bool isCommonSeen = false;
    const auto step = [&] {
        StepFrames();
        if (!Scenes::Find("SystemScene") || std::exchange(isCommonSeen, true)) return;
        order.push_back(AssetBundleAccesor::IsCreated() ? "common scenes" : "common scenes too soon");
    };
    SceneBase::GetBootTask().Play(Note("first"));
    SceneBase::GetBootTask().Play(Note("second"));
    EXPECT_TRUE(BootTask::IsPlaying());
    EXPECT_THAT(TakeHeard(), IsEmpty());
    BootTask::Clear(); // As the return to the title does: only the flag goes.
    EXPECT_FALSE(BootTask::IsPlaying());
    ASSERT_TRUE(test::PumpNetworkUntil([this] { return !m_heard.empty(); }, step));
    EXPECT_THAT(order, ElementsAre("list asked after the local scenes", "list asked after the local scenes",
                                   "common scenes"));
    server.OnRequest = serve;
    StepFrames(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("first", "second"));
    EXPECT_EQ(server.Requests.size(), 2u) << "the manifest and the list, once";
    EXPECT_TRUE(SceneBase::GetBootTask().IsCompletedLoad());
    EXPECT_FALSE(BootTask::IsPlaying());
    BootTask::Clear(); // The return to the title keeps the completion.
    EXPECT_TRUE(SceneBase::GetBootTask().IsCompletedLoad());

    SceneBase::GetBootTask().Play(Note("later"));
    EXPECT_THAT(TakeHeard(), ElementsAre("later"));

    // Completion is for the process: with persistent scenes gone since, the boot still answers at once and
    // loads nothing.
    Scenes::Find("LocalDialogScene")->DestroySceneObject();
    StepFrames();
    SceneBase::GetBootTask().Play(Note("after the scenes went"));
    EXPECT_THAT(TakeHeard(), ElementsAre("after the scenes went"));
    StepFrames(5);
    EXPECT_FALSE(Scenes::Find("LocalDialogScene"));
    EXPECT_EQ(server.Requests.size(), 2u) << "the bundle list is not read again";
    // Two loads that overlap both answer, in call order, and leave the task idle.
    LoadLocalCommonSceneTask().Play(Note("local scenes"));
    LoadLocalCommonSceneTask().Play(Note("local scenes again"));
    EXPECT_TRUE(LoadLocalCommonSceneTask::IsPlaying());
    StepFrames(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("local scenes", "local scenes again"));
    EXPECT_FALSE(LoadLocalCommonSceneTask::IsPlaying());
    ASSERT_TRUE(Scenes::Find("LocalDialogScene"));

    // With a common scene switched off, as a live does the 3D background, the completed boot still answers
    // at once; the common scenes' own load counts that scene absent and loads it again.
    Scenes::Find("SystemScene")->SetActive(false);
    SceneBase::GetBootTask().Play(Note("behind a live"));
    EXPECT_THAT(TakeHeard(), ElementsAre("behind a live"));
    LoadCommonSceneTask().Play(Note("common scenes"));
    EXPECT_TRUE(LoadCommonSceneTask::IsPlaying());
    StepFrames(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("common scenes"));
    EXPECT_FALSE(LoadCommonSceneTask::IsPlaying());
    EXPECT_TRUE(Scenes::Find("SystemScene")) << "an active one again";

    // With all five there, the local scenes' load answers inside the call.
    LoadLocalCommonSceneTask().Play(Note("all there"));
    EXPECT_THAT(TakeHeard(), ElementsAre("all there"));
    EXPECT_FALSE(LoadLocalCommonSceneTask::IsPlaying());
}

// Without a bundle list the boot says so once, for both callers, and stays under way: neither is answered.
TEST_F(BootTest, ABundleListThatCannotBeReadIsReportedOnceAndLeavesTheBootUnfinished) {
    SceneBase::GetBootTask().Forget();
    served.clear();
    int failures = 0;
    const auto token = ContentEvents::DownloadFailed.Add([&failures] { ++failures; });
    SceneBase::GetBootTask().Play(Note("first"));
    SceneBase::GetBootTask().Play(Note("second"));
    ASSERT_TRUE(test::PumpNetworkUntil([&failures] { return failures > 0; }, [] { StepFrames(); }));
    StepFrames(5);
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_FALSE(SceneBase::GetBootTask().IsCompletedLoad());
    EXPECT_TRUE(BootTask::IsPlaying());
    ContentEvents::DownloadFailed.Remove(token);
    SceneBase::GetBootTask().Forget();
    LoadingManager::Clear();
}

// A list that cannot be read answers every queued caller's failure, in call order, and none of their
// successes; with failure callbacks queued the dialog is theirs to open.
TEST_F(BootTest, AFailedVersionReadAnswersTheQueuedFailuresInCallOrder) {
    LoadingManager::Clear();
    served.clear();
    int dialogs = 0;
    const auto token = ContentEvents::DownloadFailed.Add([&dialogs] { ++dialogs; });
    LoadingManager::CallOrAdd(Note("first in"), Note("first failed"));
    LoadingManager::CallOrAdd(Note("second in"), Note("second failed"));
    ASSERT_TRUE(test::PumpNetworkUntil([this] { return !m_heard.empty(); }, [] { StepFrames(); }));
    StepFrames(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("first failed", "second failed"));
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(LoadingManager::IsInitialingVersion());
    ContentEvents::DownloadFailed.Remove(token);
    LoadingManager::Clear();
}

} // namespace
} // namespace kelm
