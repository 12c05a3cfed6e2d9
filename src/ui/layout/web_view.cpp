/*
 * Shows a web page as a column of labels inside a scroll view. A load goes from UIWebView through
 * WebViewUI to the page loader, and the loader's OnChanged leads back to ShowPage, which drops the
 * old labels and builds new ones from the page's blocks. Init ties these together and has to run
 * first, so the public instance methods call it themselves. A static list of the created views
 * lets an error dialog hide their pages at once.
 */
#include "ui/layout/web_view.h"

#include "core/settings/config_manager.h"
#include "core/strings.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "ui/buttons/button_event.h"
#include "ui/layout/screen_size.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

constexpr float MARGIN = 12;

/// By `WebPage::BlockKind`.
constexpr struct {
    string_view style;
    string_view prefix;
    float spaceAbove;
} BLOCK_LOOKS[] = {{"Accent", "", 18}, {"Article", "", 8}, {"Article", "・", 4}, {"Link", "", 10}};

} // namespace

KELM_COMPONENT(UIWebView)

void WebPageView::SetVisibility(bool isVisible) {
    // A view made over no page, as the static ReplaceQueryParam makes one, has nothing to show or
    // hide.
    if (m_page) m_page->SetActive(isVisible);
}

WebViewUI::WebViewUI(const Ref<Widget>& uiWidget, const Ref<SceneObject>& page)
    : m_uiWidget(uiWidget), m_webView(page) {
    Resize();
    // The callback keeps a plain pointer to this object, and the loader lives inside it by value,
    // so the object must stay at one address. UIWebView holds it behind a unique_ptr.
    m_webView.Loader().OnOutsideLink = [this](const string& link) {
        Device::OpenUrl(ReplaceQueryParam(link));
    };
}

void WebViewUI::Resize() {
    if (m_uiWidget) IWebViewExtensions::SetMarginsFromWidget(m_webView, m_uiWidget, ScreenSize::DEFAULT_SIZE);
}

void WebViewUI::LoadAtFileName(const string& fileName) {
    LoadAtUrl(ConfigManager::HtmlURL() + fileName);
}

void WebViewUI::LoadAtUrl(const string& url) {
    Resize();
    // Each page starts without the last one's network-error text.
    m_webView.Loader().NetworkErrorText = "";
    m_webView.Loader().LoadUrl(ReplaceQueryParam(url));
    // Keeps the address as it was given, with any "&user_id" still in it, while the loader gets
    // the replaced one.
    m_url = url;
}

void WebViewUI::PostAtUrl(const string& url, const string& postData) {
    Resize();
    m_webView.Loader().NetworkErrorText = "";
    m_webView.Loader().PostUrl(ReplaceQueryParam(url), postData);
    m_url = url;
}

void WebViewUI::LoadHTML(const string& baseUrl, string_view html) {
    Resize();
    m_webView.Loader().LoadHtml(baseUrl, html);
    m_url = baseUrl;
}

void WebViewUI::SetVisibility(bool isVisible) {
    Resize();
    IWebViewExtensions::SafeSetVisibility(m_webView, isVisible);
}

// The whole keyword is replaced, its "&" included: with user id 42, "a?id=&user_id" becomes
// "a?id=42", while "a/&user_id" has no "?" and comes back unchanged.
string WebViewUI::ReplaceQueryParam(const string& url) {
    if (IsNullOrWhiteSpace(url)) return url;
    if (!m_queryKeyword) m_queryKeyword = "?";
    if (url.find(*m_queryKeyword) == string::npos) return url;
    if (!m_platformKeyword) m_platformKeyword = "&user_id";
    return Replace(url, *m_platformKeyword, std::to_string(MngPlayerData::UserId()));
}

void UIWebView::Init() {
    if (m_isInit) return;
    // Set before the rest, because SetActive below calls Init again and would otherwise recurse
    // without end.
    m_isInit = true;
    const Ref<ScrollView> view = m_page->GetComponentInParent<ScrollView>();
    m_webViewUI = std::make_unique<WebViewUI>(view->GetPanel(), m_page);
    // The page is drawn into the widget, so the view's changes are shown here.
    m_webViewUI->WebView().Loader().OnChanged = Weak(this, &UIWebView::ShowPage);
    SetActive(false);
}

void UIWebView::SetActive(bool isActive) {
    Init();
    m_webViewUI->SetVisibility(isActive);
    SceneNode::SetActive(isActive);
}

void UIWebView::LoadAtFileName(const string& fileName) {
    Init();
    m_webViewUI->LoadAtFileName(fileName);
}

void UIWebView::LoadURL(const string& url) {
    Init();
    m_webViewUI->LoadAtUrl(url);
}

void UIWebView::PostURL(const string& url, const string& postData) {
    Init();
    m_webViewUI->PostAtUrl(url, postData);
}

void UIWebView::LoadHTML(const string& baseUrl, string_view html) {
    Init();
    m_webViewUI->LoadHTML(baseUrl, html);
}

const string& UIWebView::Url() {
    Init();
    return m_webViewUI->Url();
}

// LoadURL, LoadAtFileName and PostURL empty this text as they start, so it has to be set after
// them to last.
void UIWebView::SetNetworkErrorText(string text) {
    Init();
    m_webViewUI->WebView().Loader().NetworkErrorText = std::move(text);
}

IWebView& UIWebView::WebView() {
    Init();
    return m_webViewUI->WebView();
}

const kelm::List<Ref<UIWebView>>& UIWebView::List() {
    // References whose view is gone are dropped before the list is handed out. The result is the
    // shared list itself, so creating or destroying a view while looping over it changes it.
    std::erase_if(m_list, [](const Ref<UIWebView>& view) { return !view; });
    return m_list;
}

void UIWebView::Clear() {
    // A view that is still alive is not listed again, since only OnCreate adds one.
    m_list.clear();
}

void UIWebView::OnCreate() {
    Init();
    m_list.push_back(this);
}

void UIWebView::OnDestroy() {
    std::erase(m_list, Ref(this));
}

string UIWebView::ReplaceQueryParam(const string& url) {
    // A view of no widget, which only replaces.
    return WebViewUI(nullptr, nullptr).ReplaceQueryParam(url);
}

// Lays the blocks out downwards from y = 0. A first block with 18 above it stands at -18; if its
// label is 40 high, a next block with 8 above it stands at -18 - 40 - 8 = -66.
void UIWebView::ShowPage() {
    for (const Ref<Transform>& old : m_page->GetAllChild()) old->GetSceneObject()->DestroyImmediate();
    const Ref<ScrollView> view = m_page->GetComponentInParent<ScrollView>();
    // A panel 600 wide gives labels 576 wide that start at x = -288.
    const float width = view->GetPanel()->Size().x - 2 * MARGIN;
    float y = 0;
    for (const WebPage::Block& block : m_webViewUI->WebView().Loader().Page().Blocks) {
        const auto& look = BLOCK_LOOKS[static_cast<int>(block.Kind)];
        const Ref<Label> label = SceneObject::Create("block", m_page)->AddComponent<Label>();
        label->SetStyle(look.style);
        label->SetMarkup(false);
        label->SetPivot(Pivot::TopLeft);
        label->SetWidth(width);
        label->SetText(string(look.prefix) + block.Text);
        label->SetLocalPosition(-width / 2, y -= look.spaceAbove);
        // The height is read only after style, width and text are set, so the next block starts
        // below the finished text.
        y -= label->Size().y;
        if (block.Kind != WebPage::BlockKind::Link) continue;
        label->AddComponent<Collider>();
        const Ref<UIButtonEvent> link = label->AddComponent<UIButtonEvent>();
        link->SetIgnoreConnect(true);
        // The address is copied into the callback, because block is only a reference into the
        // loader's current page.
        link->mReleased =
            Weak(this, [this, url = block.Url] { m_webViewUI->WebView().Loader().FollowLink(url); });
    }
    view->ResetPosition();
}

// Nothing here notes which pages were showing, so each one stays hidden until its view is made
// active again.
void KelmUtils::InvisibleWebViewAll() {
    for (const Ref<UIWebView>& view : UIWebView::List())
        IWebViewExtensions::SafeSetVisibility(view->WebView(), false);
}

} // namespace kelm
