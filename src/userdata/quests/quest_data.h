#pragma once

#include "base/event.h"
#include "master/quests/quest_reward.h"
#include "protocol/records/quest_records.h"
#include "userdata/items/reward_data.h"
#include "userdata/quests/quest_turn_data.h"

namespace kelm {

struct RecvQuestResultInfoR;
class ChapterData;

/// The icon beside a quest or a chapter.
KELM_ENUM(QuestStatus, NONE, NEW, CLEAR, COMPLETE);

/// One of a quest's three challenges.
class QuestMissionData {
public:
    QuestMissionData(u32 questMissionId, bool isClear);

    /// Null for an unknown mission.
    const Ptr<QuestMissionMst>& Mst() const { return m_mst; }
    void SetMst(Ptr<QuestMissionMst> mst) { m_mst = std::move(mst); }
    KELM_FORWARD(OrEmpty(m_mst), Name)
    const PtrList<kelm::RewardData>& RewardList() const { return m_rewardList; }
    void SetRewardList(PtrList<kelm::RewardData> rewards) { m_rewardList = std::move(rewards); }
    /// The first reward when made, or null.
    const Ptr<kelm::RewardData>& RewardData() const { return m_rewardData; }
    void SetRewardData(Ptr<kelm::RewardData> reward) { m_rewardData = std::move(reward); }
    bool IsClear() const { return m_isClear; }
    void SetIsClear(bool isClear) { m_isClear = isClear; }

private:
    Ptr<QuestMissionMst> m_mst;
    PtrList<kelm::RewardData> m_rewardList;
    Ptr<kelm::RewardData> m_rewardData;
    bool m_isClear;
};

/// The player's progress on one difficulty of one episode. The lists are built anew on each call.
class QuestData : public SharedWrapper<QuestDataP> {
public:
    explicit QuestData(const QuestDataP& data = {});
    /// Over the payload handed in, such as a login's own record.
    explicit QuestData(Ptr<QuestDataP> data);
    /// Over a copy of the other's payload, joined with its row anew.
    QuestData(const QuestData& other) : QuestData(other.Data()) {}

    u32 Id() const { return m_data->quest_id; }
    u32 QuestId() const { return m_data->quest_id; }
    bool IsNew() const { return m_data->new_flag == 1; }
    bool IsNotNew() const { return !IsNew(); }
    /// Raised by every quest after its new flag is written.
    static inline Event<> mChanged;
    void SetIsNew(u8 newFlag) {
        m_data->new_flag = newFlag;
        mChanged();
    }
    bool IsClear() const { return m_data->clear_flag == 1; }
    bool IsNotClear() const { return !IsClear(); }
    bool IsClearMission1() const { return m_data->mission1_clear_flag == 1; }
    bool IsClearMission2() const { return m_data->mission2_clear_flag == 1; }
    bool IsClearMission3() const { return m_data->mission3_clear_flag == 1; }
    void SetMissionClearFlagAll(u8 flag1, u8 flag2, u8 flag3);
    /// Takes the clear flag and the three mission flags of a finished course; raises nothing.
    void SetResultInfo(const RecvQuestResultInfoR& info);
    /// Cleared, with all three missions.
    bool IsComplete() const {
        return IsClear() && IsClearMission1() && IsClearMission2() && IsClearMission3();
    }
    QuestStatus Status() const;
    bool IsLock() const { return false; }

    /// An unknown id shows the first quest of the table.
    const Ptr<QuestMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), QuestType, Name, ParamType, ChapterId, EpisodeId, EpisodeNumber,
                 DifficultType, UseStamina, MissionId1, MissionId2, MissionId3, LessonCount, LiveTurnList,
                 LiveIdList)
    /// The chapter row, looked up until one is found and then kept.
    const Ptr<kelm::QuestChapterMst>& QuestChapterMst() const;
    /// 0 for a quest of no chapter row.
    u32 ChapterNumber() const;
    bool IsEasyDifficulty() const { return DifficultType() == QUEST_DIFFICULT_TYPE::EASY; }
    bool IsNotEasy() const { return !IsEasyDifficulty(); }
    bool IsNormalQuest() const { return QuestType() == QUEST_TYPE::NORMAL; }
    bool IsTutorialQuest() const { return QuestType() == QUEST_TYPE::TUTORIAL; }
    bool IsExistLesson() const { return LessonCount() != 0; }
    bool IsNotExistLesson() const { return !IsExistLesson(); }
    bool IsExistLive() const { return !LiveIdList().empty(); }
    bool IsNotExistLive() const { return !IsExistLive(); }
    /// The live turns that fall within the course.
    int LiveCount() const;
    /// Whether the player has seen its stories and has chosen to skip such.
    bool IsSkipAdv() const;

    /// The guest row's one record, which keeps the row in memory; null without a guest row.
    Ptr<const QuestGuestCharaData> GuestCharaData() const {
        const Ptr<QuestGuestCharaMst> row = OrEmpty(m_mst).QuestGuestCharaMst();
        return row ? Ptr<const QuestGuestCharaData>(row, &row->Data()) : nullptr;
    }
    PtrList<ChallengeMusicData> ChallengeMusicList() const;
    Ptr<QuestMissionData> MissionData1() const {
        return New<QuestMissionData>(MissionId1(), IsClearMission1());
    }
    Ptr<QuestMissionData> MissionData2() const {
        return New<QuestMissionData>(MissionId2(), IsClearMission2());
    }
    Ptr<QuestMissionData> MissionData3() const {
        return New<QuestMissionData>(MissionId3(), IsClearMission3());
    }
    PtrList<QuestMissionData> MissionList() const { return {MissionData1(), MissionData2(), MissionData3()}; }
    /// Looked up on the first call and kept.
    const PtrList<QuestFirstClearRewardMst>& FirstClearRewardMstList() const;
    PtrList<RewardData> FirstClearRewardList() const { return ToRewardList(FirstClearRewardMstList()); }
    /// The reward for all three missions; a quest without one shows the first of the table.
    Ptr<QuestMissionCompleteRewardMst> CompleteRewardMst() const;
    Ptr<RewardData> CompleteRewardData() const { return New<RewardData>(OrEmpty(CompleteRewardMst())); }
    /// What its lessons can drop.
    PtrList<ItemMst> ItemList() const;

private:
    Ptr<QuestMst> m_mst;
    mutable Ptr<kelm::QuestChapterMst> m_questChapterMst;
    mutable optional<PtrList<QuestFirstClearRewardMst>> m_firstClearRewardMstList;
};

KELM_ENUM(QUEST_FILTER_FLAG);
enum class QuestSortType {};
using QuestSortData = SortData<QUEST_FILTER_FLAG, QuestSortType, QuestSortType{}, Descending, ShowsFilter>;

namespace QuestDataExt {
/// The first quest of that difficulty, or null.
Ptr<QuestData> FindAtDifficultType(const PtrList<QuestData>& quests, QUEST_DIFFICULT_TYPE type);
PtrList<QuestData> FindAllAtDifficultType(const PtrList<QuestData>& quests, QUEST_DIFFICULT_TYPE type);
/// A record for each payload, made as the walk reaches it.
template <std::ranges::viewable_range R>
auto ToWithMst(R&& payloads) {
    return ToWithMstOnDemand<QuestData>(std::forward<R>(payloads));
}
/// For each id in order, the first quest with it, or null where the list has none.
inline PtrList<QuestData> ToListFromQuestIdList(const PtrList<QuestData>& quests,
                                                const List<u32>& questIdList) {
    return ToListFromIdList(quests, questIdList);
}
/// The highest id first, so that the default, descending, state lists the lowest first.
PtrList<QuestData> SortAtData(const PtrList<QuestData>& quests, const QuestSortData& data);
/// The chapters as given, reversed whole when descending.
PtrList<ChapterData> SortAtData(const PtrList<ChapterData>& chapters, const QuestSortData& data);
} // namespace QuestDataExt

/// The unlocked difficulties of one episode, each the first quest of it; the others are null.
class EpisodeData {
public:
    EpisodeData(u32 episodeId, const PtrList<QuestData>& quests);

    u32 EpisodeId() const { return m_episodeId; }
    void SetEpisodeId(u32 episodeId) { m_episodeId = episodeId; }
    const Ptr<QuestData>& EasyData() const { return m_easyData; }
    void SetEasyData(Ptr<QuestData> data) { m_easyData = std::move(data); }
    const Ptr<QuestData>& NormalData() const { return m_normalData; }
    void SetNormalData(Ptr<QuestData> data) { m_normalData = std::move(data); }
    const Ptr<QuestData>& HardData() const { return m_hardData; }
    void SetHardData(Ptr<QuestData> data) { m_hardData = std::move(data); }
    /// Null for a value that names none of the three.
    Ptr<QuestData> GetData(QUEST_DIFFICULT_TYPE type) const;
    /// For looking at by hand: a line each for easy, normal and hard, with the quest's record as indented
    /// JSON, or with its master row; empty for a missing one.
    string ToDataString() const;
    string ToMstString() const;

private:
    u32 m_episodeId;
    Ptr<QuestData> m_easyData, m_normalData, m_hardData;
};

} // namespace kelm
