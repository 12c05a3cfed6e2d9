#pragma once

#include "platform/net/http.h"

namespace kelm::server {

/// One open WebSocket, as the transport hands it to the service that speaks over it.
class SocketPeer {
public:
    /// Queues one text frame; frames leave in the order they were queued. Dropped once closing.
    virtual void SendText(string text) = 0;
    /// Sends what is queued, then closes. The service hears `Closed` later.
    virtual void Close() = 0;
    /// Whether a frame is still on its way out. The service hears `Flush` once it has gone, so that what it
    /// owes the peer meanwhile may leave in one frame, with one write.
    virtual bool IsSending() const = 0;

protected:
    ~SocketPeer() = default;
};

/// What serves the WebSockets of an `HttpServer`. Each call is made inside `Run` or `Poll`.
class SocketService {
public:
    /// Whether an upgrade request may open a socket; a refused one is answered 401.
    virtual bool Admits(const HttpRequest& upgrade) const = 0;
    virtual void Opened(SocketPeer& peer, const HttpRequest& upgrade) = 0;
    virtual void Received(SocketPeer& peer, const Bytes& frame, bool isText) = 0;
    /// The peer is gone after this returns.
    virtual void Closed(SocketPeer& peer) = 0;
    /// Once the frames that arrived together have been received and closes heard, so that what they caused
    /// may leave in as few frames as can be.
    virtual void Flush() = 0;
    /// Called about every `TICK` while the server runs.
    virtual void Tick() = 0;

    static constexpr int TICK_MILLISECONDS = 250;

protected:
    ~SocketService() = default;
};

} // namespace kelm::server
