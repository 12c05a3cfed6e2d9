#pragma once

#include "core/enums/param_type.h"
#include "core/enums/quest_difficult_type.h"
#include "core/enums/quest_type.h"
#include "master/charas/chara.h"
#include "master/quests/lesson.h"
#include "master/table.h"

namespace kelm {

class QuestLiveTurnData;
class QuestStoryTurnData;

KELM_TABLE(QuestChapter, "quest_chapter", (u32, QuestChapterId, questChapterId),
           (u32, ChapterNumber, chapterNumber), (string, Name, name));

struct QuestGuestCharaMst;

/// The idol who visits a course. Each guest row makes one, on the first read of its `Data`, and holds it.
class QuestGuestCharaData {
public:
    explicit QuestGuestCharaData(const QuestGuestCharaMst& mst) : m_mst(&mst) {}
    /// The row that holds this record.
    const QuestGuestCharaMst& Mst() const { return *m_mst; }
    u32 CharaId() const;
    string Name() const;

private:
    const QuestGuestCharaMst* m_mst;
};

/// An idol who joins a course as a guest.
struct QuestGuestCharaMst {
    KELM_ROW(QuestGuestCharaMst, "quest_guest_chara", (u32, GuestCharaId, guestCharaId),
             (u32, CharaId, charaId), (PARAM_TYPE, ParamType, paramType), (string, Rig2DName, rig2dName),
             (string, SpriteName, spriteName));

    /// This row's guest record, made on the first read and held by the row, so that the row has one.
    const QuestGuestCharaData& Data() const;
    /// Her row, or else the first of the character table, kept once found.
    Ptr<kelm::CharaMst> CharaMst() const;
    string FullName() const;

private:
    /// A copy of the row makes a record of its own, since the record names the row that holds it.
    struct DataCache {
        DataCache() = default;
        DataCache(const DataCache&) {}
        DataCache& operator=(const DataCache&) {
            value.reset();
            return *this;
        }
        optional<QuestGuestCharaData> value;
    };

    mutable DataCache m_data;
    mutable Ptr<kelm::CharaMst> m_charaMst;
};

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
    /// The guest's row, or else the first of the guest table; null when that table was empty at the first
    /// read.
    Ptr<kelm::QuestGuestCharaMst> QuestGuestCharaMst() const;
    /// The lessons for one member, and for all at once. Ids without a row are left out.
    const List<Ptr<LessonMst>>& LessonMenuMstList() const;
    const List<Ptr<LessonMst>>& AllLessonMstList() const;

    /// What `QuestLiveTurnList` and `QuestStoryTurnList` made on their first call for this row.
    mutable optional<List<Ptr<QuestLiveTurnData>>> m_questLiveTurnList;
    mutable optional<List<Ptr<QuestStoryTurnData>>> m_questStoryTurnList;

private:
    mutable Ptr<kelm::QuestChapterMst> m_questChapterMst;
    mutable optional<Ptr<kelm::QuestGuestCharaMst>> m_questGuestCharaMst;
    mutable optional<List<Ptr<LessonMst>>> m_lessonMenuMstList, m_allLessonMstList;
};
using QuestMstListExtensions = MstListExtensions<QuestMst>;
using QuestTable = MasterTable<QuestMst>;

} // namespace kelm
