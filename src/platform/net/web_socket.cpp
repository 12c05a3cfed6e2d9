/*
 * Runs WebSocket clients over Beast on one shared `io_context`, whose handlers run only inside
 * `PollWebSockets`. `Open` starts a chain in which each step begins the next through `Then`:
 * resolve, connect, TLS where wanted, upgrade, and then a read that renews itself. Sent frames
 * queue in `m_outbox` and go out one at a time, with a requested close after the last. `m_phase`
 * decides what a late handler may still do, and `End` is the one way out. Pending handlers share
 * ownership of the `Connection`, so it can outlive its `WebSocketClient`, which calls `Disown`
 * when destroyed.
 */
#include "platform/net/web_socket.h"

#include "base/log.h"
#include "platform/net/pumps.h"
#include "platform/net/transport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>

namespace kelm {
namespace {

namespace asio = boost::asio;
namespace ws = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::seconds OPEN_TIMEOUT{30};
constexpr std::chrono::seconds CLOSE_TIMEOUT{5};
constexpr size_t MAX_MESSAGE_BYTES = 16u << 20;

/// Connections that wait for their peer.
int g_busyCount = 0;

struct Context {
    asio::ssl::context Tls{asio::ssl::context::tls_client};
    asio::io_context Io{1};
    bool HasTrustStore = false;
};
/// Never destroyed: a socket held by a static may outlive any static here.
Context* g_context = nullptr;

Context& SharedContext() {
    if (!g_context) g_context = new Context;
    return *g_context;
}

struct Address {
    bool IsSecure = false;
    string Host, Port, Target = "/";
};

optional<Address> ParseAddress(string_view url) {
    Address address{.IsSecure = url.starts_with("wss://"), .Host = {}, .Port = {}};
    if (!address.IsSecure && !url.starts_with("ws://")) return {};
    url.remove_prefix(url.find("://") + 3);
    if (const size_t slash = url.find('/'); slash != string_view::npos) {
        address.Target = url.substr(slash);
        url = url.substr(0, slash);
    }
    const size_t colon = url.find(':');
    address.Host = url.substr(0, colon);
    address.Port = colon != string_view::npos ? url.substr(colon + 1) : address.IsSecure ? "443" : "80";
    return address.Host.empty() ? optional<Address>() : address;
}

/// The host and port to connect to: the address's own, or where `Network::ConnectTo` sends it.
std::pair<string, string> Destination(const Address& address) {
    const auto route = detail::Routes().find(address.Host + ":" + address.Port);
    if (route == detail::Routes().end()) return {address.Host, address.Port};
    const size_t colon = route->second.rfind(':');
    return {route->second.substr(0, colon), route->second.substr(colon + 1)};
}

} // namespace

class WebSocketClient::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(WebSocketClient& owner, string url)
        : m_owner(&owner), m_url(std::move(url)), m_address(ParseAddress(m_url)),
          m_resolver(SharedContext().Io), m_deadline(SharedContext().Io),
          m_stream(tcp::socket(SharedContext().Io), SharedContext().Tls, m_address && m_address->IsSecure) {}

    List<HttpHeader> Headers;

    bool IsOpen() const { return m_phase == Phase::Open; }

    void Open() {
        if (m_phase != Phase::New) return;
        Enter(Phase::Opening);
        // A zero delay makes the timer fire in a later poll, so the error is raised from there and
        // not from inside `Open`.
        if (!m_address) return GiveUpAfter({});
        GiveUpAfter(OPEN_TIMEOUT);
        const auto [host, port] = Destination(*m_address);
        m_resolver.async_resolve(host, port, Then(&Connection::Connect));
    }

    void Send(Bytes frame) {
        if (!IsOpen()) return;
        m_outbox.push_back(std::move(frame));
        UpdateBusy();
        // Beast allows one write at a time. A size of 1 means that none was under way; otherwise
        // `OnWritten` gets to this frame. Adding to the back of a deque leaves the front frame,
        // which is being written, in place.
        if (m_outbox.size() == 1) WriteNext();
    }

    void Close() {
        if (!IsOpen()) return;
        Enter(Phase::Closing);
        GiveUpAfter(CLOSE_TIMEOUT);
        // With frames still queued, the write under way leads to the close: `WriteNext` sends it
        // once the queue is empty.
        if (m_outbox.empty()) WriteNext();
    }

    void Disown() {
        m_owner = nullptr;
        // A closing connection may finish its handshake without an owner, within `CLOSE_TIMEOUT`;
        // any other is dropped at once.
        if (m_phase != Phase::Closing) End();
    }

private:
    enum class Phase { New, Opening, Open, Closing, Ended };

    /// A completion handler that goes on with `next` on success, and ends the connection otherwise.
    template <class... Args>
    std::function<void(error_code, Args...)> Then(void (Connection::*next)(Args...)) {
        // `self` keeps the connection alive until the operation completes. Operations that `End`
        // cancels still complete, with an error, and the phase test silences them.
        return [self = shared_from_this(), next](error_code error, Args... args) {
            if (self->m_phase == Phase::Ended) return;
            if (error)
                self->OnFailure(error);
            else
                (self.get()->*next)(args...);
        };
    }

    void Connect(tcp::resolver::results_type endpoints) {
        asio::async_connect(m_stream.next_layer().Tcp(), endpoints, Then(&Connection::Secure));
    }

    void Secure(tcp::endpoint) {
        detail::Transport& transport = m_stream.next_layer();
        error_code ignored;
        // Sends small frames at once instead of holding them back to merge them. The connection
        // works without it, so a failure is ignored.
        transport.Tcp().set_option(tcp::no_delay(true), ignored);
        if (!transport.IsSecure) return Upgrade();
        // `exchange` returns the old flag, so the system's certificates are loaded just once, at
        // the first secure connection.
        if (!std::exchange(SharedContext().HasTrustStore, true))
            SharedContext().Tls.set_default_verify_paths(ignored);
        transport.Tls.set_verify_mode(asio::ssl::verify_peer);
        // Checks the certificate against the host of the address, not the one a route leads to;
        // the server name sent below is the same host.
        transport.Tls.set_verify_callback(asio::ssl::host_name_verification(m_address->Host));
        SSL_ctrl(transport.Tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                 m_address->Host.data());
        transport.Tls.async_handshake(asio::ssl::stream_base::client, Then(&Connection::Upgrade));
    }

    void Upgrade() {
        m_stream.binary(true);
        m_stream.read_message_max(MAX_MESSAGE_BYTES);
        // The decorator runs during the handshake, so it carries its own copy of the headers.
        // Headers added after this point are not sent.
        m_stream.set_option(ws::stream_base::decorator([headers = Headers](ws::request_type& request) {
            for (const auto& [name, value] : headers) request.insert(name, value);
        }));
        m_stream.async_handshake(m_address->Host + ":" + m_address->Port, m_address->Target,
                                 Then(&Connection::OnOpened));
    }

    void OnOpened() {
        m_deadline.cancel();
        Enter(Phase::Open);
        // A read stays pending from here on, which is also how a close by the peer is noticed.
        ReadNext();
        Raise(&WebSocketClient::OnOpen);
    }

    void ReadNext() { m_stream.async_read(m_inbox, Then(&Connection::OnRead)); }

    void OnRead(size_t) {
        // The message and its type are taken out before `ReadNext`, because the next read fills
        // the same buffer and changes what `got_text` says.
        const string message = boost::beast::buffers_to_string(m_inbox.data());
        const bool isText = m_stream.got_text();
        m_inbox.clear();
        ReadNext();
        if (isText)
            Raise(&WebSocketClient::OnMessage, message);
        else
            Raise(&WebSocketClient::OnBinary, Bytes(message.begin(), message.end()));
    }

    void WriteNext() {
        if (!m_outbox.empty())
            m_stream.async_write(asio::buffer(m_outbox.front().data(), m_outbox.front().size()),
                                 Then(&Connection::OnWritten));
        else if (m_phase == Phase::Closing)
            m_stream.async_close(ws::close_code::normal, Then(&Connection::OnClosed));
    }

    void OnWritten(size_t) {
        // The frame had to stay in the queue until now, since the write refers to its bytes
        // without copying them.
        m_outbox.pop_front();
        UpdateBusy();
        WriteNext();
    }

    // Reached from the close handshake, a read that reports the close, or the close timer.
    // Whichever comes first ends the connection, and the phase tests drop the rest, so the owner
    // hears of it once. Without a code from the peer it reports 1000.
    void OnClosed() {
        End();
        const ws::close_reason& reason = m_stream.reason();
        Raise(&WebSocketClient::OnClosed, reason ? reason.code : u16(ws::close_code::normal),
              string(reason.reason.data(), reason.reason.size()));
    }

    void OnFailure(error_code error) {
        // Whoever asked for the close wants only to know that the connection is gone.
        if (error == ws::error::closed || m_phase == Phase::Closing) return OnClosed();
        // Read before `Fail`, which moves the phase to `Ended`.
        const bool wasOpen = IsOpen();
        Fail(error.message());
        // An open connection that breaks has ended too, without a handshake: 1006 says so.
        if (wasOpen) Raise(&WebSocketClient::OnClosed, u16(ws::close_code::abnormal), string());
    }

    void Fail(string_view why) {
        End();
        Raise(&WebSocketClient::OnError, fmt::format("{}: {}", m_url, why));
    }

    void GiveUpAfter(std::chrono::seconds delay) {
        m_deadline.expires_after(delay);
        m_deadline.async_wait([self = shared_from_this()](error_code error) {
            // Cancelling gives an error, but a timer that had already expired can still arrive
            // without one, so the phase is checked too.
            if (!error && self->m_phase == Phase::Opening)
                self->Fail(self->m_address ? "timed out while connecting" : "not a WebSocket address");
            else if (!error && self->m_phase == Phase::Closing)
                self->OnClosed();
        });
    }

    void End() {
        // The phase changes first, so that handlers of the operations cancelled below find the
        // connection ended.
        Enter(Phase::Ended);
        m_resolver.cancel();
        m_deadline.cancel();
        m_stream.next_layer().Close();
    }

    void Enter(Phase phase) {
        m_phase = phase;
        UpdateBusy();
    }

    // Must follow every change of phase or queue. Only a change counts: idle to busy adds 1, busy
    // to idle subtracts 1, and no change adds 0. An open connection with nothing to write is idle.
    void UpdateBusy() {
        const bool isBusy =
            m_phase == Phase::Opening || m_phase == Phase::Closing || (IsOpen() && !m_outbox.empty());
        g_busyCount += int(isBusy) - int(std::exchange(m_isBusy, isBusy));
    }

    template <class Callback, class... Args>
    void Raise(Callback WebSocketClient::*callback, const Args&... args) {
        // Tested at each call, because an earlier callback may have destroyed the client.
        if (m_owner) Guarded("WebSocket callback", [&] { (m_owner->*callback)(args...); });
    }

    WebSocketClient* m_owner;
    // Declared before `m_address`, which is parsed from it, and that before `m_stream`, which
    // needs to know whether it is secure: members are initialised in this order.
    string m_url;
    optional<Address> m_address;
    Phase m_phase = Phase::New;
    bool m_isBusy = false;
    tcp::resolver m_resolver;
    asio::steady_timer m_deadline;
    // `false` leaves out support for compressed messages.
    ws::stream<detail::Transport, false> m_stream;
    boost::beast::flat_buffer m_inbox;
    std::deque<Bytes> m_outbox; ///< The front frame is being written.
};

WebSocketClient::WebSocketClient(string url)
    : m_connection(std::make_shared<Connection>(*this, std::move(url))) {}

WebSocketClient::~WebSocketClient() {
    m_connection->Disown();
}

void WebSocketClient::AddHeader(string name, string value) {
    m_connection->Headers.push_back({std::move(name), std::move(value)});
}

void WebSocketClient::Open() {
    m_connection->Open();
}

void WebSocketClient::Send(Bytes frame) {
    m_connection->Send(std::move(frame));
}

void WebSocketClient::Close() {
    m_connection->Close();
}

bool WebSocketClient::IsOpen() const {
    return m_connection->IsOpen();
}

void detail::PollWebSockets() {
    if (!g_context) return;
    // An `io_context` that runs out of work stops, and `poll` would then return at once without
    // running anything new.
    g_context->Io.restart();
    g_context->Io.poll();
}

bool detail::AreWebSocketsBusy() {
    return g_busyCount > 0;
}

} // namespace kelm
