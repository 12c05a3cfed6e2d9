#pragma once

#include "doors/vr_lesson_scenes.h"
#include "vr/scene/vr_scene_base.h"

namespace kelm {
class UIButtonEvent;
struct VrDanceLessonSceneMst;
} // namespace kelm

namespace kelm::vr {

class DistanceFade;
class TeleporterManager;

/// One idol dances a song from one of its five places, with teleport points round her; she speaks before
/// the dance and after it, while the screen is dark.
class VrDanceLessonScene : public VrSceneBase {
public:
    /// Plays the cue on the idol's voice; calls back once the voice is preparing, or at once when there is no
    /// idol or the cue cannot start.
    void PlayVoiceCheckPrev(const string& cueName, Action<> onCompleted);
    /// The song's standing place, from 0, for a position type of 1 to 5; one outside that range takes the
    /// nearest end.
    static int PositionIndexOf(int positionType) { return std::clamp(positionType - 1, 0, 4); }

protected:
    void OnInit(Action<> onCompleted) override;
    void OnStart() override;
    void StartEndTask(bool forcedEnd) override;
    void ReturnScene() override { m_onBack(); }
    void DoOnDestroy() override;
    // The lesson views as every VR scene does.
    void EnableVrMode() override { VrSceneBase::EnableVrMode(); }
    void EnableGyroMode() override { VrSceneBase::EnableGyroMode(); }
    void EnableSwipeMode() override { VrSceneBase::EnableSwipeMode(); }

private:
    /// A voice that ends or is stopped lets the chain go on.
    void WaitForVoice(Action<> next);

    Ref<TeleporterManager> m_teleporterMngr;
    u32 m_dummyCharaId = 1;
    u32 m_dummyMusicId = 1100400000;
    int m_dummyPositionType = 0;
    Ref<UIButtonEvent> m_fadeSkipButtonEvent;
    Ref<DistanceFade> m_distanceFade;
    KELM_MORE_FIELDS(VrSceneBase, m_teleporterMngr, m_dummyCharaId, m_dummyMusicId, m_dummyPositionType,
                     m_fadeSkipButtonEvent, m_distanceFade)

    Action<> m_onBack;
    Ptr<VrDanceLessonSceneMst> m_mst;
    Ptr<MusicMst> m_musicMst;
};

} // namespace kelm::vr
