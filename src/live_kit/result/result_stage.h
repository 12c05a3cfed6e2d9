#pragma once

#include "core/task.h"

namespace kelm {

class CardData;
class IdolModelManager;
class LiveStageManager;

/// The player's centre idol, who dances her win or her loss whatever the time scale.
void CreateResultIdolModel(IdolModelManager& manager, const CardData& centre, bool isWin, Action<> next);
/// As above; without a centre card, nobody.
void CreateResultIdolModel(IdolModelManager& manager, const Ptr<CardData>& centre, bool isWin, Action<> next);
/// The model of the live's stage; an id without a row shows the first stage.
void CreateResultStageModel(LiveStageManager& manager, u32 stageId, Action<> next);

/// The opening that a live's result screen shares once it has placed its idol and stage: the 3D background
/// turned to the result's view with its lounge and its own idol hidden, `wait`, and the fade-in unless the
/// screen fades in itself (`isFadeIn` false).
void AddResultStageSteps(SingleTask& task, Action<Action<>> wait, bool isFadeIn = true);

} // namespace kelm
