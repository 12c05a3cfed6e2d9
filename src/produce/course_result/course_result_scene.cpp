#include "doors/course_result_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_tester.h"
#include "doors/chapter_select_scene.h"
#include "doors/event_scene.h"
#include "doors/idol_scene.h"
#include "doors/matching_top_scene.h"
#include "doors/produce_scene.h"
#include "doors/scene_door.h"
#include "model3d/background/three_d_background_scene.h"
#include "produce/course_result/card_result_task.h"
#include "produce/course_result/friend_request_ui.h"
#include "produce/course_result/result_step.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/slides/slide_ui.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_mission_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::course_result {

namespace {

/// On by the kind of quest; a card box over its limit sends the player to the idol hub to make room first.
void Leave(QUEST_RESULT_TYPE type) {
    if (MngCardData::IsLimit())
        return OpenOk(DIALOG_TEXT_ID::COURSE_RESULT_LIMIT_CARD, [] {
            BgmPlayer::Stop();
            IdolDoor::LoadWithFade({.m_isForceMove = true, .m_isSlideIn = false});
        });
    BgmPlayer::Stop();
    switch (type) {
    case QUEST_RESULT_TYPE::TUTORIAL:
        return ProduceDoor::SendAndLoadWithFade(ProduceSceneState::TOP, true, false);
    case QUEST_RESULT_TYPE::MAIN_STORY:
        return FadeManager::FadeOut([] { ChapterSelectDoor::SendAndLoad(true); });
    case QUEST_RESULT_TYPE::EVENT: return FadeManager::FadeOut([] { EventDoor::SendAndLoad(0, true); });
    case QUEST_RESULT_TYPE::COOP_LIVE:
        return FadeManager::FadeOut([] { MatchingTopDoor::SendAndLoad(true, false); });
    }
}

} // namespace

class CourseResultScene : public MenuSceneBase {
public:
    /// The sound of a reward slot that shows its effect; the windows' own sounds are the same.
    static void PlayCommonGetSe() { SeTypeExt::Play(SeType::COMMON_GET); }
    /// The sound of a release or reward dialog that opens; the notices' own sounds are the same.
    static void PlayReleaseSe() { SeTypeExt::Play(SeType::ITEM_GET); }

private:
    enum State { PRODUCE_RESULT, CARD_RESULT, COSTUME_RESULT, CHALLENGE_MISSION_LIST, FRIEND_REQUEST };

    void DoLoadContent(Action<> onCompleted) override {
        ThreeDBackgroundScene::Disable();
        m_data = CourseResultDoor::door.Take();
        if (!m_data.m_questResultData) m_data = SampleData();
        BgmTypeExt::Play(BgmType::COURSE_RESULT);

        for (const Ref<ResultWindow>& window : m_windows) window->SetDisp(Result());
        if (CanRequestFriend()) m_friendRequestUI->SetDisp(m_data.m_isTutorial, m_data.m_supportUserData);
        ShowState(PRODUCE_RESULT);
        m_slides[m_state]->ReadySlideIn();

        FadeManager::FadeIn(Weak(this, [this, onCompleted] {
            KelmTester::IsProduce()
                ? OnEnd()
                : m_slides[m_state]->PlaySlideIn(true, Weak(this, &CourseResultScene::Begin));
            onCompleted();
        }));
    }

    void DoOnDestroy() override {
        using enum AssetBundleUnloadGroup;
        for (const auto group :
             {MUSIC_JACKET, STAGE_CAPTURE, CHARACTER_SIMPLE, ENGINE_ANIMATION_COURSERESULT})
            AssetBundleUnloadGroupExt::UnloadAll(group);
    }

    CourseResultSceneData SampleData() const {
        return {.m_isTutorial = m_dummyIsTutorial,
                .m_questResultData = New<QuestResultData>(
                    false, QUEST_RESULT_TYPE::MAIN_STORY, m_dummyCardCount, m_dummyItemCount,
                    QuestResultDummyData{m_dummyOldMissionClear[0], m_dummyOldMissionClear[1],
                                         m_dummyOldMissionClear[2], m_dummyMissionClear[0],
                                         m_dummyMissionClear[1], m_dummyMissionClear[2]})};
    }

    const QuestResultData& Result() const { return *m_data.m_questResultData; }
    bool CanRequestFriend() const {
        return m_data.m_supportUserData && m_data.m_supportUserData->CanRequest();
    }

    void Begin() {
        if (const Ptr<CardData> center = MngDeckData::CenterCardData())
            VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LESSON_RESULT, center->CharaId());
        m_okButtonUI->mReleased = m_screenTouchUI->mReleased =
            Weak(this, &CourseResultScene::OnReleasedOkButtonUI);
        PlayWindow();
    }

    void ShowState(State state) {
        m_state = state;
        m_isConfirmed = false;
        for (const Ref<SlideUIBase>& slide : m_slides) slide->SetActive(slide == m_slides[state]);
        m_screenTouchUI->SetActive(state != FRIEND_REQUEST);
        m_okButtonUI->SetActive(state != FRIEND_REQUEST);
    }

    void PlayWindow() {
        m_windows[m_state]->Play(Weak(this, [this] {
            if (KelmTester::IsTutorial()) OnReleasedOkButtonUI();
        }));
    }

    /// The first tap completes a window, and the next moves on.
    void OnReleasedOkButtonUI() {
        if (m_state == FRIEND_REQUEST || m_isConfirmed) return;
        if (m_windows[m_state]->IsPlaying()) return m_windows[m_state]->Complete();
        m_isConfirmed = true;
        const Action<> moveOn = Weak(this, &CourseResultScene::MoveOn);
        if (m_state == CARD_RESULT)
            return m_cardResultTask.Play(m_data.m_isTutorial, m_data.m_questResultData, moveOn);
        // The card step's notices are its own task's.
        m_tasks[m_state < CARD_RESULT ? m_state : m_state - 1]->Play(m_data.m_isTutorial,
                                                                     m_data.m_questResultData, moveOn);
    }

    void MoveOn() {
        if (m_state == COSTUME_RESULT && Result().IsMultiPlay()) return OnEnd();
        if (m_state == CHALLENGE_MISSION_LIST && !CanRequestFriend()) return OnEnd();
        m_slides[m_state]->PlaySlideOut(Weak(this, [this] {
            if (m_state == PRODUCE_RESULT) VoicePlayer::Stop();
            ShowState(static_cast<State>(m_state + 1));
            if (m_state != FRIEND_REQUEST) {
                m_windows[m_state]->SetDisp(Result());
                return m_slides[m_state]->PlaySlideIn(false, Weak(this, &CourseResultScene::PlayWindow));
            }
            m_slides[m_state]->PlaySlideIn();
            m_friendRequestUI->Play(Weak(this, &CourseResultScene::OnEnd));
        }));
    }

    void OnEnd() {
        MngMissionData::SetDelay(0);
        Leave(Result().QuestResultType());
    }

    /// These two are by `State`; the friend request has only a slide.
    List<Ref<SlideUIBase>> m_slides;
    List<Ref<ResultWindow>> m_windows;
    /// By `State`, but for the card step, which has its own.
    List<Ref<ResultTask>> m_tasks;
    CardResultTask m_cardResultTask;
    Ref<FriendRequestUI> m_friendRequestUI;
    Ref<UIButtonEvent> m_okButtonUI, m_screenTouchUI;

    bool m_dummyIsTutorial = false;
    int m_dummyCardCount = 8;
    int m_dummyItemCount = 8;
    std::array<bool, 3> m_dummyOldMissionClear{}, m_dummyMissionClear{};

    CourseResultSceneData m_data;
    State m_state = PRODUCE_RESULT;
    /// The notices of this state have begun, and further taps must not start them again.
    bool m_isConfirmed = false;
    KELM_FIELDS(m_slides, m_windows, m_tasks, m_cardResultTask, m_friendRequestUI, m_okButtonUI,
                m_screenTouchUI, m_dummyIsTutorial, m_dummyCardCount, m_dummyItemCount,
                m_dummyOldMissionClear, m_dummyMissionClear)
};
KELM_COMPONENT(CourseResultScene)

} // namespace kelm::course_result

KELM_SCENE_STATE(CourseResultScene, .clear = kelm::CourseResultDoor::Clear,
                 .isLoading = kelm::CourseResultDoor::IsLoading);
