#pragma once

#include "base/ptr.h"

namespace kelm {

class Label;
class MusicData;
class StageData;
class UIMusicImage;
class UIStageImage;

/// Where a set-up shows the song and the stage it has chosen.
struct ChosenSongStageUI {
    Label& musicName;
    UIMusicImage& musicImage;
    Label& stageName;
    UIStageImage& stageImage;

    /// Their names, or empty text for none, the jacket in its middle size and the stage's picture.
    void SetDisp(const Ptr<MusicData>& music, const Ptr<StageData>& stage) const;
};

} // namespace kelm
