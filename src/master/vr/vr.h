#pragma once

#include "core/enums/vr_mode.h"
#include "master/table.h"

namespace kelm {

// The scenes of the VR mode. Camera positions are x, y, z; times are seconds from the start of the scene.

struct VrCommunicationSceneMst {
    KELM_ROW(VrCommunicationSceneMst, "vr_communication_scene", (u32, CharaId), (u32, CharaMotionId),
             (List<float>, CameraPosition), (string, CueSheet), (string, VoiceCue), (float, VoiceDelayTime),
             (u32, HoldingModelId), (u32, ReleaseFanNumber));
};
using VrCommunicationSceneMstListExtensions = MstListExtensions<VrCommunicationSceneMst>;

using VrCommunicationSceneTable = MasterTable<VrCommunicationSceneMst>;

KELM_TABLE(VrDanceLessonScene, "vr_dance_lesson_scene", (u32, CharaId), (string, CueSheet),
           (string, StartVoiceCue), (string, EndVoiceCue));
KELM_TABLE(VrKaraokeLessonScene, "vr_karaoke_lesson_scene", (u32, CharaId), (u32, CostumeModelId),
           (u32, CharaMotionId), (List<float>, CameraPosition), (u32, MusicId), (float, MusicDelayTime),
           (float, Length), (u32, HoldingModelId));
KELM_TABLE(VrLesson, "vr_lesson", (VR_MODE, VrMode), (u32, UseTicket));

/// The first row of the mode, if any.
Ptr<VrLessonMst> GetMst(VR_MODE mode);
/// The tickets that one lesson uses; 0 for a mode without a row.
u32 GetUseTicket(VR_MODE mode);

} // namespace kelm
