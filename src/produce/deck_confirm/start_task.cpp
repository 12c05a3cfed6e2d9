#include "produce/deck_confirm/start_task.h"

#include "content/sound/bgm_player.h"
#include "core/kelm_utils.h"
#include "core/task.h"
#include "doors/lesson_scene.h"
#include "doors/live_setup_scene.h"
#include "doors/live_vs_scene.h"
#include "master/player/const.h"
#include "menu_kit/stamina/stamina_recovery_ui.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::deck_confirm {

KELM_COMPONENT(StartTask)

namespace {

/// The server holds one course at a time. The tutorial's always starts afresh, and any other has been settled
/// on the home screen, so only a developer who has skipped that meets the question.
void DiscardSuspendedCourse(Action<> next) {
    if (MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::LESSON_PLAY))
        return MngLessonData::SendQuestSuspendDelete(next);
    if (!MngLessonData::IsSuspend()) return next();
    OkCancelDialogUI::Open("開発用", "レッスンの中断データが存在します\n削除してもよろしいですか？",
                           [next] { MngLessonData::SendQuestSuspendDelete(next); });
}

/// The second course of a new player has a tutorial of its own.
bool IsTutorialSub(const QuestData& quest) {
    return quest.QuestId() == GetValue(CONST_ID::LESSON_SUB_TUTORIAL_QUEST_ID) &&
           MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::LESSON_SUB_PLAY);
}

void MoveToVersus() {
    const PtrList<CardData> cards = MngDeckData::MainDeckData()->CardList();
    const Ptr<RivalUnitData> rival = MngLessonData::Data()->CurrentLiveTurnData()->RivalUnitData();
    LiveVsSceneData data;
    data.m_myName = MngPlayerData::Name();
    data.m_myCardList.assign(cards.begin(), cards.end());
    data.m_myCenterCardData = ElementAtOrDefault(data.m_myCardList, 0);
    data.m_rivalName = rival->RivalUnitName();
    data.m_rivalCardList.assign(rival->CharaList().begin(), rival->CharaList().end());
    data.m_onCompleted = [] { LiveSetupDoor::Load(); };
    LiveVsDoor::LoadWithFade(std::move(data));
}

} // namespace

void StartTask::Play(const Ptr<QuestData>& quest, const Ptr<SupportUserData>& supporter) {
    SingleTask task;
    task.Add("OpenLackStaminaDialog", Weak(this, [this, quest](Action<> next) {
                 m_staminaRecoveryUI->Open(quest->UseStamina(), next);
             }));
    task.Add("CheckResume", DiscardSuspendedCourse);
    task.Add("SendQuestReceive",
             [=](Action<> next) { MngLessonData::SendQuestReceive(quest, supporter, next); });
    task.Add("PlayAdventure", Weak(this, [this, quest](Action<> next) {
                 PlayStory(*quest, quest->Mst()->LessonBeforeStoryId, FadeType::FadeOut, next);
             }));
    task.Play("DeckConfirmScene::StartTask.Play", Weak(this, [this, quest] {
                  BgmPlayer::Stop();
                  if (quest->IsNotExistLesson()) return PlayLiveOnly(quest);
                  const LessonSceneData data{.m_isDirect = false,
                                             .m_isStart = true,
                                             .m_isTutorial =
                                                 MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::LESSON_PLAY)};
                  if (!IsTutorialSub(*quest)) return LessonDoor::LoadWithFade(data);
                  MngTutorialFlag::SendTutorialSetFlag(TUTORIAL_FLAG::LESSON_SUB_PLAY,
                                                       [data] { LessonDoor::LoadWithFade(data); });
              }));
}

void StartTask::PlayLiveOnly(const Ptr<QuestData>& quest) {
    // The story player takes no request from inside the end of the story before.
    CallWaitForEndOfFrame(Weak(this, [this, quest] {
        PlayStory(*quest, MngLessonData::Data()->LiveBeforeStoryId(), FadeType::None, MoveToVersus);
    }));
}

void StartTask::PlayStory(const QuestData& quest, u32 storyId, FadeType fade, Action<> next) {
    if (storyId == 0 || quest.IsSkipAdv() || KelmUtils::IsIgnoreLessonAdventure()) return next();
    AdventureData story;
    story.m_storyId = storyId;
    story.m_fadeType = fade;
    story.m_onChecked = [](Action<> play) {
        BgmPlayer::Stop();
        play();
    };
    story.m_onStart = Weak(this, [this] { SetActive(false); });
    story.m_onEnded = Weak(this, [this, next] {
        SetActive(true);
        next();
    });
    m_advManager.Load(Weak(this, [this, story] { m_advManager.CheckAndPlayForProduce(story); }));
}

} // namespace kelm::deck_confirm
