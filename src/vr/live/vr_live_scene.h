#pragma once

#include "doors/vr_live_scene.h"
#include "live_rules/live_clock.h"
#include "model3d/idol/idol_model_create_parameter.h"
#include "vr/scene/vr_scene_base.h"

namespace kelm {
class AudienceController;
class CyalumeController;
class LiveStageManager;
class UIButtonEvent;
} // namespace kelm

namespace kelm::vr {

class DistanceFade;
class TeleporterManager;

/// The idols of a VR live and the motion each starts with, by slot of the song: a card's slot is its index,
/// and a card in a back-dancer slot is left out when `disableBackDancer` is set.
struct VrLiveLineUp {
    IdolParameterList parameters;
    CharaMotionList motions;
};
VrLiveLineUp CreateVrLiveLineUp(const List<Ptr<CardData>>& cards, const MusicMst& music,
                                bool disableBackDancer);

/// A song's live in VR: its stage, an idol per card at the song's places dancing its motions, the glow
/// sticks and the jumping crowd, and teleport points to watch from. It keeps no score, and ends with the
/// dance.
class VrLiveScene : public VrSceneBase {
public:
    void EnableVrMode() override;
    void EnableGyroMode() override;
    void EnableSwipeMode() override;

    bool IsPlayingBgm() const { return m_playingBgm; }

protected:
    void OnInit(Action<> onCompleted) override;
    void OnStart() override;
    void DoUpdate() override;
    void StartEndTask(bool forcedEnd) override;
    void ReturnScene() override { m_onBack(); }
    void DoOnDestroy() override;

private:
    /// See `CreateVrLiveLineUp`.
    void CreateCharaLoadList(const List<Ptr<CardData>>& cards, bool disableBackDancer);
    void CreateStageModelLoadList();
    void SetupCyalumeAndAudience();
    /// Goes on whether the chart loads or not; without one the glow sticks keep an empty schedule.
    void LoadCallInfo(const Ptr<MusicMst>& music, Action<> onCompleted);
    void UnloadCallInfo(Action<> onCompleted);
    /// The stage's billboards face the two eyes, or the single view.
    void ChangeVrCamera();
    void ChangeNoVrCamera();

    Ref<LiveStageManager> m_stageMngr;
    Ref<TeleporterManager> m_teleporterMngr;
    Ref<CyalumeController> m_cyalumeController;
    Ref<AudienceController> m_audienceController;
    u32 m_dummyMusicId = 100402000;
    u32 m_dummyStageId = 111000900;
    bool m_dummyDisableBackDancer = false;
    Ref<UIButtonEvent> m_fadeSkipButtonEvent;
    Ref<DistanceFade> m_distanceFade;
    KELM_MORE_FIELDS(VrSceneBase, m_stageMngr, m_teleporterMngr, m_cyalumeController, m_audienceController,
                     m_dummyMusicId, m_dummyStageId, m_dummyDisableBackDancer, m_fadeSkipButtonEvent,
                     m_distanceFade)

    Action<> m_onBack;
    Ptr<MusicMst> m_musicMst;
    Ptr<StageMst> m_stageMst;
    List<Ptr<CardData>> m_cardData;
    bool m_disableBackDancer = false;
    /// Over an empty song: the scene counts the music time itself.
    Ptr<LiveTimeData> m_timeData = New<LiveTimeData>();
    bool m_playingBgm = false;
};

} // namespace kelm::vr
