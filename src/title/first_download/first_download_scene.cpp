#include "doors/first_download_scene.h"

#include "app/errors/local_error_dialog_scene.h"
#include "app/scene_base.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
#include "content/sound/voice_player.h"
#include "core/callbacks.h"
#include "core/kelm_utils.h"
#include "core/scene/object_lists.h"
#include "core/selectable.h"
#include "core/task.h"
#include "doors/home_scene.h"
#include "master/charas/chara.h"
#include "master/master_manager.h"
#include "title/first_download/download_progress_ui.h"
#include "title/first_download/download_task.h"
#include "title/first_download/local_chara_info_ui.h"
#include "ui/buttons/button_event.h"

namespace kelm::title {

class FirstDownloadScene : public LocalSceneBase {
    void DoAwake() override {
        m_task = DownloadTask(m_progressUI, m_downloadStatusUI);
        m_activeList.Active();
        m_deactiveList.Deactive();
    }

    void DoLoadContent(Action<> onCompleted) override {
        KelmUtils::SleepTimeoutToLive();
        m_baseUI->SetActive(false);
        // The record stays in the door's slot, which holds the caller's way on, until the scene is destroyed.
        if (!FirstDownloadDoor::door.HasData()) FirstDownloadDoor::door.Put(FirstDownloadSceneData());
        const FirstDownloadSceneData& data = *FirstDownloadDoor::door.Pending();
        m_onCompleted = data.m_onCompleted;
        m_list = data.m_list;
        m_selectedCharaIndex.SetValueWithoutCallback(0);
        RegisterEvent();

        SingleTaskWithLog task;
        if (m_isDummy) {
            task.Add("CharaTable.LoadFromAssetBundle",
                     [](Action<> next) { CharaTable::LoadFromAssetBundle(next); });
            task.Add("this.CallWaitForEndOfFrame",
                     Weak(this, [this](Action<> next) { CallWaitForEndOfFrame(next); }));
        }
        task.Add("MasterManager.LoadAll", [](Action<> next) { MasterManager::LoadAll(next); });
        task.Play("FirstDownloadScene.DoLoadContent", Weak(this, [this, onCompleted] {
                      m_isDummy || KelmUtils::IsOffline() ? PlayDummyTask() : PlayDownloadTask();
                      if (onCompleted) onCompleted();
                  }));
    }

    void DoOnDestroy() override {
        FirstDownloadDoor::door.Release();
        m_onCompleted = {};
        m_selectedCharaIndex.Dispose();
        IDisposableExtensions::DisposeIfNotNull(m_loader);
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::PREFIRST);
    }

    /// The arrows step round the idols; each change of idol stops the voice of the one before.
    void RegisterEvent() {
        m_voiceButtonUI->mReleased = Weak(this, [this] {
            StopCharaIntroduce();
            VoicePlayer::PlayCharaIntroduce(SelectedCharaMst()->CharaId());
        });
        m_leftArrowUI->mReleased = Weak(this, [this] {
            SelectableExtensions::BackLoop(m_selectedCharaIndex, int(m_charaMstList.size()));
        });
        m_rightArrowUI->mReleased = Weak(this, [this] {
            SelectableExtensions::NextLoop(m_selectedCharaIndex, int(m_charaMstList.size()));
        });
        m_selectedCharaIndex.mChanged = Weak(this, [this] {
            StopCharaIntroduce();
            UpdateDisp();
        });
    }

public:
    const Ptr<CharaMst>& SelectedCharaMst() const { return m_charaMstList[m_selectedCharaIndex.Value()]; }

    /// Ends the download: `m_onCompleted` when the scene was given one, else the default.
    void OnComplete(const Action<>& onCompleted = {}) {
        KelmUtils::SleepTimeoutToDefault();
        StopCharaIntroduce();
        // A copy is called: the callback may destroy the scene, and its slot with it.
        if (const Action<> callback = m_onCompleted) return callback();
        if (onCompleted) onCompleted();
    }

private:
    void UpdateDisp() {
        if (m_charaMstList.empty()) return;
        m_charaInfoUI->SetDisp(SelectedCharaMst());
    }

    void ShowCharas() {
        m_baseUI->SetActive(true);
        m_charaMstList = CharaTable::MainList();
        UpdateDisp();
    }

    /// The tables first, which bring the idols onto the panel; then the handed processes. A failure stops at
    /// that process, and the error dialog leads back to the title.
    void PlayDownloadTask() {
        ProcessList processes = m_list;
        processes.insert(processes.begin(), New<PreloadProcess>(Weak(this, &FirstDownloadScene::ShowCharas)));
        SingleTaskWithLog task;
        task.Add("DownloadTask.Play", [download = m_task, processes](Action<> next) mutable {
            download.Play(
                processes, [] { LocalErrorDialogScene::OpenDownloadError(); }, next);
        });
        task.Play("FirstDownloadScene.PlayDownloadTask",
                  Weak(this, [this] { OnComplete([] { HomeDoor::SendAndLoad(); }); }));
    }

    /// Offline, or for the layout's switch: the panel at once, and stand-ins in place of the handed list.
    void PlayDummyTask() {
        m_charaMstList = CharaTable::MainList();
        m_baseUI->SetActive(true);
        UpdateDisp();
        ProcessList dummies;
        for (int i = 0; i < m_dummyCount; ++i) dummies.push_back(New<DummyProcess>());
        m_task.Play(dummies, {}, Weak(this, [this] { OnComplete(); }));
    }

    static void StopCharaIntroduce() { VoicePlayer::StopCharaIntroduce(); }

    ActiveObjectList m_activeList;
    DeactiveObjectList m_deactiveList;
    Ref<SceneObject> m_baseUI;
    Ref<LocalCharaInfoUI> m_charaInfoUI;
    Ref<DownloadProgressUI> m_progressUI;
    Ref<DownloadStatusUI> m_downloadStatusUI;
    Ref<UIButtonEvent> m_voiceButtonUI;
    Ref<UIButtonEvent> m_leftArrowUI;
    Ref<UIButtonEvent> m_rightArrowUI;
    /// The idols' pictures, let go with the scene.
    Ref<CachableTextureLoader> m_loader;
    bool m_isDummy = false;
    int m_dummyCount = 100;
    Selectable<int> m_selectedCharaIndex;
    ProcessList m_list;
    CharaTable::Rows m_charaMstList;
    Action<> m_onCompleted;
    DownloadTask m_task;
    KELM_FIELDS(m_activeList, m_deactiveList, m_baseUI, m_charaInfoUI, m_progressUI, m_downloadStatusUI,
                m_voiceButtonUI, m_leftArrowUI, m_rightArrowUI, m_loader, m_isDummy, m_dummyCount)
};
KELM_COMPONENT(FirstDownloadScene)

} // namespace kelm::title
