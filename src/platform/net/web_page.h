#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ptr.h"
#include "base/types.h"

namespace kelm {

class HttpTransfer;
struct HttpRequest;

/// The text and links of an HTML page, as a column of blocks that a widget can lay out.
struct WebPage {
    enum class BlockKind { Heading, Paragraph, ListItem, Link };

    struct Block {
        BlockKind Kind = BlockKind::Paragraph;
        string Text; ///< Plain text, with line feeds where the page breaks a line.
        string Url;  ///< Of a link, made absolute.

        bool operator==(const Block&) const = default;
    };

    string Title;
    List<Block> Blocks;

    /// Reads any HTML, well formed or not. A link inside running text stays in it and is listed after it.
    static WebPage Parse(string_view html, const string& baseUrl);
};

/// What an embedded web view shows: loads pages in the background, and says when the page has changed.
class WebPageLoader {
public:
    WebPageLoader();
    WebPageLoader(const WebPageLoader&) = delete;
    WebPageLoader& operator=(const WebPageLoader&) = delete;
    ~WebPageLoader();

    /// Each load blanks the page and cancels the one under way. The empty address loads nothing.
    void LoadUrl(const string& url);
    void PostUrl(const string& url, const string& formText);
    void LoadHtml(const string& baseUrl, string_view html);
    /// Loads a link of the page's own site in place, and hands any other to `OnOutsideLink`.
    void FollowLink(const string& url);

    const WebPage& Page() const { return m_page; }
    bool IsLoading() const;

    Action<> OnChanged;
    Action<const string&> OnOutsideLink;
    /// Shown in place of a page that cannot be loaded; a general message while it is empty.
    string NetworkErrorText;

private:
    void Load(HttpRequest request);
    void Show(string url, WebPage page);

    string m_url;
    WebPage m_page;
    Ptr<HttpTransfer> m_transfer;
};

} // namespace kelm
