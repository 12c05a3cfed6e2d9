#include "platform/device/device.h"
#include "ui/kit_test.h"
#include "ui/layout/web_view.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

using testing::ElementsAre;

class WebViewTest : public KitTest {
protected:
    WebViewTest() {
        MngPlayerData::Data().user_id = 42;
        Device::SetHooks({.OpenUrl = [this](const string& url) {
            opened.push_back(url);
            return true;
        }});
    }
    ~WebViewTest() override {
        Device::SetHooks({});
        MngPlayerData::Data() = {};
    }

    List<string> opened;
};

TEST_F(WebViewTest, ALinkOffTheSiteOpensInTheBrowserWithTheUserIdInItsQuery) {
    Show("<WebPage/>");
    const Ref<UIWebView> view = Get<UIWebView>("webViewUI");
    view->SetActive(true);
    view->LoadHTML("https://web.test/news.html",
                   "<p><a href='https://shop.test/p.html?uid=&amp;user_id'>Shop</a>"
                   "<p><a href='https://shop.test/q.html&amp;user_id'>Plain</a>");
    StepFrames();
    EXPECT_EQ(view->Url(), "https://web.test/news.html");
    TapText("Shop");
    TapText("Plain");
    EXPECT_THAT(opened, ElementsAre("https://shop.test/p.html?uid=42", "https://shop.test/q.html&user_id"));
}

} // namespace
} // namespace kelm
