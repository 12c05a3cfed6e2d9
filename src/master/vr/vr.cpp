#include "master/vr/vr.h"

#include "core/random_utils.h"

namespace kelm {

VrCommunicationSceneTable::Rows VrCommunicationSceneTable::FindAllReleasedVrMst(u32 charaId, u32 fanNumber) {
    return FindAllIf([&](const VrCommunicationSceneMst& row) {
        return row.CharaId == charaId && row.ReleaseFanNumber <= fanNumber;
    });
}

Ptr<VrCommunicationSceneMst> VrCommunicationSceneTable::FindReleasedVrMstAtRandom(u32 charaId,
                                                                                  u32 fanNumber) {
    return ElementAtRandom(FindAllReleasedVrMst(charaId, fanNumber));
}

Ptr<VrLessonMst> GetMst(VR_MODE mode) {
    return VrLessonTable::FindAtVrMode(mode);
}

u32 GetUseTicket(VR_MODE mode) {
    const Ptr<VrLessonMst> lesson = GetMst(mode);
    return lesson ? lesson->UseTicket : 0;
}

} // namespace kelm
