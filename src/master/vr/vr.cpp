/*
 * Reads a mode's lesson row, testing it for null before taking its price.
 */
#include "master/vr/vr.h"

namespace kelm {

Ptr<VrLessonMst> GetMst(VR_MODE mode) {
    return VrLessonTable::FindAtVrMode(mode);
}

u32 GetUseTicket(VR_MODE mode) {
    const Ptr<VrLessonMst> lesson = GetMst(mode);
    return lesson ? lesson->UseTicket() : 0;
}

} // namespace kelm
