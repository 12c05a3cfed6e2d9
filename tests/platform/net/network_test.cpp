/*
 * Runs HTTP requests, file fetches and web sockets for real, mostly against a listener on the
 * loopback address that records what it receives and answers as each test dictates. Nothing is
 * delivered until the network is pumped, so the tests start a transfer, pump until a condition
 * holds and then compare both ends. Await wraps this for HTTP, and WatchedSocket turns socket
 * callbacks into a list of strings. Network::IsBusy shows whether anything is left in flight.
 */
#include "base/files.h"
#include "platform/net/fetch.h"
#include "platform/net/network.h"
#include "platform/net/web_socket.h"
#include "support/loopback_listener.h"

#include <gtest/gtest.h>

namespace kelm::test {
namespace {

HttpRequest Get(string url) {
    HttpRequest request;
    request.Url = std::move(url);
    return request;
}

HttpResponse Await(HttpRequest request) {
    optional<HttpResponse> response;
    HttpTransfer::Start(std::move(request), [&](const HttpResponse& it) { response = it; });
    // The callback must come from the pump and never from inside Start, or callers would be called
    // back before they hold the transfer.
    EXPECT_FALSE(response);
    EXPECT_TRUE(PumpNetworkUntil([&] { return response.has_value(); }));
    EXPECT_FALSE(Network::IsBusy());
    // Throws if the pump gave up without a response, which ends the test here.
    return response.value();
}

TEST(Http, PostCarriesHeadersAndBinaryBodyBothWays) {
    LoopbackListener listener;
    listener.OnRequest = [](const ReceivedRequest& request) {
        // Sends the body back unchanged. The 503 still counts as a finished transfer, since State
        // tells about the transport and not about the server's answer.
        return Reply{
            .Status = 503, .Body = request.Body, .Headers = {{"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}}};
    };
    HttpRequest request = Get(listener.Url() + "api?x=?y");
    request.Method = "POST";
    // The value is cut at the line break, so it cannot add a second header.
    request.Headers = {{"Cookie", "sid=7\r\nInjected: yes"}};
    // The zeros and the 10, a line feed, would be lost or changed if the body were handled as
    // text.
    request.Body = {0, 255, 10, 0};

    const HttpResponse response = Await(request);

    EXPECT_EQ(listener.Requests[0].Target, "/api?x=?y");
    EXPECT_EQ(listener.Requests[0].Header("cookie"), "sid=7");
    EXPECT_EQ(listener.Requests[0].Header("Injected"), "");
    EXPECT_EQ(response.State, HttpState::Finished);
    EXPECT_EQ(response.StatusCode, 503);
    EXPECT_EQ(response.StatusMessage, "Service Unavailable");
    // Names are compared without regard to case, and the first of several equal headers wins.
    EXPECT_EQ(response.Header("SET-COOKIE"), "a=1");
    EXPECT_EQ(response.Body, request.Body);
}

TEST(Http, BrokenTransfersSayHowTheyEnded) {
    LoopbackListener listener, selfSigned(LoopbackListener::Security::SelfSignedTls);
    Reply reply{.Body = Bytes(100, 1), .How = Reply::Delivery::Truncated};
    // Captures the reply by reference, so each change to it below alters how the next request is
    // answered.
    listener.OnRequest = [&](const ReceivedRequest&) { return reply; };
    HttpRequest request = Get(listener.Url());
    EXPECT_EQ(Await(request).State, HttpState::Error);

    reply.How = Reply::Delivery::Whole;
    // One byte less than the body of 100, so the limit is passed by the smallest possible amount.
    request.MaxBodyBytes = 99;
    EXPECT_EQ(Await(request).Error, "The reply is longer than 99 bytes");

    reply.How = Reply::Delivery::Stalled;
    request.TimeoutSeconds = 0.3f;
    EXPECT_EQ(Await(request).State, HttpState::TimedOut);

    EXPECT_EQ(Await(Get("file:///etc/passwd")).State, HttpState::Error);
    EXPECT_NE(Await(Get(selfSigned.Url())).Error.find("certificate"), string::npos);
    // The handshake fails before anything is sent, so the server never sees a request.
    EXPECT_TRUE(selfSigned.Requests.empty());
}

TEST(Http, LateReplyToAnAbortedRequestReachesNobody) {
    LoopbackListener listener;
    listener.OnRequest = [](const ReceivedRequest& request) {
        return request.Target == "/old" ? Reply{.Body = {1}, .How = Reply::Delivery::Held}
                                        : Reply{.Body = {2}};
    };
    const auto old =
        HttpTransfer::Start(Get(listener.Url() + "old"), [](const HttpResponse&) { ADD_FAILURE(); });
    // Makes sure the server already holds the request, so the abort falls while a reply is due.
    ASSERT_TRUE(PumpNetworkUntil([&] { return !listener.Requests.empty(); }));

    old->Abort();
    listener.ReleaseHeld();

    // Waiting for a second request keeps the network running, which gives the late reply its
    // chance to arrive. The callback of the first would then fail the test.
    EXPECT_EQ(Await(Get(listener.Url() + "new")).Body, Bytes{2});
    EXPECT_EQ(old->Response().State, HttpState::Aborted);
}

struct WatchedSocket : WebSocketClient {
    explicit WatchedSocket(string url) : WebSocketClient(std::move(url)) {
        // The callbacks and the header are set before Open, so that no event is missed and the
        // handshake carries the header. They capture this, so the object must stay where it is.
        OnOpen = [this] { Events.push_back("open"); };
        OnMessage = [this](const string& text) { Events.push_back("text " + text); };
        OnBinary = [this](const Bytes& frame) { Events.push_back(fmt::format("{} bytes", frame.size())); };
        OnClosed = [this](u16 code, const string&) { Events.push_back(fmt::format("closed {}", code)); };
        OnError = [this](const string&) { Events.push_back("error"); };
        AddHeader("Authorization", "Basic abc");
        Open();
    }
    // Returns early with fewer events if the pump gives up, and empties the list so that the next
    // call sees only what is new.
    List<string> AwaitEvents(size_t count) {
        PumpNetworkUntil([&] { return Events.size() >= count; });
        return std::exchange(Events, {});
    }
    List<string> Events;
};

TEST(Fetch, TellsAFailedDownloadFromAGoodOne) {
    const string path = ::testing::TempDir() + "fetch_error_test.txt";
    WriteFileAtomically(path, "a");
    const Fetch found(path), missing(path + ".none");
    EXPECT_EQ(found.Error(), "");
    EXPECT_NE(missing.Error(), "");
}

TEST(WebSocket, ExchangesFramesAndFlushesBeforeClosing) {
    LoopbackListener listener;
    WatchedSocket socket("ws://" + listener.HostAndPort() + "/");
    EXPECT_EQ(socket.AwaitEvents(1), List<string>{"open"});
    EXPECT_EQ(listener.Requests[0].Header("Authorization"), "Basic abc");

    listener.SendFrame(Bytes(200'000, 7));
    listener.SendFrame({'h', 'i'}, true);
    EXPECT_EQ(socket.AwaitEvents(2), (List<string>{"200000 bytes", "text hi"}));

    // Nothing is pumped between these calls, so both frames are still queued when Close is called
    // and must go out before the connection ends. IsOpen turns false at once, while the closed
    // event comes later.
    socket.Send({1, 0});
    socket.Send({2});
    socket.Close();
    EXPECT_FALSE(socket.IsOpen());
    EXPECT_EQ(socket.AwaitEvents(1), List<string>{"closed 1000"});
    EXPECT_EQ(listener.Frames, (List<Bytes>{{1, 0}, {2}}));
    EXPECT_FALSE(Network::IsBusy());
}

TEST(WebSocket, TellsACloseFromABreakAndARefusal) {
    LoopbackListener listener, selfSigned(LoopbackListener::Security::SelfSignedTls);
    WatchedSocket closed("ws://" + listener.HostAndPort());
    closed.AwaitEvents(1);
    listener.CloseSockets(4001);
    EXPECT_EQ(closed.AwaitEvents(1), List<string>{"closed 4001"});

    WatchedSocket cut("ws://" + listener.HostAndPort());
    cut.AwaitEvents(1);
    listener.DropConnections();
    // A connection that is cut sends no close frame, so an error comes first and then 1006, the
    // code for an abnormal end. A refused socket never opened and reports only the error.
    EXPECT_EQ(cut.AwaitEvents(2), (List<string>{"error", "closed 1006"}));

    for (const string& url :
         {"wss://" + selfSigned.HostAndPort(), string("ws://127.0.0.1:0/"), string("nonsense")})
        EXPECT_EQ(WatchedSocket(url).AwaitEvents(1), List<string>{"error"}) << url;
    EXPECT_TRUE(selfSigned.Requests.empty());
}

TEST(WebSocket, MayBeDestroyedInItsOwnCallback) {
    LoopbackListener listener;
    auto socket = std::make_unique<WatchedSocket>("ws://" + listener.HostAndPort());
    // Destroys the socket together with the very function that is running. The second frame may
    // already have arrived by then and must find nobody to call.
    socket->OnBinary = [&](const Bytes&) { socket.reset(); };
    socket->AwaitEvents(1);
    listener.SendFrame({1});
    listener.SendFrame({2});
    EXPECT_TRUE(PumpNetworkUntil([&] { return !socket; }));
    EXPECT_FALSE(Network::IsBusy());
}

// Both transports take a route: the request and the socket keep the address they were given.
TEST(Network, ARouteSendsAFixedAddressWhereTheServerListens) {
    LoopbackListener listener;
    listener.OnRequest = [](const ReceivedRequest&) { return Reply{.Body = {7}}; };
    // Port 9 is the discard service's: nothing of ours answers there.
    Network::ConnectTo("127.0.0.1:9", listener.HostAndPort());

    EXPECT_EQ(Await(Get("http://127.0.0.1:9/api")).Body, Bytes{7});
    WatchedSocket socket("ws://127.0.0.1:9/room");
    EXPECT_EQ(socket.AwaitEvents(1), List<string>{"open"});

    ASSERT_EQ(listener.Requests.size(), 2u);
    // The route changes only where the connection goes: the Host header still names the address
    // that was asked for.
    for (const auto& request : listener.Requests) EXPECT_EQ(request.Header("Host"), "127.0.0.1:9");
    EXPECT_EQ(listener.Requests[0].Target, "/api");
    EXPECT_EQ(listener.Requests[1].Target, "/room");
}

} // namespace
} // namespace kelm::test
