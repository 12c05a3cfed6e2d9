/*
 * Parses untidy HTML into a title and a flat list of blocks, then drives a page loader against a
 * loopback listener. The parser test compares the complete block list, and the loader test follows
 * one post, one link to another host and one missing page by reading the first block after loading
 * ends.
 */
#include "platform/net/web_page.h"
#include "support/loopback_listener.h"

#include <gtest/gtest.h>

namespace kelm::test {
namespace {

using Kind = WebPage::BlockKind;

TEST(WebPage, ReadsTextAndLinksOfSloppyHtml) {
    const WebPage page =
        WebPage::Parse("<title>News</title><style>p{}</style><h1>Hello &amp;\n  <b>ようこそ</b></h1>"
                       "<p>One<br>see <a href=../b.html>this</a><ul><li>Item"
                       "<li><a href='https://other/'>Away</a></ul><script>x()</script>",
                       "http://host/news/a.html");
    EXPECT_EQ(page.Title, "News");
    // A link's text stays in its paragraph and also follows as a block of its own. The last list
    // item holds nothing but a link and gives only the Link block. Style and script text is
    // dropped, and "../b.html" seen from /news/a.html becomes /b.html.
    EXPECT_EQ(page.Blocks, (List<WebPage::Block>{{Kind::Heading, "Hello & ようこそ", ""},
                                                 {Kind::Paragraph, "One\nsee this", ""},
                                                 {Kind::Link, "this", "http://host/b.html"},
                                                 {Kind::ListItem, "Item", ""},
                                                 {Kind::Link, "Away", "https://other/"}}));
    EXPECT_TRUE(WebPage::Parse("", "").Blocks.empty());
}

TEST(WebPageLoader, FollowsOwnLinksAndHandsOverOthers) {
    LoopbackListener listener;
    listener.OnRequest = [](const ReceivedRequest& request) {
        // Echoes the body, so the posted form comes back as the page to be shown.
        return Reply{.Status = request.Target == "/gone" ? 404 : 200, .Body = request.Body};
    };
    WebPageLoader loader;
    string outside;
    loader.OnOutsideLink = [&](const string& url) { outside = url; };
    const auto loadedText = [&] {
        PumpNetworkUntil([&] { return !loader.IsLoading(); });
        return loader.Page().Blocks[0].Text;
    };

    loader.PostUrl(listener.Url(), "k=v");
    EXPECT_EQ(loadedText(), "k=v");
    loader.FollowLink("https://other/");
    EXPECT_EQ(outside, "https://other/");
    loader.FollowLink(listener.Url() + "gone");
    // A failed load still yields a page with one block, so reading Blocks[0] works here too.
    EXPECT_EQ(loadedText(), "The page could not be loaded.");
}

} // namespace
} // namespace kelm::test
