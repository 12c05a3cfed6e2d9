#pragma once

#include "doors/free_live_scene.h"
#include "doors/free_live_ui_scene.h"
#include "live_kit/frame/live_scene_base.h"
#include "live_kit/stage/live_three_d_scene.h"

namespace kelm {
class DebugPanelUI;
} // namespace kelm

namespace kelm::free_live {

/// The player's unit performs one song on the stage, without a rival or a score, and goes back to the set-up.
class FreeLiveScene : public LiveSceneBase {
public:
    /// Dances one card's appeal, or its special appeal, at `positionType`.
    void PlayAppeal(POSITION_TYPE positionType, const Ptr<CardData>& cardData, bool isSpAppeal);

private:
    LiveThreeDSceneData CreateSceneData() override;
    void LoadUIScene(Action<> onCompleted) override;
    LiveUISceneBase* KindUIScene() const override;
    void LoadResouces(Action<> onLoaded) override;
    bool IsAutoTest() const override;
    /// Its pictures load as the produce live's do.
    FrameRules Rules() const override;
    void OnSend(bool isFinish, Action<> next) override;
    void OnEnded(bool, Action<>) override;
    void OnClearSceneData() override;
    void OnRelease() override;

    /// For a scene that is started directly.
    FreeLiveSceneData DummyData() const;

    u32 m_dummyMusicId = 100100000;
    u32 m_dummyStageId = 111000100;
    bool m_dummyIsHideBaclDancer = false;
    FreeLiveUiType m_dummyUiType = FreeLiveUiType::SHOW;

    FreeLiveSceneData m_data;
    Ptr<MusicMst> m_music;
    LiveThreeDSceneData m_threeDSceneData;
    FreeLiveUISceneData m_uiSceneData;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_MORE_FIELDS(LiveSceneBase, m_dummyMusicId, m_dummyStageId, m_dummyIsHideBaclDancer, m_dummyUiType,
                     m_debugPanelUI)
};

} // namespace kelm::free_live
