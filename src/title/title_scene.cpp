#include "doors/title_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/web/account_pages.h"
#include "app/web/web_view_dialog_ui.h"
#include "content/sound/bgm_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_tester.h"
#include "core/names/animator_names.h"
#include "core/settings/build_info.h"
#include "doors/scene_door.h"
#include "master/texts/local_system_text.h"
#include "platform/animation/animator.h"
#include "platform/scene/random.h"
#include "platform/widgets/label.h"
#include "title/choice_dialog_ui.h"
#include "title/first_download/first_download_task.h"
#include "title/init_task.h"
#include "title/login/online_login_task.h"
#include "title/login/producer_name_ui.h"
#include "title/menu_dialog_ui.h"
#include "title/menu_tasks.h"
#include "title/move_to_menu_task.h"
#include "title/move_to_tutorial_task.h"
#include "title/start_task.h"
#include "title/title_call.h"
#include "ui/buttons/button_event.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_contact_code.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::title {

namespace {

namespace ScreenTouch = AnimatorStateName::title_ef_screen_touch_controller;

void PlayTitleCall() {
    if (const u32 idol = DrawTitleCall(); idol == 0) {
        LocalVoiceTypeExt::Play(LocalVoiceType::TITLE_CALL);
    } else {
        VoicePlayer::PlayTitleCall(idol);
    }
}

} // namespace

u32 DrawTitleCall() {
    // Half the taps hear the game's own call, the others one of the idols, each as likely.
    return Random::Range(0, 2) == 0 ? 0 : static_cast<u32>(Random::Range(1, TITLE_CALL_IDOLS + 1));
}

class TitleScene : public LocalSceneBase {
    void DoAwake() override {
        m_isIgnoreLoadLocalCommonScene = TitleDoor::Arrive();
        m_sreenTouchBaseUI->SetActive(true);
        m_sreenTouchAnimUI->SetActive(false);
    }

    void DoLoadContent(Action<> onCompleted) override {
        m_versionLabelUI->SetActive(false);
        m_contactCodeLabelUI->SetActive(false);
        // The attention scene has just loaded the persistent local scenes.
        m_initTask.Play(
            m_isIgnoreLoadLocalCommonScene, [] { LocalBgmTypeExt::Play(LocalBgmType::TITLE); },
            Weak(this, [this, onCompleted = std::move(onCompleted)] {
                OnLoaded();
                onCompleted();
            }));
    }

    void DoOnDestroy() override { TitleDoor::door.Release(); }

    void OnLoaded() {
        m_versionLabelUI->SetActive(true);
        m_versionLabelUI->SetText(
            FormatWith(LOCAL_SYSTEM_TEXT_ID::TITLE_VERSION_FORMAT, BuildInfo::APP_VERSION));
        m_contactCodeLabelUI->SetActive(MngContactCode::IsExist());
        if (MngContactCode::IsExist())
            m_contactCodeLabelUI->SetText(
                FormatWith(LOCAL_SYSTEM_TEXT_ID::TITLE_ID_FORMAT, MngContactCode::Code()));
        // A given-up start waits for the next tap, and the next start asks for the settings again. An
        // automated run takes no taps, so it starts at once, and again when a start is given up: it would
        // otherwise be left starting for good, its buttons refusing every tap.
        m_startTask.mCancel(Weak(this, [this] {
            m_isStarting = false;
            KelmTester::IsAny() ? Start() : WaitForTouch();
            MngApplicationSettingData::Clear();
        }));
        if (KelmTester::IsAny()) return Start();

        m_menuButtonUI->mCanRelease = m_startButtonUI->mCanRelease =
            Weak(this, [this] { return !m_isStarting; });
        m_menuButtonUI->mReleased = Weak(this, [this] { m_menuDialogUI->Open(); });
        m_menuDialogUI->mReleasedCacheClearButtonUI(Weak(this, [this] { m_cacheClearTask.Play(); }));
        m_menuDialogUI->mReleasedContactButtonUI(Weak(this, [this] { m_contactTask.Play(); }));
        m_menuDialogUI->mReleasedRecommendButtonUI(Weak(this, [this] { m_recommendTask.Play(); }));
        m_menuDialogUI->mReleasedQuestionButtonUI([] { WebViewDialogUI::OpenQuestion(); });
        m_startButtonUI->mReleased = Weak(this, &TitleScene::Start);
        WaitForTouch();
    }

    void WaitForTouch() {
        m_sreenTouchBaseUI->SetActive(false);
        m_sreenTouchAnimUI->SetActive(true);
        m_sreenTouchAnimUI->Play(ScreenTouch::title_ef_screen_touch_loop);
    }

    void Start() {
        PlayTitleCall();
        m_isStarting = true;
        // The still prompt stays under the one that swells and fades.
        m_sreenTouchBaseUI->SetActive(true);
        m_sreenTouchAnimUI->Play(ScreenTouch::title_ef_screen_touch_end);
        // The first download replaces the title on the way, and the chain goes on without it: the completion
        // keeps the title, and with it the tasks that the chain and the routing run on.
        CallWaitForSeconds(m_touchEffectDelay,
                           Weak(this, [this] { m_startTask.Play(Keep(this, &TitleScene::Leave)); }));
    }

    void Leave() {
        BgmPlayer::Stop();
        if (MngTutorialFlag::IsEnded(TUTORIAL_FLAG::TUTORIAL_END)) return MoveToMenu();
        // A player who has played every part, but whose tutorial has not been marked ended, goes to the menu.
        m_moveToTutorialTask.Play(Weak(this, &TitleScene::OnNextSceneLoaded),
                                  Keep(this, &TitleScene::MoveToMenu));
    }

    /// Its chain goes on behind the fade after the title is gone, so the title is kept until it ends.
    void MoveToMenu() { m_moveToMenuTask.Play(Keep(this, &TitleScene::OnNextSceneLoaded)); }

    void OnNextSceneLoaded() { m_isStarting = false; }

    Ref<Label> m_versionLabelUI;
    Ref<Label> m_contactCodeLabelUI;
    Ref<UIButtonEvent> m_menuButtonUI;
    Ref<UIButtonEvent> m_startButtonUI;
    /// The prompt to touch the screen, still, until the title takes taps.
    Ref<SceneObject> m_sreenTouchBaseUI;
    Ref<Animator> m_sreenTouchAnimUI;
    Ref<MenuDialogUI> m_menuDialogUI;
    InitTask m_initTask;
    StartTask m_startTask;
    /// Seconds between the start tap and the start chain.
    float m_touchEffectDelay = 0.5f;
    CacheClearTask m_cacheClearTask;
    ContactTask m_contactTask;
    RecommendTask m_recommendTask;
    MoveToTutorialTask m_moveToTutorialTask;
    MoveToMenuTask m_moveToMenuTask;
    bool m_isStarting = false;
    bool m_isIgnoreLoadLocalCommonScene = false;
    /// The first start's questions. The online login binds the same ones.
    Ref<PolicyCheckUI> m_policyCheckUI;
    Ref<BackupCheckUI> m_backupCheckUI;
    Ref<ProducerNameUI> m_producerNameUI;
    KELM_FIELDS(m_versionLabelUI, m_contactCodeLabelUI, m_menuButtonUI, m_startButtonUI, m_sreenTouchBaseUI,
                m_sreenTouchAnimUI, m_menuDialogUI, m_initTask, m_startTask, m_touchEffectDelay,
                m_policyCheckUI, m_backupCheckUI, m_producerNameUI)
};
KELM_COMPONENT(TitleScene)

KELM_SCENE_STATE(
    TitleScene,
    .isLoading = [] { return title::InitTask::IsLoading() || title::FirstDownloadTask::IsLoading(); });

} // namespace kelm::title
