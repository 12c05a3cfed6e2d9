#pragma once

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
        : m_old(std::move(before)), m_new(std::move(after)) {}
    const Ptr<QuestMissionData>& OldData() const { return m_old; }
    const Ptr<QuestMissionData>& NewData() const { return m_new; }
    bool IsFirst() const { return !m_old->IsClear() && m_new->IsClear(); }

private:
    Ptr<QuestMissionData> m_old;
    Ptr<QuestMissionData> m_new;
};

/// The event points after a course, and how many of them it earned.
class EventUpdatePoint : public Wrapper<RecvEventUpdatePointR> {
public:
    using Wrapper::Wrapper;
    u64 Point() const { return m_data.point; }
    u32 AddPoint() const { return m_data.add_point; }
};

/// Which challenge missions a test result shows as cleared, before and after.
struct QuestResultDummyData {
    bool m_isOldMissionClear1 = false;
    bool m_isOldMissionClear2 = false;
    bool m_isOldMissionClear3 = false;
    bool m_isMissionClear1 = false;
    bool m_isMissionClear2 = false;
    bool m_isMissionClear3 = false;
};

/// Everything that the result screens of a course or a co-op live show. The "old" members are snapshots.
struct QuestResultData {
    /// The state of the player and of `cards` now, before the result arrives. The sender fills in the rest
    /// from the items of the reply, and says whether this clears the quest for the first time.
    static Ptr<QuestResultData> Begin(QUEST_RESULT_TYPE type, const Ptr<kelm::QuestData>& quest,
                                      const PtrList<CardData>& cards, bool isFirstClear);
    /// A result for the main deck with no reply behind it, for playing offline and for starting the screen on
    /// its own: an empty quest, and made-up rewards and growth only offline. Two constructors are one builder
    /// here: the reply's items come after `Begin`, and each fills in its own field.
    static Ptr<QuestResultData> CreateDummy(QUEST_RESULT_TYPE type, bool isMultiPlay = false,
                                            int cardCount = 8, int itemCount = 8,
                                            const QuestResultDummyData& missions = {});

    bool IsMultiPlay = false;
    QUEST_RESULT_TYPE QuestResultType{};
    RecvLiveResultInfo Data;
    Ptr<kelm::QuestData> OldQuestData;
    Ptr<kelm::QuestData> QuestData;
    bool IsFirstClear = false;
    kelm::EventUpdatePoint EventUpdatePoint;

    u32 OldLevel = 0;
    u32 NewLevel = 0;
    u32 OldExp = 0;
    u32 NewExp = 0;
    PtrList<CurrencyData> OldCurrencyList;

    /// The cards' values afterwards.
    PtrList<CardParamData> CardParamList;
    /// These three are by position; an empty position has null entries.
    PtrList<CardData> OldCardList;
    PtrList<CharaData> OldCharaList;
    List<PtrList<CostumeData>> OldCostumeList;
    PtrList<AbilityData> OldAbilityList;
    PtrList<MasterSkillData> OldMasterSkillList;
    /// The costumes that are mastered now.
    PtrList<CostumeData> CostumeExpMaxList;

    /// What the result unlocked.
    PtrList<MusicData> ReleaseMusicList;
    PtrList<StageData> ReleaseStageList;
    PtrList<StoryData> ReleaseStoryList;
    PtrList<kelm::QuestData> ReleaseQuestList;

    u32 Exp() const { return Data.exp; }
    u32 Coin() const { return Data.coin; }
    bool IsLevelUp() const { return OldLevel < NewLevel; }
    bool IsNotLevelUp() const { return !IsLevelUp(); }
    Ptr<StarData> RewardStarData() const { return New<StarData>(Data.star_data); }
    PtrList<RewardItemData> RewardItemList() const { return ToWithMst<RewardItemData>(Data.item_list); }
    PtrList<RewardCardData> RewardCardList() const { return ToWithMst<RewardCardData>(Data.card_list); }
    PtrList<QuestMissionClearData> MissionClearList() const;
    /// The rewards of the missions cleared for the first time, and of completing all three thereby.
    PtrList<RewardData> MissionRewardList() const;
};

} // namespace kelm
