#pragma once

#include "base/fields.h"

namespace kelm {

/// How the chosen row of a list steps out of line. Positions are local x, in design units.
struct SelectIconAnimData {
    float UnselectedPosX = 0;
    float SelectedPosX = 20;
    /// The share of the way that a row goes each frame, whatever the frame's length.
    float Speed = 0.25f;

    float GetTargetPosX(bool isSelected) const { return isSelected ? SelectedPosX : UnselectedPosX; }
    /// Where a row that is at `x` stands a frame later.
    float Step(float x, bool isSelected) const { return x + (GetTargetPosX(isSelected) - x) * Speed; }

    /// The one that the game's lists follow, which the system scene gives.
    static SelectIconAnimData& Shared() {
        static SelectIconAnimData data;
        return data;
    }

    KELM_FIELDS(UnselectedPosX, SelectedPosX, Speed)
};

} // namespace kelm
