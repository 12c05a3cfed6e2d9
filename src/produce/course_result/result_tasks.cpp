// Which notices follow each window, and in what order.

#include "content/sound/jingle_player.h"
#include "content/sound/voice_player.h"
#include "produce/course_result/growth.h"
#include "produce/course_result/released_quests.h"
#include "produce/course_result/result_dialogs.h"
#include "produce/course_result/result_step.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/effects/animation_players.h"
#include "ui/popups/dear_max.h"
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

class ProduceResultTask : public ResultTask {
    void AddNotices(Task& task, const Ptr<QuestResultData>& result) override {
        if (result->IsLevelUp()) {
            task.Add(Weak(this, &ProduceResultTask::PlayLevelUpAnim));
            AddOpen(task, m_levelUpUI, result->OldLevel, result->NewLevel);
        }
        task.Add(MngCostumeData::OpenNewCostumeUI);
        if (result->IsFirstClear) AddOpen(task, m_firstRewardUI, result->QuestData->FirstClearRewardList());
        AddListing(task, DIALOG_TEXT_ID::COURSE_RESULT_RELEASE_QUEST,
                   ReleasedQuestLines(result->ReleaseQuestList));
        AddListing(task, DIALOG_TEXT_ID::COURSE_RESULT_RELEASE_MAIN_STORY,
                   Select(FindAll(result->ReleaseStoryList, &StoryData::IsMain), &StoryData::StoryName));
        AddPictures(task, result->ReleaseMusicList);
        AddPictures(task, result->ReleaseStageList);
        if (result->EventUpdatePoint.AddPoint() != 0) AddOpen(task, m_eventPointUI, result->EventUpdatePoint);
        task.Add(MngTitleData::OpenNewTitleUI);
    }

    template <class Data>
    void AddPictures(Task& task, const PtrList<Data>& released) const {
        for (int i = 0; i < released.Count(); ++i)
            AddOpen(task, m_releasePictureUI, released[i], i, released.Count());
    }

    /// The animation cues its own jingle, so a skip before that stays silent.
    void PlayLevelUpAnim(Action<> next) {
        m_levelUpAnim->SetOnCommon([] { JingleTypeExt::Play(JingleType::MIX_GREAT_SUCCESS); });
        m_levelUpAnim->Play([next] {
            JinglePlayer::StopAll();
            next();
        });
    }

    Ref<AnimePlayer> m_levelUpAnim;
    Ref<LevelUpUI> m_levelUpUI;
    Ref<RewardDialogUI> m_firstRewardUI;
    Ref<ReleasePictureUI> m_releasePictureUI;
    Ref<EventPointUI> m_eventPointUI;
    KELM_MORE_FIELDS(ResultTask, m_levelUpAnim, m_levelUpUI, m_firstRewardUI, m_releasePictureUI,
                     m_eventPointUI)
};
KELM_COMPONENT(ProduceResultTask)

class CardResultTask : public ResultTask {
    void AddNotices(Task& task, const Ptr<QuestResultData>& result) override {
        const PtrList<StoryData>& stories = result->ReleaseStoryList;
        for (const Ptr<StoryData>& story :
             Concat(FindAll(stories, &StoryData::IsAfter), FindAll(stories, &StoryData::IsChara)))
            AddOpen(task, m_releaseStoryUI, story);
        for (const Ptr<CharaData>& chara : NotNull(result->OldCharaList))
            if (const auto scene = ReleasedVrScene(*chara)) AddOpen(task, m_releaseStoryUI, scene);
        AddDearMax(task, FindAll(NotNull(result->OldCardList), &CardData::IsNotDearMax));
    }

    void AddDearMax(Task& task, const PtrList<CardData>& oldNotMax) const {
        const auto nowMax = FindAll(MngDeckData::MainDeckData()->CardListWithoutNull(), &CardData::IsDearMax);
        if (nowMax.empty()) return;
        const List<u64> wasNotMax = Select(oldNotMax, &CardData::UniqId);
        for (const Ptr<CardData>& card : nowMax)
            if (Contains(wasNotMax, card->UniqId())) AddOpen(task, m_dearMaxUI, card);
        task.Add([](Action<> next) {
            VoicePlayer::Stop();
            next();
        });
    }

    Ref<ReleaseStoryUI> m_releaseStoryUI;
    Ref<DearMaxUI> m_dearMaxUI;
    KELM_MORE_FIELDS(ResultTask, m_releaseStoryUI, m_dearMaxUI)
};
KELM_COMPONENT(CardResultTask)

class CostumeResultTask : public ResultTask {
    void AddNotices(Task& task, const Ptr<QuestResultData>& result) override {
        const List<u32> unit = Select(MngDeckData::MainDeckData()->CardListWithoutNull(), &CardData::CharaId);
        const auto byPositionAndPart = [&](const Ptr<CostumeData>& costume) {
            return std::pair(std::ranges::find(unit, costume->CharaId()) - unit.begin(),
                             costume->CostumeType());
        };
        for (const Ptr<CostumeData>& costume : OrderBy(result->CostumeExpMaxList, byPositionAndPart))
            AddOpen(task, m_costumeExpMaxUI, costume, result);
    }

    Ref<CostumeExpMaxUI> m_costumeExpMaxUI;
    KELM_MORE_FIELDS(ResultTask, m_costumeExpMaxUI)
};
KELM_COMPONENT(CostumeResultTask)

class ChallengeMissionResultTask : public ResultTask {
    void AddNotices(Task& task, const Ptr<QuestResultData>& result) override {
        AddOpen(task, m_missionRewardUI, result->MissionRewardList());
    }

    Ref<RewardDialogUI> m_missionRewardUI;
    KELM_MORE_FIELDS(ResultTask, m_missionRewardUI)
};
KELM_COMPONENT(ChallengeMissionResultTask)

} // namespace kelm::course_result
