/*
 * Makes a room player summary by copying seven fields out of the full player record.
 */
#include "protocol/records/room_records.h"

namespace kelm {

RoomPlayerSummaryDataP RoomPlayerSummaryOf(const PlayerDataP& player) {
    // Designated initializers must keep the order in which the record declares its fields.
    return {.user_id = player.user_id,
            .name = player.name,
            .level = player.level,
            .title_id = player.title_id,
            .favorite_chara_id = player.favorite_chara_id,
            .total_param = player.total_param,
            .free_comment = player.free_comment};
}

} // namespace kelm
