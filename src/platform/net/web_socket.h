#pragma once

#include "platform/net/http.h"

#include <memory>

namespace kelm {

/// A WebSocket client for one connection. Callbacks run from `Network::Poll`, never from inside a call of
/// this class, and may destroy the socket. Destroying it drops the connection and silences the callbacks;
/// a close that has begun is still completed.
///
/// A connection that is closed by either side ends in `OnClosed`, one that could not be opened in `OnError`,
/// and an open one that breaks in `OnError` followed by `OnClosed` with the code 1006. `IsOpen` is already
/// false in both.
class WebSocketClient {
public:
    /// `url` is "ws://host:port/path" or "wss://...". Certificates are verified.
    explicit WebSocketClient(string url);
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    /// Adds a header to the opening request.
    void AddHeader(string name, string value);
    /// Starts connecting; a second call does nothing.
    void Open();
    /// Queues one binary frame. Dropped unless `IsOpen`.
    void Send(Bytes frame);
    /// Sends what is queued, then the close frame. Does nothing unless `IsOpen`.
    void Close();
    /// True from `OnOpen` until `Close` is called or the connection ends.
    bool IsOpen() const;

    Action<> OnOpen;
    Action<const string&> OnMessage;
    Action<const Bytes&> OnBinary;
    Action<u16, const string&> OnClosed; ///< Close code and reason.
    Action<const string&> OnError;       ///< The message is never empty.

private:
    class Connection;
    std::shared_ptr<Connection> m_connection;
};

} // namespace kelm
