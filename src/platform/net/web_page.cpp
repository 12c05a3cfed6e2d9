/*
 * Turns HTML into a flat column of text and link blocks, and loads such pages over HTTP for a
 * view. `WebPage::Parse` lets libxml2 build a tree, which `PageReader` walks in document order,
 * gathering text and links until `EndBlock` turns them into blocks. `WebPageLoader` holds at most
 * one transfer: `Load` aborts the old one, starts the next and blanks the page, and the callback
 * later parses the reply. New pages and error texts alike go through `Show`, which raises
 * `OnChanged`.
 */
#include "platform/net/web_page.h"

#include "platform/net/http.h"

#include <libxml/HTMLparser.h>
#include <libxml/uri.h>

namespace kelm {
namespace {

constexpr size_t MAX_PAGE_BYTES = 2u << 20;
constexpr float PAGE_TIMEOUT_SECONDS = 30;

using Kind = WebPage::BlockKind;

bool IsOneOf(string_view name, std::initializer_list<string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// Takes ownership of a string that libxml2 allocated and frees it; null, as for a missing
// attribute, becomes empty.
string TakeText(xmlChar* text) {
    string result = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return result;
}

/// Appends text the way a browser shows it: each run of white space as one blank.
void AppendCollapsed(string& to, string_view text) {
    for (const char c : text) {
        // The cast keeps UTF-8 bytes above 127 from comparing as negative where `char` is signed.
        if (u8(c) > ' ')
            to += c;
        else if (!to.empty() && u8(to.back()) > ' ')
            to += ' ';
    }
}

string TrimmedEnd(string text) {
    // For text that is all blank the search gives `npos`, and `npos + 1` wraps to 0, so everything
    // is erased.
    return text.erase(text.find_last_not_of(" \n") + 1);
}

string TextOf(xmlNode* node) {
    string text;
    AppendCollapsed(text, TakeText(xmlNodeGetContent(node)));
    return TrimmedEnd(text);
}

/// "scheme://host:port" of an address.
string_view SiteOf(string_view url) {
    const size_t scheme = url.find("://");
    return scheme == string_view::npos ? string_view() : url.substr(0, url.find_first_of("/?#", scheme + 3));
}

class PageReader {
public:
    explicit PageReader(const string& baseUrl) : m_baseUrl(baseUrl) {}

    WebPage Read(xmlNode* root) {
        Visit(root, Kind::Paragraph);
        EndBlock(Kind::Paragraph);
        return std::move(m_page);
    }

private:
    void Visit(xmlNode* first, Kind kind) {
        for (xmlNode* node = first; node; node = node->next) {
            if (node->type == XML_TEXT_NODE && node->content)
                AppendCollapsed(m_text, reinterpret_cast<const char*>(node->content));
            else if (node->type == XML_ELEMENT_NODE)
                VisitElement(node, reinterpret_cast<const char*>(node->name), kind);
        }
    }

    void VisitElement(xmlNode* node, string_view name, Kind kind) {
        if (name == "title") {
            m_page.Title = TextOf(node);
        } else if (name == "br") {
            // Trimming first folds repeated breaks into one line feed, and `AppendCollapsed` adds
            // no blank after it.
            m_text = TrimmedEnd(m_text) + '\n';
        } else if (IsOneOf(name, {"h1", "h2", "h3", "h4", "h5", "h6", "dt"})) {
            VisitBlock(node, kind, Kind::Heading);
        } else if (name == "li") {
            VisitBlock(node, kind, Kind::ListItem);
        } else if (IsOneOf(name, {"p", "div", "tr", "dd", "ul", "ol", "section", "article", "blockquote"})) {
            // These keep the kind around them, so a paragraph inside a list item is still a list
            // item.
            VisitBlock(node, kind, kind);
        } else if (!IsOneOf(name, {"script", "style"})) {
            if (name == "a") AddLink(node);
            // Separates table cells, as in "a  |  b". The first cell gets no bar because its row
            // has just emptied `m_text`.
            if (IsOneOf(name, {"td", "th"}) && !m_text.empty()) m_text = TrimmedEnd(m_text) + "  |  ";
            Visit(node->children, kind);
        }
    }

    // Text gathered before a nested block belongs to the outer kind, so it is flushed before the
    // children are visited.
    void VisitBlock(xmlNode* node, Kind outer, Kind inner) {
        EndBlock(outer);
        Visit(node->children, inner);
        EndBlock(inner);
    }

    void AddLink(xmlNode* node) {
        const string target = TakeText(xmlGetProp(node, BAD_CAST "href"));
        const string url = TakeText(xmlBuildURI(BAD_CAST target.c_str(), BAD_CAST m_baseUrl.c_str()));
        if (const string text = TextOf(node); !target.empty() && !url.empty() && !text.empty())
            m_links.push_back({Kind::Link, text, url});
    }

    void EndBlock(Kind kind) {
        const string text = TrimmedEnd(std::exchange(m_text, {}));
        // A block that holds nothing but one link yields just the link. "See Terms" with "Terms"
        // linked yields the paragraph "See Terms", then the link "Terms".
        const bool isOnlyALink = m_links.size() == 1 && m_links[0].Text == text;
        if (!text.empty() && !isOnlyALink) m_page.Blocks.push_back({kind, text, {}});
        for (WebPage::Block& link : std::exchange(m_links, {})) m_page.Blocks.push_back(std::move(link));
    }

    const string& m_baseUrl;
    WebPage m_page;
    string m_text;
    List<WebPage::Block> m_links;
};

} // namespace

WebPage WebPage::Parse(string_view html, const string& baseUrl) {
    // The limit also keeps the size within the `int` that libxml2 takes.
    html = html.substr(0, MAX_PAGE_BYTES);
    constexpr int OPTIONS = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        htmlReadMemory(html.data(), int(html.size()), nullptr, "UTF-8", OPTIONS), xmlFreeDoc);
    return document ? PageReader(baseUrl).Read(xmlDocGetRootElement(document.get())) : WebPage();
}

WebPageLoader::WebPageLoader() = default;

WebPageLoader::~WebPageLoader() {
    if (m_transfer) m_transfer->Abort();
}

void WebPageLoader::LoadUrl(const string& url) {
    HttpRequest request;
    request.Url = url;
    Load(std::move(request));
}

void WebPageLoader::PostUrl(const string& url, const string& formText) {
    Load({.Url = url,
          .Method = "POST",
          .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .Body = ToBytes(formText)});
}

void WebPageLoader::LoadHtml(const string& baseUrl, string_view html) {
    // Cancels a running transfer, whose late reply would otherwise replace this page.
    LoadUrl("");
    Show(baseUrl, WebPage::Parse(html, baseUrl));
}

void WebPageLoader::FollowLink(const string& url) {
    // Two addresses without a scheme both give an empty site and would match, hence the first
    // test. A different scheme or port counts as outside.
    if (!SiteOf(url).empty() && SiteOf(url) == SiteOf(m_url))
        LoadUrl(url);
    else
        OnOutsideLink(url);
}

bool WebPageLoader::IsLoading() const {
    return m_transfer && !m_transfer->IsDone();
}

void WebPageLoader::Load(HttpRequest request) {
    if (m_transfer) m_transfer->Abort();
    // Copied because `request` is moved into the transfer, while the callback and the last line
    // still need the address.
    const string url = request.Url;
    request.TimeoutSeconds = PAGE_TIMEOUT_SECONDS;
    request.MaxBodyBytes = MAX_PAGE_BYTES;
    if (!url.empty()) {
        // The destructor aborts the transfer, so the callback cannot outlive this loader.
        m_transfer = HttpTransfer::Start(std::move(request), [this, url](const HttpResponse& response) {
            if (response.IsSuccess()) return Show(url, WebPage::Parse(AsText(response.Body), url));
            const string text = NetworkErrorText.empty() ? "The page could not be loaded." : NetworkErrorText;
            Show(url, {{}, {{Kind::Paragraph, text, {}}}});
        });
    }
    // `Start` never calls back from inside itself, so this blank page comes before the reply and
    // cannot overwrite it.
    Show(url, {});
}

void WebPageLoader::Show(string url, WebPage page) {
    m_url = std::move(url);
    m_page = std::move(page);
    OnChanged();
}

} // namespace kelm
