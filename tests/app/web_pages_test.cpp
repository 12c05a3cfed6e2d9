#include <gmock/gmock.h>

#include <set>

#include "app/frame_test.h"
#include "app/web/account_pages.h"
#include "app/web/oauth_view.h"
#include "app/web/web_view_dialog_ui.h"
#include "core/codecs.h"
#include "core/packer.h"
#include "core/settings/config_manager.h"
#include "core/settings/save_data_manager.h"
#include "net/wire_format.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "protocol/protocol.h"
#include "support/loopback_listener.h"
#include "userdata/managers/mng_native_tag_name.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(WebPages, TheUserIdTakesThePlaceOfItsMarkOnlyInAQuery) {
    MngPlayerData::Data().user_id = 42;
    const std::pair<string, string> cases[] = {
        {"", ""},
        {"   ", "   "},
        {"https://web.test/news.html", "https://web.test/news.html"},
        {"https://web.test/news.html&user_id", "https://web.test/news.html&user_id"},
        {"https://web.test/gacha.html?id=&user_id", "https://web.test/gacha.html?id=42"},
        {"https://web.test/p.html?a=1&user_id&b=&user_id", "https://web.test/p.html?a=142&b=42"},
    };
    for (const auto& [url, loaded] : cases) EXPECT_EQ(WebViewDialogUI::ReplaceQueryParam(url), loaded) << url;
    MngPlayerData::Data() = {};
}

// This device has no copyright page of its own, so the dialog shows the pages' base address.
TEST(WebPages, TheCopyrightPageOfADesktopIsNone) {
    EXPECT_EQ(WebViewDialogUI::GetCopyrightFilename(), "");
}

/// The page dialog of the local system scene, with the pages of the content folder.
class PageDialogTest : public FrameTest {
protected:
    static bool ShowsSoon(const string& part) { return PageServer::Shows(part); }

    PageServer pages;
};

TEST_F(PageDialogTest, ThePageShowsOnceTheDialogIsInAndEveryWayOutClosesAlikeAfterTheSlide) {
    WebViewDialogUI::OpenAtFilename(true, LOCAL_SYSTEM_TEXT_ID::WEB_VIEW_POLICY_TITLE,
                                    LOCAL_SYSTEM_TEXT_ID::WEB_VIEW_POLICY_DIR);
    EXPECT_TRUE(ShowsSoon("Playing fair")) << "at once, without the slide";
    PressBack();
    EXPECT_FALSE(Shows("Playing fair"));

    const std::pair<const char*, Action<>> closers[] = {
        {"back key", [] { Input::PostKey(Key::Back); }},
        {"shade", [] { TapObject("fadeUI"); }},
        {"close button", [] { TapObject("closeButtonUI"); }},
    };
    for (const auto& [way, close] : closers) {
        SCOPED_TRACE(way);
        WebViewDialogUI::OpenPolicy(Note("closed"));
        StepFrames();
        EXPECT_FALSE(Shows("Playing fair")) << "hidden while it slides in";
        StepSeconds(0.5f);
        EXPECT_TRUE(ShowsSoon("Playing fair"));
        close();
        StepFrames();
        EXPECT_FALSE(Shows("Playing fair")) << "hidden as it starts to slide out";
        EXPECT_THAT(TakeHeard(), IsEmpty());
        StepSeconds(0.5f);
        EXPECT_THAT(TakeHeard(), ElementsAre("closed"));
    }
}

/// The pages' base address is "pages/" on a server that answers every page with "Fresh news".
class ServedPageTest : public PageDialogTest {
protected:
    ServedPageTest() {
        server.OnRequest = [](const test::ReceivedRequest&) {
            return test::Reply{.Body = ToBytes("<html><body><p>Fresh news</p></body></html>")};
        };
        VersionData version;
        version.html_url = server.Url() + "pages/";
        ConfigManager::SetVersionData(version);
    }

    test::LoopbackListener server;
};

// A page is asked for at the pages' base address followed directly by its file name.
TEST_F(ServedPageTest, APageIsAskedForAtTheBaseAddressAndItsFileName) {
    WebViewDialogUI::OpenAtFilename(true, "News", "news.html");
    EXPECT_TRUE(test::PumpNetworkUntil([] { return Shows("Fresh news"); }, [] { StepFrames(); }));
    ASSERT_EQ(server.Requests.size(), 1u);
    EXPECT_EQ(server.Requests[0].Target, "/pages/news.html");
}

// The support page is posted a form of the device's tag name and its proof: the MD5 of the sample salt
// "kelmSalt" followed by the tag, so an empty tag is proved by the salt alone.
TEST_F(ServedPageTest, TheSupportPageIsPostedTheTagNameAndItsProof) {
    const std::pair<string, string> cases[] = {
        {"abc", "tagname=abc&k=98b5bd9fafc3fd33c5ad3b35568bc9b3"},
        {"", "tagname=&k=b6c6cb570f832f5db6938d4d6db7f66d"},
    };
    for (const auto& [tag, form] : cases) {
        SCOPED_TRACE(tag);
        SaveDataManager::Save(MngNativeTagName::SAVE_DATA_TYPE, tag);
        MngNativeTagName::Load();
        server.Requests.clear();
        ContactTask().Play();
        EXPECT_TRUE(test::PumpNetworkUntil([] { return Shows("Fresh news"); }, [] { StepFrames(); }));
        ASSERT_EQ(server.Requests.size(), 1u);
        EXPECT_EQ(server.Requests[0].Method, "POST");
        EXPECT_EQ(server.Requests[0].Target, "/pages/contact.html");
        EXPECT_EQ(AsText(server.Requests[0].Body), form);
        WebViewDialogUI::Close();
        StepSeconds(1);
    }
    MngNativeTagName::Clear();
}

using OAuthViewTest = KitTest;

// The page opens outside, which takes the player from the game; the caller goes on when the player comes
// back, and only the last caller does. Where no browser opens, the caller goes on at once.
TEST_F(OAuthViewTest, OnlyTheLastCallerGoesOnAtTheReturn) {
    List<string> opened;
    Device::SetHooks({.OpenUrl = [&opened](const string& url) {
        opened.push_back(url);
        return true;
    }});
    OAuthView::LoadUrl("https://link.test/a", Note("first"));
    OAuthView::LoadUrl("https://link.test/b", Note("second"));
    EXPECT_EQ(OAuthView::Instance()->GetSceneObject()->Name(), "OAuthView");
    EXPECT_TRUE(Device::IsInBrowser());
    StepFrames();
    EXPECT_THAT(TakeHeard(), testing::IsEmpty()) << "gone on while the player was away";
    Device::ReturnFromBrowser();
    Device::ReturnFromBrowser();
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("second"));
    // A later trip to the background and back is no page's return.
    Frame::SetApplicationPaused(true);
    Frame::SetApplicationPaused(false);
    EXPECT_THAT(TakeHeard(), testing::IsEmpty());
    EXPECT_THAT(opened, testing::ElementsAre("https://link.test/a", "https://link.test/b"));

    Device::SetHooks({.OpenUrl = [](const string&) { return false; }});
    OAuthView::LoadUrl("https://link.test/c", Note("no browser"));
    EXPECT_FALSE(Device::IsInBrowser());
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("no browser"));
    OAuthView::Destroy();
    StepFrames();
    Device::SetHooks({});
}

} // namespace
} // namespace kelm
