#include "doors/first_download_scene.h"

#include "app/errors/local_error_dialog_scene.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/system/local_system_scene.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/voice_player.h"
#include "core/kelm_utils.h"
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
        m_leftArrowUI->mReleased = Weak(this, [this] { Browse(-1); });
        m_rightArrowUI->mReleased = Weak(this, [this] { Browse(1); });
        m_voiceButtonUI->mReleased = Weak(this, [this] {
            VoicePlayer::StopCharaIntroduce();
            VoicePlayer::PlayCharaIntroduce(CharaTable::MainList()[m_selectedCharaIndex]->CharaId);
        });

        ProcessList processes = m_data.processes;
        if (m_isDummy || KelmUtils::IsOffline()) {
            processes.clear();
            for (int i = 0; i < m_dummyCount; ++i) processes.push_back(New<DummyProcess>());
        }
        processes.insert(processes.begin(), New<PreloadProcess>(Weak(this, [this] {
                             m_baseUI->SetActive(true);
                             Browse(0);
                         })));
        Download(processes);
    }

    void DoOnDestroy() override { AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::PREFIRST); }

    void Browse(int step) {
        const auto& charas = CharaTable::MainList();
        if (charas.empty()) return;
        m_selectedCharaIndex = (m_selectedCharaIndex + step + charas.Count()) % charas.Count();
        VoicePlayer::StopCharaIntroduce();
        m_charaInfoUI->SetDisp(charas[m_selectedCharaIndex]);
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
    int m_selectedCharaIndex = 0;
    FirstDownloadSceneData m_data;
    KELM_FIELDS(m_baseUI, m_charaInfoUI, m_progressUI, m_downloadStatusUI, m_voiceButtonUI, m_leftArrowUI,
                m_rightArrowUI, m_isDummy, m_dummyCount)
};
KELM_COMPONENT(FirstDownloadScene)

} // namespace kelm::title
