#pragma once

#include "base/ref.h"
#include "core/enums/param_type.h"
#include "core/enums/quest_difficult_type.h"
#include "core/enums/quest_type.h"
#include "master/charas/chara.h"
#include "master/quests/lesson.h"
#include "master/table.h"

namespace kelm {

class QuestLiveTurnData;
class QuestStoryTurnData;
class QuestGuestCharaData;

KELM_TABLE(QuestChapter, "quest_chapter", (u32, QuestChapterId, questChapterId),
           (u32, ChapterNumber, chapterNumber), (string, Name, name));

/// An idol who joins a course as a guest.
struct QuestGuestCharaMst {
    KELM_ROW(QuestGuestCharaMst, "quest_guest_chara", (u32, GuestCharaId, guestCharaId),
             (u32, CharaId, charaId), (PARAM_TYPE, ParamType, paramType), (string, Rig2DName, rig2dName),
             (string, SpriteName, spriteName));

    /// Her row, or else the first of the character table, kept once found.
    Ptr<kelm::CharaMst> CharaMst() const;
    string FullName() const;

private:
    friend Ptr<QuestGuestCharaData> GuestCharaDataOf(const Ptr<QuestGuestCharaMst>& row);

    mutable Ptr<QuestGuestCharaData> m_data;
    mutable Ptr<kelm::CharaMst> m_charaMst;
};

/// The idol who visits a course. Each guest row has one, made on the first request.
class QuestGuestCharaData {
public:
    explicit QuestGuestCharaData(const Ptr<QuestGuestCharaMst>& mst) : m_mst(mst) {}
    /// Null once the row is gone; a record handed out by `GuestCharaDataOf` keeps it.
    Ptr<QuestGuestCharaMst> Mst() const { return m_mst.Lock(); }
    /// 0 and empty once the row is gone.
    u32 CharaId() const;
    string Name() const;

private:
    // Weak, since the row holds this record.
    Ref<QuestGuestCharaMst> m_mst;
};

/// The row's guest record, made on the first call and kept by the row; null for a null row. The result
/// keeps the row in memory.
Ptr<QuestGuestCharaData> GuestCharaDataOf(const Ptr<QuestGuestCharaMst>& row);
using QuestGuestCharaMstListExtensions = MstListExtensions<QuestGuestCharaMst>;
using QuestGuestCharaTable = MasterTable<QuestGuestCharaMst>;

/// One difficulty of one episode of the produce course. Its turn counter starts at 0 and rises with each
/// lesson. A story id of 0 is no story.
struct QuestMst {
    KELM_ROW(QuestMst, "quest", (u32, QuestId, questId), (u32, EpisodeNumber, episodeNumber),
             (string, Name, name), (QUEST_TYPE, QuestType, questType), (PARAM_TYPE, ParamType, paramType),
             (u32, ChapterId, chapterId),
             (u32, EpisodeId, episodeId), // shared by the difficulties of an episode
             (QUEST_DIFFICULT_TYPE, DifficultType, difficultType), (u32, DifficultLevel, difficultLevel),
             (List<PARAM_TYPE>, TrendList, trendList), (string, Summary, summary),
             (u32, UseStamina, useStamina), (u32, MissionId1, missionId1), (u32, MissionId2, missionId2),
             (u32, MissionId3, missionId3), (u32, GuestCharaId, guestCharaId),
             (u32, LessonCount, lessonCount), (List<u32>, LessonCommandList, lessonCommandList), // lesson ids
             (List<u32>, LessonAllCommandList, lessonAllCommandList),                            // lesson ids
             (List<u32>, LiveTurnList, liveTurnList), // the next three lists run parallel to it
             (List<u32>, LiveIdList, liveIdList), (List<u32>, LiveBeforeStoryIdList, liveBeforeStoryIdList),
             (List<u32>, LiveAfterStoryIdList, liveAfterStoryIdList),
             (u32, CanLiveFailureFlag, canLiveFailureFlag), (u32, CanLiveContinueFlag, canLiveContinueFlag),
             (u32, ContinueCountMax, continueCountMax),
             (List<u32>, StoryTurnIdList, storyTurnIdList), // turn numbers; the next list runs parallel to it
             (List<u32>, StoryIdList, storyIdList), (u32, LessonBeforeStoryId, lessonBeforeStoryId),
             (u32, LessonAllUseStamina, lessonAllUseStamina), (u32, HotModeUseStamina, hotModeUseStamina),
             (u32, ItemTableId, itemTableId), (u32, RareItemTableId, rareItemTableId),
             (u32, AchievementId, achievementId));

    u32 Id() const { return QuestId(); }
    bool CanLiveContinue() const { return CanLiveContinueFlag() == 1; }
    bool CannotLiveContinue() const { return !CanLiveContinue(); }

    // What follows is looked up on first read and kept by the row, so that a later load of another table
    // leaves it as it was.

    /// A missing chapter is not kept: the next read looks again.
    Ptr<kelm::QuestChapterMst> QuestChapterMst() const;
    /// 0 without a chapter row; not kept.
    u32 ChapterNumber() const;
    /// The guest's row, or else the first of the guest table; null only while that table is empty.
    Ptr<kelm::QuestGuestCharaMst> QuestGuestCharaMst() const;
    /// The lessons for one member, and for all at once. Ids without a row are left out.
    const List<Ptr<LessonMst>>& LessonMenuMstList() const;
    const List<Ptr<LessonMst>>& AllLessonMstList() const;

    /// What `QuestLiveTurnList` and `QuestStoryTurnList` made on their first call for this row.
    mutable optional<List<Ptr<QuestLiveTurnData>>> m_questLiveTurnList;
    mutable optional<List<Ptr<QuestStoryTurnData>>> m_questStoryTurnList;

private:
    mutable Ptr<kelm::QuestChapterMst> m_questChapterMst;
    mutable Ptr<kelm::QuestGuestCharaMst> m_questGuestCharaMst;
    mutable optional<List<Ptr<LessonMst>>> m_lessonMenuMstList, m_allLessonMstList;
};
using QuestMstListExtensions = MstListExtensions<QuestMst>;
using QuestTable = MasterTable<QuestMst>;

} // namespace kelm
