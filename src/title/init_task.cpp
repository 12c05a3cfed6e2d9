#include "title/init_task.h"

#include "app/boot.h"
#include "app/busy_flag.h"
#include "app/fade_manager.h"
#include "app/services/crash_report_manager.h"
#include "app/services/notifications.h"
#include "app/services/social_game_network.h"
#include "content/sound/bgm_player.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/sound_files.h"
#include "content/sound/sound_setting.h"
#include "core/kelm_utils.h"
#include "core/settings/saved_settings.h"
#include "core/strings.h"
#include "master/master_manager.h"
#include "master/texts/local_system_text.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_contact_code.h"
#include "userdata/managers/mng_native_tag_name.h"

namespace kelm::title::InitTask {

namespace {

BusyFlag loading;

void LoadInternalSound(Action<> next) {
    SoundFiles::LoadInternalSound(next, [next] {
        OkDialogFrontFadeUI::Open(LOCAL_SYSTEM_TEXT_ID::ERROR_LOAD_SOUND_TITLE,
                                  LOCAL_SYSTEM_TEXT_ID::ERROR_LOAD_SOUND_MESSAGE, next);
    });
}

void ShowTitle(Action<> next) {
    LocalBgmTypeExt::Play(LocalBgmType::TITLE);
    FadeManager::FadeIn(loading.Until());
    next();
}

/// The sign-in is offered once for an installation, whatever comes of it.
void AuthorizeAutomatically(Action<> next) {
    constexpr SaveDataType SLOT = SaveDataType::SOCIAL_GAME_NETWORK_AUTO_AUTH;
    if (KelmUtils::IsOffline() || !IsNullOrWhiteSpace(SaveDataManager::Load(SLOT))) return next();
    SaveDataManager::Save(SLOT, "auto_auth_data");
    SocialGameNetwork::Authenticate([next](bool) { next(); });
}

} // namespace

void Play(const Ref<CachableBehaviour>& owner, Action<> onCompleted) {
    SingleTask task;
    // The persistent scenes that the reset has destroyed are gone by the next frame.
    task.Add("frame", [owner](Action<> next) { owner->CallWaitForEndOfFrame(loading.Until(next)); });
    task.Add("local scenes", LoadLocalCommonSceneTask::Play);
    task.Add("local tables", MasterManager::LoadLocalAll);
    task.Add("local sounds", LoadInternalSound);
    task.Add("game settings", MngGameSettingData::Load);
    task.Add("tag name", MngNativeTagName::Load);
    task.Add("contact code", MngContactCode::Load);
    task.Add("sound", [](Action<> next) { MiddlewareSoundManager::InitMiddleware(loading.Until(next)); });
    task.Add("volumes", [](Action<> next) { SoundSetting::ApplayGameSoundData(next); });
    task.Add("install tracking", InstallTrackingManager::Init);
    task.Add("music and fade", ShowTitle);
    task.Add("push token", RemoteNotificationRegistrar::Register);
    task.Add("games service", AuthorizeAutomatically);
    task.Play("TitleScene.InitTask", std::move(onCompleted));
}

bool IsLoading() {
    return loading.IsSet();
}

void Clear() {
    loading.Clear();
}

} // namespace kelm::title::InitTask
