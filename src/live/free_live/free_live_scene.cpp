#include "doors/free_live_scene.h"

#include "app/scene_loader.h"
#include "core/kelm_tester.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/free_live_setup_scene.h"
#include "doors/free_live_ui_scene.h"
#include "live/free_live/free_live_stage.h"
#include "live_kit/frame/live_scene_base.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_rules/live_utils.h"
#include "live_rules/unit_info.h"
#include "master/live/music.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm::free_live {

class FreeLiveScene : public LiveSceneBase {
    LiveThreeDSceneData CreateSceneData() override {
        // The pending data stay at the door until the scene is destroyed.
        const optional<FreeLiveSceneData>& pending = FreeLiveDoor::SceneData();
        m_data = pending ? *pending : DummyData();
        m_music = FindMusic(m_data.m_musicId);
        InstallClock(m_music);

        const Ptr<UnitInfo> unit =
            LiveDataCreator::CreateUnitData(m_data.m_mainCardList, m_data.m_underCardList, nullptr, 0);
        const Ptr<UnitInfo> performers =
            FreeLiveUtils::GetUnitInfo(unit, m_music->IsBackDancerList(), m_data.m_isHideBackDancer);
        m_threeDSceneData = StageData(m_data);
        m_uiSceneData = {m_data.m_musicId, performers, m_data.m_uiType};
        return m_threeDSceneData;
    }

    void LoadUIScene(Action<> onCompleted) override {
        FreeLiveUIDoor::door.LoadAdditive(m_uiSceneData, std::move(onCompleted));
    }
    LiveUISceneBase* KindUIScene() const override { return FreeLiveUIDoor::Instance(); }

    void LoadResouces(Action<> onLoaded) override {
        LoadCardImages(LineUp(AllCards(m_data)), std::move(onLoaded));
    }

    bool IsAutoTest() const override { return KelmTester::IsFreeLive(); }

    /// Its pictures load as the produce live's do.
    FrameRules Rules() const override {
        return {.isSkipConnected = false, .resourcesLogName = "ProduceLiveScene"};
    }

    void OnSend(bool isFinish, Action<> next) override {
        isFinish&& m_data.m_onSend ? m_data.m_onSend(next) : next();
    }

    void OnEnded(bool, Action<>) override { FreeLiveSetupDoor::Load(); }

    void OnClearSceneData() override { FreeLiveDoor::door.Clear(); }
    void OnRelease() override { m_data.m_onSend = {}; }

    /// Dances one card's appeal, or its special appeal, at `positionType`.
    void PlayAppeal(POSITION_TYPE positionType, const Ptr<CardData>& cardData, bool isSpAppeal) {
        if (!cardData || !LiveThreeDScene::IsValid()) return;
        LiveThreeDScene::Instance()->PlayAppeal(
            positionType, isSpAppeal ? cardData->SpecialAppealId() : cardData->LiveAppealId(), {}, {});
    }

    /// For a scene that is started directly.
    FreeLiveSceneData DummyData() const {
        const Ptr<MainDeckData>& deck = MngDeckData::MainDeckData();
        return {m_dummyMusicId,        m_dummyStageId, deck->CardList(),
                deck->UnderCardList(), m_dummyUiType,  m_dummyIsHideBaclDancer};
    }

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
KELM_COMPONENT(FreeLiveScene)

} // namespace kelm::free_live

namespace kelm {

KELM_SCENE_STATE(
    FreeLiveScene, .clear = [] {
        FreeLiveDoor::door.Clear();
        LiveSceneBase::Clear();
    });

} // namespace kelm
