#pragma once

#include "platform/net/http.h"

#include <functional>
#include <memory>

namespace kelm::test {

struct ReceivedRequest {
    string Method;
    string Target; ///< Path and query.
    List<HttpHeader> Headers;
    Bytes Body;

    string Path() const { return Target.substr(0, Target.find('?')); }
    string Header(string_view name) const { return FindHeader(Headers, name); }
};

struct Reply {
    enum class Delivery {
        Whole,
        Held,      ///< Nothing is sent until `LoopbackListener::ReleaseHeld`.
        Stalled,   ///< Half of the body is sent, and the connection stays open.
        Truncated, ///< Half of the body is sent, and the connection closes.
    };

    int Status = 200;
    Bytes Body = {};
    List<HttpHeader> Headers = {};
    Delivery How = Delivery::Whole;
};

/// A real HTTP and WebSocket server on a free loopback port. It has no thread: it serves, and calls its
/// handlers, inside `PollListeners` or `PumpNetworkUntil`, so tests need no locks.
class LoopbackListener {
public:
    enum class Security { Plain, SelfSignedTls };

    /// Port 0 takes any free one.
    explicit LoopbackListener(Security security = Security::Plain, u16 port = 0);
    ~LoopbackListener();

    u16 Port() const;
    /// "http://127.0.0.1:port/", or https.
    string Url() const;
    /// "127.0.0.1:port".
    string HostAndPort() const;

    /// Answers a request; without it everything is a 404.
    std::function<Reply(const ReceivedRequest&)> OnRequest;
    /// Every request so far, WebSocket upgrades included.
    List<ReceivedRequest> Requests;
    void ReleaseHeld();

    /// Hears each frame of any WebSocket client, after it was appended to `Frames`.
    std::function<void(const Bytes&)> OnFrame;
    List<Bytes> Frames;
    /// Sends a frame to every open WebSocket client.
    void SendFrame(const Bytes& frame, bool isText = false);
    /// Begins the close handshake with every client.
    void CloseSockets(u16 code = 1000);
    /// Cuts every connection without a word.
    void DropConnections();

    /// Each WebSocket connection by a number of its own, for a listener that tells its clients apart.
    /// Hears an upgrade once it has been accepted.
    std::function<void(int socket, const ReceivedRequest& upgrade)> OnSocketOpened;
    /// Hears each frame of a client, after `OnFrame`.
    std::function<void(int socket, const Bytes& frame, bool isText)> OnSocketFrame;
    /// Hears the end of a connection that the client closed or broke; not one that this listener ended.
    std::function<void(int socket)> OnSocketLost;
    /// Sends a frame to one client; nothing once its connection is gone.
    void SendFrame(int socket, const Bytes& frame, bool isText);
    /// Begins the close handshake with one client.
    void CloseSocket(int socket, u16 code);
    /// Cuts one connection without a word.
    void DropConnection(int socket);

private:
    class Server;
    std::shared_ptr<Server> m_server;
};

/// Lets every listener serve what has arrived.
void PollListeners();

/// Polls the listeners and `Network` until `isDone`, calling `eachTurn` in between. False after ten seconds.
bool PumpNetworkUntil(const std::function<bool()>& isDone, const std::function<void()>& eachTurn = {});

} // namespace kelm::test
