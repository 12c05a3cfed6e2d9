#pragma once

#include "base/enum.h"

namespace kelm {

/// Short fanfares, by their key in the jingle table.
KELM_ENUM(JingleType, NONE, MIX_SUCCESS, MIX_GREAT_SUCCESS, TRAINING, TALENT_MIX_SUCCESS, TALENT_MIX_FAILURE,
          LIMIT_BREAK, EVENT_RANKING_RESULT, ELECTION_RANKING_RESULT, AWAKE, LIVE_VS, LIVE_VS_LOGO,
          UNIT_A_APPEAR, UNIT_B_APPEAR, UNIT_C_APPEAR, UNIT_D_APPEAR, UNIT_E_APPEAR, UNIT_APPEAR_AFTER_CARD);
/// The jingles shipped inside the game: none so far.
KELM_ENUM(LocalJingleType, NONE);

} // namespace kelm
