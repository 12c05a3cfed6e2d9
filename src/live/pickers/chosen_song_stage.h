#pragma once

#include "base/ptr.h"
#include "core/selectable.h"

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

    /// Their names, or empty text for none, the jacket in its middle size and the stage's picture, or no
    /// picture for none.
    void SetDisp(const Ptr<MusicData>& music, const Ptr<StageData>& stage) const;
};

/// A set-up's song and stage, kept for the run. The first visit takes the first of the player's songs and
/// stages, or none; a later one keeps the choice without raising its change, as the record of its id among
/// the player's, which the title loads afresh (the first of them if the player has no record of that id).
void KeepChosenSongStage(bool isFirst, Selectable<Ptr<MusicData>>& music, Selectable<Ptr<StageData>>& stage);

} // namespace kelm
