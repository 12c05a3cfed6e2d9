#pragma once

#include "master/table.h"

namespace kelm {

/// A hint shown while the player waits.
struct TipsMst {
    KELM_ROW(TipsMst, "tips", (u32, TipsId, tipsId), (string, Title, title), (string, Message, message),
             (string, ImageFilename, imageFilename),
             (u32, ReleaseLevel, releaseLevel)); // lowest player level at which it is shown

    bool IsTextOnly() const;
    bool IsWithImage() const { return !IsTextOnly(); }
    string TexturePath() const { return "Textures/Tips/" + ImageFilename() + ".png"; }
};
using TipsMstListExtensions = MstListExtensions<TipsMst>;
using TipsTable = MasterTable<TipsMst>;

/// A hint shown after a live.
KELM_TABLE(Advice, "advice", (u32, AdviceId, adviceId), (string, AdviceTitle, adviceTitle),
           (string, AdviceMessage, adviceMessage));

} // namespace kelm
