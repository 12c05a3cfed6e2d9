/*
 * Pairs each arrow state with a label colour through one constexpr switch: the rising states take
 * red and orange, the falling ones blue and aqua. NONE, like a number outside the enum, reaches
 * the default branch and gets no colour.
 */
#pragma once

#include "base/enum.h"
#include "core/enums/ui_label_color_type.h"

namespace kelm {

/// The arrow beside a unit's total parameter in the live setup.
KELM_ENUM(TotalParamArrowType, UP, UP_SMALL, DEFAULT, DOWN_SMALL, DOWN, NONE);

constexpr UI_LABEL_COLOR_TYPE ToLabelColorType(TotalParamArrowType type) {
    switch (type) {
    case TotalParamArrowType::UP: return UI_LABEL_COLOR_TYPE::TOTAL_BONUS_RED;
    case TotalParamArrowType::UP_SMALL: return UI_LABEL_COLOR_TYPE::TOTAL_BONUS_ORANGE;
    case TotalParamArrowType::DEFAULT: return UI_LABEL_COLOR_TYPE::LIVE_SETUP_TOTAL_PARAM;
    case TotalParamArrowType::DOWN_SMALL: return UI_LABEL_COLOR_TYPE::TOTAL_BONUS_AQUA;
    case TotalParamArrowType::DOWN: return UI_LABEL_COLOR_TYPE::TOTAL_BONUS_BLUE;
    default: return UI_LABEL_COLOR_TYPE::NONE;
    }
}

} // namespace kelm
