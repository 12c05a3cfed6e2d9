// Values of the rooms that journeys check with `expect`, where the screen shows pictures and no words, and
// what an offline room cannot be told by a room server.

#include "driver.h"

#include "core/scene/component_utils.h"
#include "core/sequence.h"
#include "multiplay/coop_room/coop_deck_info_ui.h"
#include "realtime/messages/room.h"
#include "realtime/web_socket_protocol.h"
#include "userdata/cards/battle_card_data.h"
#include "userdata/cards/costume_data.h"

namespace kelm::drive {
namespace {

/// The names of the costumes that the co-op room shows on the seat shown, "none" for a bare card, or "no
/// room".
string RoomCostumes() {
    const auto list = SceneObjectUtils::FindObjectOfType<coop_room::CoopCostumeListUI>();
    if (!list || !list->Data()) return "no room";
    const PtrList<CostumeData> worn = list->Data()->ValidCostumeList();
    if (worn.empty()) return "none";
    return fmt::format("{}",
                       fmt::join(Select(worn, [](const auto& each) { return each->CostumeName(); }), ", "));
}

const Probe PROBES[] = {
    {"room-costumes", RoomCostumes},
};

/// The room server's word that the room has broken up, as if it had come over the link; offline only, where
/// no server sends it.
void BreakRoom(Driver& driver, const Line&) {
    if (!WebSocketProtocol::IsOffline())
        Throw(ErrorKind::InvalidOperation, "room-break is for an offline room");
    WebSocketProtocol::recv_room_break_notify({});
    driver.Step();
}

const Command COMMANDS[] = {
    {"room-break", BreakRoom},
};

} // namespace
} // namespace kelm::drive
