/*
 * Builds the home screen, has its idol speak and leads from its buttons and banners to other
 * scenes. The load is one chain of steps that ends with the visit's data in m_visit; its
 * completion slides the interface in, fills it, starts the arrival dialogs and binds the buttons.
 * Buttons bound to CanRelease stay shut until those dialogs are over and no tween runs. Departures
 * share DoPreMove as their slide-out, and the produce and event moves first check for a suspended
 * course.
 */
#include "doors/home_scene.h"
#include "doors/campus_map_scene.h"
#include "doors/event_scene.h"
#include "doors/expedition_scene.h"
#include "doors/friend_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/web/web_view_dialog_ui.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/card_image_loader.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/parse.h"
#include "core/selectable.h"
#include "doors/gacha_scene.h"
#include "doors/mission_scene.h"
#include "doors/present_box_scene.h"
#include "doors/produce_scene.h"
#include "doors/scene_door.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "menu_kit/stamina/refill_dialogs.h"
#include "menus/home/banner_list_ui.h"
#include "menus/home/expedition_button_ui.h"
#include "menus/home/load_task.h"
#include "menus/home/menu_idol_motion_manager.h"
#include "menus/home/resume_task.h"
#include "menus/home/tween_controller.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/notice_icon.h"
#include "ui/images/card_image.h"
#include "ui/loading/loading_dialog.h"
#include "ui/loading/tips_dialog.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {

namespace {

// Goes up when DoLoadContent starts and down when the slide-in ends. Destroying the scene and the
// clear hook also lower it, for loads that don't get that far.
bool isLoading = false;

// Asked afresh on each call, so the answer can change during a visit; DoLoadContent keeps its
// first answer for the colliders and the tap icon. LoadTask goes by another flag, TUTORIAL_END.
bool IsTutorial() {
    return MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::LESSON_PLAY);
}

} // namespace

namespace home {

/// Stamina back for a post to a social network, once a day.
class StaminaRecoveryTask {
public:
    // The chain is built at the first call and replayed after that; onCompleted is passed anew
    // each time and isn't part of the stored steps.
    void Play(Action<> onCompleted) {
        if (!m_task) {
            m_task.emplace();
            m_task->Add("can post", [](Action<> next) {
                // Returning without next ends the chain here: no post is opened and onCompleted
                // doesn't run.
                if (MngPlayerData::CannotSnsPost())
                    return InfoBarUI::Open(SYSTEM_TEXT_ID::HOME_STAMINA_RECOVERY_WARNING);
                next();
            });
            // It goes on only once the post and the server's refill have succeeded.
            m_task->Add("post", [post = m_snsPostUI](Action<> next) { post->Open(next); });
            m_task->Add("complete", [](Action<> next) {
                InfoBarUI::Open(SYSTEM_TEXT_ID::HOME_STAMINA_RECOVERY_COMPLETE_MESSAGE);
                next();
            });
        }
        m_task->Play(std::move(onCompleted));
    }

private:
    Ref<stamina_recovery::SnsPostUI> m_snsPostUI;
    optional<SingleTaskReusable> m_task;

    KELM_FIELDS(m_snsPostUI)
};

class HomeScene : public MenuSceneBase {
    void DoAwake() override { FooterUI::SetIsSelected(FooterType::HOME); }

    // What reads m_visit or shows the card sits in the completion, after the steps that fetch
    // them. Colliders and the footer's gray-out are set before the first step, so the tutorial's
    // limits hold during the load too.
    void DoLoadContent(Action<> onCompleted) override {
        KelmUtils::ResetAll();
        m_tweener->Ready(true);
        ApplyIsOut(false);
        const bool isTutorial = IsTutorial();
        m_footerUI->SetButtonGrayOutAll(isTutorial);
        m_bannerListUI->SetColliderEnabled(!isTutorial);
        // Has to follow ApplyIsOut, which switches the screen touch on while m_isOut is false; the
        // other way round it would stay touchable in the tutorial. The produce button is left out,
        // since the tutorial leads through it.
        for (const Ref<UIButtonEvent>& button :
             {m_noticeButtonUI, m_presentButtonUI, m_friendButtonUI, m_missionButtonUI,
              m_staminaRecoveryButtonUI, m_campusButtonUI, m_screenTouchUI})
            button->SetColliderEnabled(!isTutorial);
        m_expeditionButtonUI->SetColliderEnabled(!isTutorial);
        m_isSending = true;
        isLoading = true;
        BgmTypeExt::Play(BgmType::HOME);

        SingleTask task;
        task.Add("background", [](Action<> next) {
            ThreeDBackgroundScene::SetType(ThreeDBackgroundType::HOME, false, next);
        });
        task.Add("stage", [](Action<> next) { ThreeDBackgroundScene::SetStageActive(true, next); });
        task.Add("card", Weak(this, &HomeScene::LoadCardImage));
        task.Add("payload", Weak(this, &HomeScene::ReceiveData));
        task.Add("tips", [](Action<> next) { TipsDialogUI::Stop(next); });
        task.Play("HomeScene.DoLoadContent", Weak(this, [this, onCompleted, isTutorial] {
                      // Needs the payload step's m_visit, and must exist before the timer or a
                      // touch can call UpdateMessage, which uses it without a check.
                      m_idolMotionManager.emplace(m_visit.m_data, MngPlayerData::FavoriteCharaId());
                      m_idolMotionStartTimer.Start(Weak(this, [this] { UpdateMessage(false); }));
                      // Ended right after it got its callback, so the idol doesn't speak during
                      // the arrival dialogs; Restart is called when they are over.
                      m_idolMotionStartTimer.End();
                      SlideIn(isTutorial);
                      onCompleted();
                      OnLoaded();
                      RegisterButtons();
                      m_isSending = false;
                      PlayTest();
                  }));
    }

    void DoUpdate() override {
        m_idolMotionStartTimer.Update(Time::DeltaTime());
        if (!m_isSending) m_expeditionButtonUI->UpdateDisp();
    }

    void DoOnDestroy() override {
        if (m_idolMotionManager) m_idolMotionManager->Clear();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::BANNER);
        // The slide-in's callback, which normally lowers the flag, is tied to this scene; one that
        // is destroyed midway would leave it up.
        isLoading = false;
    }

    void DoPreMove(Action<> onCompleted) override {
        // The first argument is the direction: true moves the interface out, where SlideIn passes
        // false to bring it in.
        m_tweener->Play(true, false, true, false, std::move(onCompleted));
    }

    bool DoOnReleasedBackButtonUI() override {
        if (CanRelease()) OpenOkCancel(DIALOG_TEXT_ID::HOME_EXIT_CHECK, Application::Quit);
        return false;
    }

    // The tween check also stops double moves: the first tap starts the slide-out, and a second
    // one during it is refused. Once m_isReady is true it stays so for the visit.
    bool CanRelease() const { return m_isReady && m_tweener->IsIdle(); }

    /// Moves the interface out of the idol's way, or back: nothing in the game asks for that yet.
    void ApplyIsOut(bool isAnimation) {
        const bool isOut = m_isOut.Value();
        ThreeDBackgroundScene::SetType(isOut ? ThreeDBackgroundType::CENTER : ThreeDBackgroundType::HOME,
                                       false);
        if (isAnimation) m_tweener->Play(isOut, false, false, true, {});
        m_screenTouchUI->SetColliderEnabled(!isOut);
    }

    void LoadCardImage(Action<> next) {
        const Ptr<CardData> card = MngDeckData::CenterCardData();
        if (!card) return next();
        // The texture itself is dropped; the step serves to have the image loaded before
        // ShowCenterCard asks for it.
        CardImageLoader::Load(this, card->CardImageRimlessPath(), [next](const Ptr<Texture>&) { next(); });
    }

    void ReceiveData(Action<> next) {
        const Action<const HomeSceneData&> receive = Weak(this, [this, next](const HomeSceneData& visit) {
            m_visit = visit;
            m_presentNoticeIconUI->SetDisp(visit.m_data.present_count);
            m_friendNoticeIconUI->SetDisp(visit.m_data.friend_pending_count);
            m_missionNoticeIconUI->SetDisp(visit.m_data.mission_receivable_count);
            next();
        });
        // Data left at the door saves a request; without it the scene fetches for itself. Both
        // ways end in the same receiver.
        if (const auto data = HomeDoor::door.TryTake()) return receive(*data);
        HomeDoor::Fetch(m_isUseDummyData, receive);
    }

    /// `isTutorial` as it was when the load began.
    void SlideIn(bool isTutorial) {
        FadeManager::FadeIn();
        // The highlight waits for the end of the slide-in, so it is placed on a button that has
        // stopped moving.
        m_tweener->Play(false, true, true, false, Weak(this, [this, isTutorial] {
                            isLoading = false;
                            TutorialHighlightUI::PlayIf(IsTutorial(), m_produceButtonObj,
                                                        m_tutorialHighlightDepth);
                            m_produceTapIconUI->SetActive(isTutorial);
                        }));
    }

    void OnLoaded() {
        UpdateDisp();
        const bool isBuiltIn = KelmUtils::IsOffline() || m_isUseDummyData;
        m_bannerListUI->SetDisp(
            IsTutorial(),
            ToList(BannerDataExt::ToWithMst(isBuiltIn ? m_dummyBannerList : m_visit.m_data.banner_list)));
        // Forced, because the timed refresh counts from zero and would leave the time and the icon
        // unset for the first half second at the default interval.
        m_expeditionButtonUI->UpdateDispForce();
        m_produceNewIconUI->SetActive(KelmUtils::IsNew(MngQuestData::List()));
        m_suspendIconUI->SetActive(MngLessonData::IsSuspend());
        ShowCenterCard();
        if (KelmTester::IsTutorial() && IsTutorial()) OnReleasedProduceButtonUI();
        // Under a tester no dialogs show and m_isReady stays false. Its moves call the handlers
        // directly, so they don't meet CanRelease.
        if (!KelmTester::IsAny()) ShowArrivalDialogs();
    }

    // Also the completion of the stamina recovery, so that the button's gray-out follows a post
    // without a reload of the scene.
    void UpdateDisp() {
        m_expeditionLockBaseUI->SetActive(MngPlayerData::IsLockExpedition());
        m_expeditionLockMessageUI->SetText(SYSTEM_TEXT_ID::HOME_EXPEDITION_LOCK,
                                           MngPlayerData::ReleaseLevelExpedition());
        m_staminaRecoveryButtonUI->SetGrayOut(MngPlayerData::CannotSnsPost());
        m_staminaRecoveryLabelUI->SetText(SYSTEM_TEXT_ID::HOME_SNS_INFO);
    }

    void ShowCenterCard() {
        const Ptr<CardData> card = MngDeckData::CenterCardData();
        m_cardImageUI->SetActive(bool(card));
        if (!card) return;
        m_cardImageUI->SetDispRimless(card);
        const Ptr<CardMst> mst = card->CardMst();
        const bool isAwaked = card->IsAwaked();
        // The x offset is subtracted and the y offset added: 30 and 20 move the card by -30 and
        // +20. The cast comes before the minus, so the negation is done in float. The shift is
        // added to the position the image has, not set as an absolute place.
        m_cardImageUI->AddLocalPosition(-static_cast<float>(mst->GetHomeOffsetX(isAwaked)),
                                        static_cast<float>(mst->GetHomeOffsetY(isAwaked)));
        m_cardImageUI->SetLocalScale(Vec2(mst->GetHomeScale(isAwaked)));
    }

    void RegisterButtons() {
        // Gives each button the same gate along with its action, so a button bound here is shut
        // during the arrival dialogs and tweens as well.
        const auto bind = [this](const Ref<UIButtonEvent>& button, Action<> action) {
            button->mCanRelease = Weak(this, &HomeScene::CanRelease);
            button->mReleased = std::move(action);
        };
        bind(m_screenTouchUI, Weak(this, [this] { UpdateMessage(true); }));
        bind(m_noticeButtonUI, [] { WebViewDialogUI::OpenNotice(); });
        bind(m_presentButtonUI, Weak(this, [this] { DoPreMove([] { PresentBoxDoor::SendAndLoad(); }); }));
        // Hands the slide-out to the door as a step, where the present, friend and campus buttons
        // slide out first and call their door afterwards.
        bind(m_missionButtonUI,
             Weak(this, [this] { MissionDoor::SendAndLoad(Weak(this, &HomeScene::DoPreMove)); }));
        bind(m_staminaRecoveryButtonUI,
             Weak(this, [this] { m_staminaRecoveryTask.Play(Weak(this, &HomeScene::UpdateDisp)); }));
        bind(m_produceButtonUI, Weak(this, &HomeScene::OnReleasedProduceButtonUI));
        bind(m_friendButtonUI, Weak(this, [this] { DoPreMove([] { FriendDoor::SendAndLoad(); }); }));
        bind(m_campusButtonUI, Weak(this, [this] { DoPreMove([] { CampusMapDoor::SendAndLoad(); }); }));
        m_expeditionButtonUI->mCanRelease = Weak(this, &HomeScene::CanRelease);
        m_expeditionButtonUI->mReleased = Weak(this, &HomeScene::OnReleasedExpeditionButtonUI);
        m_bannerListUI->mReleased = Weak(this, &HomeScene::OnReleasedBanner);
        // Set after DoLoadContent has applied the starting value, so only later changes are
        // animated.
        m_isOut.mChanged = Weak(this, [this] { ApplyIsOut(true); });
    }

    void ShowArrivalDialogs() {
        // The gate opens only in this completion, so a tap on a button can't leave the scene while
        // dialogs are still queued.
        m_loadTask->Play(GetRoot(), m_visit.m_data, m_visit.m_beforeFriendPoint, Weak(this, [this] {
                             m_isReady = true;
                             m_idolMotionStartTimer.Restart();
                         }));
    }

    /// Has the idol say something: at once for a touch, or else when her idle motion allows.
    void UpdateMessage(bool instant) {
        // The timer rests while she speaks and restarts when the message is over, so the idle wait
        // is counted from its end.
        m_idolMotionStartTimer.End();
        m_idolMotionManager->Play(instant, Weak(this, [this] { m_idolMotionStartTimer.Restart(); }));
    }

    void OnReleasedExpeditionButtonUI() {
        // The button stays tappable while locked, so that a tap can tell the player the level
        // needed.
        if (MngPlayerData::IsLockExpedition()) {
            return OkDialogUI::OpenWithoutTitle(FormatWith(SYSTEM_TEXT_ID::HOME_EXPEDITION_LOCK_MESSAGE,
                                                           MngPlayerData::ReleaseLevelExpedition()));
        }
        DoPreMove([] { ExpeditionDoor::SendAndLoad(); });
    }

    void OnReleasedProduceButtonUI() {
        PlayAfterResumeCheck([] { ProduceDoor::door.Load({}); });
    }

    /// Slides out and runs `move`, once a suspended course is out of the way.
    void PlayAfterResumeCheck(Action<> move) {
        // The slide-out belongs to the continuation, so the interface stays in place while the
        // resume task runs and moves only once that calls back.
        const Action<> slideAndMove = Weak(this, [this, move] { DoPreMove(move); });
        if (!MngLessonData::IsSuspend()) return slideAndMove();
        m_resumeTask->Play(MngLessonData::Data(), slideAndMove);
    }

    void OnReleasedBanner(const Ptr<BannerData>& banner) {
        // The parameters differ by type: a gacha or event banner has an id in the first, a web
        // view banner its page, and a browser banner the text for the question, with the address
        // in the second.
        switch (banner->BannerType()) {
        case BANNER_TYPE::GACHA:
            return DoPreMove([id = ParseOr<u32>(banner->BannerParam1())] { GachaDoor::SendAndLoad(id); });
        case BANNER_TYPE::EVENT:
            return PlayAfterResumeCheck(
                [id = ParseOr<u32>(banner->BannerParam1())] { EventDoor::SendAndLoad(id, false); });
        case BANNER_TYPE::WEB_VIEW: return WebViewDialogUI::OpenBanner(banner->BannerParam1());
        case BANNER_TYPE::WEB_BROWSER:
            return OpenOkCancel(FormatTitle(DIALOG_TEXT_ID::HOME_BANNER_WEB_BROWSER, banner->BannerParam1()),
                                [url = banner->BannerParam2()] { Device::OpenUrl(url); });
        default: return; // A quest banner only shows.
        }
    }

    /// The automatic tester's move, once the home has loaded.
    void PlayTest() {
        const Action<> produce = Weak(this, &HomeScene::OnReleasedProduceButtonUI);
        if (KelmTester::IsProduceOrFreeLive()) {
            // The suspended course is deleted first, so that PlayAfterResumeCheck has nothing to
            // ask about and the tester isn't held up by a dialog.
            MngLessonData::SendQuestSuspendDelete(produce);
        } else if (KelmTester::IsMainMenu()) {
            MngLessonData::SendQuestSuspendDelete(Weak(this, [this] { m_footerUI->OnReleasedUIAtRandom(); }));
        } else if (KelmTester::IsCostumeEdit()) {
            FooterUI::OnReleasedIdolButtonUI();
        }
    }

    Ref<SimplePlayerStatusUI> m_playerStatusUI;
    Ref<FooterUI> m_footerUI;
    Ref<UIButtonEvent> m_noticeButtonUI, m_friendButtonUI;
    Ref<UIButtonEvent> m_presentButtonUI;
    Ref<NoticeIconUI> m_presentNoticeIconUI;
    Ref<NoticeIconUI> m_friendNoticeIconUI;
    Ref<UIButtonEvent> m_missionButtonUI;
    Ref<NoticeIconUI> m_missionNoticeIconUI;
    Ref<UIButtonEvent> m_staminaRecoveryButtonUI;
    Ref<Label> m_staminaRecoveryLabelUI;
    Ref<ExpeditionButtonUI> m_expeditionButtonUI;
    Ref<SceneObject> m_expeditionLockBaseUI;
    Ref<Label> m_expeditionLockMessageUI;
    Ref<UIButtonEvent> m_produceButtonUI, m_campusButtonUI;
    /// What the tutorial highlights: the produce button's object.
    Ref<SceneObject> m_produceButtonObj;
    Ref<SceneObject> m_produceNewIconUI;
    Ref<SceneObject> m_suspendIconUI;
    Ref<TutorialTapIconUI> m_produceTapIconUI;
    Ref<UICardImage> m_cardImageUI;
    Ref<BannerListUI> m_bannerListUI;
    Ref<UIButtonEvent> m_screenTouchUI;
    Ref<TweenController> m_tweener;
    Ref<LoadTask> m_loadTask;
    Ref<ResumeTask> m_resumeTask;
    /// The produce button's highlight dims the screen under the dialogs, so that the question about a course
    /// in progress that the button asks, and its own questions, can be answered.
    int m_tutorialHighlightDepth = 0;
    StaminaRecoveryTask m_staminaRecoveryTask;
    MenuIdolMotionManager::Timer m_idolMotionStartTimer;
    /// Shows the built-in banners online too, and sample counts and friends offline.
    bool m_isUseDummyData = false;
    List<BannerDataP> m_dummyBannerList;

    // Filled by the payload step and kept, since the banners and the arrival dialogs draw on it
    // afterwards.
    HomeSceneData m_visit;
    bool m_isSending = false; ///< The content is loading; the expedition button waits.
    optional<MenuIdolMotionManager> m_idolMotionManager; ///< Empty until the content has loaded.
    bool m_isReady = false;                              ///< The arrival dialogs are over.
    Selectable<bool> m_isOut;                            ///< The interface is moved out of view.

    KELM_FIELDS(m_playerStatusUI, m_footerUI, m_noticeButtonUI, m_friendButtonUI, m_presentButtonUI,
                m_presentNoticeIconUI, m_friendNoticeIconUI, m_missionButtonUI, m_missionNoticeIconUI,
                m_staminaRecoveryButtonUI, m_staminaRecoveryLabelUI, m_expeditionButtonUI,
                m_expeditionLockBaseUI, m_expeditionLockMessageUI, m_produceButtonUI, m_produceButtonObj,
                m_produceNewIconUI, m_suspendIconUI, m_produceTapIconUI, m_cardImageUI, m_bannerListUI,
                m_screenTouchUI, m_tweener, m_loadTask, m_resumeTask, m_staminaRecoveryTask,
                m_idolMotionStartTimer, m_isUseDummyData, m_dummyBannerList, m_campusButtonUI,
                m_tutorialHighlightDepth)
};
KELM_COMPONENT(HomeScene)

} // namespace home
// Both hooks work on the file's flag and not on a scene object, so they can be called when no home
// scene exists.
KELM_SCENE_STATE(
    HomeScene, .clear = [] { isLoading = false; }, .isLoading = [] { return isLoading; });

} // namespace kelm
