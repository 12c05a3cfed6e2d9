/*
 * Picks out the communication scenes that an idol has unlocked by fan count, and draws one of them
 * at random.
 */
#include "userdata/cards/vr_communication_release.h"

#include "core/random_utils.h"
#include "userdata/cards/chara_data.h"
#include "userdata/managers/mng_chara_data.h"

namespace kelm {

VrCommunicationSceneTable::Rows FindAllReleasedVrMst(const VrCommunicationSceneTable::Rows& self,
                                                     const CharaData& charaData) {
    VrCommunicationSceneTable::Rows released;
    // The limit is inclusive: a scene that needs 1000 fans is in at 1000 and out at 999.
    for (const Ptr<VrCommunicationSceneMst>& row : self)
        if (row->CharaId() == charaData.CharaId() && row->ReleaseFanNumber() <= charaData.SumFanNumber())
            released.push_back(row);
    return released;
}

Ptr<VrCommunicationSceneMst> FindReleasedVrMstAtRandom(const VrCommunicationSceneTable::Rows& self,
                                                       u32 charaId) {
    const Ptr<CharaData> chara = FindAtId(MngCharaData::List(), charaId);
    // The temporary record carries the requested id, so an unmet idol can still draw her scenes
    // that need 0 fans.
    return ElementAtRandom(FindAllReleasedVrMst(self, chara ? *chara : CharaData(charaId)));
}

} // namespace kelm
