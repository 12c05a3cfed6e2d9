#pragma once

#include "base/action.h"
#include "core/enums/position_type.h"
#include "model3d/idol/idol_model_create_parameter.h"

namespace kelm {

class CardData;
struct MusicMst;

/// How the cards of a live become the idols on its stage. A mode picks one way to make each idol and one to
/// revise the whole line-up. Position ids count from 1, the centre.
namespace LiveThreeDSceneUtils {

/// An empty result leaves the card off the stage.
using CreateIdolModelParamMethod = Ptr<IdolModelCreateParameter> (*)(u32 positionId, const CardData& card,
                                                                     const MusicMst& music);
using ConvertDuplicateIdleMethod = IdolParameterList (*)(IdolParameterList idols, POSITION_TYPE myPosition);

/// In the card's outfit, placed and turned as the song says.
Ptr<IdolModelCreateParameter> CreateIdolModelParam(u32 positionId, const CardData& card,
                                                   const MusicMst& music);
/// From the costume table alone, so also in costumes that the player does not own. She faces the audience.
Ptr<IdolModelCreateParameter> ForceCreateIdolModelParam(u32 positionId, const CardData& card,
                                                        const MusicMst& music);

/// Changes nothing.
IdolParameterList ConvertIdolModelParam(IdolParameterList idols, POSITION_TYPE myPosition);
/// Nobody is a supporter, and all wear the centre's outfit.
IdolParameterList ConvertIdolModelParamForTenIdolLive(IdolParameterList idols, POSITION_TYPE myPosition);
/// Gives every idol after the first the first one's costume and accessories. The first is the centre.
IdolParameterList CopyCenterCostumeSettingsToOthers(IdolParameterList idols);
/// The main characters, in the table's order.
List<u32> GetIdolCharaIdList();
/// Puts a random main character in the place of each who is on stage already or is no main character, and
/// leaves the place free when none is left. The idol at `myPosition` stays who she is.
IdolParameterList ConvertDuplicateIdleModel(IdolParameterList idols, POSITION_TYPE myPosition);

/// Makes an idol of each card, but for empty cards and, if asked, the song's back dancers.
IdolParameterList CreateLineUp(const List<Ptr<CardData>>& cards, const MusicMst& music, bool isHideBackDancer,
                               CreateIdolModelParamMethod create);

} // namespace LiveThreeDSceneUtils
} // namespace kelm
