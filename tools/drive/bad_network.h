#pragma once

#include "base/enum.h"
#include "local_server.h"
#include "platform/net/web_socket.h"
#include "support/loopback_listener.h"

#include <deque>
#include <map>
#include <memory>
#include <random>

namespace kelm::drive {

/// A proxy between the game and its server that spoils exchanges, as a seed decides. It serves inside
/// `test::PollListeners`. See docs/testing.md.
class BadNetwork {
public:
    struct Options {
        u16 port = 0;
        u64 seed = 0;
        /// Spoils downloads too, which may send the player back to the title.
        bool isHarsh = false;
        /// May kill this process.
        bool killsGame = false;
        /// Of the real-time link's frames, in both directions.
        u64 frameFaultPercent = 10;
    };

    BadNetwork(LocalServer& server, Options options);
    ~BadNetwork();

    string Url() const { return "http://" + m_listener.HostAndPort(); }

    /// Whether a reply is being held back, for which game time has to pass.
    bool IsDelaying() const { return m_delaySeconds > 0; }
    /// Whether the last request went wrong by this proxy's doing, not by the server's or the script's.
    bool IsToBlame() const { return IsDelaying() || m_hasSpoiltLast; }
    /// Whether a real-time link has been stalled, cut or spoilt by this proxy, so that the game may rightly
    /// have given up its room.
    bool HasBrokenLink() const { return m_hasBrokenLink; }
    /// Whether a frame of the real-time link is held back or lost on its way, for which game time has to
    /// pass.
    bool IsHoldingFrames() const;
    /// A moment of up to `most` seconds, drawn from the seed of the faults, so that each seed has its own.
    float DrawMoment(float most) { return most * float(m_random() % 10'000) / 10'000; }
    /// Once a frame. Throws if the server has served a repeated request anew.
    void Update(float seconds);

private:
    /// What befalls a frame of the real-time link. A stalled direction passes nothing more, as a link does
    /// whose packets are lost; a spoilt frame fails its signature.
    KELM_NESTED_ENUM(FrameFault, None, Delay, Stall, Cut, Corrupt);

    /// One WebSocket of the game and the one that stands for it on the server.
    struct Tunnel {
        struct Direction {
            std::deque<std::pair<Bytes, bool>> held; ///< Frames and whether they are text, in their order.
            float delaySeconds = 0;                  ///< Of game time, before the held frames pass.
            bool isStalled = false;
        };

        std::unique_ptr<WebSocketClient> server;
        Direction toServer, toGame;
    };

    void OpenTunnel(int socket, const test::ReceivedRequest& upgrade);
    void Relay(int socket, bool isToServer, Bytes frame, bool isText);
    FrameFault ChooseFrameFault();
    void Pass(int socket);
    void EndTunnel(int socket);
    void UpdateTunnels(float seconds);

    KELM_NESTED_ENUM(Fault, None, DropRequest, DropReply, Truncate, Corrupt, Gateway, Delay, Duplicate,
                     Straggle, KillServer, KillGame);

    Fault Choose(const test::ReceivedRequest& request);
    test::Reply Serve(const test::ReceivedRequest& request);
    test::Reply Spoil(const test::ReceivedRequest& request, Fault fault);
    test::Reply Forward(const test::ReceivedRequest& request);
    [[noreturn]] void KillGame();

    LocalServer& m_server;
    Options m_options;
    std::mt19937_64 m_random;
    test::LoopbackListener m_listener;
    float m_delaySeconds = 0;
    float m_secondsToLive;
    /// A copy of an earlier request that has yet to reach the server.
    optional<test::ReceivedRequest> m_straggler;
    /// Of the present session, by request, both unpacked.
    std::map<string, string> m_replies;
    string m_cookie;
    bool m_wasServedTwice = false;
    bool m_hasSpoiltLast = false;
    std::map<string_view, int> m_counts, m_frameCounts;
    /// By the listener's number of the game's connection.
    std::map<int, std::unique_ptr<Tunnel>> m_tunnels;
    bool m_hasBrokenLink = false;
};

} // namespace kelm::drive
