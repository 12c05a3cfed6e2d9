#pragma once

#include "core/enums/quest_param_bonus_type.h"
#include "master/quests/lesson.h"
#include "master/quests/quest_condition.h"
#include "master/quests/quest_continue_buff.h"
#include "userdata/items/currency_data.h"
#include "userdata/quests/ilesson_data.h"
#include "userdata/quests/quest_data.h"

namespace kelm {

class LessonData;

/// One of the five idols on a course. Reads her payload where the course holds it.
class LessonMemberData {
public:
    LessonMemberData(int index, Ptr<LessonMemberDataP> data);

    /// Her position, from 0.
    int Index() const { return m_index; }
    const LessonMemberDataP& Data() const { return *m_data; }
    u64 CardUniqId() const { return m_data->card_uniqid; }
    /// Null if the player no longer owns the card; the idol is then the first of the table.
    const Ptr<kelm::CardData>& CardData() const { return m_cardData; }
    const Ptr<kelm::CharaMst>& CharaMst() const { return m_charaMst; }
    string CharaName() const { return OrEmpty(CharaMst()).FullName(); }
    u32 Dear() const { return m_data->dear; }

    /// The lesson that she takes next; the row, found when the record is made, is null for an unknown one.
    u32 LessonId() const { return m_data->lesson_id; }
    const Ptr<kelm::LessonMst>& LessonMst() const { return m_lessonMst; }
    /// How her last lesson went, and what it earned.
    SUCCESS_TYPE SuccessType() const { return m_data->lesson_success_type; }
    const Ptr<kelm::StarData>& StarData() const { return m_starData; }

    /// The lines of the result window; `old` is the course before the lesson.
    string GetResultLessonMenuText(const LessonData& old, const Ptr<kelm::LessonMst>& allLessonMst) const;
    string GetResultAddStarText() const;
    string GetResultAddStackrText(u32 addItemNum, u32 addCardNum) const;
    string GetResultText(const LessonData& old, const Ptr<kelm::LessonMst>& allLessonMst, u32 addItemNum,
                         u32 addCardNum) const;

private:
    int m_index;
    Ptr<LessonMemberDataP> m_data;
    Ptr<kelm::LessonMst> m_lessonMst;
    Ptr<kelm::StarData> m_starData;
    Ptr<kelm::CardData> m_cardData;
    Ptr<kelm::CharaMst> m_charaMst;
};

/// The five members of a payload, in position order. A change made through them reaches every copy of the
/// payload that shares the member.
List<LessonMemberDataP*> MembersOf(LessonDataP& lesson);
/// The five members' holders, in position order: assigning one gives this payload a member of its own.
List<SharedValue<LessonMemberDataP>*> MemberSlotsOf(LessonDataP& lesson);

/// A produce course at one moment. `MngLessonData` replaces it after every step, so one that is kept goes
/// on showing the earlier state. What it works out from the payload is worked out once, when it is made.
class LessonData : public SharedWrapper<LessonDataP>, public ILessonData {
public:
    /// No course.
    LessonData();
    /// A record over this very payload: whoever else holds it sees what changes it, and the reverse.
    explicit LessonData(Ptr<LessonDataP> data);
    /// Another record over the same payload, not a copy of it: a change to one shows through both.
    LessonData(const LessonData& other);
    LessonData& operator=(const LessonData&) = delete;

    bool IsValid() const { return !m_isInvalid; }
    bool IsInvalid() const { return m_isInvalid; }
    u32 QuestId() const { return m_data->quest_id; }
    /// An empty row for an unknown quest.
    const Ptr<kelm::QuestMst>& QuestMst() const { return m_questMst; }
    /// The player's record of the quest, or null.
    Ptr<kelm::QuestData> QuestData() const;

    /// Turns done so far.
    u8 Turn() const { return m_data->turn; }
    u32 LessonCount() const { return m_questMst->LessonCount(); }
    /// Lessons still to come; past the end (as for a quest without a row) the count wraps round.
    u32 RemainLessonCount() const { return LessonCount() - Turn(); }
    bool IsEnded() const { return Turn() >= LessonCount(); }
    bool IsNotEnded() const { return !IsEnded(); }
    LESSON_POLICY_TYPE PolicyType() const { return m_data->policy_type; }
    /// The policy is chosen before the first turn and then stands.
    bool IsSetPolicyType() const { return Turn() != 0; }
    u32 HotStamina() const { return m_questMst->HotModeUseStamina(); }
    /// The five members in position order; `MemberData1` stands first.
    const PtrList<LessonMemberData>& MemberList() const { return m_memberList; }
    const Ptr<LessonMemberData>& MemberData1() const { return m_memberData1; }
    const Ptr<LessonMemberData>& MemberData2() const { return m_memberData2; }
    const Ptr<LessonMemberData>& MemberData3() const { return m_memberData3; }
    const Ptr<LessonMemberData>& MemberData4() const { return m_memberData4; }
    const Ptr<LessonMemberData>& MemberData5() const { return m_memberData5; }

    u32 LiveId() const { return m_data->live_id; }
    u32 LiveMusicId() const { return m_data->live_music_id; }
    bool IsLivePlay() const { return m_data->live_play_flag == 1; }
    bool IsLiveEnd() const { return m_data->live_end_flag == 1; }
    bool IsLiveClear() const { return m_data->live_clear_flag == 1; }
    bool IsNotLivePlay() const { return !IsLivePlay(); }
    bool IsNotLiveEnd() const { return !IsLiveEnd(); }
    bool IsNotLiveClear() const { return !IsLiveClear(); }
    bool IsRehearsal() const { return m_data->rehearsal_flag == 1; }

    /// The live of this turn, played or not; the next one still to be played; this turn's story. Or null.
    const Ptr<QuestLiveTurnData>& CurrentLiveTurnData() const { return m_currentLive; }
    const Ptr<QuestLiveTurnData>& NextLiveTurnData() const { return m_nextLive; }
    const Ptr<QuestStoryTurnData>& StoryTurnData() const { return m_story; }
    bool IsExistNextLive() const { return m_isExistNextLive; }
    bool IsNotExistNextLive() const { return !m_isExistNextLive; }
    u32 UntilNextLiveTurn() const { return m_untilNextLiveTurn; }
    /// A live is due now.
    bool IsLiveTurn() const { return m_isLiveTurn; }
    bool IsNotLiveTurn() const { return !IsLiveTurn(); }
    bool IsPlayTurnStory() const { return static_cast<bool>(m_story); }
    u32 TurnStoryId() const { return m_story ? m_story->StoryId() : 0; }
    u32 LiveBeforeStoryId() const { return m_currentLive ? m_currentLive->LiveBeforeStoryId() : 0; }

    /// Where a restarted game takes the course up again.
    bool IsResumeToLiveVsScene() const { return IsLiveTurn() && !IsLivePlay(); }
    bool IsResumeToProduceLiveScene() const { return IsLiveTurn() && IsLivePlay() && !IsLiveEnd(); }
    bool IsResumeToCourseResultScene() const { return IsEnded(); }
    bool IsSuspendFromLiveLose() const { return !IsLivePlay() && IsLiveEnd() && !IsLiveClear(); }

    PtrList<MasterSkillData> ActiveMasterSkillList() const;
    /// The player's stacks of the items used in the live; one that is used up is left out.
    PtrList<ItemData> LiveBuffItemList() const;
    /// The buffs bought with continues; an unknown one leaves a null row.
    const List<u32>& BuffIdList() const { return m_data->live_continue_buff_list; }
    PtrList<QuestContinueBuffMst> BuffMstList() const;

    /// What the course has earned so far, and what its last lesson added.
    Ptr<kelm::StarData> StarData() const { return New<kelm::StarData>(m_data->star_data.Shared()); }
    const Ptr<kelm::StarData>& AddStarData() const { return m_addStarData; }
    u32 ItemTotalNum() const { return m_data->item_list.size(); }
    u32 CardTotalNum() const { return m_data->card_list.size(); }
    u32 ItemAddNum() const { return m_data->item_add_num; }
    u32 CardAddNum() const { return m_data->card_add_num; }
    PtrList<CardData> RewardCardList() const;
    /// An id that names no item row is left out: there is nothing to show for it.
    PtrList<ItemData> RewardItemList() const;

    /// The server keeps no condition, so it and its bonus are always 0.
    u16 Condition() const override { return 0; }
    /// How full the condition gauge is: 0, or not a number when the constant gives the gauge no length.
    float ConditionAmount() const;
    /// The live rules rate condition 0 at 0; they sit above the player state, so the value stands here.
    int TotalBonus() const override { return 0; }
    u32 ConditionMax() const override;
    bool IsConditionMax() const { return Condition() >= ConditionMax(); }
    QUEST_CONDITION_TYPE ConditionType() const;
    QUEST_PARAM_BONUS_TYPE ParamBonusType() const;
    string TotalBonusSpriteName() const;
    UI_LABEL_COLOR_TYPE TotalBonusLabelColorType() const { return ToLabelColorType(ParamBonusType()); }

private:
    /// Works out every value of the record from the payload held.
    void Build();

    Ptr<LessonMemberData> m_memberData1, m_memberData2, m_memberData3, m_memberData4, m_memberData5;
    PtrList<LessonMemberData> m_memberList;
    Ptr<kelm::QuestMst> m_questMst;
    Ptr<kelm::StarData> m_addStarData;
    Ptr<QuestStoryTurnData> m_story;
    Ptr<QuestLiveTurnData> m_nextLive;
    Ptr<QuestLiveTurnData> m_currentLive;
    u32 m_untilNextLiveTurn = 0;
    bool m_isLiveTurn = false;
    bool m_isExistNextLive = false;
    bool m_isInvalid = false;
};

} // namespace kelm
