/*
 * Runs a lesson in which one idol speaks, dances to a song and speaks again. `OnInit` takes the
 * data left at the door, or the scene's own dummy values, then queues the model and downloads the
 * sounds. `OnStart` plays the opening voice before the fade-in and sets the dance and music going
 * together. `StartEndTask` fades out, plays the closing voice and returns through `m_onBack`. Both
 * voices use the same pair, `PlayVoiceCheckPrev` and then `WaitForVoice`, and share one skip
 * button.
 */
#include "vr/lesson/vr_dance_lesson_scene.h"

#include "app/system/local_system_scene.h"
#include "base/log.h"
#include "content/sound/sound_download_task.h"
#include "core/scene/frame_wait_utils.h"
#include "doors/vr_setting_scenes.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "master/sound/sound.h"
#include "master/vr/vr.h"
#include "model3d/idol/idol_model_manager.h"
#include "ui/buttons/button_event.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "vr/rig/gazer.h"
#include "vr/rig/vr_buttons.h"
#include "vr/rig/vr_camera_manager.h"
#include "vr/scene/sound_delay_manager.h"
#include "vr/scene/vr_idol_model.h"

namespace kelm::vr {

KELM_COMPONENT(VrDanceLessonScene)

void VrDanceLessonScene::OnInit(Action<> onCompleted) {
    const optional<VrDanceLessonSceneData> data = VrDanceLessonDoor::door.TryTake();
    m_ctrlMode = data ? data->m_ctrlMode : m_dummyCtrlMode;
    const Ptr<CardData> card = data ? data->m_cardData : MngDeckData::CenterCardData();
    m_onBack = data ? data->m_onBack : Action<>([] { VrDanceLessonSettingDoor::door.LoadByTypeWithFade(); });
    // Opened on its own, with no idol at the deck's centre, there is nobody to dance: back at once.
    if (!card) {
        Log::Warning("VrDanceLessonScene: there is no card to show");
        return ReturnScene();
    }
    // Position type 3 gives index 2, which picks the third entry of the song's per-place lists,
    // while the model is given position id 3. The dummy type 0 is clamped to index 0, the first
    // place.
    const int index = PositionIndexOf(data ? data->m_positionType : m_dummyPositionType);
    const u32 charaId = data ? card->CharaId() : m_dummyCharaId;
    m_mst = VrDanceLessonSceneTable::FindAtCharaId(charaId);
    // The first row stands in just for a card handed in through the door. Opened on its own, the
    // scene can go on with no row, which is why later uses of `m_mst` test it.
    if (!m_mst && data) m_mst = VrDanceLessonSceneTable::First();
    m_musicMst = data ? data->m_musicMst : MusicTable::FindAtMusicId(m_dummyMusicId);
    // A provisional end time from the song; `OnStart` replaces it with one taken from the loaded
    // animation.
    SetEndingTime(m_musicMst->Length());

    const auto positionId = static_cast<u32>(index + 1);
    const auto idol = New<IdolModelCreateParameter>(positionId, IdolModelMode::VrScene, *card,
                                                    m_musicMst->GetStandingPosition(static_cast<u32>(index)),
                                                    0.f, m_musicMst->MusicId());
    // The centre card still supplies the model's parameters here, but the dummy character takes
    // the place of the card's own when her row exists.
    if (!data)
        if (const Ptr<CharaMst> chara = CharaTable::FindAtCharaId(m_dummyCharaId))
            idol->ChangeCharacter(chara);
    // The index can be as high as 4, so a song that lists fewer models or motions gets the default
    // value rather than a read past the end.
    idol->SetHoldingModel(ElementAtOrDefault(m_musicMst->HoldingModelId(), index));
    const Ptr<CharaMotionMst> motion =
        CharaMotionTable::FindAtMotionId(ElementAtOrDefault(m_musicMst->IdolMotionIdList(), index));
    idol->SetInitialMotion(motion);
    m_idolModelMngr->CreateLoadListForVrScene({idol}, motion, m_musicMst);

    // Each download is added only when its row was found, and the sheet name is copied into the
    // step. `onCompleted` is handed to the whole chain, so it comes after the teleport points are
    // made.
    SingleTask task;
    if (m_mst)
        task.Add([cueSheet = m_mst->CueSheet()](Action<> next) { SoundDownloadTask().Play(cueSheet, next); });
    if (const Ptr<BgmMst> bgm = BgmTable::FindAtBgmType(m_musicMst->BgmType()))
        task.Add(
            [cueSheet = bgm->CueSheetName()](Action<> next) { SoundDownloadTask().Play(cueSheet, next); });
    task.Add(
        Weak(this, [this](Action<> next) { m_teleporterMngr->LoadAndCreate(m_musicMst->MusicId(), next); }));
    task.Play("VrDanceLessonScene.Init", std::move(onCompleted));
}

void VrDanceLessonScene::PlayVoiceCheckPrev(const string& cueName, Action<> onCompleted) {
    const Ptr<kelm::vr::VrIdolModel> idol = VrIdolModel();
    // A voice that cannot start never prepares, and must not hold the dark screen for ever: its sheet is
    // missing, or the cue is, which the source reports as an error in the frame of the play.
    if (!idol->PlayVoice(cueName, 0, false)) return onCompleted();
    FrameWaitUtils::CallWaitForCondition(
        this, [idol] { return idol->IsVoicePrev() || idol->VoiceStatus() == SoundStatus::Error; },
        std::move(onCompleted));
}

void VrDanceLessonScene::WaitForVoice(Action<> next) {
    const Ptr<kelm::vr::VrIdolModel> idol = VrIdolModel();
    // The wait polls the voice itself, so a line that runs out and one that is skipped both end
    // here. Hiding the button again matters for the first case, where nobody pressed it.
    FrameWaitUtils::CallWaitForCondition(
        this, [idol] { return idol->IsVoiceEnd(); }, Weak(this, [this, next] {
            m_fadeSkipButtonEvent->SetActive(false);
            next();
        }));
}

void VrDanceLessonScene::OnStart() {
    const Ptr<kelm::vr::VrIdolModel> idol = VrIdolModel();
    if (m_mst) idol->SetQueSheetName(m_mst->CueSheet());
    idol->CreateGazerBlocker();
    // Releasing the button just stops the voice; it doesn't advance the chain, which
    // `WaitForVoice` does when it sees the voice has ended. The same handler serves the closing
    // voice.
    m_fadeSkipButtonEvent->mReleased = Weak(this, [this] {
        VrIdolModel()->StopVoice(0);
        m_fadeSkipButtonEvent->SetActive(false);
    });
    idol->SetRotation(180);
    SingleTask task;
    task.Add(Weak(this, [this](Action<> next) { CallWaitForSeconds(0.5f, next); }));
    task.Add(Weak(this, [this](Action<> next) {
        m_fadeSkipButtonEvent->SetActive(true);
        PlayVoiceCheckPrev(m_mst ? m_mst->StartVoiceCue() : "", next);
    }));
    task.Add(Weak(this, &VrDanceLessonScene::WaitForVoice));
    task.Add(Weak(this, [this](Action<> next) { CallWaitForSeconds(0.5f, next); }));
    // Motion, distance fade and music start in one step, so the opening line's length cannot shift
    // them against each other. The fade-in comes last and carries `next`.
    task.Add(Weak(this, [this](Action<> next) {
        SetupButtons(m_ctrlMode);
        const Ptr<kelm::vr::VrIdolModel> model = VrIdolModel();
        // The scene ends one second before the motion does: an animation of 120 seconds gives an
        // end time of 119.
        SetEndingTime(model->GetAnimationLength() - 1);
        model->PlayAnimation(0);
        StartDistanceFade(m_distanceFade, m_cameraMngr->CameraRoot(), *m_idolModelMngr);
        PlayBgm(m_musicMst->VrBgmType(), m_musicMst->DelayTime());
        m_cameraMngr->StartingInit();
        FadeIn(0.5f, next);
    }));
    task.Play("VrDanceLessonScene.Start", {});
}

void VrDanceLessonScene::StartEndTask(bool) {
    SingleTask task;
    task.Add(Weak(this, [this](Action<> next) { CreateFadeTask(0.75f).Play(next); }));
    task.Add(Weak(this, [this](Action<> next) { CallWaitForSeconds(0.5f, next); }));
    // She is moved to the origin after the fade-out, so the jump from her dancing place is not
    // seen. The skip button is shown again because the opening voice left it hidden.
    task.Add(Weak(this, [this](Action<> next) {
        VrIdolModel()->SetPosition({0, 0, 0});
        m_fadeSkipButtonEvent->SetActive(true);
        PlayVoiceCheckPrev(m_mst ? m_mst->EndVoiceCue() : "", next);
    }));
    task.Add(Weak(this, &VrDanceLessonScene::WaitForVoice));
    task.Add(Weak(this, [this](Action<> next) { CallWaitForSeconds(m_sceneEndInterval, next); }));
    task.Play("VrDanceLessonScene.End", Weak(this, &VrDanceLessonScene::ReturnScene));
}

void VrDanceLessonScene::DoOnDestroy() {
    // The base class tears down first, then touch gestures are switched off whichever control mode
    // was used.
    VrSceneBase::DoOnDestroy();
    LocalSystemScene::SetTouchGestureActive(false);
}

} // namespace kelm::vr
