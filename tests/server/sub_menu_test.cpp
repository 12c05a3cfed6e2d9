#include "protocol/messages/misc.h"
#include "server/test_client.h"

namespace kelm::server {
namespace {

/// The links are the server's own pages, at the address by which the client reached it; a Host header that
/// could be more than a name and a port is not made part of them.
TEST_F(ServerTest, LinksPointAtTheServersOwnPages) {
    TestClient client = Device("a");
    client.SignUp();
    const std::pair<string, string> cases[] = {
        {"127.0.0.1:3000", "http://127.0.0.1:3000/links/handbook.html"},
        {"localhost:8080", "http://localhost:8080/links/handbook.html"},
        {"evil.example/phish?x=", "http://127.0.0.1/links/handbook.html"},
        {"", "http://127.0.0.1/links/handbook.html"},
    };
    for (const auto& [host, first] : cases) {
        HttpRequest request = client.Compose(RecvLinkGetList::Id, "{}");
        if (!host.empty()) request.Headers.push_back({"Host", host});
        ASSERT_EQ(client.Post(request), RESULT_CODE::SUCCESS);
        const List<LinkDataP> links = client.Got<RecvLinkGetListInfoR>().link_list;
        ASSERT_FALSE(links.empty());
        EXPECT_EQ(links[0].link_name, "Producer Handbook");
        EXPECT_EQ(links[0].link_url, first) << host;
    }
}

} // namespace
} // namespace kelm::server
