#pragma once

#include "master/vr/vr.h"

namespace kelm {

class CharaData;

/// The idol's communication scenes that her fans have released (a release fan number at or below her fan
/// total), in the order of `self`; never another idol's.
VrCommunicationSceneTable::Rows FindAllReleasedVrMst(const VrCommunicationSceneTable::Rows& self,
                                                     const CharaData& charaData);
/// One of the scenes that the player's idol `charaId` has released, each as likely, or none. An idol that the
/// player has not met counts as one without fans.
Ptr<VrCommunicationSceneMst> FindReleasedVrMstAtRandom(const VrCommunicationSceneTable::Rows& self,
                                                       u32 charaId);

} // namespace kelm
