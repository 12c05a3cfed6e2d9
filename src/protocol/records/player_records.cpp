/*
 * Builds a producer's public summary by copying fields from her full record; the designated
 * initialisers must follow the summary's declaration order, and a field not named here would keep
 * its default.
 */
#include "protocol/records/player_records.h"

namespace kelm {

PlayerSummaryDataP PlayerSummaryOf(const PlayerDataP& player) {
    return {.user_id = player.user_id,
            .player_id = player.player_id,
            .name = player.name,
            .level = player.level,
            .title_id = player.title_id,
            .favorite_chara_id = player.favorite_chara_id,
            .free_comment = player.free_comment,
            .multi_coop_data = player.multi_coop_data,
            .multi_battle_data = player.multi_battle_data,
            .total_fan = player.total_fan,
            .total_param = player.total_param};
}

} // namespace kelm
