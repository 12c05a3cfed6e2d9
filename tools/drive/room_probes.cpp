// Values of the rooms that journeys check with `expect`, where the screen shows pictures and no words.

#include "driver.h"

#include "core/scene/component_utils.h"
#include "core/sequence.h"
#include "multiplay/coop_room/coop_deck_info_ui.h"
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

} // namespace
} // namespace kelm::drive
