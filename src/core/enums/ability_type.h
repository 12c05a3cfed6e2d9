#pragma once

#include "core/enums/param_type.h"
#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The parameter that a live appeal acts on.
KELM_ENUM(ABILITY_TYPE, NONE, VOCAL, DANCE, STYLE, ALL, SELECT, SIZEOF);
KELM_ENUM_COMMENTS(ABILITY_TYPE, "不明", "ボーカル", "ダンス", "スタイル", "全て", "選択中");

/// The parameter aimed at while the side targets `selectType`; NONE stands for all three.
constexpr PARAM_TYPE ToParamType(ABILITY_TYPE type, PARAM_TYPE selectType) {
    switch (type) {
    case ABILITY_TYPE::VOCAL: return PARAM_TYPE::VOCAL;
    case ABILITY_TYPE::DANCE: return PARAM_TYPE::DANCE;
    case ABILITY_TYPE::STYLE: return PARAM_TYPE::STYLE;
    case ABILITY_TYPE::ALL: return PARAM_TYPE::NONE;
    default: return selectType;
    }
}

constexpr bool IsALL(ABILITY_TYPE type) {
    return type == ABILITY_TYPE::ALL;
}
constexpr bool IsVoval(ABILITY_TYPE type) {
    return type == ABILITY_TYPE::VOCAL || IsALL(type);
}
constexpr bool IsDance(ABILITY_TYPE type) {
    return type == ABILITY_TYPE::DANCE || IsALL(type);
}
constexpr bool IsStyle(ABILITY_TYPE type) {
    return type == ABILITY_TYPE::STYLE || IsALL(type);
}

/// The helpers above under their family's name.
namespace AbilityTypeExt {
using kelm::IsALL;
using kelm::IsDance;
using kelm::IsStyle;
using kelm::IsVoval;
using kelm::ToParamType;
} // namespace AbilityTypeExt

using AbilityTypeUtils = SizeofEnumUtils<ABILITY_TYPE>;
using AbilityTypeComparer = EnumComparer<ABILITY_TYPE>;

} // namespace kelm
