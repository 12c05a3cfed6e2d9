#include "doors/first_download_scene.h"

#include "app/errors/local_error_dialog_scene.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/system/local_system_scene.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/voice_player.h"
#include "core/kelm_utils.h"
#include "core/selectable.h"
#include "doors/home_scene.h"
#include "master/charas/chara.h"
#include "title/first_download/download_progress_ui.h"
#include "title/first_download/download_task.h"
#include "title/first_download/local_chara_info_ui.h"
#include "ui/buttons/button_event.h"

namespace kelm::title {

class FirstDownloadScene : public LocalSceneBase {
    void DoAwake() override {
        m_data = FirstDownloadDoor::door.Take();
        m_baseUI->SetActive(false);
    }

    void DoLoadContent(Action<>) override {
        KelmUtils::SleepTimeoutToLive();
        m_selectedCharaIndex.SetValueWithoutCallback(0);
        RegisterEvent();

        ProcessList processes = m_data.processes;
        if (m_isDummy || KelmUtils::IsOffline()) {
            processes.clear();
            for (int i = 0; i < m_dummyCount; ++i) processes.push_back(New<DummyProcess>());
        }
        processes.insert(processes.begin(), New<PreloadProcess>(Weak(this, [this] {
                             m_baseUI->SetActive(true);
                             UpdateDisp();
                         })));
        Download(processes);
    }

    void DoOnDestroy() override {
        m_selectedCharaIndex.Dispose();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::PREFIRST);
    }

    /// The arrows step round the idols; each change of idol stops the voice of the one before.
    void RegisterEvent() {
        m_voiceButtonUI->mReleased = Weak(this, [this] {
            VoicePlayer::StopCharaIntroduce();
            VoicePlayer::PlayCharaIntroduce(SelectedCharaMst()->CharaId);
        });
        m_leftArrowUI->mReleased =
            Weak(this, [this] { m_selectedCharaIndex.BackLoop(int(CharaTable::MainList().Count())); });
        m_rightArrowUI->mReleased =
            Weak(this, [this] { m_selectedCharaIndex.NextLoop(int(CharaTable::MainList().Count())); });
        m_selectedCharaIndex.mChanged = Weak(this, [this] {
            VoicePlayer::StopCharaIntroduce();
            UpdateDisp();
        });
    }

    const Ptr<CharaMst>& SelectedCharaMst() const {
        return CharaTable::MainList()[m_selectedCharaIndex.Value()];
    }

    void UpdateDisp() {
        if (CharaTable::MainList().empty()) return;
        m_charaInfoUI->SetDisp(SelectedCharaMst());
    }

    /// A failure stops at that process, and the error dialog leads back to the title.
    void Download(const ProcessList& processes) {
        DownloadTask(m_progressUI, m_downloadStatusUI)
            .Play(
                processes, [] { LocalErrorDialogScene::OpenDownloadError(); },
                Weak(this, &FirstDownloadScene::OnComplete));
    }

    void OnComplete() {
        m_progressUI->SetDisp(1, 1);
        KelmUtils::SleepTimeoutToDefault();
        VoicePlayer::StopCharaIntroduce();
        if (m_data.onCompleted) return m_data.onCompleted.Take()();
        LocalSystemScene::IsLoaded() ? HomeDoor::SendAndLoad() : SceneTypeExt::LoadTitle();
    }

    Ref<SceneObject> m_baseUI;
    Ref<LocalCharaInfoUI> m_charaInfoUI;
    Ref<DownloadProgressUI> m_progressUI;
    Ref<DownloadStatusUI> m_downloadStatusUI;
    Ref<UIButtonEvent> m_voiceButtonUI;
    Ref<UIButtonEvent> m_leftArrowUI;
    Ref<UIButtonEvent> m_rightArrowUI;
    bool m_isDummy = false;
    int m_dummyCount = 100;
    Selectable<int> m_selectedCharaIndex;
    FirstDownloadSceneData m_data;
    KELM_FIELDS(m_baseUI, m_charaInfoUI, m_progressUI, m_downloadStatusUI, m_voiceButtonUI, m_leftArrowUI,
                m_rightArrowUI, m_isDummy, m_dummyCount)
};
KELM_COMPONENT(FirstDownloadScene)

} // namespace kelm::title
