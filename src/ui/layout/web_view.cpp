#include "ui/layout/web_view.h"

#include "core/settings/config_manager.h"
#include "core/strings.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "ui/buttons/button_event.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

constexpr float MARGIN = 12;

kelm::List<Ref<UIWebView>> views;

/// By `WebPage::BlockKind`.
constexpr struct {
    string_view style;
    string_view prefix;
    float spaceAbove;
} BLOCK_LOOKS[] = {{"Accent", "", 18}, {"Article", "", 8}, {"Article", "・", 4}, {"Link", "", 10}};

} // namespace

KELM_COMPONENT(UIWebView)

WebViewUI::WebViewUI(const Ref<SceneObject>& uiWidget) : m_uiWidget(uiWidget) {
    Resize();
    m_webView.OnOutsideLink = [this](const string& link) { Device::OpenUrl(ReplaceQueryParam(link)); };
}

void WebViewUI::LoadAtFileName(const string& fileName) {
    LoadAtUrl(ConfigManager::HtmlURL() + fileName);
}

void WebViewUI::LoadAtUrl(const string& url) {
    Resize();
    // Each page starts without the last one's network-error text.
    m_webView.NetworkErrorText = "";
    m_webView.LoadUrl(ReplaceQueryParam(url));
    m_url = url;
}

void WebViewUI::PostAtUrl(const string& url, const string& postData) {
    Resize();
    m_webView.NetworkErrorText = "";
    m_webView.PostUrl(ReplaceQueryParam(url), postData);
    m_url = url;
}

void WebViewUI::LoadHTML(const string& baseUrl, string_view html) {
    Resize();
    m_webView.LoadHtml(baseUrl, html);
    m_url = baseUrl;
}

void WebViewUI::SetVisibility(bool isVisible) {
    Resize();
    m_uiWidget->SetActive(isVisible && !UIWebView::IsErrorDialogOpen());
}

string WebViewUI::ReplaceQueryParam(const string& url) {
    if (IsNullOrWhiteSpace(url)) return url;
    if (!m_queryKeyword) m_queryKeyword = "?";
    if (url.find(*m_queryKeyword) == string::npos) return url;
    if (!m_platformKeyword) m_platformKeyword = "&user_id";
    return Replace(url, *m_platformKeyword, std::to_string(MngPlayerData::UserId()));
}

void UIWebView::SetActive(bool isActive) {
    m_isShown = isActive && !IsErrorDialogOpen();
    if (m_webViewUI) return m_webViewUI->SetVisibility(isActive);
    SceneNode::SetActive(m_isShown);
}

const kelm::List<Ref<UIWebView>>& UIWebView::List() {
    std::erase_if(views, [](const Ref<UIWebView>& view) { return !view; });
    return views;
}

void UIWebView::Clear() {
    views.clear();
}

void UIWebView::OnCreate() {
    m_webViewUI = std::make_unique<WebViewUI>(GetSceneObject());
    // The page is drawn into the widget, so the view's changes are shown here.
    m_webViewUI->WebView().OnChanged = Weak(this, &UIWebView::ShowPage);
    SetActive(m_isShown);
    views.push_back(this);
}

void UIWebView::OnDestroy() {
    std::erase(views, Ref(this));
}

string UIWebView::ReplaceQueryParam(const string& url) {
    // A view of no widget, which only replaces.
    return WebViewUI(nullptr).ReplaceQueryParam(url);
}

void UIWebView::ShowPage() {
    for (const Ref<Transform>& old : m_page->GetAllChild()) old->GetSceneObject()->DestroyImmediate();
    const Ref<ScrollView> view = m_page->GetComponentInParent<ScrollView>();
    const float width = view->GetPanel()->Size().x - 2 * MARGIN;
    float y = 0;
    for (const WebPage::Block& block : m_webViewUI->WebView().Page().Blocks) {
        const auto& look = BLOCK_LOOKS[static_cast<int>(block.Kind)];
        const Ref<Label> label = SceneObject::Create("block", m_page)->AddComponent<Label>();
        label->SetStyle(look.style);
        label->SetMarkup(false);
        label->SetPivot(Pivot::TopLeft);
        label->SetWidth(width);
        label->SetText(string(look.prefix) + block.Text);
        label->SetLocalPosition(-width / 2, y -= look.spaceAbove);
        y -= label->Size().y;
        if (block.Kind != WebPage::BlockKind::Link) continue;
        label->AddComponent<Collider>();
        const Ref<UIButtonEvent> link = label->AddComponent<UIButtonEvent>();
        link->SetIgnoreConnect(true);
        link->mReleased = Weak(this, [this, url = block.Url] { m_webViewUI->WebView().FollowLink(url); });
    }
    view->ResetPosition();
}

void KelmUtils::InvisibleWebViewAll() {
    for (const Ref<UIWebView>& view : UIWebView::List()) view->SetActive(false);
}

} // namespace kelm
