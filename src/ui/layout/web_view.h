#pragma once

#include <memory>

#include "core/scene/cachable_behaviour.h"
#include "platform/net/web_page.h"

namespace kelm {

/// The page laid over a widget's rectangle: it loads pages into the widget's web view and hands the links
/// that leave the page's site to the device's browser. It lives as long as its widget.
class WebViewUI {
public:
    explicit WebViewUI(const Ref<SceneObject>& uiWidget);

    /// The address last loaded, as it was given.
    const string& Url() const { return m_url; }
    /// A page of the game's own web site: the pages' base address followed directly by the file name.
    void LoadAtFileName(const string& fileName);
    void LoadAtUrl(const string& url);
    void PostAtUrl(const string& url, const string& postData);
    void LoadHTML(const string& baseUrl, string_view html);
    /// Showing shows only while no error dialog is open.
    void SetVisibility(bool isVisible);
    /// The page takes the widget's rectangle, which it is drawn into, so there is nothing to lay over.
    void Resize() {}
    /// In an address with a query, every "&user_id" stands for the player's user id; any other address is
    /// kept.
    string ReplaceQueryParam(const string& url);

    WebPageLoader& WebView() { return m_webView; }

private:
    Ref<SceneObject> m_uiWidget;
    WebPageLoader m_webView;
    optional<string> m_queryKeyword;
    optional<string> m_platformKeyword;
    string m_url;
};

/// Shows a web page's text and links in the scroll area of the `WebPage` piece. It starts hidden. Links
/// within the page's site load in place, and others open in the browser. Every address, given or followed,
/// goes through `ReplaceQueryParam` first.
class UIWebView : public CachableBehaviour {
public:
    /// Hiding always hides; showing shows only while no error dialog is open, and hides otherwise.
    void SetActive(bool isActive);
    /// Whether an error dialog is open, which no page may cover.
    static inline Func<bool()> IsErrorDialogOpen = [] { return false; };

    /// A page of the game's own web site.
    void LoadAtFileName(const string& fileName) { m_webViewUI->LoadAtFileName(fileName); }
    void LoadURL(const string& url) { m_webViewUI->LoadAtUrl(url); }
    void PostURL(const string& url, const string& postData) { m_webViewUI->PostAtUrl(url, postData); }
    void LoadHTML(const string& baseUrl, string_view html) { m_webViewUI->LoadHTML(baseUrl, html); }
    /// The address last asked for, as it was given.
    const string& Url() const { return m_webViewUI->Url(); }
    /// Shown in place of a page that cannot be loaded.
    void SetNetworkErrorText(string text) { m_webViewUI->WebView().NetworkErrorText = std::move(text); }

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
    bool m_isShown = false;

    KELM_FIELDS(m_page)
};

namespace KelmUtils {
/// Hides every page, for an error dialog.
void InvisibleWebViewAll();
} // namespace KelmUtils

} // namespace kelm
