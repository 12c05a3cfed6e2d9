/*
 * Serves HTTP and WebSocket clients over loopback with asynchronous Boost.Asio calls, whose
 * handlers run on the thread that polls. A `Server` accepts connections and keeps a `Peer` for
 * each; a peer reads one request, records it in the listener, then either writes the reply or
 * becomes a WebSocket that reads frame after frame. Calls on the listener reach the peers through
 * the server's list. Pending handlers share ownership of their server or peer, so both can outlive
 * the listener; its destructor therefore closes and drops them first.
 */
#include "loopback_listener.h"

#include "platform/net/network.h"
#include "platform/net/transport.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <thread>

namespace kelm::test {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace ws = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

// One context serves every listener, so a single poll drives them all.
asio::io_context& Io() {
    static asio::io_context io{1};
    return io;
}

void UseSelfSignedCertificate(asio::ssl::context& context) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* certificate = X509_new();
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    // The certificate is valid from a minute ago until an hour ahead, which bounds how long a
    // listener can serve TLS.
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const u8*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX_use_certificate(context.native_handle(), certificate);
    SSL_CTX_use_PrivateKey(context.native_handle(), key);
    // The context took references of its own to both objects, so these release only the local
    // ones.
    X509_free(certificate);
    EVP_PKEY_free(key);
}

string ToWire(const Reply& reply) {
    string wire = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n", reply.Status,
                              string(http::obsolete_reason(http::status(reply.Status))), reply.Body.size());
    for (const auto& [name, value] : reply.Headers) wire += fmt::format("{}: {}\r\n", name, value);
    // `Content-Length` above still names the full size, which is how a client can tell that the
    // body is cut: of 10 bytes, 5 are sent under a length of 10.
    const bool isCut = reply.How == Reply::Delivery::Stalled || reply.How == Reply::Delivery::Truncated;
    return wire.append("\r\n").append(reply.Body.begin(),
                                      reply.Body.end() - (isCut ? reply.Body.size() / 2 : 0));
}

/// One accepted connection: a single request, or a WebSocket.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    Peer(LoopbackListener& listener, tcp::socket socket, asio::ssl::context& tls, bool isSecure, int id)
        : Id(id), m_listener(listener), m_stream(std::move(socket), tls, isSecure) {}

    const int Id;

    void Start() {
        if (Wire().IsSecure)
            Wire().Tls.async_handshake(asio::ssl::stream_base::server, Then(&Peer::ReadRequest));
        else
            ReadRequest();
    }

    void Release() {
        // The exchange lets a held reply go out once; a second release, or one for a reply that
        // was not held, does nothing.
        if (std::exchange(m_isHeld, false)) WriteReply();
    }

    // Queues the frame, since a WebSocket stream allows one write at a time. Only a frame that
    // finds the queue empty starts a write; `OnFrameWritten` starts the later ones.
    void Send(const Bytes& frame, bool isText) {
        if (!m_isSocket) return;
        m_outbox.emplace_back(frame, isText);
        if (m_outbox.size() == 1) WriteFrame();
    }

    // Clears `m_isSocket` before the handshake, so later sends are ignored and the read that ends
    // with the connection is not reported as a lost socket.
    void CloseSocket(u16 code) {
        if (std::exchange(m_isSocket, false)) m_stream.async_close(ws::close_reason(code), Then(&Peer::Drop));
    }

    void Drop() {
        // Set before closing, because the close makes pending operations complete with an error,
        // and their handlers must then do nothing.
        m_isDropped = true;
        m_isSocket = false;
        Wire().Close();
    }

private:
    // The completion handler of every operation here: runs the next step, or `Lose` on an error.
    // Its shared pointer keeps the peer and its buffers alive until the operation ends. The
    // defaulted size fits both the handshake, which reports only an error, and reads and writes,
    // which add a byte count.
    struct Next {
        std::shared_ptr<Peer> Self;
        void (Peer::*Step)();

        void operator()(error_code error, size_t = 0) const {
            if (!Self->m_isDropped) (Self.get()->*(error ? &Peer::Lose : Step))();
        }
    };
    Next Then(void (Peer::*step)()) { return {shared_from_this(), step}; }

    detail::Transport& Wire() { return m_stream.next_layer(); }

    void Lose() {
        // Read first, since `Drop` clears the flag.
        const bool wasSocket = m_isSocket;
        Drop();
        if (wasSocket && m_listener.OnSocketLost) m_listener.OnSocketLost(Id);
    }

    void ReadRequest() { http::async_read(Wire(), m_buffer, m_request, Then(&Peer::Answer)); }

    void Answer() {
        ReceivedRequest request{string(m_request.method_string()),
                                string(m_request.target()),
                                {},
                                Bytes(m_request.body().begin(), m_request.body().end())};
        for (const auto& field : m_request)
            request.Headers.push_back({string(field.name_string()), string(field.value())});
        m_listener.Requests.push_back(request);
        if (ws::is_upgrade(m_request)) {
            m_stream.async_accept(m_request, Then(&Peer::OnUpgraded));
            return;
        }
        const Reply reply = m_listener.OnRequest ? m_listener.OnRequest(request) : Reply{.Status = 404};
        // Kept in a member because the asynchronous write refers to the text without copying it.
        m_reply = ToWire(reply);
        m_staysOpen = reply.How == Reply::Delivery::Stalled;
        m_isHeld = reply.How == Reply::Delivery::Held;
        if (!m_isHeld) WriteReply();
    }

    void WriteReply() { asio::async_write(Wire(), asio::buffer(m_reply), Then(&Peer::OnReplied)); }

    void OnReplied() {
        if (!m_staysOpen) Drop();
    }

    void OnUpgraded() {
        // Set before the listener hears of the socket, so that its handler can already send a
        // frame.
        m_isSocket = true;
        ReadFrame();
        if (m_listener.OnSocketOpened) m_listener.OnSocketOpened(Id, m_listener.Requests.back());
    }

    void ReadFrame() {
        // A read appends to the buffer, so without this each frame would arrive with the earlier
        // ones in front of it.
        m_buffer.clear();
        m_stream.async_read(m_buffer, Then(&Peer::OnFrame));
    }

    void OnFrame() {
        // The frame and its kind are taken before `ReadFrame`, which clears the buffer and begins
        // the next message.
        const string text = boost::beast::buffers_to_string(m_buffer.data());
        const Bytes frame(text.begin(), text.end());
        const bool isText = m_stream.got_text();
        ReadFrame();
        m_listener.Frames.push_back(frame);
        if (m_listener.OnFrame) m_listener.OnFrame(frame);
        if (m_listener.OnSocketFrame) m_listener.OnSocketFrame(Id, frame, isText);
    }

    void WriteFrame() {
        // The frame stays at the front until it is written: the write refers to its bytes, and
        // appending to a deque leaves references to its elements valid.
        const auto& [frame, isText] = m_outbox.front();
        m_stream.text(isText);
        m_stream.async_write(asio::buffer(frame.data(), frame.size()), Then(&Peer::OnFrameWritten));
    }

    void OnFrameWritten() {
        m_outbox.pop_front();
        if (!m_outbox.empty()) WriteFrame();
    }

    LoopbackListener& m_listener; ///< Not touched once dropped.
    ws::stream<detail::Transport, false> m_stream;
    boost::beast::flat_buffer m_buffer;
    http::request<http::string_body> m_request;
    string m_reply;
    std::deque<std::pair<Bytes, bool>> m_outbox;
    bool m_isHeld = false, m_staysOpen = false, m_isSocket = false, m_isDropped = false;
};

} // namespace

// Owns the acceptor, the TLS context and the peers. The pending accept holds a shared pointer to
// it, so it lives until that handler has run, even when the listener is gone.
class LoopbackListener::Server : public std::enable_shared_from_this<Server> {
public:
    Server(LoopbackListener& listener, bool isSecure, u16 port)
        : IsSecure(isSecure), Acceptor(Io(), {asio::ip::address_v4::loopback(), port}), m_listener(listener) {
        if (isSecure) UseSelfSignedCertificate(m_tls);
    }

    void Accept() {
        Acceptor.async_accept([self = shared_from_this()](error_code error, tcp::socket socket) {
            // An accept may have succeeded before the acceptor was closed and be handled only
            // afterwards; the second test keeps it from using a listener that no longer exists.
            if (error || !self->Acceptor.is_open()) return;
            socket.set_option(tcp::no_delay(true), error);
            auto peer = std::make_shared<Peer>(self->m_listener, std::move(socket), self->m_tls,
                                               self->IsSecure, ++self->m_lastPeerId);
            // A peer stays listed after its connection ends, until it is dropped through the
            // listener; calls on it then have no effect.
            self->Peers.push_back(peer);
            peer->Start();
            self->Accept();
        });
    }

    const bool IsSecure;
    tcp::acceptor Acceptor;
    List<std::shared_ptr<Peer>> Peers;

    std::shared_ptr<Peer> Find(int id) const {
        const auto found = std::ranges::find(Peers, id, &Peer::Id);
        return found == Peers.end() ? nullptr : *found;
    }

private:
    LoopbackListener& m_listener;
    asio::ssl::context m_tls{asio::ssl::context::tls_server};
    int m_lastPeerId = 0;
};

LoopbackListener::LoopbackListener(Security security, u16 port)
    : m_server(std::make_shared<Server>(*this, security == Security::SelfSignedTls, port)) {
    // Called here and not in the constructor of `Server`, because `shared_from_this` works only
    // once a shared pointer owns the object.
    m_server->Accept();
}

LoopbackListener::~LoopbackListener() {
    // Closed before the peers are dropped, so that no new one can join.
    m_server->Acceptor.close();
    DropConnections();
}

u16 LoopbackListener::Port() const {
    // Asks the socket itself, which knows the port that was picked when 0 was requested.
    return m_server->Acceptor.local_endpoint().port();
}

string LoopbackListener::HostAndPort() const {
    return fmt::format("127.0.0.1:{}", Port());
}

string LoopbackListener::Url() const {
    return fmt::format("{}://{}/", m_server->IsSecure ? "https" : "http", HostAndPort());
}

void LoopbackListener::ReleaseHeld() {
    for (const auto& peer : m_server->Peers) peer->Release();
}

void LoopbackListener::SendFrame(const Bytes& frame, bool isText) {
    for (const auto& peer : m_server->Peers) peer->Send(frame, isText);
}

void LoopbackListener::CloseSockets(u16 code) {
    for (const auto& peer : m_server->Peers) peer->CloseSocket(code);
}

void LoopbackListener::DropConnections() {
    // The list is emptied first and the peers are dropped from the detached copy.
    for (const auto& peer : std::exchange(m_server->Peers, {})) peer->Drop();
}

void LoopbackListener::SendFrame(int socket, const Bytes& frame, bool isText) {
    if (const auto peer = m_server->Find(socket)) peer->Send(frame, isText);
}

void LoopbackListener::CloseSocket(int socket, u16 code) {
    if (const auto peer = m_server->Find(socket)) peer->CloseSocket(code);
}

void LoopbackListener::DropConnection(int socket) {
    if (const auto peer = m_server->Find(socket)) {
        peer->Drop();
        std::erase(m_server->Peers, peer);
    }
}

void PollListeners() {
    // A poll that runs out of work leaves the context stopped, and without a restart later polls
    // would return at once.
    Io().restart();
    Io().poll();
}

bool PumpNetworkUntil(const std::function<bool()>& isDone, const std::function<void()>& eachTurn) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The condition is tested before the deadline, so one that already holds succeeds without any
    // polling.
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        PollListeners();
        Network::Poll();
        if (eachTurn) eachTurn();
        // A short sleep keeps the wait from using a whole core.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

} // namespace kelm::test
