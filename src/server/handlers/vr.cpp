// The VR mode: a lesson pays its tickets when it starts.

#include "master/vr/vr.h"
#include "protocol/messages/misc.h"
#include "server/player.h"
#include "userdata/items/item_data.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

/// The idol must be the player's own. A lesson spends its tickets, and is refused when they are short; a
/// communication is free. A resend gets the kept answer, so it does not pay again.
void VrModeStart(Call& call, const RecvVrModeStart& request) {
    Require(request.vr_mode != VR_MODE::NONE, ERROR_DATA_MISMATCH);
    Require(FindBy(call.State().chara_list, &CharaDataP::chara_id, request.chara_id) != nullptr,
            ERROR_NOT_EXISTS);
    if (request.vr_mode == VR_MODE::COMMUNICATION) return;
    const u32 cost = GetUseTicket(request.vr_mode);
    if (cost > 0) SpendItems(call, ItemData::VrTicketId(), cost);
}

} // namespace

void AddVrRoutes(Routes& routes) {
    routes.Add(VrModeStart);
}

} // namespace kelm::server
