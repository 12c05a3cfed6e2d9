/*
 * Checks how a web view opens links, hides its page and reckons its margins from the screen's
 * borders. The page tests lay out markup with Show, fetch the view, drive it and then read the
 * state of its page object. The fixture fills in player data and a URL hook that are shared by the
 * whole process, and resets them afterwards. The margin tests also change the window's size, which
 * the fixture does not undo, so they set it back themselves.
 */
#include "platform/device/device.h"
#include "ui/kit_test.h"
#include "ui/layout/screen_size.h"
#include "ui/layout/web_view.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

using testing::ElementsAre;

class WebViewTest : public KitTest {
protected:
    WebViewTest() {
        MngPlayerData::Data().user_id = 42;
        // The hook captures this and writes to the fixture's list, so it must not outlive the
        // fixture; the destructor replaces it. Returning true reports the URL as opened without
        // starting a browser.
        Device::SetHooks({.OpenUrl = [this](const string& url) {
            opened.push_back(url);
            return true;
        }});
    }
    ~WebViewTest() override {
        // All four resets touch static state. Without them a later test would inherit user id 42,
        // an error dialog callback that reads a dead fixture, or views left in the list.
        Device::SetHooks({});
        MngPlayerData::Data() = {};
        IWebViewExtensions::IsErrorDialogOpen = [] { return false; };
        UIWebView::Clear();
    }

    // Visibility is read from the child object "page", not from the view's own object, because the
    // two can differ: an active view may have a hidden page.
    static bool IsPageShown(const Ref<UIWebView>& view) {
        return view->GetSceneObject()->FindDeep("page", true)->IsActiveSelf();
    }

    List<string> opened;
    bool m_isErrorOpen = false;
};

TEST_F(WebViewTest, ALinkOffTheSiteOpensInTheBrowserWithTheUserIdInItsQuery) {
    Show("<WebPage/>");
    const Ref<UIWebView> view = Get<UIWebView>("webViewUI");
    view->SetActive(true);
    // The HTML parser turns &amp; into &. The first link ends in "uid=&user_id" and becomes
    // "uid=42"; the second has no "?", so its "&user_id" stays as written.
    view->LoadHTML("https://web.test/news.html",
                   "<p><a href='https://shop.test/p.html?uid=&amp;user_id'>Shop</a>"
                   "<p><a href='https://shop.test/q.html&amp;user_id'>Plain</a>");
    StepFrames();
    EXPECT_EQ(view->Url(), "https://web.test/news.html");
    TapText("Shop");
    TapText("Plain");
    EXPECT_THAT(opened, ElementsAre("https://shop.test/p.html?uid=42", "https://shop.test/q.html&user_id"));
}

TEST_F(WebViewTest, APageNeverShowsOverAnErrorDialogWhileItsObjectFollowsTheCall) {
    // The callback reads the field at each call, so the test can open and close the dialog by
    // flipping m_isErrorOpen.
    IWebViewExtensions::IsErrorDialogOpen = [this] { return m_isErrorOpen; };
    Show("<WebPage/>");
    const Ref<UIWebView> view = Get<UIWebView>("webViewUI");
    EXPECT_FALSE(view->IsActiveSelf());

    m_isErrorOpen = true;
    view->SetActive(true);
    EXPECT_TRUE(view->IsActiveSelf());
    EXPECT_FALSE(IsPageShown(view));

    m_isErrorOpen = false;
    // Closing the dialog does not bring the page back by itself; it takes another SetActive(true).
    EXPECT_FALSE(IsPageShown(view));
    view->SetActive(true);
    EXPECT_TRUE(IsPageShown(view));
}

TEST_F(WebViewTest, HidingAllHidesTheLivePagesAndClearingForgetsTheViewsWithoutHidingThem) {
    const Ref<SceneObject> canvas =
        Show("<Object name='a'><WebPage/></Object><Object name='b'><WebPage/></Object>");
    const Ref<UIWebView> kept =
        canvas->FindDeep("a", true)->FindDeep("webViewUI", true)->GetComponent<UIWebView>();
    const Ref<UIWebView> gone =
        canvas->FindDeep("b", true)->FindDeep("webViewUI", true)->GetComponent<UIWebView>();
    kept->SetActive(true);
    gone->GetSceneObject()->Destroy();
    StepFrames();
    EXPECT_THAT(UIWebView::List(), ElementsAre(kept));

    KelmUtils::InvisibleWebViewAll();
    EXPECT_TRUE(kept->IsActiveSelf());
    EXPECT_FALSE(IsPageShown(kept));

    // The page is shown again first, so that the check after Clear can tell forgetting a view from
    // hiding it.
    kept->SetActive(true);
    UIWebView::Clear();
    EXPECT_TRUE(UIWebView::List().empty());
    EXPECT_TRUE(IsPageShown(kept));
}

/// Records the margins it is given.
struct MarginsSeen : IWebView {
    using IWebView::SetMargins;
    // Overriding one SetMargins hides the base's other overloads of that name, which the using
    // declaration keeps reachable.
    void SetMargins(const WebViewMargins& margins) override { seen = margins; }
    void SetVisibility(bool) override {}
    WebViewMargins seen;
};

TEST_F(WebViewTest, MarginsAreTheEdgesDistancesFromTheScreensBorders) {
    const Vec2 design = ScreenSize::DEFAULT_SIZE;
    struct Case {
        Vec2 screen;
        float left, top, right, bottom;
        WebViewMargins margins;
    };
    for (const Case& c : {
             Case{{2048, 1152}, -400, 200, 400, -200, {224, 176, 224, 176}},
             Case{{2048, 1152}, -512, 288, 512, -288, {0, 0, 0, 0}},
             // 4:3 has 192 design units over in height, which are measured off the screen and added back.
             Case{{1024, 768}, -400, 200, 400, -200, {112, 251, 112, 251}},
             // Distances of 2.5 and 3.5 pixels go to the even neighbour.
             Case{{1024, 576}, -509.5f, 285.5f, 508.5f, -284.5f, {2, 2, 4, 4}},
         }) {
        // The window's size has to change before MeasureAgain, which takes its measure from it. In
        // the first case the screen is twice the design, so the left margin is (512 - 400) * 2 =
        // 224 and the top one (288 - 200) * 2 = 176.
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        ScreenSize::MeasureAgain();
        EXPECT_EQ(
            IWebViewExtensions::GetDistanceFromBorder(c.left, c.top, c.right, c.bottom, design, c.screen),
            c.margins)
            << c.screen.x << "x" << c.screen.y << " " << c.left;
    }
    Screen::SetSize(1024, 576);
    ScreenSize::MeasureAgain();
}

TEST_F(WebViewTest, AWidgetsRectangleIsPlacedByItsParentsOffsetsAndKeepsItsOwnPosition) {
    ScreenSize::MeasureAgain();
    // The x offsets add up to 100 - 20 + 10 = 90 and the y offset is 50. Half of 200 by 100 around
    // that centre gives the edges listed below; the left margin is then (512 - 10) * 2 = 1004.
    Show(
        "<Object x='100' y='50'><Object x='-20'><Widget name='area' size='200 100' x='10'/></Object></Object>");
    const Ref<Widget> area = Get<Widget>("area");
    MarginsSeen view;
    // Left edge at -10, right at 190, bottom at 0 and top at 100, scaled to a screen twice the design.
    const WebViewMargins expected{1004, 376, 644, 576};
    EXPECT_EQ(IWebViewExtensions::SetMarginsFromWidget(view, area, ScreenSize::DEFAULT_SIZE, {2048, 1152}),
              expected);
    EXPECT_EQ(view.seen, expected);
    // The widget's local position must read the same after the call as in the markup.
    EXPECT_EQ(area->GetLocalPositionX(), 10);
    EXPECT_EQ(area->GetLocalPositionY(), 0);

    // Without a size given, the window's present size counts, also after it changed since start.
    Screen::SetSize(2048, 1152);
    EXPECT_EQ(IWebViewExtensions::SetMarginsFromWidget(view, area, ScreenSize::DEFAULT_SIZE), expected);
    Screen::SetSize(1024, 576);
}

} // namespace
} // namespace kelm
