#pragma once

#include "core/enums/param_type.h"
#include "core/enums/rarity.h"
#include "master/table.h"

namespace kelm {

/// The computer's counterpart of a card. Vocal, Dance and Style are her shares of her unit's values, in
/// ten-thousandths.
KELM_TABLE(RivalChara, "rival_chara", (u32, RivalCharaId), (u32, CharaId), (PARAM_TYPE, ParamType),
           (string, CardIconId), (u32, Vocal), (u32, Dance), (u32, Style), (RARITY, Rarity),
           (u32, LiveAppealId), (u32, SpecialAppealId), (u32, EffectCardId), (string, CardImageId),
           (u32, AwakeFlag));

/// The first row is the rival of any live that names none.
KELM_TABLE(RivalUnit, "rival_unit", (u32, RivalUnitId), (string, RivalUnitName), (List<u32>, RivalCharaList),
           (List<u32>, RivalUnderCharaList), (u32, RivalUnitVocal), (u32, RivalUnitDance),
           (u32, RivalUnitStyle));

} // namespace kelm
