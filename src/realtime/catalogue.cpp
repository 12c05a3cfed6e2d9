// Defines the events, send forms and catalogue entries of every message of the real-time link.

#include "net/message_catalogue.h"

// Both macros must be defined before the message headers: realtime/message.h tests only this one,
// and if it is missing supplies empty versions of both, which would leave the messages without
// definitions.
#define KELM_ROOM_ON_RECEIVED KELM_DEFINE_RECEIVED
#define KELM_ROOM_ON_REQUEST KELM_DEFINE_REQUEST

#include "realtime/messages/battle.h"
#include "realtime/messages/coop_live.h"
#include "realtime/messages/pushes.h"
#include "realtime/messages/room.h"
#include "realtime/messages/system.h"

namespace kelm {

// The static is built on the first call, so other static initializers can call this in whatever
// order they run.
MessageCatalogue& WebSocketProtocol::Catalogue() {
    // The suffixes exclude each other: ROOM_JOIN_NOTIFY is a notify, ROOM_JOIN_R a receive, and
    // ROOM_JOIN neither.
    static MessageCatalogue catalogue({.IsNotify = [](string_view name) { return name.ends_with("_NOTIFY"); },
                                       .IsReceive = [](string_view name) { return name.ends_with("_R"); },
                                       .LogTag = "【WebSocket】",
                                       .FailureLevel = LogLevel::Error,
                                       .Missing = JsonManager::Absent::OwnDefaults});
    return catalogue;
}

} // namespace kelm
