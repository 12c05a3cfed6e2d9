#include "menus/sub_menu/sub_menu_tasks.h"

#include "app/busy_flag.h"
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

Step Ask(DIALOG_TEXT_ID id) {
    return [id](Action<> next) { OpenOkCancel(id, next); };
}

constexpr int BUNDLES_PER_PROCESS = 8;

BusyFlag listing;

} // namespace

bool AllDownloadTask::IsLoading() {
    return listing.IsSet();
}

void AllDownloadTask::Clear() {
    listing.Clear();
}

void AllDownloadTask::Play(Action<> onCompleted) {
    // The process list and the two download lists belong to this run: the chain goes on while the download
    // scene replaces the menu, which holds the task, so they cannot be the task's own.
    struct Lists {
        List<Ptr<AssetBundleData>> bundles;
        SoundFileList sounds;
        ProcessList processes;
    };
    const auto lists = New<Lists>();
    // A run that was left while it listed, as by a return to the title, no longer counts.
    listing.Clear();
    SingleTask task;
    task.Add("CreateDownloadList", [lists, chunkSize = m_chunkSize](Action<> next) {
        // The chain goes on first, and the listing ends after it.
        const Action<> settle = [next, listed = listing.Until()] {
            next();
            listed();
        };
        KelmDownloadUtils::CreateDownloadAssetBundleList(
            true, chunkSize, [=](const List<Ptr<AssetBundleData>>& bundles) {
                lists->bundles = bundles;
                KelmDownloadUtils::CreateDownloadSoundList(true, chunkSize, [=](const SoundFileList& sounds) {
                    lists->sounds = sounds;
                    settle();
                });
            });
    });
    task.Add("CreateProcessList", [lists](Action<> next) {
        lists->processes = ToProcessList(lists->bundles, BUNDLES_PER_PROCESS);
        const ProcessList sounds = ToProcessList(lists->sounds);
        lists->processes.insert(lists->processes.end(), sounds.begin(), sounds.end());
        next();
    });
    task.Add("OpenWarningDialog", [lists](Action<> next) {
        if (lists->processes.empty()) return OpenOk(DIALOG_TEXT_ID::SUB_MENU_ALL_DOWNLOAD_WARNING);
        next();
    });
    task.Add("OpenCheckDialog", [lists](Action<> next) {
        const string message = FirstDownloadSizeCalculator::CheckMessage(
            LOCAL_SYSTEM_TEXT_ID::DOWNLOAD_DOWNLOAD_MESSAGE_WITH_FILE_SIZE,
            LOCAL_SYSTEM_TEXT_ID::DOWNLOAD_DOWNLOAD_MESSAGE, lists->bundles, lists->sounds);
        OkCancelDialogUI::Open(ToText(LOCAL_SYSTEM_TEXT_ID::DOWNLOAD_DOWNLOAD_TITLE), message, next);
    });
    task.Add("LoadFirstDownloadScene", [lists](Action<> next) {
        // The download scene calls this once every process has finished, and the chain ends there.
        FirstDownloadDoor::Load({lists->processes, [next] {
                                     FadeManager::FadeOut([] { SubMenuDoor::SendAndLoad(); });
                                     next();
                                 }});
    });
    task.Play("FirstDownloadTask.Play", std::move(onCompleted));
}

void AchievementTask::Play(const Ref<SceneNode>&, Action<> onCompleted) {
    if (SocialGameNetwork::IsAuthenticated()) {
        SocialGameNetwork::OpenAchievementUI();
        return onCompleted();
    }
    if (!SocialGameNetwork::CanAuthenticate())
        return OpenOk(
            FormatMessage(DIALOG_TEXT_ID::SUB_MENU_SOCIAL_GAME_NETWORK_AUTH_ERROR, SocialGameNetwork::Name()),
            std::move(onCompleted));
    SocialGameNetwork::Authenticate([onCompleted](bool isSuccess) {
        isSuccess ? SocialGameNetwork::OpenAchievementUI()
                  : OpenInfoBarUI(SYSTEM_TEXT_ID::ACHIEVEMENT_AUTHENTICATION_ERROR);
        onCompleted();
    });
}

CacheClearTask::CacheClearTask() {
    m_task.Add("OpenCheckDialog", Ask(DIALOG_TEXT_ID::LIVE_SETUP_CHECK_CACHE_CLEAR));
    // The title is in before anything that a menu could still be using is deleted.
    m_task.Add("LoadTitle", [](Action<> next) { TitleDoor::door.LoadByTypeWithFade(next); });
    m_task.Add("CacheClear", [](Action<> next) { KelmUtils::CacheClear(next); });
}

void CacheClearTask::Play(Action<> onCompleted) {
    m_task.Play("CacheClearTask.Play", std::move(onCompleted));
}

DeleteScenarioVoiceTask::DeleteScenarioVoiceTask() {
    m_task.Add("OpenCheckDialog", Ask(DIALOG_TEXT_ID::GAME_SETTING_DELETE_SCENARIO_VOICE_CHECK));
    m_task.Add("Refresh", [](Action<> next) {
        SoundFiles::Refresh(SoundDirectoryType::ADV_SCENARIO_VOICE);
        OpenInfoBarUI(SYSTEM_TEXT_ID::OPTION_DELETE_SCENARIO_VOICE_COMPLETE);
        next();
    });
}

void DeleteScenarioVoiceTask::Play(Action<> onCompleted) {
    m_task.Play("DeleteScenarioVoiceTask.Play", std::move(onCompleted));
}

} // namespace kelm::sub_menu
