/*
 * Shows the outcome of a course as a chain of pages, from the dropped rewards to the friend
 * request, and then leaves for a scene picked by the kind of quest. `m_state` names the page on
 * show, and a change of it runs `OnChangedState`, which swaps the windows. Taps go through
 * `OnReleasedOkButtonUI` to the task of the current step, whose callback `MoveOn` slides the page
 * out and raises the state by one. The windows and tasks share the one result that `DoLoadContent`
 * takes from the door, so it has to be there before anything is shown.
 */
#include "doors/course_result_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_tester.h"
#include "core/scene/frame_wait_utils.h"
#include "core/selectable.h"
#include "doors/chapter_select_scene.h"
#include "doors/event_scene.h"
#include "doors/idol_scene.h"
#include "doors/matching_top_scene.h"
#include "doors/produce_scene.h"
#include "doors/scene_door.h"
#include "model3d/background/three_d_background_scene.h"
#include "produce/course_result/card_result_task.h"
#include "produce/course_result/friend_request_ui.h"
#include "produce/course_result/produce_result_ui.h"
#include "produce/course_result/result_step.h"
#include "produce/course_result/result_tasks.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/slides/slide_ui.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_mission_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/social/support_user_data.h"

namespace kelm::course_result {

/// On by the kind of quest; a card box over its limit sends the player to the idol hub to make room first.
class LimitCardTask {
public:
    // Starts the way out and returns without waiting for it. The limit check comes first, so with
    // a full card box the kind of quest plays no part in where the player goes.
    void Play(QUEST_RESULT_TYPE questResultType) {
        if (!MngCardData::IsNotLimit())
            return OpenOk(DIALOG_TEXT_ID::COURSE_RESULT_LIMIT_CARD, [] {
                // The music plays on behind the dialog and stops in its callback, together with
                // the change of scene.
                BgmPlayer::Stop(0);
                IdolDoor::LoadWithFade({.m_isForceMove = true, .m_isSlideIn = false});
            });
        BgmPlayer::Stop(0);
        switch (questResultType) {
        // The tutorial door is called directly, as its load brings its own fade. The three doors
        // below are called from the callback of `FadeOut`, so their scenes start to load once the
        // screen is dark.
        case QUEST_RESULT_TYPE::TUTORIAL:
            return ProduceDoor::SendAndLoadWithFade(ProduceSceneState::TOP, true, false);
        case QUEST_RESULT_TYPE::MAIN_STORY:
            return FadeManager::FadeOut([] { ChapterSelectDoor::SendAndLoad(true); });
        case QUEST_RESULT_TYPE::EVENT: return FadeManager::FadeOut([] { EventDoor::SendAndLoad(0, true); });
        case QUEST_RESULT_TYPE::COOP_LIVE:
            return FadeManager::FadeOut([] { MatchingTopDoor::SendAndLoad(true, false); });
        }
    }
};

class CourseResultScene : public MenuSceneBase {
public:
    // The order is the order of the pages: `MoveOn` adds one to the number of the current state. A
    // new page has to be inserted where it should appear, and `FRIEND_REQUEST` has to stay last,
    // because nothing advances from it.
    enum class State { PRODUCE_RESULT, CARD_RESULT, COSTUME_RESULT, CHALLENGE_MISSION_LIST, FRIEND_REQUEST };

    /// The sound of a reward slot that shows its effect; the windows' own sounds are the same.
    static void PlayCommonGetSe() { SeTypeExt::Play(SeType::COMMON_GET); }
    /// The sound of a release or reward dialog that opens; the notices' own sounds are the same.
    static void PlayReleaseSe() { SeTypeExt::Play(SeType::ITEM_GET); }

private:
    using enum State;

    // Fills the windows while the screen is still dark, then runs a chain: build the reward lists,
    // quiet their effects, wait for the end of the frame, fade in, slide the first page in and
    // play it. Each step starts when the one before calls `next`.
    void DoLoadContent(Action<> onCompleted) override {
        ThreeDBackgroundScene::Disable();
        // The data stay in the door until the scene is destroyed; loaded by its type alone, the scene leaves
        // its sample there.
        if (!CourseResultDoor::door.HasData())
            CourseResultDoor::door.Put(
                {m_dummyIsTutorial, m_dummyCardCount, m_dummyItemCount, m_dummyData, New<SupportUserData>()});
        // The reference points into the door, so the three values are copied to members here and
        // the rest of the scene never reads the door again until it releases it.
        const CourseResultSceneData& data = *CourseResultDoor::door.Pending();
        m_isTutorial = data.m_isTutorial;
        m_supportUserData = data.m_supportUserData;
        m_questResultData = data.m_questResultData;
        BgmTypeExt::Play(BgmType::COURSE_RESULT);

        HideWindows();
        // Called by hand because `mChanged` has no handler yet. With the initial state it does no
        // more than make the first window active.
        OnChangedState();
        m_producerResultUI->SetDisp(*m_questResultData);
        m_cardResultUI->SetDisp(*m_questResultData);
        m_costumeResultUI->SetDisp(*m_questResultData);
        m_challengeMissionResultUI->SetDisp(*m_questResultData);
        m_friendRequestUI->SetDisp(m_isTutorial, m_supportUserData);
        m_produceResultSlideUI->ReadySlideIn();

        SingleTask task;
        task.Add([this](Action<> next) { m_producerResultUI->ClearAndCreate(*m_questResultData, next); });
        task.Add([this](Action<> next) {
            // Has to follow the creation of the lists, since it acts on the slots that they have
            // just built.
            m_producerResultUI->Stop();
            next();
        });
        task.Add([this](Action<> next) { FrameWaitUtils::CallWaitForEndOfFrame(this, next); });
        task.Add([](Action<> next) { FadeManager::FadeIn(next); });
        task.Play(Weak(this, [this, onCompleted] {
            // This test mode leaves at once: no slide, no window animation and no handlers.
            if (KelmTester::IsProduce()) {
                OnEnd();
            } else {
                m_produceResultSlideUI->PlaySlideIn(
                    true, Weak(this, [this] {
                        // Without a center card there is no voice. `MoveOn` cuts the line off if
                        // the player leaves the first page early.
                        if (const Ptr<CardData> center = MngDeckData::CenterCardData())
                            VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LESSON_RESULT, center->CharaId());
                        PlayWindow();
                        // Attached last, so a tap during the fade or the first slide in reaches no
                        // handler and cannot skip ahead of `PlayWindow`.
                        RegisterEvent();
                    }));
            }
            // Reported as soon as the slide has been started, not when it ends.
            onCompleted();
        }));
    }

    void DoUnitTest() override {}

    void DoOnDestroy() override {
        // Ends the life of the data that `DoLoadContent` left in the door; the pointers held by
        // the scene are its own copies.
        CourseResultDoor::door.Release();
        m_loader->Dispose();
        m_state.Dispose();
        using enum AssetBundleUnloadGroup;
        for (const auto group :
             {MUSIC_JACKET, STAGE_CAPTURE, CHARACTER_SIMPLE, ENGINE_ANIMATION_COURSERESULT})
            AssetBundleUnloadGroupExt::UnloadAll(group);
    }

    // Both buttons of the friend request page lead to `OnEnd`: cancel goes there directly, the
    // request goes there once its task has called back.
    void RegisterEvent() {
        m_state.mChanged = Weak(this, &CourseResultScene::OnChangedState);
        m_friendRequestUI->mReleasedFriendRequestButtonUI(Weak(this, [this] {
            m_friendRequestTask.Play(m_supportUserData, Weak(this, &CourseResultScene::OnEnd));
        }));
        m_friendRequestUI->mReleasedCancelButtonUI(Weak(this, &CourseResultScene::OnEnd));
        m_okButtonUI->mReleased = Weak(this, &CourseResultScene::OnReleasedOkButtonUI);
    }

    State CurrentState() const { return m_state.Value(); }

    /// The window and its slide of a state; the friend request has no window of the kind.
    std::pair<Ref<ResultWindow>, Ref<SimpleMenuSlideUI>> Page(State state) const {
        // Callers that use the window have to rule out `FRIEND_REQUEST` first, since its window is
        // null. `OnReleasedOkButtonUI` returns early for it, and `OnChangedState` does not start
        // `PlayWindow` for it.
        switch (state) {
        case PRODUCE_RESULT: return {m_producerResultUI, m_produceResultSlideUI};
        case CARD_RESULT: return {m_cardResultUI, m_cardResultSlideUI};
        case COSTUME_RESULT: return {m_costumeResultUI, m_costumeResultSlideUI};
        case CHALLENGE_MISSION_LIST: return {m_challengeMissionResultUI, m_missionListSlideUI};
        case FRIEND_REQUEST: return {nullptr, m_friendRequestSlideUI};
        }
        return {};
    }

    /// Hides the five windows and shows the tap area.
    void HideWindows() {
        for (const Ref<SceneNode>& window :
             std::initializer_list<Ref<SceneNode>>{m_producerResultUI, m_cardResultUI, m_costumeResultUI,
                                                   m_challengeMissionResultUI, m_friendRequestUI})
            window->SetActive(false);
        m_screenTouchBaseUI->SetActive(true);
    }

    // Runs once by hand during loading and afterwards on each change of `m_state`. It switches the
    // old page off at once, which is why `MoveOn` lets the slide out finish before it changes the
    // state.
    void OnChangedState() {
        HideWindows();
        const auto [window, slide] = Page(CurrentState());
        switch (CurrentState()) {
        // The slide and the animation of the first page are left to `DoLoadContent`, which starts
        // them after the fade in.
        case PRODUCE_RESULT: return m_producerResultUI->SetActive(true);
        case FRIEND_REQUEST:
            m_screenTouchBaseUI->SetActive(false);
            m_friendRequestUI->SetActive(true);
            slide->PlaySlideIn();
            if (m_isTutorial) PlayFriendRequestTutorial();
            return;
        default:
            // Filled a second time, after the call during loading, so that the window starts from
            // its opening values when its turn comes.
            window->SetDisp(*m_questResultData);
            window->SetActive(true);
            slide->PlaySlideIn(false, Weak(this, &CourseResultScene::PlayWindow));
        }
    }

    // Must not run on the friend request, which has no window to play. At the end of the animation
    // the page waits for a tap, except in the tutorial test mode, which calls the tap handler
    // itself.
    void PlayWindow() {
        Page(CurrentState()).first->Play(Weak(this, [this] {
            if (KelmTester::IsTutorial()) OnReleasedOkButtonUI();
        }));
    }

    // Queues three messages in order. The tap icon and the highlight appear only after the last
    // one, so they point at the request button when the player is free to press it.
    void PlayFriendRequestTutorial() {
        using enum TUTORIAL_TEXT_ID;
        TutorialMessageTask task;
        for (const TUTORIAL_TEXT_ID id : {COURSE_RESULT_501, COURSE_RESULT_502, COURSE_RESULT_503})
            task.Add(id);
        task.Play(Weak(this, [this] {
            m_friendRequestTapIconUI->SetActive(true);
            TutorialHighlightUI::Play(m_friendRequestButtonObj);
            if (KelmTester::IsTutorial()) OnEnd();
        }));
    }

    /// The first tap completes a window, and the next moves on.
    void OnReleasedOkButtonUI() {
        const State state = CurrentState();
        // A second guard besides the hidden tap area: past this line the window is dereferenced,
        // and here it would be null.
        if (state == FRIEND_REQUEST) return;
        const Ref<ResultWindow> window = Page(state).first;
        // A tap does one thing at a time: it either finishes the animation or starts the step's
        // task, never both.
        if (window->IsPlaying()) return window->Complete();
        const Action<> moveOn = Weak(this, &CourseResultScene::MoveOn);
        // Each task gets the same arguments and calls `moveOn` when it is done, so the page stays
        // on show behind the notices.
        switch (state) {
        case PRODUCE_RESULT: return m_produceResultTask.Play(m_isTutorial, m_questResultData, moveOn);
        case CARD_RESULT: return m_cardResultTask.Play(m_isTutorial, m_questResultData, moveOn);
        case COSTUME_RESULT: return m_costumeResultTask.Play(m_isTutorial, m_questResultData, moveOn);
        case CHALLENGE_MISSION_LIST:
            return m_challengeMissionResultTask.Play(m_isTutorial, m_questResultData, moveOn);
        case FRIEND_REQUEST: return;
        }
    }

    /// After a step's notices: on to the next step, or to the end.
    void MoveOn() {
        const State state = CurrentState();
        // A multiplayer result ends after the costumes, skipping both the mission list and the
        // friend request.
        if (state == COSTUME_RESULT && m_questResultData->IsMultiPlay()) return OnEnd();
        // When the supporter cannot be asked, the mission list is the last page.
        if (state == CHALLENGE_MISSION_LIST && m_supportUserData->CannotRequest()) return OnEnd();
        // `state` is captured before the slide, so the step is counted from the page that was
        // left: `CARD_RESULT` is 1, so the new state is 2, `COSTUME_RESULT`. Setting it triggers
        // `OnChangedState`.
        Page(state).second->PlaySlideOut(Weak(this, [this, state] {
            if (state == PRODUCE_RESULT) VoicePlayer::Stop();
            m_state.SetValueIfNotEqual(static_cast<State>(static_cast<int>(state) + 1));
        }));
    }

    // The single way out, used by both friend request buttons, the two early ends in `MoveOn` and
    // the test modes. The delay is set right after the exit has been started, without waiting for
    // a dialog or a fade.
    void OnEnd() {
        m_limitCardTask.Play(m_questResultData->QuestResultType());
        MngMissionData::SetDelay(0);
    }

    Ref<UIButtonEvent> m_okButtonUI;
    Ref<ProduceResultUI> m_producerResultUI;
    Ref<ResultWindow> m_cardResultUI, m_costumeResultUI, m_challengeMissionResultUI;
    Ref<FriendRequestUI> m_friendRequestUI;
    /// Takes the taps that skip a window's count; hidden on the friend request.
    Ref<SceneObject> m_screenTouchBaseUI;
    ProduceResultTask m_produceResultTask;
    CardResultTask m_cardResultTask;
    CostumeResultTask m_costumeResultTask;
    ChallengeMissionResultTask m_challengeMissionResultTask;
    Ref<SimpleMenuSlideUI> m_produceResultSlideUI, m_cardResultSlideUI, m_costumeResultSlideUI,
        m_missionListSlideUI, m_friendRequestSlideUI;
    Ref<CachableTextureLoader> m_loader;
    Ref<TutorialTapIconUI> m_friendRequestTapIconUI;
    Ref<SceneObject> m_friendRequestButtonObj;
    // These four values go into the door when the scene is loaded with no data waiting there;
    // otherwise they are not read.
    bool m_dummyIsTutorial = false;
    int m_dummyCardCount = 8;
    int m_dummyItemCount = 8;
    QuestResultDummyData m_dummyData;
    KELM_FIELDS(m_okButtonUI, m_producerResultUI, m_cardResultUI, m_costumeResultUI,
                m_challengeMissionResultUI, m_friendRequestUI, m_screenTouchBaseUI, m_produceResultTask,
                m_cardResultTask, m_costumeResultTask, m_challengeMissionResultTask, m_produceResultSlideUI,
                m_cardResultSlideUI, m_costumeResultSlideUI, m_missionListSlideUI, m_friendRequestSlideUI,
                m_loader, m_friendRequestTapIconUI, m_friendRequestButtonObj, m_dummyIsTutorial,
                m_dummyCardCount, m_dummyItemCount, m_dummyData)

    Selectable<State> m_state{PRODUCE_RESULT};
    LimitCardTask m_limitCardTask;
    FriendRequestTask m_friendRequestTask;
    bool m_isTutorial = false;
    // Null until `DoLoadContent` has run. The windows, tasks and exit dereference both pointers
    // without a check.
    Ptr<SupportUserData> m_supportUserData;
    Ptr<QuestResultData> m_questResultData;
};
KELM_COMPONENT(CourseResultScene)

} // namespace kelm::course_result

KELM_SCENE_STATE(CourseResultScene, .clear = kelm::CourseResultDoor::Clear,
                 .isLoading = kelm::CourseResultDoor::IsLoading);
