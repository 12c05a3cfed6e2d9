/*
 * Spoils the game's HTTP traffic by handing requests on to the real server with libcurl and
 * damaging, delaying or losing what comes back. The listener's request handler runs Serve, which
 * draws a fault through Choose and applies it through Spoil, and Spoil uses Forward for the
 * exchange itself. Random draws share one generator, so a seed repeats a run only if requests,
 * frames and draws come in the same order. Forward remembers the session's answers, and Update
 * reports a mismatch among them later, from the frame loop.
 */
#include "bad_network.h"

#include "base/error.h"
#include "base/log.h"
#include "core/packer.h"
#include "net/wire_format.h"

#include <csignal>
#include <curl/curl.h>

namespace kelm::drive {

using test::ReceivedRequest;
using test::Reply;

namespace {

/// Two in a row bring up the retry dialog, so requests are spoilt often. There are many more downloads.
constexpr u64 REQUEST_FAULT_PERCENT = 50;
constexpr u64 DOWNLOAD_FAULT_PERCENT = 4;
constexpr u64 MAX_DELAY_SECONDS = 20;
constexpr u64 MAX_LIFE_SECONDS = 120;

// libcurl passes 1 as the second argument, so the third is the byte count. Returning any other
// number would make it abort the transfer.
size_t Append(char* data, size_t, size_t size, void* bytes) {
    static_cast<Bytes*>(bytes)->insert(static_cast<Bytes*>(bytes)->end(), data, data + size);
    return size;
}

/// Blocks until the server has answered.
Reply Exchange(const string& url, const ReceivedRequest& request) {
    Reply reply;
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    // The game's own host, so that the addresses that the server hands out lead back through this proxy.
    for (const char* name : {"Authorization", "Cookie", "Host"})
        headers = curl_slist_append(headers, fmt::format("{}: {}", name, request.Header(name)).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, (url + request.Target).c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.Body);
    if (request.Method == "POST") {
        // The explicit size keeps libcurl from measuring the body with strlen, which would cut a
        // binary body at its first zero byte.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(request.Body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.Body.empty() ? "" : AsText(request.Body).data());
    }
    // Stays 502 when the transfer fails, so Forward, which records only status 200, ignores that
    // exchange.
    long status = 502;
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    reply.Status = int(status);
    for (const char* name : {"Content-Type", "Set-Cookie"}) {
        if (curl_header* header = nullptr;
            curl_easy_header(curl, name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK)
            reply.Headers.push_back({name, header->value});
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return reply;
}

bool IsApi(const ReceivedRequest& request) {
    return !request.Header("Cookie").empty();
}

bool HasSession(const ReceivedRequest& request) {
    return !WireFormat::FindSessionCookie(request.Header("Cookie")).empty();
}

Reply Cut(Reply reply) {
    reply.How = Reply::Delivery::Truncated;
    return reply;
}

/// The connection closes before anything of use has arrived.
Reply Lost() {
    return Cut({.Body = Bytes(2)});
}

} // namespace

// Members are initialised in their declared order, so m_random has to stay declared before
// m_secondsToLive. A draw of 4567 gives 45.67 seconds; it is taken even when killsGame is off.
BadNetwork::BadNetwork(LocalServer& server, Options options)
    : m_server(server), m_options(options), m_random(options.seed),
      m_listener(test::LoopbackListener::Security::Plain, options.port),
      m_secondsToLive(float(m_random() % (MAX_LIFE_SECONDS * 100)) / 100) {
    m_listener.OnRequest = [this](const ReceivedRequest& request) { return Serve(request); };
    m_listener.OnSocketOpened = [this](int socket, const ReceivedRequest& upgrade) {
        OpenTunnel(socket, upgrade);
    };
    m_listener.OnSocketFrame = [this](int socket, const Bytes& frame, bool isText) {
        Relay(socket, true, frame, isText);
    };
    m_listener.OnSocketLost = [this](int socket) { EndTunnel(socket); };
}

BadNetwork::~BadNetwork() {
    for (const auto& [title, counts] : {std::pair{"faults", &m_counts}, {"frame faults", &m_frameCounts}}) {
        string line;
        for (const auto& [name, count] : *counts) line += fmt::format(" {} {}", name, count);
        if (!line.empty()) fmt::print(stderr, "{}:{}\n", title, line);
    }
}

void BadNetwork::Update(float seconds) {
    UpdateTunnels(seconds);
    // Reaching zero also ends IsDelaying, so held replies are released once per delay.
    if (IsDelaying() && (m_delaySeconds -= seconds) <= 0) m_listener.ReleaseHeld();
    if (m_options.killsGame && (m_secondsToLive -= seconds) <= 0) KillGame();
    if (m_wasServedTwice) Throw(ErrorKind::InvalidOperation, "a repeated request got a different reply");
}

BadNetwork::Fault BadNetwork::Choose(const ReceivedRequest& request) {
    const bool isApi = IsApi(request);
    if (!m_server.IsServing() || (!isApi && !m_options.isHarsh)) return Fault::None;
    if (m_random() % 100 >= (isApi ? REQUEST_FAULT_PERCENT : DOWNLOAD_FAULT_PERCENT)) return Fault::None;
    const Fault last = m_options.killsGame ? Fault::KillGame : Fault::KillServer;
    // Relies on None being declared first and KillGame last, right after KillServer: without
    // killsGame the range stops one short of it.
    return Fault(1 + m_random() % u64(last));
}

Reply BadNetwork::Serve(const ReceivedRequest& request) {
    // The exchange returns the old cookie, while the right side is read afterwards and holds the
    // new one. A new session must not be measured against the old one's answers.
    if (HasSession(request) && std::exchange(m_cookie, request.Header("Cookie")) != m_cookie) {
        m_replies.clear();
        m_straggler.reset();
    }
    // Taken out before Spoil, which may store a new one, and sent after the present request, so
    // that it arrives late. Downloads leave it waiting; an API request without a session discards
    // it.
    const optional<ReceivedRequest> straggler =
        IsApi(request) ? std::exchange(m_straggler, {}) : std::nullopt;
    const Fault fault = Choose(request);
    if (IsApi(request)) m_hasSpoiltLast = fault != Fault::None;
    ++m_counts[EnumName(fault)];
    if (fault != Fault::None) Log::Info("Fault: {} for {}", EnumName(fault), request.Target);
    const Reply reply = Spoil(request, fault);
    if (straggler && HasSession(request)) Forward(*straggler);
    return reply;
}

Reply BadNetwork::Spoil(const ReceivedRequest& request, Fault fault) {
    // Only here does the server never see the request. Under the other faults it has already acted
    // on it when the reply is spoilt.
    if (fault == Fault::DropRequest) return Lost();
    Reply reply = Forward(request);
    switch (fault) {
    case Fault::DropReply: return Lost();
    case Fault::Truncate: return Cut(reply);
    case Fault::Gateway: return {.Status = 504};
    case Fault::Duplicate: return Forward(request);
    case Fault::KillServer: m_server.Start(); return Lost();
    // Never returns, so control does not run on into Corrupt.
    case Fault::KillGame: KillGame();
    case Fault::Corrupt:
        // Flips a single bit: a draw of 11 gives 11 % 8 = 3 and the mask 8. Forward has already
        // recorded the intact answer.
        if (!reply.Body.empty()) reply.Body[m_random() % reply.Body.size()] ^= 1 << m_random() % 8;
        return reply;
    case Fault::Delay:
        m_delaySeconds = float(1 + m_random() % (MAX_DELAY_SECONDS * 10)) / 10;
        reply.How = Reply::Delivery::Held;
        return reply;
    case Fault::Straggle:
        if (HasSession(request)) m_straggler = request;
        return reply;
    default: return reply;
    }
}

Reply BadNetwork::Forward(const ReceivedRequest& request) {
    const Reply reply = Exchange(m_server.Url(), request);
    // Compared unpacked: a packed body also carries the time it was packed at.
    if (HasSession(request) && reply.Status == 200) {
        const string answer = Packer::UnpackText(reply.Body);
        // emplace keeps the first answer to a request, so each repeat is compared with that one,
        // and the flag stays set once raised.
        m_wasServedTwice |=
            m_replies.emplace(Packer::UnpackText(request.Body), answer).first->second != answer;
    }
    return reply;
}

void BadNetwork::KillGame() {
    fmt::print(stderr, "the game is killed\n");
    // Has to come first, since SIGKILL ends this process at once and no destructor runs.
    m_server.Kill();
    std::raise(SIGKILL);
    std::abort();
}

} // namespace kelm::drive
