/*
 * Runs a song's live in VR from loading to teardown. `OnInit` takes the settings left at the door
 * or falls back to its own, hands idols and stage to their managers and runs the loads one after
 * another. `OnStart` sets up what was loaded and asks for the music; once the music's callback
 * sets `m_playingBgm`, `DoUpdate` moves the live clock and the glow sticks. `StartEndTask` fades
 * out, waits, releases the call info and the stage's bundle, and then goes back through
 * `m_onBack`.
 */
#include "vr/live/vr_live_scene.h"

#include "app/system/local_system_scene.h"
#include "base/log.h"
#include "content/sound/sound_download_task.h"
#include "doors/home_scene.h"
#include "live_kit/song/call_info_manager.h"
#include "live_kit/stage/audience/audience_controllers.h"
#include "live_kit/stage/live_stage_manager.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "master/live/stage.h"
#include "master/sound/sound.h"
#include "model3d/idol/idol_model_manager.h"
#include "ui/buttons/button_event.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "vr/rig/gazer.h"
#include "vr/rig/vr_buttons.h"
#include "vr/rig/vr_camera_manager.h"
#include "vr/scene/vr_idol_model.h"

namespace kelm::vr {

KELM_COMPONENT(VrLiveScene)

void VrLiveScene::OnInit(Action<> onCompleted) {
    const optional<VrLiveSceneData> data = VrLiveDoor::door.TryTake();
    m_ctrlMode = data ? data->m_ctrlMode : m_dummyCtrlMode;
    if (data) {
        m_cardData = data->m_cardData;
        m_musicMst = data->m_musicMst;
        m_stageMst = data->m_stageMst;
        m_disableBackDancer = data->m_disableBackDancer;
        m_onBack = data->m_onBack;
    } else {
        // Opened without data at the door, the scene plays the main deck with the dummy song and
        // stage, and going back leads to the home scene.
        m_cardData = MngDeckData::MainDeckData()->CardListWithoutNull();
        m_musicMst = MusicTable::FindAtMusicId(m_dummyMusicId);
        m_stageMst = StageTable::FindAtStageId(m_dummyStageId);
        if (!m_musicMst) Log::Warning("VrLiveScene: there is no song {}", m_dummyMusicId);
        if (!m_stageMst) Log::Warning("VrLiveScene: there is no stage {}", m_dummyStageId);
        m_disableBackDancer = m_dummyDisableBackDancer;
        m_onBack = [] { HomeDoor::door.LoadByTypeWithFade(); };
    }
    // A first ending time from the song's length; `OnStart` replaces it with one from the idol's
    // animation, which can be read only once a model is there.
    SetEndingTime(m_musicMst->Length());
    // Idols and stage are handed to their managers here, before the tasks below run, since the
    // stage manager's `Load` follows its `Init`.
    CreateCharaLoadList(m_cardData, m_disableBackDancer);
    CreateStageModelLoadList();

    const Ptr<BgmMst> bgm = BgmTable::FindAtBgmType(m_musicMst->BgmType());
    SingleTask task;
    // This step holds only the music row and not the scene, so it needs no `Weak` guard like the
    // steps after it.
    task.Add([bgm](Action<> next) {
        // A song without a music row has no cue sheet to fetch.
        if (!bgm) return next();
        SoundDownloadTask().Play(bgm->CueSheetName(), next);
    });
    task.Add(
        Weak(this, [this](Action<> next) { m_teleporterMngr->LoadAndCreate(m_musicMst->MusicId(), next); }));
    task.Add(Weak(this, [this](Action<> next) { m_stageMngr->Load(next); }));
    task.Add(Weak(this, [this](Action<> next) { LoadCallInfo(m_musicMst, next); }));
    task.Play("VrLiveScene.Init", std::move(onCompleted));
}

// Reads each per-slot list by the card's own index, so that a skipped card does not shift the ones
// after it. With three cards and a back dancer in slot 1, cards 0 and 2 remain: they are numbered
// 1 and 3 and keep the places, held models and motions of slots 0 and 2.
VrLiveLineUp CreateVrLiveLineUp(const List<Ptr<CardData>>& cards, const MusicMst& music,
                                bool disableBackDancer) {
    const List<bool> backDancers = music.IsBackDancerList();
    VrLiveLineUp lineUp;
    for (size_t i = 0; i < cards.size(); ++i) {
        // A back-dancer list shorter than the deck gives false for the cards past its end, so
        // those cards stay in.
        if (disableBackDancer && ElementAtOrDefault(backDancers, i)) continue;
        const auto slot = static_cast<u32>(i);
        // The idol's number counts from one, while the song's place lookups take the slot counted
        // from zero.
        const auto idol = New<IdolModelCreateParameter>(slot + 1, IdolModelMode::VrScene, *cards[i],
                                                        music.GetStandingPosition(slot),
                                                        music.GetStandingRotation(slot), music.MusicId());
        idol->SetHoldingModel(ElementAtOrDefault(music.HoldingModelId(), i));
        const u32 motionId = ElementAtOrDefault(music.IdolMotionIdList(), i);
        const Ptr<CharaMotionMst> motion = CharaMotionTable::FindAtMotionId(motionId);
        if (!motion) Log::Warning("VrLiveScene: there is no motion {}", motionId);
        idol->SetInitialMotion(motion);
        lineUp.parameters.push_back(idol);
        // A missing motion is stored as null rather than left out, so that `motions` and
        // `parameters` keep the same length and order.
        lineUp.motions.push_back(motion);
    }
    return lineUp;
}

void VrLiveScene::CreateCharaLoadList(const List<Ptr<CardData>>& cards, bool disableBackDancer) {
    const VrLiveLineUp lineUp = CreateVrLiveLineUp(cards, *m_musicMst, disableBackDancer);
    m_idolModelMngr->CreateLoadListForVrLiveScene(lineUp.parameters, lineUp.motions, m_musicMst);
}

void VrLiveScene::CreateStageModelLoadList() {
    m_stageMngr->Init(m_stageMst->ModelId(), {});
}

void VrLiveScene::LoadCallInfo(const Ptr<MusicMst>& music, Action<> onCompleted) {
    CallInfoManager::Load(music->MusicId(), onCompleted, onCompleted);
}

// The unload itself takes no callback; this calls `onCompleted` right after it, so that it can
// serve as a step of the end task.
void VrLiveScene::UnloadCallInfo(Action<> onCompleted) {
    CallInfoManager::Unload();
    onCompleted();
}

void VrLiveScene::OnStart() {
    ForEachIdolModels([](const Ptr<kelm::vr::VrIdolModel>& model) { model->CreateGazerBlocker(); });
    m_fadeSkipButtonEvent->mReleased = Weak(this, [this] {
        // The model is looked up when the button is released, not when the handler is set, and
        // there may be none by then.
        if (const Ptr<kelm::vr::VrIdolModel> model = VrIdolModel()) model->StopVoice(0);
        m_fadeSkipButtonEvent->SetActive(false);
    });
    ForEachIdolModels([](const Ptr<kelm::vr::VrIdolModel>& model) {
        model->SetRotation(180);
        model->PlayAnimation(0);
    });
    SetupButtons(m_ctrlMode);
    // Takes the place of the song's length set in `OnInit`: an animation of length 120 ends the
    // live at 119.
    SetEndingTime(VrIdolModel()->GetAnimationLength() - 1);
    StartDistanceFade(m_distanceFade, m_cameraMngr->CameraRoot(), *m_idolModelMngr);
    // The clock's static calls need an instance, so this scene's data goes in before the reset
    // here and before `DoUpdate` advances the time.
    LiveTimeManager::SetInstance(m_timeData);
    LiveTimeManager::ResetTime();
    // The flag is set by the callback and not here, because the start of the music is subject to
    // the song's delay.
    PlayBgm(m_musicMst->VrBgmType(), m_musicMst->DelayTime(), Weak(this, [this] { m_playingBgm = true; }));
    SetupCyalumeAndAudience();
    m_cameraMngr->StartingInit();
    FadeIn(0.5f);
}

// Needs the idol models, for their colours, and the call info loaded in `OnInit`. Glow sticks and
// crowd get the same tempo, so that they move together.
void VrLiveScene::SetupCyalumeAndAudience() {
    m_cyalumeController->SetCallInfo(m_musicMst->Bpm(),
                                     CyalumeController::IdolColors(m_idolModelMngr->GetIdolModels().value()),
                                     CallInfoManager::CyalumeStates(), CallInfoManager::CyalumeColors());
    m_audienceController->Init(m_musicMst->Bpm(), m_musicMst->AudienceJumpHeight());
}

void VrLiveScene::DoUpdate() {
    VrSceneBase::DoUpdate();
    // The live clock stands still until the music starts, and the glow sticks with it.
    if (!IsRunning() || !m_playingBgm) return;
    // The clock moves first, so that the glow sticks animate with this frame's time already set.
    LiveTimeManager::AdvanceTheMusicTime();
    m_cyalumeController->UpdateAnimation();
}

void VrLiveScene::EnableVrMode() {
    VrSceneBase::EnableVrMode();
    ChangeVrCamera();
}

void VrLiveScene::EnableGyroMode() {
    VrSceneBase::EnableGyroMode();
    ChangeNoVrCamera();
}

void VrLiveScene::EnableSwipeMode() {
    VrSceneBase::EnableSwipeMode();
    ChangeNoVrCamera();
}

void VrLiveScene::ChangeVrCamera() {
    const auto eyes = m_cameraMngr->GetVrEngineCamera();
    // Two eyes go in as a list together with the camera root's transform; the single view passes
    // just its one camera.
    m_stageMngr->GetMainStageModel()->SetAxisBillboardCameraList({eyes.begin(), eyes.end()},
                                                                 m_cameraMngr->CameraRoot()->GetTransform());
}

void VrLiveScene::ChangeNoVrCamera() {
    m_stageMngr->GetMainStageModel()->SetAxisBillboardCamera(m_cameraMngr->GetNoVrEngineCamera());
}

// The flag for a forced end is ignored: a live that is broken off takes the same steps as one that
// runs out.
void VrLiveScene::StartEndTask(bool) {
    MultiTask fade = CreateFadeTask(0.75f);
    SingleTask task;
    // The fade is moved into the step because the local ends with this function, while the steps
    // can run later.
    task.Add([fade = std::move(fade)](Action<> next) mutable { fade.Play(next); });
    task.Add(Weak(this, [this](Action<> next) { CallWaitForSeconds(m_sceneEndInterval, next); }));
    task.Add(Weak(this, &VrLiveScene::UnloadCallInfo));
    // The stage's assets go only after the fade and the wait, when the stage should no longer be
    // in view.
    task.Add(Weak(this, [this](Action<> next) { m_stageMngr->UnloadAssetBundle(next); }));
    task.Play("VrLiveScene.End", Weak(this, &VrLiveScene::ReturnScene));
}

void VrLiveScene::DoOnDestroy() {
    VrSceneBase::DoOnDestroy();
    LocalSystemScene::SetTouchGestureActive(false);
}

} // namespace kelm::vr
