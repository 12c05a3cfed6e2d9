/*
 * Runs a free live: the data waiting at FreeLiveDoor, or a dummy set, become the stage data and
 * the screen data, and the LiveSceneBase hooks then load the screen and the card images, pass on
 * the finish and return to the set-up. CreateSceneData has to run before the loading hooks, since
 * they read the m_data and m_uiSceneData that it fills. PlayAppeal stands apart from this path and
 * hands one card's appeal to the stage.
 */
#include "live/free_live/free_live_scene.h"

#include "app/scene_loader.h"
#include "core/kelm_tester.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/free_live_setup_scene.h"
#include "live/free_live/free_live_stage.h"
#include "live_rules/live_utils.h"
#include "live_rules/unit_info.h"
#include "master/live/music.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm::free_live {

LiveThreeDSceneData FreeLiveScene::CreateSceneData() {
    // The pending data stay at the door until the scene is destroyed.
    const optional<FreeLiveSceneData>& pending = FreeLiveDoor::SceneData();
    // A copy, so clearing the door later leaves m_data whole, and OnRelease can empty its callback
    // without touching the door's data.
    m_data = pending ? *pending : DummyData();
    m_music = FindMusic(m_data.m_musicId);
    InstallClock(m_music);

    const Ptr<UnitInfo> unit =
        LiveDataCreator::CreateUnitData(m_data.m_mainCardList, m_data.m_underCardList, nullptr, 0);
    // Only the screen data use this unit; the stage is built from the card lists in m_data.
    const Ptr<UnitInfo> performers =
        FreeLiveUtils::GetUnitInfo(unit, m_music->IsBackDancerList(), m_data.m_isHideBackDancer);
    m_threeDSceneData = StageData(m_data);
    m_uiSceneData = {m_data.m_musicId, performers, m_data.m_uiType};
    return m_threeDSceneData;
}

void FreeLiveScene::LoadUIScene(Action<> onCompleted) {
    FreeLiveUIDoor::door.LoadAdditive(m_uiSceneData, std::move(onCompleted));
}

LiveUISceneBase* FreeLiveScene::KindUIScene() const {
    return FreeLiveUIDoor::Instance();
}

void FreeLiveScene::LoadResouces(Action<> onLoaded) {
    LoadCardImages(LineUp(AllCards(m_data)), std::move(onLoaded));
}

bool FreeLiveScene::IsAutoTest() const {
    return KelmTester::IsFreeLive();
}

LiveSceneBase::FrameRules FreeLiveScene::Rules() const {
    return {.isSkipConnected = false, .resourcesLogName = "ProduceLiveScene"};
}

void FreeLiveScene::OnSend(bool isFinish, Action<> next) {
    // A callback has to run `next` itself for the live to go on; on an unfinished live, or with no
    // callback, the step passes at once.
    isFinish&& m_data.m_onSend ? m_data.m_onSend(next) : next();
}

void FreeLiveScene::OnEnded(bool, Action<>) {
    FreeLiveSetupDoor::Load();
}

void FreeLiveScene::OnClearSceneData() {
    FreeLiveDoor::door.Clear();
}

void FreeLiveScene::OnRelease() {
    m_data.m_onSend = {};
}

void FreeLiveScene::PlayAppeal(POSITION_TYPE positionType, const Ptr<CardData>& cardData, bool isSpAppeal) {
    // Without a card or a valid stage the call does nothing.
    if (!cardData || !LiveThreeDScene::IsValid()) return;
    LiveThreeDScene::Instance()->PlayAppeal(
        positionType, isSpAppeal ? cardData->SpecialAppealId() : cardData->LiveAppealId(), {}, {});
}

FreeLiveSceneData FreeLiveScene::DummyData() const {
    const Ptr<MainDeckData>& deck = MngDeckData::MainDeckData();
    return {m_dummyMusicId,        m_dummyStageId, deck->CardList(),
            deck->UnderCardList(), m_dummyUiType,  m_dummyIsHideBaclDancer};
}

KELM_COMPONENT(FreeLiveScene)

} // namespace kelm::free_live

namespace kelm {

KELM_SCENE_STATE(
    FreeLiveScene, .clear = [] {
        FreeLiveDoor::door.Clear();
        LiveSceneBase::Clear();
    });

} // namespace kelm
