// Which notices follow each window, and in what order.

#include "produce/course_result/result_tasks.h"
#include "content/sound/jingle_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_tester.h"
#include "produce/course_result/card_result_task.h"
#include "produce/course_result/growth.h"
#include "produce/course_result/released_quests.h"
#include "produce/course_result/result_dialogs.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/effects/animation_players.h"
#include "ui/popups/dear_max.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_title_data.h"

namespace kelm::course_result {

namespace {

/// One OK dialog for all the lines, if there are any.
void OpenListing(DIALOG_TEXT_ID id, const List<string>& lines, Action<> next) {
    // An empty list has to call `next` itself, or the chain would wait for a dialog that was not
    // opened.
    if (lines.empty()) return next();
    // The lines become a single argument of the message: "A" and "B" go in as "A", a line break
    // and "B".
    OpenOk(FormatMessage(id, fmt::format("{}", fmt::join(lines, "\n"))), std::move(next));
}

/// The guide's three words in the tutorial, and nothing otherwise.
void OpenTutorialMessages(bool isTutorial, std::initializer_list<TUTORIAL_TEXT_ID> ids, Action<> next) {
    // Every task can thus end its chain with this step and leave the choice to the flag.
    if (!isTutorial) return next();
    TutorialMessageTask task;
    for (const TUTORIAL_TEXT_ID id : ids) task.Add(id);
    task.Play(std::move(next));
}

/// The dialog for each entry in turn, each waiting for the one before to close.
template <class Dialog, class Entry>
void OpenEach(const Ref<Dialog>& dialog, const PtrList<Entry>& entries, Action<> next) {
    // Each entry gets its own `done`, which the dialog must call on closing; the next entry waits
    // for it, and `next` comes after the last.
    SingleTask::Play(
        entries, [dialog](const Ptr<Entry>& entry, Action<> done) { dialog->Open(entry, done); },
        std::move(next));
}

/// Each of `released`, with its number and their count.
template <class Dialog, class Data>
void OpenPages(const Ref<Dialog>& dialog, const PtrList<Data>& released, Action<> next) {
    SingleTask task;
    // Each step captures its values by copy, as it may run after this loop has ended. The index
    // counts from zero: three songs open as 0 of 3, 1 of 3 and 2 of 3.
    for (int i = 0; i < released.Count(); ++i)
        task.Add([dialog, data = released[i], i, count = released.Count()](Action<> done) {
            dialog->Open(data, i, count, done);
        });
    task.Play(std::move(next));
}

/// The first VR chat that the idol's new fans have released, or null.
Ptr<VrCommunicationSceneMst> ReleasedVrScene(const CharaData& before) {
    // `before` is the record as it stood before the course, so the idol is looked up again by id
    // for today's number of fans.
    const Ptr<CharaData> after = FindAtId(MngCharaData::List(), before.CharaId());
    if (!after) return nullptr;
    const Rise fans{before.SumFanNumber(), after->SumFanNumber()};
    // The search stops at the first row that fits, so an idol whose new fans pass two release
    // numbers at once still gets one dialog.
    return VrCommunicationSceneTable::FindIf([&](const VrCommunicationSceneMst& row) {
        return row.CharaId() == before.CharaId() && fans.Reaches(row.ReleaseFanNumber());
    });
}

} // namespace

void LevelUpTask::Play(bool isTutorial, const Ptr<QuestResultData>& data, Action<> onCompleted) {
    // This returns before `m_data` is set, so a course without a level-up leaves the chain and the
    // earlier data untouched.
    if (data->IsNotLevelUp()) return onCompleted();
    m_data = data;
    Init(std::move(onCompleted));
}

void LevelUpTask::Init(Action<> onCompleted) {
    // The steps are added only once, since adding them at every play would show the burst and the
    // dialog twice the second time. They read `m_data` when they run, so the kept chain shows the
    // data of the latest `Play`.
    if (!m_task) {
        m_task.emplace();
        // The steps go with the dialog, which the scene holds.
        m_task->Add(Weak(m_levelUpUI, [this](Action<> next) { PlayAnim(std::move(next)); }));
        m_task->Add(Weak(m_levelUpUI, [this](Action<> next) { OpenResultDialog(std::move(next)); }));
    }
    // `Play` must have set `m_data` by now, because `OpenResultDialog` dereferences it.
    m_task->Play("LevelUpTask.Play", std::move(onCompleted));
}

void LevelUpTask::PlayAnim(Action<> next) {
    // Shared by the callbacks below, which outlive this call: `first` tells that the burst has
    // ended, `second` holds the jingle once it has started.
    const auto state = New<std::pair<bool, SoundController>>(false, SoundController{});
    m_levelUpAnim->Play([state, next] {
        // With a delay of 0.3 seconds, a burst that ends at 0.2 sets this flag in time and the
        // jingle does not start. One that ends at 1.0 finds the jingle already stored in `second`
        // and stops it.
        state->first = true;
        state->second.Stop();
        next();
    });
    // The condition is a function rather than a value because it has to be asked when the delay is
    // over, not now.
    JingleTypeExt::PlayDelayIf(
        JingleType::MIX_GREAT_SUCCESS, m_calledSceneObject, m_jingleDelay, [state] { return !state->first; },
        [state](SoundController jingle) { state->second = std::move(jingle); });
}

void LevelUpTask::OpenResultDialog(Action<> next) {
    m_levelUpUI->Open(*m_data, std::move(next));
}

void ProduceResultTask::Play(bool isTutorial, const Ptr<QuestResultData>& data, Action<> onCompleted) {
    // An automatic run leaves here, before any member changes, and so skips the level-up and the
    // costume and title notices too.
    if (KelmTester::IsTutorial()) return onCompleted();
    m_data = data;
    m_isTutorial = isTutorial;
    // Built anew for each play, unlike the kept chains of the other tasks, so no steps pile up.
    SingleTask task;
    // The steps go with the dialogs, which the scene holds.
    const auto step = [this](void (ProduceResultTask::*open)(Action<>)) {
        // Turns a member function into a step of the chain. The step holds a bare `this`, so it is
        // tied to one of the scene's dialogs, which stands for the lifetime of them all.
        return Weak(m_eventPointUI, [this, open](Action<> next) { (this->*open)(std::move(next)); });
    };
    // The level-up has a chain of its own inside this one; `next` is its completion, so the
    // costumes wait until its dialog has closed.
    task.Add(Weak(m_eventPointUI, [this](Action<> next) { m_levelUpTask.Play(m_isTutorial, m_data, next); }));
    // This step uses nothing of this object and needs no tie to a dialog; the same goes for the
    // titles below.
    task.Add(MngCostumeData::OpenNewCostumeUI);
    task.Add(step(&ProduceResultTask::OpenFirstRewardUI));
    task.Add(step(&ProduceResultTask::OpenReleaseQuestUI));
    task.Add(step(&ProduceResultTask::OpenReleaseMainStoryUI));
    task.Add(step(&ProduceResultTask::OpenReleaseMusic));
    task.Add(step(&ProduceResultTask::OpenReleaseStage));
    task.Add(step(&ProduceResultTask::OpenEventPointUI));
    task.Add(MngTitleData::OpenNewTitleUI);
    task.Add(step(&ProduceResultTask::OpenTutorialMessageUI));
    task.Play(std::move(onCompleted));
}

void ProduceResultTask::OpenFirstRewardUI(Action<> next) {
    // A repeated clear yields an empty list, so the one test below covers both a repeat and a
    // first clear without rewards.
    const PtrList<RewardData> rewards =
        m_data->IsFirstClear() ? m_data->QuestData()->FirstClearRewardList() : PtrList<RewardData>{};
    if (rewards.empty()) return next();
    m_firstRewardUI->Open(rewards, std::move(next));
}

void ProduceResultTask::OpenReleaseQuestUI(Action<> next) {
    OpenListing(DIALOG_TEXT_ID::COURSE_RESULT_RELEASE_QUEST, ReleasedQuestLines(m_data->ReleaseQuestList()),
                std::move(next));
}

void ProduceResultTask::OpenReleaseMainStoryUI(Action<> next) {
    // Only the main stories are listed here; `CardResultTask` picks the after and chara stories
    // out of the same list.
    OpenListing(DIALOG_TEXT_ID::COURSE_RESULT_RELEASE_MAIN_STORY,
                Select(FindAll(m_data->ReleaseStoryList(), &StoryData::IsMain), &StoryData::StoryName),
                std::move(next));
}

void ProduceResultTask::OpenReleaseMusic(Action<> next) {
    OpenPages(m_releaseMusicUI, m_data->ReleaseMusicList(), std::move(next));
}

void ProduceResultTask::OpenReleaseStage(Action<> next) {
    OpenPages(m_releaseStageUI, m_data->ReleaseStageList(), std::move(next));
}

void ProduceResultTask::OpenEventPointUI(Action<> next) {
    // A course that added no points has no event dialog, whatever the total stands at.
    if (m_data->EventUpdatePoint().AddPoint() == 0) return next();
    m_eventPointUI->Open(m_data->EventUpdatePoint(), std::move(next));
}

void ProduceResultTask::OpenTutorialMessageUI(Action<> next) {
    using enum TUTORIAL_TEXT_ID;
    OpenTutorialMessages(m_isTutorial, {COURSE_RESULT_101, COURSE_RESULT_102, COURSE_RESULT_103},
                         std::move(next));
}

void CardResultTask::Play(bool isTutorial, const Ptr<QuestResultData>& data, Action<> onCompleted) {
    if (KelmTester::IsTutorial()) return onCompleted();
    m_questResultData = data;
    m_isTutorial = isTutorial;
    // Both lists are filtered again at every play, while the chain below is built once and reads
    // them from the members when its steps run.
    m_releaseAfterStoryList = FindAll(data->ReleaseStoryList(), &StoryData::IsAfter);
    m_releaseCharaStoryList = FindAll(data->ReleaseStoryList(), &StoryData::IsChara);
    if (!m_task) {
        m_task.emplace();
        // Its dialogs go with the scene that holds it, and so do its steps.
        for (const auto step :
             {&CardResultTask::OpenReleaseAfterStoryUI, &CardResultTask::OpenReleaseCharaStoryUI,
              &CardResultTask::OpenReleaseVrCommunicationUI, &CardResultTask::OpenDearMaxDialog,
              &CardResultTask::OpenTutorialMessageUI})
            m_task->Add(Weak(m_dearMaxUI, [this, step](Action<> next) { (this->*step)(std::move(next)); }));
    }
    // The members must be filled before this line, since the first step may run within the call.
    m_task->Play("CardResultTask.Play", std::move(onCompleted));
}

void CardResultTask::OpenReleaseAfterStoryUI(Action<> next) {
    OpenEach(m_releaseAfterStoryUI, m_releaseAfterStoryList, std::move(next));
}

void CardResultTask::OpenReleaseCharaStoryUI(Action<> next) {
    OpenEach(m_releaseCharaStoryUI, m_releaseCharaStoryList, std::move(next));
}

void CardResultTask::OpenReleaseVrCommunicationUI(Action<> next) {
    // All idols are checked before the first dialog opens. Empty places are dropped, and each idol
    // adds at most one scene, in the order of the old list.
    PtrList<VrCommunicationSceneMst> released;
    for (const Ptr<CharaData>& chara : NotNull(m_questResultData->OldCharaList()))
        if (const auto scene = ReleasedVrScene(*chara)) released.push_back(scene);
    OpenEach(m_releaseVrCommunicationUI, released, std::move(next));
}

void CardResultTask::OpenDearMaxDialog(Action<> next) {
    // These are the cards of the main deck as they are now, after the course; the old list below
    // holds them as they were before it.
    const auto nowDearMax = FindAll(MngDeckData::MainDeckData()->CardListWithoutNull(), &CardData::IsDearMax);
    if (nowDearMax.empty()) return next();
    // Ids are compared rather than records, because the old and the new state of a card are
    // separate records with the same id.
    const List<u64> oldNotDearMax = Select(
        FindAll(NotNull(m_questResultData->OldCardList()), &CardData::IsNotDearMax), &CardData::UniqId);
    // Keeps the cards that crossed over in this course. If A had reached it before and B had not,
    // and both have now, only B is shown. A card absent from the old list is not shown either.
    const auto firstDearMax = FindAll(
        nowDearMax, [&](const Ptr<CardData>& card) { return Contains(oldNotDearMax, card->UniqId()); });
    // The voice is stopped once, after the last dialog, and before the chain moves on to the
    // guide's words.
    OpenEach(m_dearMaxUI, firstDearMax, [next] {
        VoicePlayer::Stop();
        next();
    });
}

void CardResultTask::OpenTutorialMessageUI(Action<> next) {
    using enum TUTORIAL_TEXT_ID;
    OpenTutorialMessages(m_isTutorial, {COURSE_RESULT_201, COURSE_RESULT_202, COURSE_RESULT_203},
                         std::move(next));
}

void CostumeResultTask::Play(bool isTutorial, const Ptr<QuestResultData>& data, Action<> onCompleted) {
    if (KelmTester::IsTutorial()) return onCompleted();
    m_costumeExpMaxList = data->CostumeExpMaxList();
    m_oldAbilityList = data->OldAbilityList();
    m_oldMasterSkillList = data->OldMasterSkillList();
    // Kept in a member and not handed to the chain, so that `Complete` can call it while a dialog
    // is still open.
    m_onCompleted = std::move(onCompleted);
    m_isTutorial = isTutorial;
    if (!m_task) {
        m_task.emplace();
        // Its dialog goes with the scene that holds it, and so do its steps.
        for (const auto step :
             {&CostumeResultTask::OpenCostumeExpMaxUI, &CostumeResultTask::OpenTutorialMessageUI})
            m_task->Add(
                Weak(m_costumeExpMaxUI, [this, step](Action<> next) { (this->*step)(std::move(next)); }));
    }
    // The end of the chain and `Complete` may both come, in either order. The first takes the
    // callback out, and the second finds it empty and does nothing.
    m_task->Play("CostumeResultTask.Play", Weak(m_costumeExpMaxUI, [this] {
                     // The member is emptied before the call, so a callback that plays this task
                     // again can store a new one without losing it.
                     if (const Action<> completed = std::exchange(m_onCompleted, {})) completed();
                 }));
}

// The dialog has to exist even when no costume was mastered, as it is closed without a check.
void CostumeResultTask::Complete() {
    m_costumeExpMaxUI->Close();
    if (const Action<> completed = std::exchange(m_onCompleted, {})) completed();
}

void CostumeResultTask::OpenCostumeExpMaxUI(Action<> next) {
    if (m_costumeExpMaxList.empty()) return next();
    // Place by place, an empty place holding no idol, so the later places keep their own.
    const List<u32> deckCharaIds =
        Select(MngDeckData::MainDeckData()->CardList(),
               [](const Ptr<CardData>& card) { return card ? card->CharaId() : 0u; });
    // The lambda has its own copies of the dialog reference and both lists, so opening the later
    // costumes needs nothing from `this`.
    SingleTask::Play(
        SortCostumeExpMaxList(m_costumeExpMaxList, deckCharaIds),
        [dialog = m_costumeExpMaxUI, abilities = m_oldAbilityList,
         skills = m_oldMasterSkillList](const Ptr<CostumeData>& costume, Action<> done) {
            dialog->Open(costume, abilities, skills, done);
        },
        std::move(next));
}

PtrList<CostumeData> SortCostumeExpMaxList(const PtrList<CostumeData>& costumes,
                                           const List<u32>& deckCharaIds) {
    // Whether the idol differs from each of the five places in turn, false first: the centre's costumes lead.
    const auto byPlaceAndPart = [&](const Ptr<CostumeData>& costume) {
        // With a deck of idols 7, 3, 0, 9 and 4, idol 7 gets false and four trues, idol 3 gets
        // true, false and three trues, and idol 5 gets five trues. Arrays compare from the front
        // and false is less than true, so the order is 7, 3, 5. A place past the end of a short
        // list counts as different.
        std::array<bool, 5> differs{};
        for (size_t place = 0; place < differs.size(); ++place)
            differs[place] = place >= deckCharaIds.size() || deckCharaIds[place] != costume->CharaId();
        // The part decides only when the places are equal. Idols outside the deck all share the
        // same five trues, so their costumes are sorted by part together.
        return std::pair(differs, costume->CostumeType());
    };
    return OrderBy(costumes, byPlaceAndPart);
}

void CostumeResultTask::OpenTutorialMessageUI(Action<> next) {
    using enum TUTORIAL_TEXT_ID;
    OpenTutorialMessages(m_isTutorial, {COURSE_RESULT_301, COURSE_RESULT_302, COURSE_RESULT_303},
                         std::move(next));
}

void ChallengeMissionResultTask::Play(bool isTutorial, const Ptr<QuestResultData>& data,
                                      Action<> onCompleted) {
    if (KelmTester::IsTutorial()) return onCompleted();
    m_isTutorial = isTutorial;
    SingleTask task;
    task.Add([dialog = m_missionRewardUI, rewards = data->MissionRewardList](Action<> next) {
        dialog->Open(rewards, next);
    });
    // This step uses `this` and is therefore tied to the dialog, while the one above captures all
    // it needs.
    task.Add(Weak(m_missionRewardUI, [this](Action<> next) { OpenTutorialMessageUI(std::move(next)); }));
    task.Play(std::move(onCompleted));
}

void ChallengeMissionResultTask::OpenTutorialMessageUI(Action<> next) {
    using enum TUTORIAL_TEXT_ID;
    OpenTutorialMessages(m_isTutorial, {COURSE_RESULT_401, COURSE_RESULT_402, COURSE_RESULT_403},
                         std::move(next));
}

} // namespace kelm::course_result
