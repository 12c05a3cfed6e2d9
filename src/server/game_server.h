#pragma once

#include "platform/net/http.h"
#include "server/call.h"
#include "server/chat_inbox.h"
#include "server/room/room_server.h"

namespace kelm::server {

/// The stand-in for the game's servers: the API for a POST, content and web pages for a GET. It needs the
/// settings and the tables loaded (server/tables.h). See docs/server.md.
class GameServer {
public:
    GameServer(const string& dataFolder, string contentFolder);

    HttpResponse Serve(const HttpRequest& request);
    void EndSessions() { m_store.EndSessions(); }
    /// What the bug reporter has posted here.
    const ChatInbox& Chat() const { return m_chat; }
    /// The far end of the real-time link, at the same address.
    RoomServer& Rooms() { return m_rooms; }

    /// Unix seconds.
    std::function<u32()> Clock;
    /// Files are still served, the maintenance page among them.
    bool IsInMaintenance = false;
    /// Pings are answered with a time that cannot be read.
    bool IsClockBroken = false;
    /// Developer commands may change accounts. Without it they are refused, and the refusal is logged.
    bool AllowsCheats = false;
    /// New players start at the home screen, with the tutorial behind them, and not at its first story.
    bool StartsPastTutorial = false;
    /// The multiplayer modes that are closed; all are open unless set.
    ClosedModes Closed;

private:
    struct Envelope;

    HttpResponse ServeFile(string_view target) const;
    HttpResponse ServeApi(const HttpRequest& request);
    /// Leaves the whole payload in `call.items`.
    void Answer(Call& call, const Envelope& envelope);
    void AnswerUser(Call& call, const Envelope& envelope, const Route& route);

    string m_contentFolder;
    AccountStore m_store;
    Routes m_routes;
    ChatInbox m_chat;
    RoomServer m_rooms;
};

} // namespace kelm::server
