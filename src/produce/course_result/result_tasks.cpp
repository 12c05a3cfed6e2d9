// Which notices follow each window, and in what order.

#include "content/sound/jingle_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_tester.h"
#include "produce/course_result/card_result_task.h"
#include "produce/course_result/growth.h"
#include "produce/course_result/released_quests.h"
#include "produce/course_result/result_dialogs.h"
#include "produce/course_result/result_step.h"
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
void AddListing(Task& task, DIALOG_TEXT_ID id, const List<string>& lines) {
    if (lines.empty()) return;
    const FormattableDialogTextData text = FormatMessage(id, fmt::format("{}", fmt::join(lines, "\n")));
    task.Add([text](Action<> next) { OpenOk(text, next); });
}

/// The first VR chat that the idol's new fans have released, or null.
Ptr<VrCommunicationSceneMst> ReleasedVrScene(const CharaData& before) {
    const Ptr<CharaData> after = FindAtId(MngCharaData::List(), before.CharaId());
    if (!after) return nullptr;
    const Rise fans{before.SumFanNumber(), after->SumFanNumber()};
    return VrCommunicationSceneTable::FindIf([&](const VrCommunicationSceneMst& row) {
        return row.CharaId == before.CharaId() && fans.Reaches(row.ReleaseFanNumber);
    });
}

} // namespace

/// The producer's level-up: a burst over the screen with its jingle, then the dialog of what grew.
class LevelUpTask {
public:
    /// `isTutorial` is not used. At once if the level did not rise.
    void Play(bool isTutorial, const Ptr<QuestResultData>& data, Action<> onCompleted) {
        if (data->IsNotLevelUp()) return onCompleted();
        m_data = data;
        Init();
        m_task->Play("LevelUpTask.Play", std::move(onCompleted));
    }

private:
    void Init() {
        if (m_task) return;
        m_task.emplace();
        // The steps go with the dialog, which the scene holds.
        m_task->Add(Weak(m_levelUpUI, [this](Action<> next) { PlayAnim(std::move(next)); }));
        m_task->Add(Weak(m_levelUpUI, [this](Action<> next) { OpenResultDialog(std::move(next)); }));
    }

    /// The jingle starts `m_jingleDelay` seconds in, unless the burst has been tapped away by then.
    void PlayAnim(Action<> next) {
        const auto state = New<std::pair<bool, SoundController>>(false, SoundController{});
        m_levelUpAnim->Play([state, next] {
            state->first = true;
            state->second.Stop();
            next();
        });
        JingleTypeExt::PlayDelayIf(
            JingleType::MIX_GREAT_SUCCESS, m_calledSceneObject, m_jingleDelay,
            [state] { return !state->first; },
            [state](SoundController jingle) { state->second = std::move(jingle); });
    }

    void OpenResultDialog(Action<> next) { m_levelUpUI->Open(*m_data, std::move(next)); }

    Ref<SceneObject> m_calledSceneObject;
    Ref<AnimePlayer> m_levelUpAnim;
    Ref<LevelUpUI> m_levelUpUI;
    float m_jingleDelay = 0.3f;
    KELM_FIELDS(m_calledSceneObject, m_levelUpAnim, m_levelUpUI, m_jingleDelay)

private:
    Ptr<QuestResultData> m_data;
    optional<SingleTaskReusable> m_task;
};

class ProduceResultTask : public ResultTask {
    void AddNotices(Task& task, const Ptr<QuestResultData>& result) override {
        task.Add([this, result](Action<> next) { m_levelUpTask.Play(false, result, std::move(next)); });
        task.Add(MngCostumeData::OpenNewCostumeUI);
        if (result->IsFirstClear())
            AddOpen(task, m_firstRewardUI, result->QuestData()->FirstClearRewardList());
        AddListing(task, DIALOG_TEXT_ID::COURSE_RESULT_RELEASE_QUEST,
                   ReleasedQuestLines(result->ReleaseQuestList()));
        AddListing(task, DIALOG_TEXT_ID::COURSE_RESULT_RELEASE_MAIN_STORY,
                   Select(FindAll(result->ReleaseStoryList(), &StoryData::IsMain), &StoryData::StoryName));
        AddPictures(task, result->ReleaseMusicList());
        AddPictures(task, result->ReleaseStageList());
        if (result->EventUpdatePoint().AddPoint() != 0)
            AddOpen(task, m_eventPointUI, result->EventUpdatePoint());
        task.Add(MngTitleData::OpenNewTitleUI);
    }

    template <class Data>
    void AddPictures(Task& task, const PtrList<Data>& released) const {
        for (int i = 0; i < released.Count(); ++i)
            AddOpen(task, m_releasePictureUI, released[i], i, released.Count());
    }

    Ref<RewardDialogUI> m_firstRewardUI;
    LevelUpTask m_levelUpTask;
    Ref<ReleasePictureUI> m_releasePictureUI;
    Ref<EventPointUI> m_eventPointUI;
    KELM_MORE_FIELDS(ResultTask, m_firstRewardUI, m_levelUpTask, m_releasePictureUI, m_eventPointUI)
};
KELM_COMPONENT(ProduceResultTask)

void CardResultTask::Play(bool isTutorial, const Ptr<QuestResultData>& data, Action<> onCompleted) {
    if (KelmTester::IsTutorial()) return onCompleted();
    m_questResultData = data;
    m_isTutorial = isTutorial;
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
    m_task->Play("CardResultTask.Play", std::move(onCompleted));
}

namespace {

/// The dialog for each entry in turn, each waiting for the one before to close.
template <class Dialog, class Entry>
void OpenEach(const Ref<Dialog>& dialog, const PtrList<Entry>& entries, Action<> next) {
    SingleTask::Play(
        entries, [dialog](const Ptr<Entry>& entry, Action<> done) { dialog->Open(entry, done); },
        std::move(next));
}

} // namespace

void CardResultTask::OpenReleaseAfterStoryUI(Action<> next) {
    OpenEach(m_releaseAfterStoryUI, m_releaseAfterStoryList, std::move(next));
}

void CardResultTask::OpenReleaseCharaStoryUI(Action<> next) {
    OpenEach(m_releaseCharaStoryUI, m_releaseCharaStoryList, std::move(next));
}

void CardResultTask::OpenReleaseVrCommunicationUI(Action<> next) {
    PtrList<VrCommunicationSceneMst> released;
    for (const Ptr<CharaData>& chara : NotNull(m_questResultData->OldCharaList()))
        if (const auto scene = ReleasedVrScene(*chara)) released.push_back(scene);
    OpenEach(m_releaseVrCommunicationUI, released, std::move(next));
}

void CardResultTask::OpenDearMaxDialog(Action<> next) {
    const auto nowDearMax = FindAll(MngDeckData::MainDeckData()->CardListWithoutNull(), &CardData::IsDearMax);
    if (nowDearMax.empty()) return next();
    const List<u64> oldNotDearMax = Select(
        FindAll(NotNull(m_questResultData->OldCardList()), &CardData::IsNotDearMax), &CardData::UniqId);
    const auto firstDearMax = FindAll(
        nowDearMax, [&](const Ptr<CardData>& card) { return Contains(oldNotDearMax, card->UniqId()); });
    OpenEach(m_dearMaxUI, firstDearMax, [next] {
        VoicePlayer::Stop();
        next();
    });
}

void CardResultTask::OpenTutorialMessageUI(Action<> next) {
    if (!m_isTutorial) return next();
    TutorialMessageTask task;
    for (const TUTORIAL_TEXT_ID id :
         {TUTORIAL_TEXT_ID::COURSE_RESULT_201, TUTORIAL_TEXT_ID::COURSE_RESULT_202,
          TUTORIAL_TEXT_ID::COURSE_RESULT_203})
        task.Add(id);
    task.Play(std::move(next));
}

class CostumeResultTask : public ResultTask {
    void AddNotices(Task& task, const Ptr<QuestResultData>& result) override {
        const List<u32> unit = Select(MngDeckData::MainDeckData()->CardListWithoutNull(), &CardData::CharaId);
        const auto byPositionAndPart = [&](const Ptr<CostumeData>& costume) {
            return std::pair(std::ranges::find(unit, costume->CharaId()) - unit.begin(),
                             costume->CostumeType());
        };
        for (const Ptr<CostumeData>& costume : OrderBy(result->CostumeExpMaxList(), byPositionAndPart))
            AddOpen(task, m_costumeExpMaxUI, costume, result);
    }

    Ref<CostumeExpMaxUI> m_costumeExpMaxUI;
    KELM_MORE_FIELDS(ResultTask, m_costumeExpMaxUI)
};
KELM_COMPONENT(CostumeResultTask)

class ChallengeMissionResultTask : public ResultTask {
    void AddNotices(Task& task, const Ptr<QuestResultData>& result) override {
        AddOpen(task, m_missionRewardUI, result->MissionRewardList);
    }

    Ref<RewardDialogUI> m_missionRewardUI;
    KELM_MORE_FIELDS(ResultTask, m_missionRewardUI)
};
KELM_COMPONENT(ChallengeMissionResultTask)

} // namespace kelm::course_result
