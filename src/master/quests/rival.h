#pragma once

#include "core/enums/param_type.h"
#include "core/enums/rarity.h"
#include "master/table.h"

namespace kelm {

/// The computer's counterpart of a card. Vocal, Dance and Style are her shares of her unit's values, in
/// ten-thousandths.
KELM_TABLE(RivalChara, "rival_chara", (u32, RivalCharaId, rivalCharaId), (u32, CharaId, charaId),
           (PARAM_TYPE, ParamType, paramType), (string, CardIconId, cardIconId), (u32, Vocal, vocal),
           (u32, Dance, dance), (u32, Style, style), (RARITY, Rarity, rarity),
           (u32, LiveAppealId, liveAppealId), (u32, SpecialAppealId, specialAppealId),
           (u32, EffectCardId, effectCardId), (string, CardImageId, cardImageId),
           (u32, AwakeFlag, awakeFlag));

/// The first row is the rival of any live that names none.
KELM_TABLE(RivalUnit, "rival_unit", (u32, RivalUnitId, rivalUnitId), (string, RivalUnitName, rivalUnitName),
           (List<u32>, RivalCharaList, rivalCharaList), (List<u32>, RivalUnderCharaList, rivalUnderCharaList),
           (u32, RivalUnitVocal, rivalUnitVocal), (u32, RivalUnitDance, rivalUnitDance),
           (u32, RivalUnitStyle, rivalUnitStyle));

} // namespace kelm
