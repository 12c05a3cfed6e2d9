#include "produce/deck_confirm/start_task.h"

#include "content/sound/bgm_player.h"
#include "core/kelm_utils.h"
#include "core/scene/frame_wait_utils.h"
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

/// The second course of a new player has a tutorial of its own.
bool IsTutorialSub(const QuestData& quest) {
    return quest.QuestId() == GetValue(CONST_ID::LESSON_SUB_TUTORIAL_QUEST_ID) &&
           MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::LESSON_SUB_PLAY);
}

/// A quest that skips its stories, or a developer who skips them all.
bool IsSkipStory(const QuestData& quest) {
    return quest.IsSkipAdv() || KelmUtils::IsIgnoreLessonAdventure();
}

/// The story of that id, if the quest has stories, with the caller hidden while it plays; `next` once it has
/// ended, or at once without one. `onChecked` hears before the story begins. The story scene is loaded
/// already.
void PlayAdventure(const Ref<SceneNode>& caller, AdventureManager& advManager, const QuestData& quest,
                   u32 storyId, FadeType fade, Action<Action<>> onChecked, const Action<>& next) {
    if (storyId == 0 || IsSkipStory(quest)) return next();
    const auto onStart = [caller] { SetActiveIfNotNull(caller, false); };
    const auto onEnded = [caller, next] {
        SetActiveIfNotNull(caller, true);
        next();
    };
    advManager.CheckAndPlayForProduce(storyId, true, false, false, AdventurePageTitleType::NONE, fade,
                                      std::move(onChecked), onStart, {}, {}, onEnded, {});
}

void MoveToVersus(const Action<>& next) {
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
    next();
}

} // namespace

void LiveOnlyTask::Play(const Ref<SceneNode>& caller, Ptr<AdventureManager> advManager,
                        const Ptr<QuestData>& quest, Action<> onCompleted) {
    m_caller = caller;
    m_advManager = std::move(advManager);
    m_questData = quest;
    SingleTaskWithLog task;
    // The story player takes no request from inside the end of the story before.
    task.Add("CallWaitForEndOfFrame", [](Action<> next) { FrameWaitUtils::CallWaitForEndOfFrame(next); });
    // The steps hold the run's own, so that they outlive a next run's fields.
    const Ptr<AdventureManager> adv = m_advManager;
    task.Add("m_advManager.Load", [adv](Action<> next) { adv->Load(next); });
    task.Add("PlayAdventure", [caller = m_caller, adv, quest = m_questData](Action<> next) {
        if (IsSkipStory(*quest)) return next();
        PlayAdventure(caller, *adv, *quest, MngLessonData::Data()->LiveBeforeStoryId(), FadeType::None, {},
                      next);
    });
    task.Add("MoveToLiveSetupScene", MoveToVersus);
    task.Play("DeckConfirmScene::LiveOnlyTask.Play", std::move(onCompleted));
}

void StartTask::Play(const Ref<SceneNode>& caller, Ptr<AdventureManager> advManager,
                     const Ptr<QuestData>& quest, const Ptr<SupportUserData>& supporter,
                     Action<> onCompleted) {
    m_caller = caller;
    m_advManager = std::move(advManager);
    m_questData = quest;
    m_supportUserData = supporter;
    SingleTaskWithLog task;
    task.Add("OpenLackStaminaDialog", Weak(this, [this, quest](Action<> next) {
                 m_staminaRecoveryUI->Open(quest->UseStamina(), next);
             }));
    // The tutorial's course always starts afresh.
    task.Add("CheckTutorial", [](Action<> next) {
        if (MngTutorialFlag::IsEnded(TUTORIAL_FLAG::LESSON_PLAY)) return next();
        MngLessonData::SendQuestSuspendDelete(next);
    });
    // The server holds one course at a time. Any other has been settled on the home screen, so only a
    // developer who has skipped that meets the question.
    task.Add("CheckResume", [](Action<> next) {
        if (!MngLessonData::IsSuspend()) return next();
        OkCancelDialogUI::Open("開発用", "レッスンの中断データが存在します\n削除してもよろしいですか？",
                               [next] { MngLessonData::SendQuestSuspendDelete(next); });
    });
    task.Add("SendQuestReceive",
             [=](Action<> next) { MngLessonData::SendQuestReceive(quest, supporter, next); });
    task.Add("PlayAdventure", Weak(this, [this, quest](Action<> next) {
                 if (IsSkipStory(*quest)) return next();
                 const u32 storyId = MngLessonData::Data()->QuestMst()->LessonBeforeStoryId();
                 if (storyId == 0) return next();
                 SingleTaskWithLog story;
                 story.Add("m_advManager.Load",
                           Weak(this, [this](Action<> loaded) { m_advManager->Load(loaded); }));
                 story.Add("m_advManager.Play", Weak(this, [this, quest, storyId](Action<> ended) {
                               const auto onChecked = [](const Action<>& play) {
                                   BgmPlayer::Stop();
                                   play();
                               };
                               PlayAdventure(m_caller, *m_advManager, *quest, storyId, FadeType::FadeOut,
                                             onChecked, ended);
                           }));
                 story.Play("DeckConfirmScene::StartTask.PlayAdventure", next);
             }));
    task.Add("MoveToLessonScene",
             Weak(this, [this, quest](Action<> next) { MoveToLessonScene(quest, next); }));
    task.Play("DeckConfirmScene::StartTask.Play", std::move(onCompleted));
}

void StartTask::MoveToLessonScene(const Ptr<QuestData>& quest, Action<> onCompleted) {
    BgmPlayer::Stop();
    if (quest->IsNotExistLesson())
        return m_liveOnlyTask.Play(m_caller, m_advManager, quest, std::move(onCompleted));
    const bool isTutorialSub = IsTutorialSub(*quest);
    const LessonSceneData data(false, true, MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::LESSON_PLAY),
                               isTutorialSub);
    if (!isTutorialSub) return LessonDoor::LoadWithFade(data, std::move(onCompleted));
    MngTutorialFlag::SendTutorialSetFlag(
        TUTORIAL_FLAG::LESSON_SUB_PLAY, [data, onCompleted] { LessonDoor::LoadWithFade(data, onCompleted); });
}

} // namespace kelm::deck_confirm
