#pragma once

#include "master/table.h"

namespace kelm {

/// The ending; only the first row counts. Its times are seconds from the opening of the ending live.
struct EndingStgMst {
    KELM_COLUMNS("ending_stg", (u32, ChapterId), (u32, EpisodeNumber), (float, SceneTime),
                 (float, LiveFadeoutStartTime), (float, LiveFadeoutDuration), (float, CreditStartTime),
                 (string, LogoTexPath), (u32, MusicId), (u32, StageId));

    /// Whether clearing that episode leads to the ending.
    bool CheckEndingQuest(u32 chapterId, u32 episodeNumber) const {
        return chapterId == ChapterId && episodeNumber == EpisodeNumber;
    }
};
using EndingStgMstListExtensions = MstListExtensions<EndingStgMst>;
using EndingStgTable = MasterTable<EndingStgMst>;

/// A still of the credit roll.
KELM_TABLE(EndingPicture, "ending_picture", (string, PictTextureName));

/// One line of the credit roll: two texts, a centred text or picture, a blank line or a marker.
struct CreditMst {
    KELM_COLUMNS("credit", (string, TextL), (string, TextR));

    bool IsTop() const { return TextL == "top" && TextR == "top"; }
    bool IsBottom() const { return TextL == "bottom" && TextR == "bottom"; }
    bool IsEmptyLeft() const { return TextL.empty(); }
    bool IsEmptyRight() const { return TextR.empty(); }
    bool IsCenter() const { return !IsEmptyLeft() && IsEmptyRight(); }
    bool IsEmpty() const { return IsEmptyLeft() && IsEmptyRight(); }
    bool IsTexture() const { return TextL.ends_with(".png"); }
};
using CreditMstListExtensions = MstListExtensions<CreditMst>;
using CreditTable = MasterTable<CreditMst>;

} // namespace kelm
