#pragma once

#include "platform/net/http.h"
#include "server/socket_peer.h"

#include <functional>
#include <memory>

namespace kelm::server {

/// A plain HTTP server on the loopback address. It has no thread of its own: requests are served one at a
/// time inside `Run` or `Poll`.
class HttpServer {
public:
    /// Screenshots for the chat are the largest bodies; the game API takes far less.
    static constexpr size_t MAX_BODY_BYTES = 16 << 20;

    /// The request's `Url` is its path and query. A handler that throws answers 500.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Port 0 takes any free one. Throws if the port is in use.
    HttpServer(u16 port, Handler handler);
    ~HttpServer();

    u16 Port() const;
    /// Serves until the process is told to end.
    void Run();
    /// Serves what has arrived, without waiting.
    void Poll();
    /// Ends `Run`; the one call that may come from another thread.
    void Stop();
    /// Upgrade requests go to `service`, which must outlive the server; without one they are refused.
    void ServeSockets(SocketService& service);

private:
    struct Listener;
    std::unique_ptr<Listener> m_listener;
};

/// Where the client reached us, from its Host header: "host:port". Only a name or an address with a port is
/// taken, so that nothing else can be made part of the addresses and links that the server hands out.
string HostOf(const HttpRequest& request);

inline HttpResponse Status(int code) {
    HttpResponse response;
    response.StatusCode = code;
    return response;
}

} // namespace kelm::server
