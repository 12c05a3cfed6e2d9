#include "server/http_server.h"

#include "base/error.h"
#include "base/log.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace kelm::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Body = http::vector_body<u8>;

constexpr std::chrono::seconds IDLE_TIME(120);

/// Lives as long as one of its reads or writes is pending.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const HttpServer::Handler& handler)
        : m_stream(std::move(socket)), m_handler(handler) {}

    void Read() {
        m_parser.emplace().body_limit(HttpServer::MAX_BODY_BYTES);
        m_stream.expires_after(IDLE_TIME);
        http::async_read(m_stream, m_buffer, *m_parser, Then(&Connection::OnRead));
    }

private:
    std::function<void(beast::error_code, size_t)> Then(void (Connection::*next)(beast::error_code)) {
        return [self = shared_from_this(), next](beast::error_code error, size_t) { (*self.*next)(error); };
    }

    void OnRead(beast::error_code error) {
        const beast::error_code ended = http::error::end_of_stream;
        if (!error)
            Write(Serve(), m_parser->keep_alive());
        else if (error != ended && error.category() == ended.category())
            Write(Status(error == http::error::body_limit ? 413 : 400), false);
    }

    HttpResponse Serve() {
        http::request<Body>& received = m_parser->get();
        HttpRequest request;
        request.Url = string(received.target());
        request.Method = string(received.method_string());
        for (const auto& field : received)
            request.Headers.push_back({string(field.name_string()), string(field.value())});
        request.Body = std::move(received.body());
        try {
            return m_handler(request);
        } catch (const std::exception& error) {
            Log::Error("A request failed: {}", error.what());
            return Status(500);
        }
    }

    void Write(HttpResponse response, bool keepsAlive) {
        m_response = {};
        m_response.result(response.StatusCode);
        for (const HttpHeader& header : response.Headers) m_response.insert(header.Name, header.Value);
        m_response.body() = std::move(response.Body);
        m_response.keep_alive(keepsAlive);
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
        if (!error) m_stream.async_read_some(m_buffer.prepare(16 << 10), Then(&Connection::Drain));
    }

    beast::tcp_stream m_stream;
    const HttpServer::Handler& m_handler;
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
                std::make_shared<Connection>(std::move(socket), Serve)->Read();
            }
            Accept();
        });
    }

    Handler Serve;
    asio::io_context Context;
    tcp::acceptor Acceptor;
};

HttpServer::HttpServer(u16 port, Handler handler) try
    : m_listener(std::make_unique<Listener>(port, std::move(handler))) {
} catch (const boost::system::system_error& error) {
    Throw(ErrorKind::Io, "cannot listen on port {}: {}", port, error.code().message());
}

HttpServer::~HttpServer() = default;

u16 HttpServer::Port() const {
    return m_listener->Acceptor.local_endpoint().port();
}

void HttpServer::Run() {
    asio::signal_set signals(m_listener->Context, SIGINT, SIGTERM);
    signals.async_wait([this](beast::error_code, int) { m_listener->Context.stop(); });
    m_listener->Context.run();
}

void HttpServer::Poll() {
    m_listener->Context.poll();
}

} // namespace kelm::server
