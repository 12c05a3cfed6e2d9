/*
 * Runs the sub menu, from which the player reaches the other scenes, the dialogs, the web pages
 * and the longer tasks. It slides in at once, learns from the door's record or a request whether
 * the election ranking is running, and only then wires and shows its buttons. Most scenes open
 * over the menu: it moves out first, stays loaded beneath, and a shared callback restores music,
 * fade and slide on return. The door's record and the download's listing state can outlive the
 * scene, so they are cleared through the scene state at the end.
 */
#include "doors/sub_menu_scene.h"

#include "app/fade_manager.h"
#include "app/web/account_pages.h"
#include "app/web/web_view_dialog_ui.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_tester.h"
#include "core/task.h"
#include "doors/credit_scene.h"
#include "doors/election_ranking_scene.h"
#include "doors/home_scene.h"
#include "doors/item_scene.h"
#include "doors/link_scene.h"
#include "doors/producer_info_scene.h"
#include "doors/ranking_scene.h"
#include "doors/timing_adjust_scene.h"
#include "doors/tips_list_scene.h"
#include "live_kit/settings/live_setting_ui.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/slide_menu_scene.h"
#include "menus/sub_menu/game_setting_ui.h"
#include "menus/sub_menu/sub_menu_tasks.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "ui/slides/slide_ui.h"
#include "userdata/requests/home_requests.h"

namespace kelm {

namespace sub_menu {

class SubMenuScene : public SlideMenuSceneBase {
    void DoAwake() override { FooterUI::SetIsSelected(FooterType::SUB_MENU); }

    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::Disable();
        FadeManager::FadeIn();
        // Put off to the end of the frame, while the request below starts without waiting for it.
        CallWaitForEndOfFrame([] { BgmTypeExt::Play(BgmType::HOME); });
        SingleTask{Weak(this, &SubMenuScene::SendElectionGet)}.Play(Weak(this, [this, onCompleted] {
            // Buttons are wired and shown or hidden before onCompleted, so the menu is ready when
            // the base class goes on.
            RegisterEvent();
            UpdateDisp();
            onCompleted();
            // After UpdateDisp, since the grid may have been laid out anew there and the scroll
            // should start from the final layout.
            m_scrollViewUI->ResetPosition();
            if (KelmTester::IsMainMenu()) m_footerUI->OnReleasedUIAtRandom();
        }));
    }

    void SendElectionGet(Action<> next) {
        // The record stays in the door until the menu is destroyed.
        if (const auto& data = SubMenuDoor::door.Pending()) {
            // Both values are copied out, as the record is only looked at and not taken.
            m_isRunningElectionRanking = data->m_isRunningElectionRanking;
            m_onBack = data->m_onBack;
            return next();
        }
        // The request brings no way back: m_onBack stays empty, so the back button is hidden and
        // the back key leads to the home screen.
        SubMenuDoor::Fetch(Weak(this, [this, next](const SubMenuSceneData& data) {
            m_isRunningElectionRanking = data.m_isRunningElectionRanking;
            next();
        }));
    }

    void OnBackByDefault() override { HomeDoor::SendAndLoad(); }

    void DoOnDestroy() override {
        // With the record gone, the next menu fetches afresh unless a new record is put in the
        // door, and does not reuse an old answer or way back.
        SubMenuDoor::door.Clear();
        m_onBack = {};
    }

    void RegisterEvent() {
        // The way back from a scene opened over the menu, and from the timing adjustment, which covers the
        // menu behind a fade and so never slid it out.
        const Action<> returnWithoutSlide = [] {
            BgmTypeExt::Play(BgmType::HOME);
            FadeManager::FadeIn();
        };
        // Handed to the scenes that open over the menu and run when they return. It undoes what
        // leaving did: music and fade first, then the slide, since DoPreMove had moved the menu
        // out.
        const Action<> back = Weak(this, [this, returnWithoutSlide] {
            returnWithoutSlide();
            m_slideUI->PlaySlideIn(false);
        });
        // Wraps the opening of a scene so that the menu moves out first and the scene loads as the
        // follow-up. The inner Weak is needed besides the outer one, because the menu may be
        // destroyed while the move is still running.
        const auto over = [this](auto open) {
            return Weak(this, [this, open] { DoPreMove(Weak(this, open)); });
        };
        // Assigns the action, so a button has one handler and binding it again replaces the old
        // one.
        const auto bind = [](const Ref<UIButtonEvent>& button, Action<> action) {
            button->mReleased = std::move(action);
        };
        bind(m_itemListButtonUI, over([this, back] { ItemDoor::LoadAdditive(this, back); }));
        bind(m_dataBackupButtonUI, Weak(this, [this] { m_backupRegistrationTask.Play(); }));
        // Dialogs, web pages and tasks start without DoPreMove, as the menu stays in place behind
        // them.
        bind(m_optionButtonUI, Weak(this, [this] { m_gameSettingUI->Open(); }));
        bind(m_liveSettingButtonUI, Weak(this, [this] { m_liveSettingUI->Open(true, false); }));
        bind(m_rankingButtonUI, over([this, back] { RankingDoor::LoadAdditive(this, back); }));
        bind(m_electionRankingButtonUI,
             over([this, back] { ElectionRankingDoor::LoadAdditive(this, back); }));
        bind(m_playerInfoButtonUI, over([this, back] { ProducerInfoDoor::LoadAdditive(this, back); }));
        // Not wrapped in over: the door gets DoPreMove as an argument and runs it itself, so the
        // menu is not moved out before the door has been called.
        bind(m_linkButtonUI, Weak(this, [this, back] {
                 LinkDoor::SendAndLoadAdditive(this, Weak(this, &SubMenuScene::DoPreMove), back);
             }));
        bind(m_helpButtonUI, [] { WebViewDialogUI::OpenHelp(); });
        bind(m_creditButtonUI, over([this, back] { CreditDoor::LoadAdditive(this, back); }));
        bind(m_contactButtonUI, Weak(this, [this] { m_contactTask.Play(); }));
        bind(m_timingAdjustButtonUI, Weak(this, [this, returnWithoutSlide] {
                 TimingAdjustDoor::LoadAdditive(this, returnWithoutSlide);
             }));
        bind(m_policyButtonUI, [] { WebViewDialogUI::OpenPolicy(); });
        bind(m_achievementButtonUI, Weak(this, [this] { AchievementTask::Play(this); }));
        bind(m_tipsButtonUI, over([this, back] { TipsListDoor::LoadAdditive(this, back); }));
        bind(m_copyrightButtonUI, [] { WebViewDialogUI::OpenCopyright(); });
        // The task is a member, so the lists of its last run stay with the menu between presses.
        bind(m_allDownloadButtonUI, Weak(this, [this] { m_allDownloadTask.Play(); }));
        // Only the back key falls back to the home screen; the button is hidden without a way back.
        m_backButtonUI->mReleased = Weak(this, [this] {
            // m_onBack is tested after the move and not at the press, so the callback used is the
            // one held at that moment.
            DoPreMove(Weak(this, [this] {
                if (m_onBack) m_onBack();
            }));
        });
    }

    void UpdateDisp() {
        // Depends on SendElectionGet having finished: only a record from the door can have set
        // m_onBack.
        m_backButtonUI->SetActive(bool(m_onBack));
        m_electionRankingButtonUI->SetActive(m_isRunningElectionRanking);
        // Must follow the line above, so that the grid is laid out with the election button
        // already shown or hidden.
        m_gridUI->Reposition();
        // Only the one platform's icon is shown; this game runs on neither of the two.
        m_achievementIconAndroidUI->SetActive(false);
        m_achievementIconiOSUI->SetActive(true);
    }

    Ref<FooterUI> m_footerUI;
    Ref<ScrollView> m_scrollViewUI;
    Ref<Grid> m_gridUI;
    Ref<UIButtonEvent> m_itemListButtonUI, m_dataBackupButtonUI, m_optionButtonUI, m_liveSettingButtonUI,
        m_rankingButtonUI, m_electionRankingButtonUI, m_playerInfoButtonUI, m_linkButtonUI, m_helpButtonUI,
        m_creditButtonUI, m_contactButtonUI, m_timingAdjustButtonUI, m_policyButtonUI, m_achievementButtonUI,
        m_tipsButtonUI, m_copyrightButtonUI, m_allDownloadButtonUI;
    Ref<GameSettingUI> m_gameSettingUI;
    Ref<LiveSettingUI> m_liveSettingUI;
    Ref<SceneObject> m_achievementIconAndroidUI, m_achievementIconiOSUI;
    AllDownloadTask m_allDownloadTask;
    ContactTask m_contactTask;
    BackupRegistrationTask m_backupRegistrationTask;

    // Stays false unless the record or the answer says otherwise.
    bool m_isRunningElectionRanking = false;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_footerUI, m_scrollViewUI, m_gridUI, m_itemListButtonUI,
                     m_dataBackupButtonUI, m_optionButtonUI, m_liveSettingButtonUI, m_rankingButtonUI,
                     m_electionRankingButtonUI, m_playerInfoButtonUI, m_linkButtonUI, m_helpButtonUI,
                     m_creditButtonUI, m_contactButtonUI, m_timingAdjustButtonUI, m_policyButtonUI,
                     m_achievementButtonUI, m_tipsButtonUI, m_copyrightButtonUI, m_allDownloadButtonUI,
                     m_gameSettingUI, m_liveSettingUI, m_achievementIconAndroidUI, m_achievementIconiOSUI,
                     m_allDownloadTask)
};
KELM_COMPONENT(SubMenuScene)

} // namespace sub_menu

// Registers how to reset and query the state that is not tied to a living menu. Clearing covers
// the download's listing flag as well as the door, so a listing that was left does not keep
// isLoading true.
KELM_SCENE_STATE(
    SubMenuScene,
    .clear =
        [] {
            sub_menu::AllDownloadTask::Clear();
            SubMenuDoor::door.Clear();
        },
    .isLoading = [] { return sub_menu::AllDownloadTask::IsLoading(); });

} // namespace kelm
