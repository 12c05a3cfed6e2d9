/*
 * Runs a karaoke lesson in which one idol sings the song named by a karaoke row. `OnInit` settles
 * the row, card and way back from the door's data or from the scene's own fields, then prepares
 * the model and downloads the song's sheet. `OnStart` starts motion and music and fades in, and
 * `StartEndTask` fades out, waits and leaves through `m_onBack`.
 */
#include "vr/lesson/vr_karaoke_lesson_scene.h"

#include "app/system/local_system_scene.h"
#include "base/log.h"
#include "content/sound/sound_download_task.h"
#include "doors/vr_setting_scenes.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "master/sound/sound.h"
#include "master/vr/vr.h"
#include "model3d/idol/idol_model_manager.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "vr/rig/vr_buttons.h"
#include "vr/rig/vr_camera_manager.h"
#include "vr/scene/vr_idol_model.h"

namespace kelm::vr {

KELM_COMPONENT(VrKaraokeLessonScene)

void VrKaraokeLessonScene::OnInit(Action<> onCompleted) {
    const optional<VrKaraokeLessonSceneData> data = VrKaraokeLessonDoor::door.TryTake();
    m_ctrlMode = data ? data->m_ctrlMode : m_dummyCtrlMode;
    const Ptr<CardData> card = data ? data->m_cardData : MngDeckData::CenterCardData();
    m_mst = data ? data->m_vrMst : VrKaraokeLessonSceneTable::FindAtCharaId(m_charaId);
    // Opened on its own for a character without a karaoke row, she sings the first one.
    if (!data && !m_mst) m_mst = VrKaraokeLessonSceneTable::First();
    m_musicMst = MusicTable::FindAtMusicId(m_mst->MusicId());
    m_onBack =
        data ? data->m_onBack : Action<>([] { VrKaraokeLessonSettingDoor::door.LoadByTypeWithFade(); });
    // Opened on its own, with no idol at the deck's centre, there is nobody to sing: back at once.
    if (!card) {
        Log::Warning("VrKaraokeLessonScene: there is no card to show");
        return ReturnScene();
    }
    // Holds until `OnStart`, which sets the end time again from the loaded animation.
    SetEndingTime(m_mst->Length());
    SetCameraPosition(m_mst->CameraPosition());

    const auto idol = New<IdolModelCreateParameter>(1u, IdolModelMode::VrScene, *card, Vec3(0), 0.f, 1u);
    // Without door data the card belongs to the deck's centre idol, so the model is switched to
    // `m_charaId`, or to the first character if that id has no row.
    if (!data) {
        Ptr<CharaMst> chara = CharaTable::FindAtCharaId(m_charaId);
        if (!chara) chara = CharaTable::First();
        if (chara) idol->ChangeCharacter(chara);
    }
    // The costume comes from the karaoke row, not from the card, and is set after any change of
    // character.
    idol->ChangeCostume(m_mst->CostumeModelId());
    idol->SetHoldingModel(m_mst->HoldingModelId());
    const Ptr<CharaMotionMst> motion = CharaMotionTable::FindAtMotionId(m_mst->CharaMotionId());
    idol->SetInitialMotion(motion);
    m_idolModelMngr->CreateLoadListForVrScene({idol}, motion);

    const Ptr<BgmMst> bgm = BgmTable::FindAtBgmType(m_musicMst->BgmType());
    // With no music row there is nothing to download, so loading is reported as done at once.
    if (!bgm) return onCompleted();
    SoundDownloadTask().Play(bgm->CueSheetName(), std::move(onCompleted));
}

void VrKaraokeLessonScene::OnStart() {
    SetupButtons(m_ctrlMode);
    const Ptr<kelm::vr::VrIdolModel> model = VrIdolModel();
    // The end falls one second before the motion runs out, so an animation of 90 seconds gives 89.
    SetEndingTime(model->GetAnimationLength() - 1);
    model->PlayAnimation(0);
    // The delay is read from the karaoke row, while the track is chosen by the song.
    PlayBgm(m_musicMst->VrBgmType(), m_mst->MusicDelayTime());
    m_cameraMngr->StartingInit();
    FadeIn(0.5f);
}

void VrKaraokeLessonScene::StartEndTask(bool) {
    SingleTask task;
    task.Add(Weak(this, [this](Action<> next) { CreateFadeTask(0.75f).Play(next); }));
    task.Add(Weak(this, [this](Action<> next) { CallWaitForSeconds(m_sceneEndInterval, next); }));
    // `ReturnScene` is the chain's completion, so the scene is left after both the fade and the
    // closing interval.
    task.Play("VrKaraokeLessonScene.End", Weak(this, &VrKaraokeLessonScene::ReturnScene));
}

void VrKaraokeLessonScene::DoOnDestroy() {
    VrSceneBase::DoOnDestroy();
    LocalSystemScene::SetTouchGestureActive(false);
}

} // namespace kelm::vr
