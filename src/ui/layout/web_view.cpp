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

void UIWebView::SetActive(bool isActive) {
    m_isShown = isActive && !IsErrorDialogOpen();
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
    SetActive(m_isShown);
    views.push_back(this);
}

void UIWebView::OnDestroy() {
    std::erase(views, Ref(this));
}

string UIWebView::ReplaceQueryParam(const string& url) {
    return url.find('?') == string::npos ? url
                                         : Replace(url, "&user_id", std::to_string(MngPlayerData::UserId()));
}

WebPageLoader& UIWebView::Loader(const string& url) {
    m_url = url;
    m_loader.OnChanged = Weak(this, &UIWebView::ShowPage);
    // The links that a page sends out carry the placeholder too.
    m_loader.OnOutsideLink = [](const string& link) { Device::OpenUrl(ReplaceQueryParam(link)); };
    return m_loader;
}

void UIWebView::LoadAtFileName(const string& fileName) {
    LoadURL(ConfigManager::HtmlURL() + fileName);
}

void UIWebView::LoadURL(const string& url) {
    // Each page starts without the last one's network-error text.
    SetNetworkErrorText("");
    Loader(url).LoadUrl(ReplaceQueryParam(url));
}
void UIWebView::PostURL(const string& url, const string& postData) {
    SetNetworkErrorText("");
    Loader(url).PostUrl(ReplaceQueryParam(url), postData);
}
void UIWebView::LoadHTML(const string& baseUrl, string_view html) {
    Loader(baseUrl).LoadHtml(baseUrl, html);
}

void UIWebView::ShowPage() {
    for (const Ref<Transform>& old : m_page->GetAllChild()) old->GetSceneObject()->DestroyImmediate();
    const Ref<ScrollView> view = m_page->GetComponentInParent<ScrollView>();
    const float width = view->GetPanel()->Size().x - 2 * MARGIN;
    float y = 0;
    for (const WebPage::Block& block : m_loader.Page().Blocks) {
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
        link->mReleased = Weak(this, [this, url = block.Url] { m_loader.FollowLink(url); });
    }
    view->ResetPosition();
}

void KelmUtils::InvisibleWebViewAll() {
    for (const Ref<UIWebView>& view : UIWebView::List()) view->SetActive(false);
}

} // namespace kelm
