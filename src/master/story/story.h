#pragma once

#include "core/enums/story_type.h"
#include "master/charas/chara.h"
#include "master/table.h"

namespace kelm {
namespace adventure {
class StoryVoiceData;
}

struct QuestChapterMst;

/// Ties an idol's story to her and to the number of fans that unlocks it.
struct StoryCharaMst {
    KELM_ROW(StoryCharaMst, "story_chara", (u32, CharaId, charaId), (u32, FanNumber, fanNumber),
             (u32, StoryId, storyId));

    u32 Id() const { return StoryId(); }
    /// Kept once found; a missing idol is not kept, so the next read looks again.
    Ptr<kelm::CharaMst> CharaMst() const;

private:
    mutable Ptr<kelm::CharaMst> m_charaMst;
};
using StoryCharaMstListExtensions = MstListExtensions<StoryCharaMst>;
using StoryCharaTable = MasterTable<StoryCharaMst>;

/// For a story that may have no idol row.
namespace StoryCharaMstExt {
inline u32 GetCharaIdIfNotNull(const Ptr<StoryCharaMst>& row) {
    return row ? row->CharaId() : 0;
}
inline Ptr<CharaMst> GetCharaMstIfNotNull(const Ptr<StoryCharaMst>& row) {
    return row ? row->CharaMst() : nullptr;
}
} // namespace StoryCharaMstExt

KELM_TABLE(StoryAfter, "story_after", (u32, ChapterId, chapterId), (u32, StoryId, storyId));

/// A story; its id is also the number of its script.
struct StoryMst {
    KELM_ROW(StoryMst, "story", (u32, StoryId, storyId), (STORY_TYPE, StoryType, storyType),
             (u32, ChapterNumber, chapterNumber), (u32, StoryNumber, storyNumber),
             (u32, QuestChapterId, questChapterId), (u32, PrologueFlag, prologueFlag),
             (u32, AfterStoryFlag, afterStoryFlag), (string, StoryName, storyName),
             (string, CueSheetName, cueSheetName)); // "NONE" or empty: no voice

    u32 Id() const { return StoryId(); }
    bool IsMain() const { return StoryType() == STORY_TYPE::MAIN; }
    bool IsMemorial() const { return StoryType() == STORY_TYPE::MEMORIAL; }
    bool IsChara() const { return StoryType() == STORY_TYPE::CHARA; }
    bool IsPrologue() const { return PrologueFlag() == 1; }
    bool IsNotPrologue() const { return !IsPrologue(); }
    bool IsAfter() const { return AfterStoryFlag() == 1; }

    /// Both are kept once found; a miss is not kept, so the next read looks again.
    Ptr<kelm::QuestChapterMst> QuestChapterMst() const;
    Ptr<kelm::StoryCharaMst> StoryCharaMst() const;

    /// The titles with their numbers. A prologue has no numbers, and an after story none of its own.
    string ChapterDispName() const;
    string ChapterDispNameMultiline() const;
    string StoryDispName() const;

    /// The story's voice. It needs the sound layer, so `adventure::StoryVoiceData::Of` makes it from
    /// `CueSheetName` on the first request; the row keeps it, and it lives as long as the row.
    mutable Ptr<adventure::StoryVoiceData> m_storyVoiceData;

private:
    mutable Ptr<kelm::QuestChapterMst> m_questChapterMst;
    mutable Ptr<kelm::StoryCharaMst> m_storyCharaMst;
};
using StoryMstListExtensions = MstListExtensions<StoryMst>;
using StoryTable = MasterTable<StoryMst>;

} // namespace kelm
