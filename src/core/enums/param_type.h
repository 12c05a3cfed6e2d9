#pragma once

#include "base/enum.h"

namespace kelm {

/// The three parameters of an idol. `SIZEOF` is the count of the members before it.
KELM_ENUM(PARAM_TYPE, NONE, VOCAL, DANCE, STYLE, SIZEOF);

/// The parameter helpers: names are read exactly, and a text that names no parameter gives `NONE`.
struct ParamTypeUtils : EnumUtils<PARAM_TYPE> {
    static PARAM_TYPE FromString(string_view text) {
        const PARAM_TYPE found = EnumUtils::FromString(text);
        return found < PARAM_TYPE::SIZEOF ? found : PARAM_TYPE::NONE;
    }
    /// `VOCAL`, `DANCE`, `STYLE`.
    static const kelm::List<PARAM_TYPE>& ListWithoutNone() {
        static const kelm::List<PARAM_TYPE> values{PARAM_TYPE::VOCAL, PARAM_TYPE::DANCE, PARAM_TYPE::STYLE};
        return values;
    }
};

using ParamTypeComparer = EnumComparer<PARAM_TYPE>;

} // namespace kelm
