#pragma once

#include "core/enums/room_guidance_type.h"
#include "protocol/records/room_records.h"
#include "server/account_store.h"
#include "server/socket_peer.h"

#include <functional>

namespace kelm::server {

class Rooms;

/// The far end of the real-time link: it pairs producers, keeps co-op rooms of up to five seats and battle
/// rooms of two, and relays their lives. Every request is answered at once, so within the client's time-out.
/// Rooms live in memory and end with the process; what a live pays is in the account store before anyone
/// hears of it. See docs/server.md.
class RoomServer : public SocketService {
public:
    RoomServer(AccountStore& store, std::function<u32()> clock);
    ~RoomServer();

    bool Admits(const HttpRequest& upgrade) const override;
    void Opened(SocketPeer& peer, const HttpRequest& upgrade) override;
    void Received(SocketPeer& peer, const Bytes& frame, bool isText) override;
    void Closed(SocketPeer& peer) override;
    void Flush() override;
    void Tick() override;

    /// The co-op rooms still taking members that fit a search; 0, `NONE` and "" match any.
    List<RoomSummaryDataP> FindCoopRooms(u32 liveId, ROOM_GUIDANCE_TYPE guidance,
                                         string_view ownerName) const;
    /// The battle room that the producer with this player id waits in, or 0.
    u32 FindBattleRoomOf(string_view playerId) const;
    /// The pushes of what lives paid the producer that no room could tell her, as API items; they are hers
    /// once, and gone from here.
    string TakeUnheard(u64 userId);

private:
    std::unique_ptr<Rooms> m_rooms;
};

} // namespace kelm::server
