#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/net/web_page.h"

namespace kelm {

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
    void LoadAtFileName(const string& fileName);
    void LoadURL(const string& url);
    void PostURL(const string& url, const string& postData);
    void LoadHTML(const string& baseUrl, string_view html);
    /// The address last asked for, as it was given.
    const string& Url() const { return m_url; }
    /// Shown in place of a page that cannot be loaded.
    void SetNetworkErrorText(string text) { m_loader.NetworkErrorText = std::move(text); }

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
    WebPageLoader& Loader(const string& url);
    void ShowPage();

    Ref<SceneObject> m_page;
    WebPageLoader m_loader;
    string m_url;
    bool m_isShown = false;

    KELM_FIELDS(m_page)
};

namespace KelmUtils {
/// Hides every page, for an error dialog.
void InvisibleWebViewAll();
} // namespace KelmUtils

} // namespace kelm
