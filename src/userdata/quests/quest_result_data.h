#pragma once

#include "base/fields.h"
#include "core/enums/quest_result_type.h"
#include "protocol/live_result_info.h"
#include "protocol/messages/event.h"
#include "userdata/album/story_data.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/currency_data.h"
#include "userdata/quests/quest_data.h"

namespace kelm {

/// A challenge mission before and after a course.
class QuestMissionClearData {
public:
    QuestMissionClearData(Ptr<QuestMissionData> before, Ptr<QuestMissionData> after)
        : m_oldData(std::move(before)), m_newData(std::move(after)),
          m_isFirst(!m_oldData->IsClear() && m_newData->IsClear()) {}
    const Ptr<QuestMissionData>& OldData() const { return m_oldData; }
    const Ptr<QuestMissionData>& NewData() const { return m_newData; }
    /// Cleared in this result and not before, as the two stood when this was made.
    bool IsFirst() const { return m_isFirst; }

private:
    Ptr<QuestMissionData> m_oldData;
    Ptr<QuestMissionData> m_newData;
    bool m_isFirst;
};

/// The event points after a course, and how many of them it earned.
class EventUpdatePoint : public SharedWrapper<RecvEventUpdatePointR> {
public:
    using SharedWrapper::SharedWrapper;
    u64 Point() const { return m_data->point; }
    u32 AddPoint() const { return m_data->add_point; }
};

/// Which challenge missions a test result shows as cleared, before and after.
struct QuestResultDummyData {
    bool m_isOldMissionClear1 = false;
    bool m_isOldMissionClear2 = false;
    bool m_isOldMissionClear3 = false;
    bool m_isMissionClear1 = false;
    bool m_isMissionClear2 = false;
    bool m_isMissionClear3 = false;
    KELM_FIELDS(m_isOldMissionClear1, m_isOldMissionClear2, m_isOldMissionClear3, m_isMissionClear1,
                m_isMissionClear2, m_isMissionClear3)
};

/// What the result screens compare with: the player and her cards as they stand before a result arrives.
struct QuestResultBefore {
    /// Snapshots of `quest`, of the player, and of `cards` by position (null for an empty one), with their
    /// idols, outfits, abilities and master skills.
    static QuestResultBefore Take(const Ptr<QuestData>& quest, const PtrList<CardData>& cards);

    Ptr<QuestData> m_questData;
    u32 m_level = 0;
    u32 m_exp = 0;
    PtrList<CardData> m_cardList;
    /// Centre, left front, right front, left side, right side.
    std::array<PtrList<CostumeData>, 5> m_costumeList;
    PtrList<AbilityData> m_abilityList;
    PtrList<MasterSkillData> m_masterSkillList;
    PtrList<CharaData> m_charaList;
    PtrList<CurrencyData> m_currencyList;
};

/// Everything that the result screens of a course or a co-op live show. The "old" members are snapshots.
class QuestResultData {
public:
    /// A result as it came. Offline it gets made-up values besides.
    QuestResultData(bool isMultiPlay, QUEST_RESULT_TYPE questResultType, RecvLiveResultInfo data,
                    Ptr<kelm::QuestData> oldQuestData, Ptr<kelm::QuestData> questData, u32 oldLevel,
                    u32 newLevel, u32 oldExp, u32 newExp, PtrList<CardParamData> cardParamList,
                    PtrList<CardData> oldCardList, PtrList<CostumeData> oldCostumeListCenter,
                    PtrList<CostumeData> oldCostumeListLeftFront,
                    PtrList<CostumeData> oldCostumeListRightFront,
                    PtrList<CostumeData> oldCostumeListLeftSide, PtrList<CostumeData> oldCostumeListRightSide,
                    PtrList<CostumeData> costumeExpMaxList, PtrList<AbilityData> oldAbilityList,
                    PtrList<MasterSkillData> oldMasterSkillList, bool isFirstClear,
                    kelm::EventUpdatePoint eventUpdatePoint, PtrList<MusicData> releaseMusicList,
                    PtrList<StageData> releaseStageList, PtrList<StoryData> releaseStoryList,
                    PtrList<kelm::QuestData> releaseQuestList, PtrList<CharaData> oldCharaList,
                    PtrList<CurrencyData> oldCurrencyList);
    /// A result for the main deck with no reply behind it, for starting the screen on its own: empty quests
    /// with the given missions cleared, and made-up rewards and growth only offline.
    QuestResultData(bool dummyIsMultiPlay, QUEST_RESULT_TYPE duumyQuestResultType, int dummyCardCount,
                    int dummyItemCount, const QuestResultDummyData& dummyData);
    /// The same alone, with 8 cards and 8 items and no mission cleared.
    explicit QuestResultData(QUEST_RESULT_TYPE questResultType)
        : QuestResultData(false, questResultType, 8, 8, QuestResultDummyData{}) {}

    bool IsMultiPlay() const { return m_isMultiPlay; }
    QUEST_RESULT_TYPE QuestResultType() const { return m_questResultType; }
    const RecvLiveResultInfo& Data() const { return m_data; }
    const Ptr<kelm::QuestData>& OldQuestData() const { return m_oldQuestData; }
    const Ptr<kelm::QuestData>& QuestData() const { return m_questData; }
    const Ptr<StarData>& RewardStarData() const { return m_rewardStarData; }
    const PtrList<RewardItemData>& RewardItemList() const { return m_rewardItemList; }
    const PtrList<RewardCardData>& RewardCardList() const { return m_rewardCardList; }
    u32 OldLevel() const { return m_oldLevel; }
    u32 NewLevel() const { return m_newLevel; }
    u32 OldExp() const { return m_oldExp; }
    u32 NewExp() const { return m_newExp; }
    /// The cards' values afterwards; null for a card that the result says nothing of.
    const PtrList<CardParamData>& CardParamList() const { return m_cardParamList; }
    /// By position, as are the idols and the outfits; an empty position has null entries.
    const PtrList<CardData>& OldCardList() const { return m_oldCardList; }
    /// The costumes that are mastered now.
    const PtrList<CostumeData>& CostumeExpMaxList() const { return m_costumeExpMaxList; }
    const List<PtrList<CostumeData>>& OldCostumeList() const { return m_oldCostumeList; }
    const PtrList<AbilityData>& OldAbilityList() const { return m_oldAbilityList; }
    const PtrList<MasterSkillData>& OldMasterSkillList() const { return m_oldMasterSkillList; }
    bool IsFirstClear() const { return m_isFirstClear; }
    const kelm::EventUpdatePoint& EventUpdatePoint() const { return m_eventUpdatePoint; }
    /// What the result unlocked.
    const PtrList<MusicData>& ReleaseMusicList() const { return m_releaseMusicList; }
    const PtrList<StageData>& ReleaseStageList() const { return m_releaseStageList; }
    const PtrList<StoryData>& ReleaseStoryList() const { return m_releaseStoryList; }
    const PtrList<kelm::QuestData>& ReleaseQuestList() const { return m_releaseQuestList; }
    const PtrList<CharaData>& OldCharaList() const { return m_oldCharaList; }
    const PtrList<CurrencyData>& OldCurrencyList() const { return m_oldCurrencyList; }

    u32 Exp() const { return m_data.exp; }
    u32 Coin() const { return m_data.coin; }
    bool IsLevelUp() const { return m_oldLevel < m_newLevel; }
    bool IsNotLevelUp() const { return !IsLevelUp(); }

    /// Each mission before and after, worked out when the result is made.
    Ptr<QuestMissionClearData> MissionClearData1;
    Ptr<QuestMissionClearData> MissionClearData2;
    Ptr<QuestMissionClearData> MissionClearData3;
    PtrList<QuestMissionClearData> MissionClearList;
    /// The rewards of the missions cleared for the first time, and of completing all three thereby.
    PtrList<RewardData> MissionRewardList;

private:
    /// The test form over snapshots of the main deck.
    QuestResultData(const QuestResultBefore& deck, bool isMultiPlay, QUEST_RESULT_TYPE type,
                    const QuestResultDummyData& missions);
    /// Stands in for the reply offline, so that every result screen has something to show.
    void CreateDummyData(int cardCount, int itemCount);

    bool m_isMultiPlay;
    QUEST_RESULT_TYPE m_questResultType;
    RecvLiveResultInfo m_data;
    Ptr<kelm::QuestData> m_oldQuestData;
    Ptr<kelm::QuestData> m_questData;
    Ptr<StarData> m_rewardStarData;
    PtrList<RewardItemData> m_rewardItemList;
    PtrList<RewardCardData> m_rewardCardList;
    u32 m_oldLevel;
    u32 m_newLevel;
    u32 m_oldExp;
    u32 m_newExp;
    PtrList<CardParamData> m_cardParamList;
    PtrList<CardData> m_oldCardList;
    PtrList<CostumeData> m_oldCostumeListCenter;
    PtrList<CostumeData> m_oldCostumeListLeftFront;
    PtrList<CostumeData> m_oldCostumeListRightFront;
    PtrList<CostumeData> m_oldCostumeListLeftSide;
    PtrList<CostumeData> m_oldCostumeListRightSide;
    List<PtrList<CostumeData>> m_oldCostumeList;
    PtrList<CostumeData> m_costumeExpMaxList;
    PtrList<AbilityData> m_oldAbilityList;
    PtrList<MasterSkillData> m_oldMasterSkillList;
    bool m_isFirstClear;
    kelm::EventUpdatePoint m_eventUpdatePoint;
    PtrList<MusicData> m_releaseMusicList;
    PtrList<StageData> m_releaseStageList;
    PtrList<StoryData> m_releaseStoryList;
    PtrList<kelm::QuestData> m_releaseQuestList;
    PtrList<CharaData> m_oldCharaList;
    PtrList<CurrencyData> m_oldCurrencyList;
};

} // namespace kelm
