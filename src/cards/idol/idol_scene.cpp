/*
 * Shows the idol menu page and leads from it to eight other places, sliding the page out before
 * each move. Loading takes the door's record, binds the buttons and sets the display, then waits
 * for the 3D background before it slides in, fades in and reports completion. Two tutorials can
 * hold the page, one pointing at the deck edit button and one at the idol sphere button.
 * `UpdateDisp` works out the open touches from the tutorial flags and `m_tutorialState`, so it has
 * to run again when either changes. Flows opened over the page return through
 * `BackFromCardListScene`.
 */
#include "doors/idol_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/task.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/card_list_scene.h"
#include "doors/deck_edit_scene.h"
#include "doors/growth_scenes.h"
#include "doors/home_scene.h"
#include "doors/idol_list_scene.h"
#include "doors/idol_sphere_scene.h"
#include "doors/transfer_scene.h"
#include "master/player/const.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/buttons/button_event.h"
#include "ui/layout/page_header.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::idol {

namespace {

// Reads the flag at each call, while `m_isTutorialMoveToIdolSphere` is worked out once at load.
bool IsTutorialMoveToDeckEdit() {
    return MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::DECK_EDIT_PLAY);
}

} // namespace

class IdolScene : public MenuSceneBase {
public:
    void OnReleasedDeckEditButtonUI() { Move(&IdolScene::MoveToDeckEdit); }

    void OnReleasedIdolSphereButtonUI() { Move(&IdolScene::MoveToIdolSphere); }

    /// When a flow that chose a card over the page comes back.
    void BackFromCardListScene() {
        // `Move` slid the page out before the flow began, so it has to slide in again here. The
        // display is refreshed first, since the new-card mark or the player's level may have
        // changed meanwhile.
        ThreeDBackgroundScene::SetType(ThreeDBackgroundType::IDOL, false);
        UpdateDisp();
        m_slideUI->PlaySlideIn();
    }

private:
    void DoAwake() override { FooterUI::SetIsSelected(FooterType::IDOL); }

    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        const IdolSceneData data = IdolDoor::door.Take();
        m_onBack = data.m_onBack;
        // The deck edit tutorial goes first: with both flags not ended this is false, so the page
        // points at one button at a time.
        m_isTutorialMoveToIdolSphere =
            !IsTutorialMoveToDeckEdit() && MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::IDOL_SPHERE_PLAY);
        RegisterEvent();
        UpdateDisp();

        SingleTask task;
        // `data` is a local and a step may run after this method has returned, so the lambdas copy
        // the values they need.
        task.Add([isForceMove = data.m_isForceMove](Action<> next) {
            ThreeDBackgroundScene::SetTypeOr(ThreeDBackgroundType::IDOL, isForceMove, next);
        });
        task.Add([](Action<> next) { ThreeDBackgroundScene::SetStageActive(true, next); });
        task.Play(Weak(this, [this, onCompleted, isSlideIn = data.m_isSlideIn] {
            // Handed to the slide as its callback in both branches, so that the tutorial starts
            // once the page is in place.
            const Action<> start = Weak(this, &IdolScene::StartTutorial);
            isSlideIn ? m_slideUI->PlaySlideIn(true, start) : m_slideUI->CompleteSlideIn(start);
            FadeManager::FadeIn();
            BgmTypeExt::Play(BgmType::HOME);
            onCompleted();
        }));
    }

    // Lets go of the caller's callback and of whatever it captured.
    void DoOnDestroy() override { m_onBack = {}; }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        DoPreMove(Weak(this, [this] {
            // The exchange empties `m_onBack`, so the caller's way back runs once at most. Without
            // one, back leads home.
            if (const Action<> back = std::exchange(m_onBack, {})) return back();
            HomeDoor::SendAndLoad();
        }));
        return true;
    }

    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }

    /// One button: its widget, and where it leads once the page has slid out.
    struct Button {
        // `RegisterEvent` and `UpdateDisp` both loop over this table, so a button added to it gets
        // its press and its tutorial lock together. Member pointers let one constant table serve
        // any instance of the scene.
        Ref<UIButtonEvent> IdolScene::*button;
        void (IdolScene::*move)();
    };
    static std::span<const Button> Buttons() {
        static constexpr Button buttons[] = {
            {&IdolScene::m_deckEditButtonUI, &IdolScene::MoveToDeckEdit},
            {&IdolScene::m_cardListButtonUI, &IdolScene::MoveToCardList},
            {&IdolScene::m_idolListButtonUI, &IdolScene::MoveToIdolList},
            {&IdolScene::m_idolSphereButtonUI, &IdolScene::MoveToIdolSphere},
            {&IdolScene::m_transferButtonUI, &IdolScene::MoveToTransfer},
            {&IdolScene::m_mixButtonUI, &IdolScene::MoveToMix},
            {&IdolScene::m_trainingButtonUI, &IdolScene::MoveToTraining},
            {&IdolScene::m_talentMixButtonUI, &IdolScene::MoveToTalentMix},
        };
        return buttons;
    }

    void RegisterEvent() {
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        for (const Button& each : Buttons())
            (this->*each.button)->mReleased = Weak(this, [this, move = each.move] { Move(move); });
        // These two replace what the loop has just bound, so they must come after it. They lead to
        // the same moves, through the handlers that `StartTutorial` also calls.
        m_deckEditButtonUI->mReleased = Weak(this, &IdolScene::OnReleasedDeckEditButtonUI);
        m_idolSphereButtonUI->mReleased = Weak(this, &IdolScene::OnReleasedIdolSphereButtonUI);
    }

    void Move(void (IdolScene::*move)()) { DoPreMove(Weak(this, move)); }

    void MoveToDeckEdit() { DeckEditDoor::door.Load({}); }
    void MoveToCardList() { CardListDoor::Load(); }
    void MoveToIdolList() { IdolListDoor::Load({}); }
    void MoveToTransfer() { TransferDoor::door.Load({}); }
    void MoveToMix() {
        // The scene owns this task and the ones for training, talent mix and the idol sphere, and
        // hands each a callback that brings the page back.
        m_moveToMixSceneTask.Play(this, MixTabType::CARD, Weak(this, &IdolScene::BackFromCardListScene));
    }
    void MoveToTraining() {
        m_moveToTrainingSceneTask.Play(this, TrainingTabType::CARD,
                                       Weak(this, &IdolScene::BackFromCardListScene));
    }
    void MoveToTalentMix() {
        m_moveToTalentMixSceneTask.Play(this, TalentMixTabType::CARD,
                                        Weak(this, &IdolScene::BackFromCardListScene));
    }
    void MoveToIdolSphere() {
        m_moveToIdolSphereSceneTask.Play(this, m_isTutorialMoveToIdolSphere,
                                         Weak(this, &IdolScene::OnBackFromIdolSphere), Weak(this, [this] {
                                             // Null unless the idol sphere tutorial has started
                                             // its highlight on this page.
                                             if (m_tutorialHighlightUI) m_tutorialHighlightUI->Stop();
                                         }));
    }

    /// D: the way to the unit is due; S0: the way to the idol sphere, and she has not been there yet.
    void UpdateDisp() {
        const bool d = IsTutorialMoveToDeckEdit();
        const bool s0 = m_isTutorialMoveToIdolSphere && m_tutorialState == 0;
        // After the return from the idol sphere in its tutorial, `m_tutorialState` is 1: `d` and
        // `s0` are false while `isTutorial` stays true. The page's own buttons then all refuse
        // touches, and the footer's gacha button is the one left open.
        const bool isTutorial = d || m_isTutorialMoveToIdolSphere;

        m_playerStatusUI->SetButtonGrayOut(isTutorial);
        m_footerUI->SetButtonGrayOutAll(isTutorial);
        // Has to follow the call for the whole footer, which has just set this button too.
        m_footerUI->SetButtonGrayOut(FooterType::GACHA, s0 || d);
        for (const Button& each : Buttons()) {
            const Ref<UIButtonEvent>& button = this->*each.button;
            // A tutorial only stops the touch of what it does not point at; the look stays.
            button->SetColliderEnabled(!isTutorial);
        }
        // These two lines follow the loop because it has closed both buttons in a tutorial. With
        // `d` the first opens again, with `s0` the second.
        m_deckEditButtonUI->SetColliderEnabled(!isTutorial || d);
        m_idolSphereButtonUI->SetColliderEnabled(!isTutorial || s0);
        m_backButtonUI->SetActive(bool(m_onBack));
        m_backButtonUI->SetColliderEnabled(!isTutorial);
        m_deckEditButtonTapIconUI->SetActive(d);
        m_idolSphereButtonTapIconUI->SetActive(s0);
        m_cardListNewIconUI->SetActive(KelmUtils::IsNew(MngCardData::List()));

        const u32 releaseLevel = GetValue(CONST_ID::RELEASE_LEVEL_TALENT_MIX);
        // Reaching the level is enough: with a release level of 20, level 19 is locked and level
        // 20 is open.
        const bool isLocked = MngPlayerData::Level() < releaseLevel;
        m_talentMixButtonUI->SetGrayOut(isLocked);
        m_talentMixLockBaseUI->SetActive(isLocked);
        m_talentMixLockMessageUI->SetText(SYSTEM_TEXT_ID::IDOL_LOCK_TALENT_MIX, releaseLevel);
        // Measured after `SetText`, since the printed size depends on the text just set. A label
        // 200 wide with the offset of 24 gives a plate of 224.
        m_talentMixLockBaseUI->SetWidth(m_talentMixLockMessageUI->PrintedSize().x +
                                        static_cast<float>(m_talentMixLockMessageWidthOffset));
    }

    void StartTutorial() {
        if (IsTutorialMoveToDeckEdit()) TutorialHighlightUI::Play(m_deckEditButtonBaseUI);
        if (m_isTutorialMoveToIdolSphere)
            m_tutorialHighlightUI = TutorialHighlightUI::Play(m_idolSphereButtonBaseUI);

        // From here on the page presses buttons by itself, and only under `KelmTester`.
        if (KelmTester::IsMainMenu()) {
            m_footerUI->OnReleasedUIAtRandom();
        } else if (KelmTester::IsCostumeEdit()) {
            OnReleasedDeckEditButtonUI();
        }
        if (!KelmTester::IsTutorial()) return;
        // The order decides where the automatic run goes: while the lesson tutorial has not ended
        // it heads home, even if the idol sphere is being pointed at.
        if (IsTutorialMoveToDeckEdit()) {
            OnReleasedDeckEditButtonUI();
        } else if (MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::LESSON_PLAY)) {
            FooterUI::OnReleasedHomeButtonUI();
        } else if (m_isTutorialMoveToIdolSphere) {
            OnReleasedIdolSphereButtonUI();
        }
    }

    /// After the idol sphere, in its tutorial: the guide sends the player on to the gacha.
    void OnBackFromIdolSphere() {
        if (m_isTutorialMoveToIdolSphere) {
            // Must be set before `BackFromCardListScene` below, whose `UpdateDisp` reads it.
            // Otherwise `s0` would stay true, leaving the idol sphere button open and the gacha
            // button grey.
            m_tutorialState = 1;
            TutorialMessageTask task;
            for (const TUTORIAL_TEXT_ID id : {TUTORIAL_TEXT_ID::TO_GACHA_101, TUTORIAL_TEXT_ID::TO_GACHA_102,
                                              TUTORIAL_TEXT_ID::TO_GACHA_103})
                task.Add(id);
            // Added after the three messages, so the highlight and the tap icon wait until the
            // player has gone through them.
            task.AddCallback(Weak(this, [this] {
                TutorialHighlightUI::Play(m_gachaButtonObj);
                m_homeButtonTapIconUI->SetActive(true);
            }));
            task.Play([] {
                if (KelmTester::IsTutorial()) FooterUI::OnReleasedGachaButtonUI();
            });
        }
        // Shared by both cases, because the page has slid out whether or not a tutorial is on.
        BackFromCardListScene();
    }

    Ref<SimplePlayerStatusUI> m_playerStatusUI;
    Ref<FooterUI> m_footerUI;
    Ref<UIPageBackButton> m_backButtonUI;
    Ref<Widget> m_deckEditButtonBaseUI, m_idolSphereButtonBaseUI;
    Ref<UIButtonEvent> m_deckEditButtonUI, m_cardListButtonUI, m_idolListButtonUI, m_idolSphereButtonUI,
        m_transferButtonUI, m_mixButtonUI, m_trainingButtonUI, m_talentMixButtonUI;
    Ref<Widget> m_talentMixLockBaseUI;
    Ref<Label> m_talentMixLockMessageUI;
    Ref<SceneObject> m_cardListNewIconUI;
    // What the highlight points at after the idol sphere tutorial's messages.
    Ref<SceneObject> m_gachaButtonObj;
    Ref<TutorialTapIconUI> m_deckEditButtonTapIconUI, m_idolSphereButtonTapIconUI, m_homeButtonTapIconUI;
    Ref<SlideUIBase> m_slideUI;
    /// The lock plate's width beyond its label.
    int m_talentMixLockMessageWidthOffset = 24;

    // The tasks are members because their flows come back to the page long after the `Move` call
    // has returned.
    MoveToMixSceneTask m_moveToMixSceneTask;
    MoveToTrainingSceneTask m_moveToTrainingSceneTask;
    MoveToTalentMixSceneTask m_moveToTalentMixSceneTask;
    MoveToIdolSphereSceneTask m_moveToIdolSphereSceneTask;
    /// 1 once the player is back from the idol sphere in its tutorial.
    int m_tutorialState = 0;
    // Set at load and not cleared afterwards, so the page stays locked even once `m_tutorialState`
    // is 1.
    bool m_isTutorialMoveToIdolSphere = false;
    // Empty when the caller gave no way back, which also hides the back button.
    Action<> m_onBack;
    Ref<TutorialHighlightUI> m_tutorialHighlightUI;

    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_FIELDS(m_playerStatusUI, m_footerUI, m_backButtonUI, m_deckEditButtonBaseUI,
                m_idolSphereButtonBaseUI, m_deckEditButtonUI, m_cardListButtonUI, m_idolListButtonUI,
                m_idolSphereButtonUI, m_transferButtonUI, m_mixButtonUI, m_trainingButtonUI,
                m_talentMixButtonUI, m_talentMixLockBaseUI, m_talentMixLockMessageUI, m_cardListNewIconUI,
                m_gachaButtonObj, m_deckEditButtonTapIconUI, m_idolSphereButtonTapIconUI,
                m_homeButtonTapIconUI, m_slideUI, m_talentMixLockMessageWidthOffset, m_debugPanelUI)
};
KELM_COMPONENT(IdolScene)

} // namespace kelm::idol
