#pragma once

#include "core/names/name_table.h"

/// The animations that the small figure of every idol has.
namespace kelm::Rig2DAnimationName {

// clang-format off
KELM_NAMES(
    (condition_adjust_001) (condition_adjust_002) (condition_adjust_003) (dance_lesson) (failure)
    (hard_dance_lesson) (hard_style_lesson) (hard_vocal_lesson) (idle) (rest_001) (rest_002) (rest_003)
    (style_lesson) (success) (talk) (tired) (vocal_lesson) (walk) (wave))
// clang-format on

} // namespace kelm::Rig2DAnimationName
