/*
 * Serves HTTP on the loopback address, and websockets once a service is set. The Listener accepts
 * sockets and gives each to a Connection, which reads a request, runs the handler, writes the
 * reply, and then reads again or drains and closes. An upgrade that the service admits moves the
 * socket into a SocketConnection, which hands frames to the service and queues its replies.
 * Handlers run on the thread that calls Run or Poll, so the state they share in the Listener has
 * no locks. That state is held by reference and must outlive the connections.
 */
#include "server/http_server.h"

#include "base/error.h"
#include "base/log.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>

namespace kelm::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
namespace websocket = beast::websocket;
using Body = http::vector_body<u8>;

// Counted from the start of each request's read. The deadline is not renewed, so it also bounds
// the reply and the drain after it.
constexpr std::chrono::seconds IDLE_TIME(120);
/// Client frames are short: the longest is a live's report of a few kilobytes.
constexpr size_t MAX_FRAME_BYTES = 256 << 10;
/// Frames waiting to leave for one peer; a peer that falls this far behind is let go.
constexpr size_t MAX_QUEUED_FRAMES = 4096;

/// One upgraded connection. Lives as long as its read is pending, and tells the service once when it ends.
class SocketConnection : public SocketPeer, public std::enable_shared_from_this<SocketConnection> {
public:
    SocketConnection(tcp::socket socket, SocketService& service, bool& isFlushPosted)
        : m_socket(std::move(socket)), m_service(service), m_isFlushPosted(isFlushPosted) {}

    template <class Request>
    void Accept(const Request& request, HttpRequest upgrade) {
        // The websocket layer runs its own timeouts for the handshake and for idling, in place of
        // the stream's timer.
        m_socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        m_socket.read_message_max(MAX_FRAME_BYTES);
        m_socket.async_accept(request, [self = shared_from_this(), upgrade](beast::error_code error) {
            // After a failed handshake the service hears neither Opened nor Closed, and the object
            // goes with this callback.
            if (error) return;
            // Set before Opened, because SendText drops text while the connection is not open and
            // the service may greet its peer from there.
            self->m_isOpen = true;
            self->m_service.Opened(*self, upgrade);
            self->Read();
        });
    }

    void SendText(string text) override {
        if (!m_isOpen || m_isClosing) return;
        // A peer that reads nothing would have its frames pile up here without end.
        if (m_outbox.size() >= MAX_QUEUED_FRAMES) return Drop();
        m_outbox.push_back(std::move(text));
        // Beast allows one write at a time. A size of 1 means that none was running; a later frame
        // waits for Write to reach it.
        if (m_outbox.size() == 1) Write();
    }

    // Lets the queued frames leave first: with some still waiting, Write calls Shut after the
    // last. A second call does nothing.
    void Close() override {
        if (!m_isOpen || std::exchange(m_isClosing, true)) return;
        if (m_outbox.empty()) Shut();
    }

    bool IsSending() const override { return !m_outbox.empty(); }

private:
    void Read() {
        m_buffer.clear();
        m_socket.async_read(m_buffer, [self = shared_from_this()](beast::error_code error, size_t) {
            // An ordinary close arrives here as an error too, so each way an open connection ends
            // leads to End.
            if (error) return self->End();
            const auto data = static_cast<const u8*>(self->m_buffer.cdata().data());
            const Bytes frame(data, data + self->m_buffer.size());
            self->m_service.Received(*self, frame, self->m_socket.got_text());
            self->PostFlush();
            self->Read();
        });
    }

    void Write() {
        m_socket.text(true);
        // The buffer does not own the text. The frame stays at the front until it is written, and
        // push_back on a deque does not move it.
        m_socket.async_write(asio::buffer(m_outbox.front()),
                             [self = shared_from_this()](beast::error_code error, size_t) {
                                 // Left to the pending read, whose own failure leads to End.
                                 if (error) return;
                                 self->m_outbox.pop_front();
                                 if (!self->m_outbox.empty()) return self->Write();
                                 if (self->m_isClosing) return self->Shut();
                                 // With the queue empty, the service gets a flush in which it can
                                 // send more.
                                 self->PostFlush();
                             });
    }

    // Closes the socket with no closing handshake. The pending read then fails and reports the end
    // later, not from inside SendText.
    void Drop() {
        beast::error_code ignored;
        beast::get_lowest_layer(m_socket).socket().close(ignored);
    }

    void Shut() {
        m_socket.async_close(websocket::close_code::normal,
                             [self = shared_from_this()](beast::error_code) {});
    }

    void End() {
        if (!std::exchange(m_isOpen, false)) return;
        m_service.Closed(*this);
        PostFlush();
    }

    /// Behind what is ready to run already, so that one flush serves all of it.
    void PostFlush() {
        // The flag is shared by all connections, so requests from several of them before the flush
        // runs make one flush.
        if (std::exchange(m_isFlushPosted, true)) return;
        // Captures the service and the flag, not the connection, which may be gone by then. The
        // flag is cleared before Flush, so that work arising during it can post another.
        asio::post(m_socket.get_executor(), [&service = m_service, &isPosted = m_isFlushPosted] {
            isPosted = false;
            service.Flush();
        });
    }

    websocket::stream<beast::tcp_stream> m_socket;
    SocketService& m_service;
    bool& m_isFlushPosted;
    beast::flat_buffer m_buffer;
    std::deque<string> m_outbox;
    bool m_isOpen = false;
    bool m_isClosing = false;
};

/// Lives as long as one of its reads or writes is pending.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const HttpServer::Handler& handler, SocketService* const& sockets,
               bool& isFlushPosted)
        : m_stream(std::move(socket)), m_handler(handler), m_sockets(sockets),
          m_isFlushPosted(isFlushPosted) {}

    void Read() {
        // A parser serves one message, so each request gets a new one. The buffer is kept, as it
        // may already hold the start of the next request.
        m_parser.emplace().body_limit(HttpServer::MAX_BODY_BYTES);
        m_stream.expires_after(IDLE_TIME);
        http::async_read(m_stream, m_buffer, *m_parser, Then(&Connection::OnRead));
    }

private:
    // Makes a completion handler of a member function. The captured pointer keeps the connection
    // alive until the operation ends.
    std::function<void(beast::error_code, size_t)> Then(void (Connection::*next)(beast::error_code)) {
        return [self = shared_from_this(), next](beast::error_code error, size_t) { (*self.*next)(error); };
    }

    void OnRead(beast::error_code error) {
        // Errors of the HTTP category, a malformed or oversized request, get a reply before the
        // close. The peer's normal end and transport errors get none.
        const beast::error_code ended = http::error::end_of_stream;
        if (!error && websocket::is_upgrade(m_parser->get()))
            Upgrade();
        else if (!error)
            Write(Serve(), m_parser->keep_alive());
        else if (error != ended && error.category() == ended.category())
            Write(Status(error == http::error::body_limit ? 413 : 400), false);
    }

    void Upgrade() {
        HttpRequest upgrade = Received();
        // Without a service every upgrade is refused.
        if (!m_sockets || !m_sockets->Admits(upgrade)) return Write(Status(401), false);
        m_stream.expires_never();
        std::make_shared<SocketConnection>(m_stream.release_socket(), *m_sockets, m_isFlushPosted)
            ->Accept(m_parser->get(), std::move(upgrade));
    }

    HttpResponse Serve() {
        HttpRequest request = Received();
        // An exception from the handler becomes a 500 here; otherwise it would leave through Run
        // and end the serving of everyone.
        try {
            return m_handler(request);
        } catch (const std::exception& error) {
            Log::Error("A request failed: {}", error.what());
            return Status(500);
        }
    }

    HttpRequest Received() {
        http::request<Body>& received = m_parser->get();
        HttpRequest request;
        request.Url = string(received.target());
        request.Method = string(received.method_string());
        for (const auto& field : received)
            request.Headers.push_back({string(field.name_string()), string(field.value())});
        request.Body = received.body();
        return request;
    }

    void Write(HttpResponse response, bool keepsAlive) {
        // The response is a member because the write needs it until OnWritten. It is reset so that
        // no header of the previous reply remains.
        m_response = {};
        m_response.result(response.StatusCode);
        // Insert keeps headers of the same name side by side, as several Set-Cookie lines need.
        for (const HttpHeader& header : response.Headers) m_response.insert(header.Name, header.Value);
        m_response.body() = std::move(response.Body);
        m_response.keep_alive(keepsAlive);
        // Works out the length from the body, so it comes after the body is set.
        m_response.prepare_payload();
        http::async_write(m_stream, m_response, Then(&Connection::OnWritten));
    }

    void OnWritten(beast::error_code error) {
        if (error) return;
        if (m_response.keep_alive()) return Read();
        m_stream.socket().shutdown(tcp::socket::shutdown_send, error);
        Drain(error);
    }

    /// Closing with input unread would reset the connection, and could take the reply with it.
    void Drain(beast::error_code error) {
        m_buffer.clear();
        // The bytes read are never committed to the buffer, so they are dropped. The loop ends
        // when the peer closes or the deadline passes.
        if (!error) m_stream.async_read_some(m_buffer.prepare(16 << 10), Then(&Connection::Drain));
    }

    beast::tcp_stream m_stream;
    const HttpServer::Handler& m_handler;
    // A reference to the Listener's pointer, so a service set later is seen by connections already
    // open.
    SocketService* const& m_sockets;
    bool& m_isFlushPosted;
    beast::flat_buffer m_buffer;
    optional<http::request_parser<Body>> m_parser;
    http::response<Body> m_response;
};

} // namespace

struct HttpServer::Listener {
    Listener(u16 port, Handler handler)
        : Serve(std::move(handler)), Acceptor(Context, {asio::ip::address_v4::loopback(), port}) {
        Accept();
    }

    void Accept() {
        Acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (!error) {
                socket.set_option(tcp::no_delay(true), error);
                std::make_shared<Connection>(std::move(socket), Serve, Sockets, IsFlushPosted)->Read();
            }
            // Accepts again after a failure too, so one bad connection does not stop the server.
            Accept();
        });
    }

    void Tick() {
        Ticker.expires_after(std::chrono::milliseconds(SocketService::TICK_MILLISECONDS));
        Ticker.async_wait([this](beast::error_code error) {
            if (error) return;
            if (Sockets) Sockets->Tick();
            Tick();
        });
    }

    // The order matters: Context is built before the acceptor and timer that use it, and destroyed
    // before the handler, pointer and flag that its pending callbacks refer to.
    Handler Serve;
    SocketService* Sockets = nullptr;
    bool IsFlushPosted = false;
    asio::io_context Context;
    tcp::acceptor Acceptor;
    asio::steady_timer Ticker{Context};
};

// The Host header is the client's word, so one with other characters falls back to the loopback
// address. "localhost:8080" passes; "[::1]:8080" does not, for its brackets.
string HostOf(const HttpRequest& request) {
    const string host = FindHeader(request.Headers, "Host");
    const bool isPlain = !host.empty() && std::ranges::all_of(host, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':';
    });
    return isPlain ? host : "127.0.0.1";
}

// The try covers the initializer list, where the Listener binds its port and may throw.
HttpServer::HttpServer(u16 port, Handler handler) try
    : m_listener(std::make_unique<Listener>(port, std::move(handler))) {
} catch (const boost::system::system_error& error) {
    Throw(ErrorKind::Io, "cannot listen on port {}: {}", port, error.code().message());
}

// Defaulted here, where Listener is a complete type, as unique_ptr needs to delete it.
HttpServer::~HttpServer() = default;

u16 HttpServer::Port() const {
    // Asks the socket, so a server made with port 0 reports the port that the system chose.
    return m_listener->Acceptor.local_endpoint().port();
}

void HttpServer::Run() {
    asio::signal_set signals(m_listener->Context, SIGINT, SIGTERM);
    signals.async_wait([this](beast::error_code, int) { m_listener->Context.stop(); });
    m_listener->Context.run();
}

void HttpServer::ServeSockets(SocketService& service) {
    // The service is not owned and must outlive the serving.
    m_listener->Sockets = &service;
    m_listener->Tick();
}

void HttpServer::Stop() {
    // A stopped context stays stopped: a later Run or Poll returns without running anything.
    m_listener->Context.stop();
}

// Runs what is ready and returns without waiting, for a caller with a loop of its own.
void HttpServer::Poll() {
    m_listener->Context.poll();
}

} // namespace kelm::server
