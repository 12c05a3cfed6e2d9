#include <gmock/gmock.h>

#include "app/services/sns_utils.h"
#include "app/services/social_game_network.h"
#include "base/checkout.h"
#include "core/settings/config_manager.h"
#include "core/settings/settings.h"
#include "platform/device/device.h"
#include "platform/device/folders.h"
#include "platform/device/share_plugin.h"
#include "platform/render/window.h"
#include "platform/scene/frame.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>

namespace kelm {
namespace {

/// The services' hosts are set, no service has its app here, and the browser is heard.
class Sharing : public testing::Test {
protected:
    Sharing() {
        Settings::SetHost("twitter", "twitter.test");
        Settings::SetHost("line", "line.test");
        Device::SetHooks({.OpenUrl = [this](const string& url) {
            opened.push_back(url);
            return hasBrowser;
        }});
    }
    ~Sharing() override { Device::SetHooks({}); }

    /// Shares, lets the service answer, and says which callback ran.
    string Play(void (*share)(const string&, Action<>, Action<>), const string& message) {
        string outcome = "none";
        share(
            message, [&outcome] { outcome = "completed"; }, [&outcome] { outcome = "error"; });
        Frame::Step(0.1f, false);
        return outcome;
    }

    List<string> opened;
    bool hasBrowser = true;
};

TEST_F(Sharing, AServiceWithoutItsAppOpensItsWebPageWithTheEscapedMessage) {
    const struct {
        void (*share)(const string&, Action<>, Action<>);
        string page;
    } cases[] = {
        {SnsUtils::ShareTwitter, "https://twitter.test/intent/tweet?text=Stamina+%26+me%21&url="},
        {SnsUtils::ShareLineOnlyMessage, "http://line.test/R/msg/text/?Stamina+%26+me%21"},
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(Play(c.share, "Stamina & me!"), "completed");
        EXPECT_THAT(opened, testing::ElementsAre(c.page));
    }
}

TEST_F(Sharing, APictureGoesToLinesPageAsItsPathAndNeverToTwitters) {
    const auto picture = New<ShareLineTask>("", "/data/share_img.png");
    const auto withPicture = New<ShareTwitterTask>("Look!", "/data/share_img.png");
    for (const Ptr<ShareSnsTask>& task : {Ptr<ShareSnsTask>(picture), Ptr<ShareSnsTask>(withPicture)})
        task->SendUrlScheme([] {});
    EXPECT_THAT(opened, testing::ElementsAre("http://line.test/R/msg/image/?/data/share_img.png",
                                             "https://twitter.test/intent/tweet?text=Look%21&url="));
}

// The shipped settings name the services' hosts, so a share without the app reaches a page with the message.
TEST(SharingAsShipped, TheWebPageCarriesTheMessage) {
    Settings::Load(CheckoutPath("config/local.json"));
    List<string> opened;
    Device::SetHooks({.OpenUrl = [&opened](const string& url) {
        opened.push_back(url);
        return true;
    }});
    SnsUtils::ShareTwitter("Stamina & me!", {}, {});
    SnsUtils::ShareLineOnlyMessage("Stamina & me!", {}, {});
    Frame::Step(0.1f, false);
    Device::SetHooks({});
    EXPECT_THAT(opened, testing::ElementsAre("https://twitter.com/intent/tweet?text=Stamina+%26+me%21&url=",
                                             "http://line.me/R/msg/text/?Stamina+%26+me%21"));
}

// The app or, without it, the page counts as shared, even where no browser showed the page.
TEST_F(Sharing, APostThatReachedAnAppOrAPageCountsAsShared) {
    const auto task = New<ShareTwitterTask>("Hi", "");
    const struct {
        ShareService::Result answer;
        bool hasBrowser;
        string outcome;
        size_t pages;
    } cases[] = {
        {ShareService::Result::Success, true, "completed", 0},
        {ShareService::Result::NotAvailable, true, "completed", 1},
        {ShareService::Result::NotAvailable, false, "completed", 1},
        {ShareService::Result::Error, true, "error", 0},
    };
    for (const auto& c : cases) {
        opened.clear();
        hasBrowser = c.hasBrowser;
        task->mResultCode = c.answer;
        string outcome;
        task->OnResult([&outcome] { outcome = "completed"; }, [&outcome] { outcome = "error"; });
        EXPECT_EQ(outcome, c.outcome) << static_cast<int>(c.answer) << " " << c.hasBrowser;
        EXPECT_EQ(opened.size(), c.pages) << static_cast<int>(c.answer) << " " << c.hasBrowser;
    }
}

// A picture share captures the screen into the data folder first; a capture that cannot clear the old picture
// away posts nothing.
TEST_F(Sharing, APictureShareCapturesTheScreenBeforeItPostsAndAFailedCapturePostsNothing) {
    const Window window({.width = 64, .height = 36, .offScreen = true});
    const test::TempFolder data;
    const std::filesystem::path shippedData = Folders::Data();
    Folders::SetData(data.Path());
    const string path = data / "share_img.png";
    EXPECT_EQ(SnsUtils::SSPath(), path);
    ASSERT_TRUE(SnsUtils::mInstance);
    EXPECT_TRUE(SnsUtils::mSharePlugin) << "the plug-in comes with the component";
    EXPECT_EQ(SnsUtils::mSharePlugin->GetSceneObject(), SnsUtils::mInstance->GetSceneObject());

    const auto share = [this] {
        string outcome = "none";
        SnsUtils::ShareLineOnlySS([&outcome] { outcome = "completed"; }, [&outcome] { outcome = "error"; });
        for (int frame = 0; frame < 5; ++frame) Frame::Step(0.1f, false);
        return outcome;
    };
    std::ofstream(path) << "the last picture";
    EXPECT_EQ(share(), "completed");
    EXPECT_THAT(opened, testing::ElementsAre("http://line.test/R/msg/image/?" + path));
    EXPECT_GT(std::filesystem::file_size(path), 16u) << "a picture in place of the last one";

    opened.clear();
    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/in the way");
    EXPECT_EQ(share(), "error");
    EXPECT_THAT(opened, testing::IsEmpty());
    Folders::SetData(shippedData);
}

// Where the device has no games service, every sign-in and report succeeds at once, and offline the game
// does not ask the service at all.
TEST(GamesService, WithoutTheServiceEverythingSucceedsAtOnce) {
    SocialGameNetworkBase none;
    List<string> heard;
    none.Authenticate({}, [&heard](bool isSuccess) { heard.push_back(isSuccess ? "signed in" : "refused"); });
    none.AchieveAchievement("first_live", [&heard] { heard.push_back("reported"); });
    none.AchieveAchievement({}, "first_live", [&heard] { heard.push_back("reported on the scene"); });
    EXPECT_THAT(heard, testing::ElementsAre("signed in", "reported", "reported on the scene"));
    EXPECT_TRUE(none.IsAuthenticated() && none.CanAuthenticate() && none.Name().empty());
    EXPECT_FALSE(none.IsProcessing || none.IsTimeout);

    const SERVER_TYPE server = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    GamesService::HoldAnswers(true);
    heard.clear();
    SocialGameNetwork::Authenticate(
        {}, [&heard](bool isSuccess) { heard.push_back(isSuccess ? "signed in" : "refused"); });
    SocialGameNetwork::AchieveAchievement("first_live", [&heard] { heard.push_back("reported"); });
    EXPECT_THAT(heard, testing::ElementsAre("signed in", "reported"));
    EXPECT_FALSE(SocialGameNetwork::IsProcessing());
    GamesService::HoldAnswers(false);
    Frame::Step(0.1f, false);
    ConfigManager::SetServerType(server);
}

// A report's late answer belongs to it alone: it neither ends the report after it nor completes its own
// twice.
TEST(GamesService, ALateAnswerLeavesTheNextReportToItsOwnAnswer) {
    const SERVER_TYPE server = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::QA);
    GamesService::HoldAnswers(true);
    List<string> heard;
    SocialGameNetwork::AchieveAchievement("first_live", [&heard] { heard.push_back("first"); });
    for (int second = 0; second < 61; ++second) Frame::Step(1, false);
    SocialGameNetwork::AchieveAchievement("second_live", [&heard] { heard.push_back("second"); });
    EXPECT_THAT(heard, testing::ElementsAre("first"));
    GamesService::HoldAnswers(false);
    Frame::Step(0.1f, false);
    EXPECT_THAT(heard, testing::ElementsAre("first", "second"));
    EXPECT_FALSE(SocialGameNetwork::IsProcessing());
    EXPECT_FALSE(SocialGameNetwork::Instance().IsTimeout);
    ConfigManager::SetServerType(server);
}

TEST(GamesService, AReportUnansweredForAMinuteEndsOnceByItsTimeOut) {
    const SERVER_TYPE server = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::QA);
    GamesService::HoldAnswers(true);
    int completions = 0;
    SocialGameNetwork::AchieveAchievement("first_live", [&completions] { ++completions; });
    EXPECT_TRUE(SocialGameNetwork::IsProcessing());
    for (int second = 0; second < 59; ++second) Frame::Step(1, false);
    EXPECT_EQ(completions, 0) << "still within the minute";
    for (int second = 0; second < 2; ++second) Frame::Step(1, false);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(SocialGameNetwork::IsProcessing());

    GamesService::HoldAnswers(false);
    Frame::Step(0.1f, false);
    EXPECT_EQ(completions, 1) << "the late answer is ignored";
    ConfigManager::SetServerType(server);
}

} // namespace
} // namespace kelm
