/*
 * Runs the produce top screen, which switches between a main panel and a free-live panel and leads
 * on to the story, free lives, matching, events and home. Loading takes the door's data, sets the
 * locks, prepares the 3D background and the banners one after another, and only then shows the
 * panel and binds the buttons. `m_state` says which panel is current, and the slide helpers all
 * act on that one. Ways out go through `DoPreMove`, so the panel slides away before the next
 * screen loads. While a tutorial part is due, most buttons are locked and one is pointed out.
 */
#include "doors/produce_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/bundles/loader.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/selectable.h"
#include "doors/chapter_select_scene.h"
#include "doors/event_scene.h"
#include "doors/free_live_battle_setup_scene.h"
#include "doors/free_live_setup_scene.h"
#include "doors/home_scene.h"
#include "doors/matching_top_scene.h"
#include "menu_kit/card_limit/over_card_dialog.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "produce/top/quest_banner.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/button_lock.h"
#include "ui/images/loaded_image.h"
#include "ui/layout/page_header.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/requests/home_requests.h"

namespace kelm::produce_top {

namespace {

/// One part of the tutorial: what the guide says, then the button to tap, marked and pointed at.
struct TutorialStep {
    // Several steps can be pending at once; the first in the list is the one played.
    bool isPending;
    /// Whether the footer's idol button, greyed out while this step is due, comes to life first.
    bool isUnGrayIdol;
    // May be empty, in which case the button is marked with no message before it.
    List<TUTORIAL_TEXT_ID> messages;
    Ref<SceneNode> target;
    Ref<TutorialTapIconUI> tapIcon;
    /// The automatic tester's tap.
    Action<> testTap;
};

} // namespace

class ProduceScene : public MenuSceneBase {
    // The parts of the tutorial that lead away from here, in the order they are played.
    static constexpr TUTORIAL_FLAG TUTORIAL_FLAG_MOVE_TO_DECK_EDIT = TUTORIAL_FLAG::DECK_EDIT_PLAY;
    static constexpr TUTORIAL_FLAG TUTORIAL_FLAG_MOVE_TO_COURSE_SELECT = TUTORIAL_FLAG::LESSON_PLAY;
    static constexpr TUTORIAL_FLAG TUTORIAL_FLAG_MOVE_TO_IDOL_SPHERE = TUTORIAL_FLAG::IDOL_SPHERE_PLAY;
    // Stops the build if these values ever shift, since the conditions below rely on the parts
    // ending in this order.
    static_assert(int(TUTORIAL_FLAG_MOVE_TO_DECK_EDIT) == 4 &&
                  int(TUTORIAL_FLAG_MOVE_TO_COURSE_SELECT) == 5 &&
                  int(TUTORIAL_FLAG_MOVE_TO_IDOL_SPHERE) == 6);

    static bool IsTutorialMoveToDeckEdit() {
        // A later part has not ended either while an earlier one is due, so at the start of the
        // tutorial all three checks are true. Code that means one part alone must rule out the
        // earlier ones.
        return MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG_MOVE_TO_DECK_EDIT);
    }
    static bool IsTutorialMoveToCourseSelect() {
        return MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG_MOVE_TO_COURSE_SELECT);
    }
    static bool IsTutorialMoveToIdolSphere() {
        return MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG_MOVE_TO_IDOL_SPHERE);
    }
    /// Whether a part of the tutorial is due.
    static bool IsTutorial() {
        return IsTutorialMoveToDeckEdit() || IsTutorialMoveToCourseSelect() || IsTutorialMoveToIdolSphere();
    }

    void DoAwake() override { FooterUI::SetIsSelected(FooterType::HOME); }

    void DoLoadContent(Action<> onCompleted) override {
        // Both lists are indexed by the state's numeric value, so their order must match the enum:
        // the top panel, then the free-live panel.
        m_uiList = {m_topUI, m_freeLiveUI};
        m_slideUIList = {m_topSlideUI, m_freeLiveSlideUI};
        for (const Ref<SlideUIBase>& slide : m_slideUIList) slide->ReadySlideIn();
        m_data = ProduceDoor::door.Take();
        // Set silently, because the panels are first shown by the explicit `OnChangedState(false)`
        // once the background is ready.
        m_state.SetValueWithoutCallback(m_data.m_state);
        // The locks are set before the steps below, so they already hold while the background and
        // the banners are loading.
        PreUpdateDisp();

        // Each step starts when the one before calls its `next`, so the screen fades in only after
        // the background, the stage, the idol and the banners are done.
        SingleTask task;
        task.Add([type = m_backgroundType, isForceMove = m_data.m_isForceMove](Action<> next) {
            ThreeDBackgroundScene::SetTypeOr(type, isForceMove, next);
        });
        task.Add([](Action<> next) { ThreeDBackgroundScene::SetStageActive(true, next); });
        task.Add([](Action<> next) { ThreeDBackgroundScene::SetIdolModelVisible(true, next); });
        task.Add(Weak(this, [this](Action<> next) {
            // Banners are requested only when the opener brought none. An empty list counts as
            // brought and saves the request.
            if (!m_data.m_bannerList) return SendQuestGetBannerList(next);
            m_bannerList = *m_data.m_bannerList;
            next();
        }));
        task.Play(Weak(this, [this, onCompleted] {
            Slide().PlaySlideInIf(m_data.m_isSlideIn, true);
            FadeManager::FadeIn();
            BgmTypeExt::Play(BgmType::HOME);
            PlayTester();
            RegisterEvent();
            // Passes false because the slide-in was already decided a few lines up; this call just
            // activates the right panel.
            OnChangedState(false);
            UpdateDisp();
            // The tutorial waits for the top panel to finish sliding in, while `onCompleted` does
            // not wait for either.
            m_topSlideUI->WaitCompleteSlideIn(Weak(this, &ProduceScene::PlayTutorial));
            onCompleted();
        }));
    }

    /// While a part of the tutorial is due, the ways elsewhere take no taps. The idol button is the way to
    /// two of them, and the main story the way to the lesson once the unit is ready. The free-live panel and
    /// its battle entry stay open: the highlight covers them as soon as the tutorial shows.
    void PreUpdateDisp() {
        const bool isTutorial = IsTutorial();
        m_playerStatusUI->SetButtonGrayOut(isTutorial);
        m_footerUI->SetButtonGrayOutAll(isTutorial);
        // Must follow the call for all buttons, which it overrides for this one. With only the
        // idol sphere part left, the others stay grey and this one is live; with an earlier part
        // due, it is grey too.
        m_footerUI->SetButtonGrayOut(FooterType::IDOL,
                                     IsTutorialMoveToDeckEdit() || IsTutorialMoveToCourseSelect());
        for (const Ref<UIButtonEvent>& button :
             {m_backButtonUI->GetComponent<UIButtonEvent>(), m_multiPlayButtonUI, m_eventButtonUI,
              m_freeLiveSetupButtonUI})
            SetLocked(button, isTutorial);
        // With deck edit due the button is locked, although course select has not ended either.
        // With deck edit over and course select due it opens. With only the idol sphere left it
        // locks again, and after the tutorial it is open.
        SetLocked(m_mainStoryButtonUI,
                  isTutorial && !(IsTutorialMoveToCourseSelect() && !IsTutorialMoveToDeckEdit()));

        m_mainStoryNewIconUI->SetActive(KelmUtils::IsNew(MngQuestData::List()));
        m_mainStoryInfoUI->SetText(SYSTEM_TEXT_ID::PRODUCE_MAIN_STORY_INFO);
        m_multiPlayInfoUI->SetText(SYSTEM_TEXT_ID::PRODUCE_MULTI_PLAY_INFO);
    }

    void PlayTutorial() {
        using enum TUTORIAL_TEXT_ID;
        const Action<> tapIdol = FooterUI::OnReleasedIdolButtonUI;
        // The order decides which part plays, as all three can be pending together. The second has
        // no messages, so its button is marked straight away.
        const TutorialStep steps[] = {
            {IsTutorialMoveToDeckEdit(),
             true,
             {PRODUCE_101, PRODUCE_102, PRODUCE_103},
             m_idolButtonObj,
             m_deckEditTapIconUI,
             tapIdol},
            {IsTutorialMoveToCourseSelect(),
             false,
             {},
             m_mainStoryButtonUI->GetParent(),
             m_mainStoryTapIconUI,
             Weak(this, &ProduceScene::OnTapMainStory)},
            {IsTutorialMoveToIdolSphere(),
             false,
             {TO_IDOL_SPHERE_101, TO_IDOL_SPHERE_102, TO_IDOL_SPHERE_103},
             m_idolButtonObj,
             m_idolTapIconUI,
             tapIdol},
        };
        const int index = FindIndex(steps, &TutorialStep::isPending);
        // No part is due, so the screen stays as it is.
        if (index < 0) return;
        // Refers into a local array, so the callbacks below copy the target, icon and tap they
        // need; the messages can run on after this function has returned.
        const TutorialStep& step = steps[index];

        TutorialMessageTask task;
        // Added first, so the idol button that `PreUpdateDisp` greyed out is live again before the
        // guide starts to speak.
        if (step.isUnGrayIdol)
            task.AddCallback(Weak(this, [this] { m_footerUI->SetButtonGrayOut(FooterType::IDOL, false); }));
        for (const TUTORIAL_TEXT_ID id : step.messages) task.Add(id);
        task.AddCallback(Weak(this, [target = step.target, tapIcon = step.tapIcon] {
            TutorialHighlightUI::Play(target);
            tapIcon->SetActive(true);
        }));
        // The tester taps once the messages and the highlight are through, calling the same action
        // that the marked button leads to.
        task.Play([testTap = step.testTap] {
            if (KelmTester::IsTutorial()) testTap();
        });
    }

    void SendQuestGetBannerList(Action<> next) {
        ProduceDoor::Fetch(Weak(this, [this, next](const ProduceSceneData& fetched) {
            // A reply without banners becomes an empty list, so `UpdateDisp` always has a list to
            // look at.
            m_bannerList = fetched.m_bannerList.value_or(PtrList<BannerData>{});
            next();
        }));
    }

    /// The automatic tester's ways on from here, one for each of its modes that is on.
    void PlayTester() {
        if (KelmTester::IsProduce()) OnTapMainStory();
        if (KelmTester::IsFreeLive()) OnReleasedFreeLiveButtonUI();
        if (KelmTester::IsMainMenu()) m_footerUI->OnReleasedUIAtRandom();
    }

    void RegisterEvent() {
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        m_mainStoryButtonUI->mReleased = Weak(this, &ProduceScene::OnTapMainStory);
        m_freeLiveButtonUI->mReleased = Weak(this, [this] {
            // The state changes only after the slide-out, because `DoPreMove` slides whichever
            // panel is current. Changed earlier, the state would make it move the new panel and
            // leave the old one standing. The change then brings the free-live panel in through
            // `mChanged`.
            DoPreMove(Weak(this, [this] { m_state.SetValueIfNotEqual(ProduceSceneState::FREE_LIVE); }));
        });
        m_freeLiveSetupButtonUI->mReleased = Weak(this, &ProduceScene::OnReleasedFreeLiveButtonUI);
        m_freeLiveBattleSetupButtonUI->mReleased = Weak(this, &ProduceScene::MoveToFreeLiveBattleSetup);
        m_multiPlayButtonUI->mReleased =
            Weak(this, [this] { DoPreMove([] { MatchingTopDoor::SendAndLoad(false, true); }); });
        m_eventButtonUI->mReleased = Weak(this, [this] { DoPreMove([] { EventDoor::SendAndLoad(); }); });
        // Bound after the first state has been set, so it handles only later changes, and those
        // always slide in.
        m_state.mChanged = Weak(this, [this] { OnChangedState(true); });
    }

    /// The quest banner leads to the running event. Its picture comes with the spinner turning meanwhile.
    void UpdateDisp() {
        // With no picture for the banners there is no event to lead to, so the whole button is
        // hidden and nothing is loaded.
        const optional<string> texture = QuestBannerTexture(m_bannerList);
        m_eventButtonBaseUI->SetActive(texture.has_value());
        if (!texture) return;
        m_eventBannerUI->SetTexture(nullptr);
        m_eventBannerLoadingIconUI->SetIsLoading(true);
        Loader::Load<Texture>(this, *texture, Weak(this, [this](const Ptr<Texture>& picture) {
                                  // When loading is set to be skipped, the banner stays empty and
                                  // the spinner goes on turning.
                                  if (UILoadingIcon::IsSkipLoad) return;
                                  m_eventBannerUI->SetTexture(picture);
                                  m_eventBannerLoadingIconUI->SetIsLoading(false);
                              }));
    }

    int StateIndex() const { return static_cast<int>(m_state.Value()); }
    // Reads the state at each call, so the answer changes as soon as the state does. Callers that
    // need the old panel must ask before they change it.
    SlideUIBase& Slide() const { return *m_slideUIList[StateIndex()]; }

    void OnChangedState(bool isSlideIn) {
        if (isSlideIn) Slide().PlaySlideIn();
        // Exactly one panel is left active, the one at the state's index.
        for (int i = 0; i < m_uiList.Count(); ++i) m_uiList[i]->SetActive(i == StateIndex());
    }

    /// The main story button's action: with more cards than the limit, the player is sent to the idols
    /// instead.
    void OnTapMainStory() {
        // The move to the chapters is handed over as a callback, so it happens only if the card
        // check lets it through.
        KelmUtils::OpenOverCardDialog(Weak(this, &ProduceScene::OnReleasedMainStoryButtonUI));
    }

    void OnReleasedMainStoryButtonUI() {
        DoPreMove([] { ChapterSelectDoor::SendAndLoad(false); });
    }

    void OnReleasedFreeLiveButtonUI() {
        // Loaded on top of this scene, which therefore stays alive with its panel slid out until
        // `OnBack` is called.
        DoPreMove(
            Weak(this, [this] { FreeLiveSetupDoor::LoadAdditive(this, Weak(this, &ProduceScene::OnBack)); }));
    }

    void MoveToFreeLiveBattleSetup() {
        DoPreMove(Weak(this, [this] {
            FreeLiveBattleSetupDoor::LoadAdditive(this, Weak(this, &ProduceScene::OnBack));
        }));
    }

    // Undoes what leaving for a set-up screen did: the current panel comes back, and the
    // background returns to this scene's type. The state was not changed on the way out, so the
    // player lands on the same panel.
    void OnBack() {
        Slide().PlaySlideIn();
        ThreeDBackgroundScene::SetType(m_backgroundType, false);
    }

    // The action runs after the slide-out of the current panel, which is why state changes and
    // loads are passed in here and not made directly.
    void DoPreMove(Action<> onCompleted) override { Slide().PlaySlideOut(std::move(onCompleted)); }

    // Returns true only when the scene is really being left for home. From the free-live panel,
    // back merely returns to the top panel, so it answers false, as it does when the button cannot
    // be tapped.
    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        if (m_state.Value() == ProduceSceneState::FREE_LIVE) {
            // Setting the state triggers `mChanged`, which slides the top panel in; nothing more
            // is needed here.
            DoPreMove(Weak(this, [this] { m_state.SetValue(ProduceSceneState::TOP); }));
            return false;
        }
        DoPreMove([] { HomeDoor::SendAndLoad(); });
        return true;
    }

    void DoOnDestroy() override { m_state.Dispose(); }

    /// The panel roots and their slides, by `ProduceSceneState`.
    Ref<SceneObject> m_topUI, m_freeLiveUI;
    Ref<SlideUIBase> m_topSlideUI, m_freeLiveSlideUI;
    // Filled in `DoLoadContent` from the four references above; `Slide` and `OnChangedState` must
    // not be used before that.
    List<Ref<SceneObject>> m_uiList;
    List<Ref<SlideUIBase>> m_slideUIList;
    Ref<SimplePlayerStatusUI> m_playerStatusUI;
    Ref<FooterUI> m_footerUI;
    Ref<SceneObject> m_idolButtonObj;
    Ref<UIPageBackButton> m_backButtonUI;
    Ref<UIButtonEvent> m_mainStoryButtonUI, m_freeLiveButtonUI, m_freeLiveSetupButtonUI,
        m_freeLiveBattleSetupButtonUI, m_multiPlayButtonUI, m_eventButtonUI;
    Ref<Label> m_mainStoryInfoUI, m_multiPlayInfoUI;
    Ref<SceneObject> m_mainStoryNewIconUI, m_eventButtonBaseUI;
    Ref<Picture> m_eventBannerUI;
    Ref<UILoadingIcon> m_eventBannerLoadingIconUI;
    Ref<TutorialTapIconUI> m_deckEditTapIconUI, m_mainStoryTapIconUI, m_idolTapIconUI;

    ThreeDBackgroundType m_backgroundType = ThreeDBackgroundType::PRODUCE;
    ProduceSceneData m_data; ///< What it was opened with.
    // Either copied from the opener's data or fetched, and in both cases set before `UpdateDisp`
    // reads it.
    PtrList<BannerData> m_bannerList;
    Selectable<ProduceSceneState> m_state{ProduceSceneState::TOP};
    KELM_FIELDS(m_topUI, m_freeLiveUI, m_topSlideUI, m_freeLiveSlideUI, m_playerStatusUI, m_footerUI,
                m_idolButtonObj, m_backButtonUI, m_mainStoryButtonUI, m_freeLiveButtonUI,
                m_freeLiveSetupButtonUI, m_mainStoryInfoUI, m_multiPlayInfoUI, m_mainStoryNewIconUI,
                m_eventButtonBaseUI, m_eventBannerUI, m_eventBannerLoadingIconUI, m_deckEditTapIconUI,
                m_mainStoryTapIconUI, m_idolTapIconUI, m_freeLiveBattleSetupButtonUI, m_multiPlayButtonUI,
                m_eventButtonUI, m_backgroundType)
};
KELM_COMPONENT(ProduceScene)

} // namespace kelm::produce_top
