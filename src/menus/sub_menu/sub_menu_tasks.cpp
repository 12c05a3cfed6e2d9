/*
 * Holds the sub menu's longer actions, most of them built as chains of named steps. A step
 * receives next and the chain moves on only when that is called, so a step that leaves it
 * uncalled, as after a refused question, ends the run without onCompleted. The full download lists
 * what is lacking, asks, and hands the work to the download scene; the two deleting tasks ask
 * first and then delete.
 */
#include "menus/sub_menu/sub_menu_tasks.h"

#include "app/fade_manager.h"
#include "app/scene_loader.h"
#include "app/services/social_game_network.h"
#include "content/downloads/download_size.h"
#include "content/downloads/download_utils.h"
#include "content/sound/sound_files.h"
#include "core/kelm_utils.h"
#include "doors/first_download_scene.h"
#include "doors/sub_menu_scene.h"
#include "doors/title_scene.h"
#include "master/texts/local_system_text.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm::sub_menu {

namespace {

// Makes a step of a question: next is the dialog's OK action, so the steps after it run only on
// consent.
Step Ask(DIALOG_TEXT_ID id) {
    return [id](Action<> next) { OpenOkCancel(id, next); };
}

// Used for asset bundles only; the sounds are turned into processes without a number of their own.
constexpr int BUNDLES_PER_PROCESS = 8;

} // namespace

// Covers only the making of the lists; the dialogs and the download itself do not count.
bool AllDownloadTask::IsLoading() {
    return m_isLoading.IsSet();
}

void AllDownloadTask::Clear() {
    m_isLoading.Clear();
}

void AllDownloadTask::Play(Action<> onCompleted) {
    m_list.clear();
    // A run that was left while it listed, as by a return to the title, no longer counts.
    m_isLoading.Clear();
    // Fresh lists, so that a walk of a run that was left adds nothing to this one's.
    m_downloadAssetBundleList = New<List<Ptr<AssetBundleData>>>();
    m_downloadSoundList = New<SoundFileList>();
    SingleTaskWithLog task;
    // Until is called while settle is being made, so the listing is marked as running before the
    // first list is begun.
    task.Add("CreateDownloadList", Weak(this, [this](Action<> next) {
                 // The chain goes on first, and the listing ends after it, even once the menu is gone.
                 const Action<> settle = [next, listed = m_isLoading.Until()] {
                     next();
                     listed();
                 };
                 // The sounds are listed once the bundles are done, and settle runs after both.
                 // The inner lambda captures the list, the chunk size and settle but not the task,
                 // so it can finish without it.
                 KelmDownloadUtils::CreateDownloadAssetBundleList(
                     true, m_chunkSize, m_downloadAssetBundleList,
                     [sounds = m_downloadSoundList, settle, chunkSize = m_chunkSize] {
                         KelmDownloadUtils::CreateDownloadSoundList(true, chunkSize, sounds, settle);
                     });
             }));
    task.Add("CreateProcessList", Weak(this, [this](Action<> next) {
                 m_list = ToProcessList(*m_downloadAssetBundleList, BUNDLES_PER_PROCESS);
                 const ProcessList sounds = ToProcessList(*m_downloadSoundList);
                 // Bundles come first and sounds after them, in one list for the download scene.
                 m_list.insert(m_list.end(), sounds.begin(), sounds.end());
                 next();
             }));
    task.Add("OpenWarningDialog", Weak(this, [this](Action<> next) {
                 // An empty list means there is nothing to download: the player is told so, and as
                 // next is not called, neither the question nor the download scene follows.
                 if (m_list.empty()) return OpenOk(DIALOG_TEXT_ID::SUB_MENU_ALL_DOWNLOAD_WARNING);
                 next();
             }));
    task.Add("OpenCheckDialog", Weak(this, [this](Action<> next) {
                 const string message = FirstDownloadSizeCalculator::CheckMessage(
                     LOCAL_SYSTEM_TEXT_ID::DOWNLOAD_DOWNLOAD_MESSAGE_WITH_FILE_SIZE,
                     LOCAL_SYSTEM_TEXT_ID::DOWNLOAD_DOWNLOAD_MESSAGE, *m_downloadAssetBundleList,
                     *m_downloadSoundList);
                 OkCancelDialogUI::Open(ToText(LOCAL_SYSTEM_TEXT_ID::DOWNLOAD_DOWNLOAD_TITLE), message, next);
             }));
    task.Add("LoadFirstDownloadScene", Weak(this, [this](Action<> next) {
                 // The download scene calls this once every process has finished, with the menu long gone,
                 // and the chain ends there.
                 FirstDownloadDoor::Load({m_list, [next] {
                                              // The menu is opened afresh behind the fade, while
                                              // next is called at once and does not wait for it.
                                              FadeManager::FadeOut([] { SubMenuDoor::SendAndLoad(); });
                                              next();
                                          }});
             }));
    task.Play("FirstDownloadTask.Play", std::move(onCompleted));
}

void AchievementTask::Play(const Ref<SceneNode>& root, Action<> onCompleted) {
    // Three cases: already signed in opens the achievements at once, sign-in not possible shows a
    // dialog, and otherwise signing in is tried first.
    if (SocialGameNetwork::IsAuthenticated()) {
        SocialGameNetwork::OpenAchievementUI();
        return onCompleted();
    }
    if (!SocialGameNetwork::CanAuthenticate())
        return OpenOk(
            FormatMessage(DIALOG_TEXT_ID::SUB_MENU_SOCIAL_GAME_NETWORK_AUTH_ERROR, SocialGameNetwork::Name()),
            std::move(onCompleted));
    SocialGameNetwork::Authenticate(root, [onCompleted](bool isSuccess) {
        isSuccess ? SocialGameNetwork::OpenAchievementUI()
                  : OpenInfoBarUI(SYSTEM_TEXT_ID::ACHIEVEMENT_AUTHENTICATION_ERROR);
        // Called after success and failure alike, so the caller cannot tell the two apart.
        onCompleted();
    });
}

void CacheClearTask::Play(Action<> onCompleted) {
    // The chain is built at the first Play and kept, because adding the steps again would run them
    // twice. That works since the steps capture nothing of a single run.
    if (!m_task) {
        m_task.emplace();
        m_task->Add("OpenCheckDialog", Ask(DIALOG_TEXT_ID::LIVE_SETUP_CHECK_CACHE_CLEAR));
        // The title is in before anything that a menu could still be using is deleted.
        m_task->Add("LoadTitle", [](Action<> next) { TitleDoor::door.LoadByTypeWithFade(next); });
        m_task->Add("CacheClear", [](Action<> next) { KelmUtils::CacheClear(next); });
    }
    // By the time onCompleted runs, the title has replaced the menu, so it must not rely on the
    // menu's objects.
    m_task->Play("CacheClearTask.Play", std::move(onCompleted));
}

void DeleteScenarioVoiceTask::Play(Action<> onCompleted) {
    if (!m_task) {
        m_task.emplace();
        m_task->Add("OpenCheckDialog", Ask(DIALOG_TEXT_ID::GAME_SETTING_DELETE_SCENARIO_VOICE_CHECK));
        // Refresh has returned before next is called, so the message of completion comes only
        // after it.
        m_task->Add("Refresh", [](Action<> next) {
            SoundFiles::Refresh(SoundDirectoryType::ADV_SCENARIO_VOICE);
            next();
        });
        m_task->Add("OpenInfoBar", [](Action<> next) {
            OpenInfoBarUI(SYSTEM_TEXT_ID::OPTION_DELETE_SCENARIO_VOICE_COMPLETE);
            next();
        });
    }
    m_task->Play("DeleteScenarioVoiceTask.Play", std::move(onCompleted));
}

} // namespace kelm::sub_menu
