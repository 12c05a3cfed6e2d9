#include "vr/communication/vr_communication_scene.h"

#include "content/sound/sound_download_task.h"
#include "doors/costume_edit_scene.h"
#include "master/charas/chara.h"
#include "master/vr/vr.h"
#include "model3d/idol/idol_model_manager.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "vr/rig/vr_buttons.h"
#include "vr/rig/vr_camera_manager.h"
#include "vr/scene/sound_delay_manager.h"
#include "vr/scene/vr_idol_model.h"

namespace kelm::vr {

KELM_COMPONENT(VrCommunicationScene)

namespace {
/// Where the viewer stands before her when there is no row to say: a line's usual place.
const List<float> lineCameraPosition{0, 0, -1};
} // namespace

void VrCommunicationScene::OnInit(Action<> onCompleted) {
    const optional<VrCommunicationSceneData> data = VrCommunicationDoor::door.TryTake();
    m_ctrlMode = data ? data->m_ctrlMode : m_dummyCtrlMode;
    const Ptr<CardData> card = data ? data->m_cardData : MngDeckData::CenterCardData();
    if (data) {
        m_mst = data->m_vrMst;
    } else {
        const auto rows = VrCommunicationSceneTable::FindAllAtCharaId(m_charaId);
        if (m_commId >= 1 && m_commId <= rows.size()) m_mst = rows[m_commId - 1];
    }
    m_onBack = data ? data->m_onBack : Action<>([] { CostumeEditDoor::door.LoadByTypeWithFade(); });
    SetCameraPosition(m_mst ? m_mst->CameraPosition() : lineCameraPosition);

    const auto idol = New<IdolModelCreateParameter>(1u, IdolModelMode::VrScene, *card, Vec3(0), 0.f, 1u);
    if (!data) {
        Ptr<CharaMst> chara = CharaTable::FindAtCharaId(m_charaId);
        if (!chara) chara = CharaTable::First();
        if (chara) idol->ChangeCharacter(chara);
    }
    // An idol with no line released yet stands in her own motion, without a word.
    Ptr<CharaMotionMst> motion = idol->GetBasicMotionMst();
    if (m_mst) {
        idol->SetHoldingModel(m_mst->HoldingModelId());
        motion = CharaMotionTable::FindAtMotionId(m_mst->CharaMotionId());
    }
    idol->SetInitialMotion(motion);
    m_idolModelMngr->CreateLoadListForVrScene({idol}, motion);
    if (!m_mst) return onCompleted();
    SoundDownloadTask().Play(m_mst->CueSheet(), std::move(onCompleted));
}

void VrCommunicationScene::OnStart() {
    SetupButtons(m_ctrlMode);
    const Ptr<kelm::vr::VrIdolModel> model = VrIdolModel();
    if (model) model->SetRotation(180);
    if (m_mst) {
        m_soundPlayer->Init(m_mst->VoiceDelayTime());
        m_soundPlayer->m_onDelayed = Weak(this, &VrCommunicationScene::PlayVoice);
        // A resume reports the delay again, and the voice starts where the motion has got to.
        m_soundPlayer->m_onPause = Weak(this, [this](bool pause) {
            if (const Ptr<kelm::vr::VrIdolModel> model = VrIdolModel(); pause && model) model->StopVoice(0);
        });
        m_soundPlayer->Play();
    }
    if (model) model->PlayAnimation(0);
    // Her line lasts as long as its motion; without one she stands there for the scene's own time.
    if (m_mst && model) SetEndingTime(model->GetAnimationLength() - 1);
    m_cameraMngr->StartingInit();
    FadeIn(0.5f);
}

void VrCommunicationScene::PlayVoice(int startMilliseconds) {
    const Ptr<kelm::vr::VrIdolModel> model = VrIdolModel();
    if (IsEnd() || !model || !m_mst) return;
    model->SetQueSheetName(m_mst->CueSheet());
    model->PlayVoice(m_mst->VoiceCue(), startMilliseconds, true);
}

void VrCommunicationScene::StartEndTask(bool) {
    SingleTask task;
    task.Add(Weak(this, [this](Action<> next) { CreateFadeTask(0.75f).Play(next); }));
    task.Add(Weak(this, [this](Action<> next) { CallWaitForSeconds(m_sceneEndInterval, next); }));
    task.Play("VrCommunicationScene.End", Weak(this, &VrCommunicationScene::ReturnScene));
}

} // namespace kelm::vr
