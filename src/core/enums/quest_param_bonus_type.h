#pragma once

#include "core/enums/sizeof_enum_utils.h"
#include "core/enums/ui_label_color_type.h"

namespace kelm {

/// The colour grade of a course's total bonus.
KELM_ENUM(QUEST_PARAM_BONUS_TYPE, NONE, RED, YELLOW, GREEN, AQUA, BLUE, SIZEOF);
KELM_ENUM_COMMENTS(QUEST_PARAM_BONUS_TYPE, "不明", "赤", "黄", "緑", "水", "青");

inline namespace QuestParamBonusTypeExt {
/// The colour of a total bonus's label; NONE for a value that is no grade.
constexpr UI_LABEL_COLOR_TYPE ToLabelColorType(QUEST_PARAM_BONUS_TYPE type) {
    switch (type) {
    case QUEST_PARAM_BONUS_TYPE::RED: return UI_LABEL_COLOR_TYPE::TOTAL_BONUS_RED;
    case QUEST_PARAM_BONUS_TYPE::YELLOW: return UI_LABEL_COLOR_TYPE::TOTAL_BONUS_ORANGE;
    case QUEST_PARAM_BONUS_TYPE::GREEN: return UI_LABEL_COLOR_TYPE::TOTAL_BONUS_GREEN;
    case QUEST_PARAM_BONUS_TYPE::AQUA: return UI_LABEL_COLOR_TYPE::TOTAL_BONUS_AQUA;
    case QUEST_PARAM_BONUS_TYPE::BLUE: return UI_LABEL_COLOR_TYPE::TOTAL_BONUS_BLUE;
    default: return UI_LABEL_COLOR_TYPE::NONE;
    }
}
} // namespace QuestParamBonusTypeExt

using QuestParamBonusTypeUtils = SizeofEnumUtils<QUEST_PARAM_BONUS_TYPE>;
using QuestParamBonusTypeComparer = EnumComparer<QUEST_PARAM_BONUS_TYPE>;

} // namespace kelm
