/*
 * Runs the start of the title as one chain, in which each step begins when the one before it calls
 * `next`. `IsLoading` combines three static flags that single steps raise and lower. The frame and
 * sound steps lower theirs when their wait is over, while the fade step lets the chain run on and
 * lowers its flag later by itself. The sign-in at the end is a small chain of its own, which
 * remembers across starts that it has been offered.
 */
#include "title/init_task.h"

#include "app/boot.h"
#include "app/fade_manager.h"
#include "app/services/crash_report_manager.h"
#include "app/services/notifications.h"
#include "app/services/social_game_network.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/sound_files.h"
#include "content/sound/sound_setting.h"
#include "core/kelm_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "core/settings/saved_settings.h"
#include "core/strings.h"
#include "master/master_manager.h"
#include "master/texts/local_system_text.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_contact_code.h"
#include "userdata/managers/mng_native_tag_name.h"

namespace kelm::title {

namespace {

// Goes on in both cases: directly after a good load, or from the error dialog, so a failed load
// does not end the start.
void LoadInternalSound(Action<> next) {
    // The fade still covers the screen here: beneath it the dialog could be neither read nor closed, and the
    // chain would wait for ever.
    SoundFiles::LoadInternalSound(next, [next] {
        OkDialogFrontFadeUI::Open(LOCAL_SYSTEM_TEXT_ID::ERROR_LOAD_SOUND_TITLE,
                                  LOCAL_SYSTEM_TEXT_ID::ERROR_LOAD_SOUND_MESSAGE, next);
    });
}

} // namespace

void AutoAuthorizationTask::Play(const Ref<SceneNode>& sceneObject, Action<> onCompleted) {
    // Offline the marker is neither read nor saved, so the first start online still offers the
    // sign-in.
    if (KelmUtils::IsOffline()) return onCompleted();
    SingleTaskWithLog task;
    task.Add("marker", Weak(this, [this](Action<> next) {
                 constexpr SaveDataType SLOT = SaveDataType::SOCIAL_GAME_NETWORK_AUTO_AUTH;
                 // Any text that is not blank counts as the marker; its content is not looked at.
                 // True means that the sign-in was offered before, not that it succeeded.
                 m_isAuthenticated = !IsNullOrWhiteSpace(SaveDataManager::Load(SLOT));
                 // Saved after the read, so this run still sees false and reaches the sign-in
                 // below.
                 if (!m_isAuthenticated) SaveDataManager::Save(SLOT, "auto_auth_data");
                 next();
             }));
    task.Add("sign-in", Weak(this, [this, sceneObject](Action<> next) {
                 if (m_isAuthenticated) return next();
                 // The result is dropped: a refused sign-in continues the chain just as a
                 // successful one does.
                 SocialGameNetwork::Authenticate(sceneObject, [next](bool) { next(); });
             }));
    task.Play("AutoAuthorizationTask.Play", std::move(onCompleted));
}

void InitTask::Play(bool isIgnoreLoadLocalCommonScene, Action<> onPlayBgm, Action<> onCompleted) {
    m_isIgnoreLoadLocalCommonScene = isIgnoreLoadLocalCommonScene;
    // Kept in a member because the music step needs it only after the sound steps have ended.
    m_onPlayBgm = std::move(onPlayBgm);
    SingleTaskWithTimeLog task;
    // The persistent scenes that the reset has destroyed are gone by the next frame.
    task.Add("frame", Weak(this, [this](Action<> next) {
                 m_isWaiting = true;
                 FrameWaitUtils::CallWaitForEndOfFrame(m_calledSceneObject, [next] {
                     next();
                     // Lowered after `next` returns, so following steps that finish without a wait
                     // still run under the loading state.
                     m_isWaiting = false;
                 });
             }));
    task.Add("local scenes", Weak(this, [this](Action<> next) {
                 m_isIgnoreLoadLocalCommonScene ? next() : m_loadLocalCommonSceneTask.Play(next);
             }));
    task.Add("local tables", MasterManager::LoadLocalAll);
    task.Add("local sounds", LoadInternalSound);
    task.Add("game settings", MngGameSettingData::Load);
    task.Add("tag name", MngNativeTagName::Load);
    task.Add("contact code", MngContactCode::Load);
    task.Add("sound", [](Action<> next) {
        m_isInitialingSound = true;
        MiddlewareSoundManager::InitMiddleware([next] {
            next();
            // Lowered last for the sake of `IsLoading`: if the steps up to the fade run through
            // inside `next`, `m_isFadeIn` is already up here and the loading state has no gap.
            m_isInitialingSound = false;
        });
    });
    task.Add("volumes", [](Action<> next) { SoundSetting::ApplayGameSoundData(next); });
    task.Add("install tracking", InstallTrackingManager::Init);
    task.Add("music", Weak(this, [this](Action<> next) {
                 m_onPlayBgm();
                 next();
             }));
    // The push registration starts while the screen is still fading in.
    task.Add("fade", [](Action<> next) {
        m_isFadeIn = true;
        // Nothing waits for the fade. The chain may even complete first, and `IsLoading` then
        // stays true until this callback.
        FadeManager::FadeIn([] { m_isFadeIn = false; });
        next();
    });
    task.Add("push token", Weak(this, [this](Action<> next) {
                 RemoteNotificationRegistrar::Register(m_calledSceneObject, next);
             }));
    task.Add("games service",
             Weak(this, [this](Action<> next) { m_autoAuthorizationTask.Play(m_calledSceneObject, next); }));
    task.Play("TitleScene.InitTask", std::move(onCompleted));
}

bool InitTask::IsLoading() {
    return m_isWaiting || m_isInitialingSound || m_isFadeIn;
}

void InitTask::Clear() {
    m_isWaiting = false;
    m_isInitialingSound = false;
    m_isFadeIn = false;
}

} // namespace kelm::title
