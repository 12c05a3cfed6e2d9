#pragma once

#include <memory>

#include "core/scene/cachable_behaviour.h"
#include "platform/net/web_page.h"
#include "ui/layout/web_view_extensions.h"

namespace kelm {

/// A web page drawn as text and links into the object `page`, which lies inside the rectangle that the
/// margins describe; showing and hiding the view shows and hides that object.
class WebPageView : public IWebView {
public:
    explicit WebPageView(Ref<SceneObject> page) : m_page(std::move(page)) {}

    using IWebView::SetMargins;
    void SetMargins(const WebViewMargins& margins) override { m_margins = margins; }
    void SetVisibility(bool isVisible) override;

    const WebViewMargins& Margins() const { return m_margins; }
    WebPageLoader& Loader() { return m_loader; }

private:
    Ref<SceneObject> m_page;
    WebPageLoader m_loader;
    WebViewMargins m_margins;
};

/// The page laid over a widget's rectangle: it loads pages into its web view and hands the links that leave
/// the page's site to the device's browser. It lives as long as its widget.
class WebViewUI {
public:
    /// The view draws into `page`, which lies in `uiWidget`.
    WebViewUI(const Ref<Widget>& uiWidget, const Ref<SceneObject>& page);

    /// The address last loaded, as it was given.
    const string& Url() const { return m_url; }
    /// A page of the game's own web site: the pages' base address followed directly by the file name.
    void LoadAtFileName(const string& fileName);
    void LoadAtUrl(const string& url);
    void PostAtUrl(const string& url, const string& postData);
    void LoadHTML(const string& baseUrl, string_view html);
    /// Showing shows only while no error dialog is open.
    void SetVisibility(bool isVisible);
    /// Sets the view's margins so that it covers the widget on the current screen.
    void Resize();
    /// In an address with a query, every "&user_id" stands for the player's user id; any other address is
    /// kept.
    string ReplaceQueryParam(const string& url);

    WebPageView& WebView() { return m_webView; }

private:
    Ref<Widget> m_uiWidget;
    WebPageView m_webView;
    optional<string> m_queryKeyword;
    optional<string> m_platformKeyword;
    string m_url;
};

/// Shows a web page's text and links in the scroll area of the `WebPage` piece. It starts hidden. Links
/// within the page's site load in place, and others open in the browser. Every address, given or followed,
/// goes through `ReplaceQueryParam` first.
class UIWebView : public CachableBehaviour {
public:
    /// Once: makes the wrapper over the scroll area's panel, and hides.
    void Init();
    /// Shows or hides the object, and the page in it; the page shows only while no error dialog is open.
    void SetActive(bool isActive);

    /// A page of the game's own web site.
    void LoadAtFileName(const string& fileName);
    void LoadURL(const string& url);
    void PostURL(const string& url, const string& postData);
    void LoadHTML(const string& baseUrl, string_view html);
    /// The address last asked for, as it was given.
    const string& Url();
    /// Shown in place of a page that cannot be loaded.
    void SetNetworkErrorText(string text);
    /// The view that the page is drawn in.
    IWebView& WebView();

    /// In an address with a query, every "&user_id" stands for the player's user id; any other address is
    /// kept.
    static string ReplaceQueryParam(const string& url);

    /// The views that have been created and are not destroyed, oldest first.
    static const kelm::List<Ref<UIWebView>>& List();
    /// Forgets them all, for the return to the title.
    static void Clear();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowPage();

    Ref<SceneObject> m_page;
    std::unique_ptr<WebViewUI> m_webViewUI;
    bool m_isInit = false;
    static inline kelm::List<Ref<UIWebView>> m_list;

    KELM_FIELDS(m_page)
};

namespace KelmUtils {
/// Hides the page of every view, for an error dialog; the views' objects stay as they are.
void InvisibleWebViewAll();
} // namespace KelmUtils

} // namespace kelm
