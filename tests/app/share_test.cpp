#include <gmock/gmock.h>

#include "app/services/sns_utils.h"
#include "app/services/social_game_network.h"
#include "base/checkout.h"
#include "core/settings/config_manager.h"
#include "core/settings/settings.h"
#include "platform/device/device.h"
#include "platform/scene/frame.h"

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
