// The real-time link through the bad network: each WebSocket of the game is relayed to one of its own on the
// server, frame by frame, and spoilt as the seed decides.

#include "bad_network.h"

#include "base/log.h"

#include <algorithm>
#include <array>

namespace kelm::drive {

namespace {

/// Below the link's own time-out, so that a delay alone never breaks it.
constexpr u64 MAX_FRAME_DELAY_TENTHS = 30;

} // namespace

void BadNetwork::OpenTunnel(int socket, const test::ReceivedRequest& upgrade) {
    auto& tunnel = *m_tunnels.emplace(socket, std::make_unique<Tunnel>()).first->second;
    const string url = m_server.Url();
    tunnel.server =
        std::make_unique<WebSocketClient>("ws://" + url.substr(url.find("://") + 3) + upgrade.Target);
    tunnel.server->AddHeader("Authorization", upgrade.Header("Authorization"));
    tunnel.server->OnOpen = [this, socket] { Pass(socket); };
    tunnel.server->OnMessage = [this, socket](const string& text) {
        Relay(socket, false, Bytes(text.begin(), text.end()), true);
    };
    tunnel.server->OnBinary = [this, socket](const Bytes& frame) { Relay(socket, false, frame, false); };
    // What the server ends, ends for the game the same way.
    tunnel.server->OnClosed = [this, socket](u16 code, const string&) {
        m_listener.CloseSocket(socket, code);
        m_tunnels.erase(socket);
    };
    tunnel.server->OnError = [this, socket](const string&) { EndTunnel(socket); };
    tunnel.server->Open();
}

/// A room journey sends a few dozen frames, so at the usual share most runs meet a fault or two, and half of
/// the faults are delays, which the link has to bear without giving up.
BadNetwork::FrameFault BadNetwork::ChooseFrameFault() {
    if (!m_server.IsServing() || m_random() % 100 >= m_options.frameFaultPercent) return FrameFault::None;
    if (m_random() % 2 == 0) return FrameFault::Delay;
    return FrameFault(u64(FrameFault::Stall) + m_random() % 3);
}

void BadNetwork::Relay(int socket, bool isToServer, Bytes frame, bool isText) {
    const auto found = m_tunnels.find(socket);
    if (found == m_tunnels.end()) return;
    Tunnel::Direction& way = isToServer ? found->second->toServer : found->second->toGame;
    const FrameFault fault = way.isStalled ? FrameFault::None : ChooseFrameFault();
    ++m_frameCounts[EnumName(fault)];
    if (fault != FrameFault::None)
        Log::Info("Fault: {} for a frame to the {}", EnumName(fault), isToServer ? "server" : "game");
    m_hasBrokenLink |= fault == FrameFault::Stall || fault == FrameFault::Cut || fault == FrameFault::Corrupt;
    switch (fault) {
    case FrameFault::Cut: return EndTunnel(socket);
    case FrameFault::Stall: way.isStalled = true; break;
    case FrameFault::Delay:
        way.delaySeconds = std::max(way.delaySeconds, float(1 + m_random() % MAX_FRAME_DELAY_TENTHS) / 10);
        break;
    case FrameFault::Corrupt:
        // The lowest bit keeps a text frame in ASCII, so that the frame arrives and its signature fails.
        if (!frame.empty()) frame[m_random() % frame.size()] ^= isText ? 1 : 1 << m_random() % 8;
        break;
    default: break;
    }
    if (!way.isStalled) way.held.emplace_back(std::move(frame), isText);
    Pass(socket);
}

void BadNetwork::Pass(int socket) {
    const auto found = m_tunnels.find(socket);
    if (found == m_tunnels.end()) return;
    Tunnel& tunnel = *found->second;
    for (; tunnel.toGame.delaySeconds <= 0 && !tunnel.toGame.held.empty(); tunnel.toGame.held.pop_front())
        m_listener.SendFrame(socket, tunnel.toGame.held.front().first, tunnel.toGame.held.front().second);
    if (!tunnel.server->IsOpen()) return;
    // The game sends only binary frames.
    for (; tunnel.toServer.delaySeconds <= 0 && !tunnel.toServer.held.empty();
         tunnel.toServer.held.pop_front())
        tunnel.server->Send(std::move(tunnel.toServer.held.front().first));
}

/// Cuts both connections without a word. A close that the server has begun is still completed.
void BadNetwork::EndTunnel(int socket) {
    m_listener.DropConnection(socket);
    m_tunnels.erase(socket);
}

bool BadNetwork::IsHoldingFrames() const {
    return std::ranges::any_of(m_tunnels, [](const auto& entry) {
        const Tunnel& tunnel = *entry.second;
        return std::ranges::any_of(
            std::array{&tunnel.toServer, &tunnel.toGame},
            [](const Tunnel::Direction* way) { return way->isStalled || way->delaySeconds > 0; });
    });
}

void BadNetwork::UpdateTunnels(float seconds) {
    // A request that arrives now would wait for a paused server, and this proxy with it.
    if (!m_server.IsPaused()) test::PollListeners();
    List<int> sockets;
    for (auto& [socket, tunnel] : m_tunnels) {
        for (Tunnel::Direction* way : {&tunnel->toServer, &tunnel->toGame})
            way->delaySeconds = std::max(0.f, way->delaySeconds - seconds);
        sockets.push_back(socket);
    }
    for (const int socket : sockets) Pass(socket);
}

} // namespace kelm::drive
