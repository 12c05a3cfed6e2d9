#pragma once

#include "core/enums/vr_mode.h"
#include "master/table.h"

namespace kelm {

// The scenes of the VR mode. Camera positions are x, y, z; times are seconds from the start of the scene.

struct VrCommunicationSceneMst {
    KELM_ROW(VrCommunicationSceneMst, "vr_communication_scene", (u32, CharaId, charaId),
             (u32, CharaMotionId, charaMotionId), (List<float>, CameraPosition, cameraPosition),
             (string, CueSheet, cueSheet), (string, VoiceCue, voiceCue),
             (float, VoiceDelayTime, voiceDelayTime), (u32, HoldingModelId, holdingModelId),
             (u32, ReleaseFanNumber, releaseFanNumber));
};
using VrCommunicationSceneMstListExtensions = MstListExtensions<VrCommunicationSceneMst>;

using VrCommunicationSceneTable = MasterTable<VrCommunicationSceneMst>;

KELM_TABLE(VrDanceLessonScene, "vr_dance_lesson_scene", (u32, CharaId, charaId), (string, CueSheet, cueSheet),
           (string, StartVoiceCue, startVoiceCue), (string, EndVoiceCue, endVoiceCue));
KELM_TABLE(VrKaraokeLessonScene, "vr_karaoke_lesson_scene", (u32, CharaId, charaId),
           (u32, CostumeModelId, costumeModelId), (u32, CharaMotionId, charaMotionId),
           (List<float>, CameraPosition, cameraPosition), (u32, MusicId, musicId),
           (float, MusicDelayTime, musicDelayTime), (float, Length, length),
           (u32, HoldingModelId, holdingModelId));
KELM_TABLE(VrLesson, "vr_lesson", (VR_MODE, VrMode, vrMode), (u32, UseTicket, useTicket));

/// The first row of the mode, if any.
Ptr<VrLessonMst> GetMst(VR_MODE mode);
/// The tickets that one lesson uses; 0 for a mode without a row.
u32 GetUseTicket(VR_MODE mode);

} // namespace kelm
