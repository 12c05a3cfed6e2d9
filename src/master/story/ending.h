#pragma once

#include "master/table.h"

namespace kelm {

/// The ending; only the first row counts. Its times are seconds from the opening of the ending live.
struct EndingStgMst {
    KELM_ROW(EndingStgMst, "ending_stg", (u32, ChapterId, chapterId), (u32, EpisodeNumber, episodeNumber),
             (float, SceneTime, sceneTime), (float, LiveFadeoutStartTime, liveFadeoutStartTime),
             (float, LiveFadeoutDuration, liveFadeoutDuration), (float, CreditStartTime, creditStartTime),
             (string, LogoTexPath, logoTexPath), (u32, MusicId, musicId), (u32, StageId, stageId));
};
using EndingStgMstListExtensions = MstListExtensions<EndingStgMst>;
using EndingStgTable = MasterTable<EndingStgMst>;

/// Whether clearing an episode leads to the ending: its chapter, then its number. The player's record of a
/// quest has its own form beside the record (`userdata/quests/ending_quest.h`).
namespace EndingStgMstExt {
inline bool CheckEndingQuest(const EndingStgMst& row, u32 chapterId, u32 episodeNumber) {
    return chapterId == row.ChapterId() && episodeNumber == row.EpisodeNumber();
}
} // namespace EndingStgMstExt

/// A still of the credit roll.
KELM_TABLE(EndingPicture, "ending_picture", (string, PictTextureName, pictTextureName));

/// One line of the credit roll: two texts, a centred text or picture, a blank line or a marker.
struct CreditMst {
    KELM_ROW(CreditMst, "credit", (string, TextL, textL), (string, TextR, textR));
};

/// What a line of the roll is. Marker words and the picture suffix match exactly, letter case included; an
/// absent right cell reads as an empty one.
namespace CreditMstExt {
inline bool IsTop(const CreditMst& row) {
    return row.TextL() == "top" && row.TextR() == "top";
}
inline bool IsBottom(const CreditMst& row) {
    return row.TextL() == "bottom" && row.TextR() == "bottom";
}
inline bool IsEmptyLeft(const CreditMst& row) {
    return row.TextL().empty();
}
inline bool IsEmptyRight(const CreditMst& row) {
    return row.TextR().empty();
}
/// A line shown centred: a left text alone.
inline bool IsCenter(const CreditMst& row) {
    return !IsEmptyLeft(row) && IsEmptyRight(row);
}
inline bool IsEmpty(const CreditMst& row) {
    return IsEmptyLeft(row) && IsEmptyRight(row);
}
/// A picture line, by its left text alone.
inline bool IsTexture(const CreditMst& row) {
    return row.TextL().ends_with(".png");
}
} // namespace CreditMstExt

using CreditMstListExtensions = MstListExtensions<CreditMst>;
using CreditTable = MasterTable<CreditMst>;

} // namespace kelm
