#pragma once

#include "base/enum.h"

namespace kelm {

/// What a lesson trains. `SIZEOF` is the count of the members before it.
KELM_ENUM(LESSON_TYPE, NONE, VOCAL, DANCE, STYLE, ALL, NORMAL, SPECIAL, SIZEOF);
KELM_ENUM_COMMENTS(LESSON_TYPE, "不明", "ボーカル", "ダンス", "スタイル", "全体", "通常", "特別");

/// The lesson type helpers. `SIZEOF` counts as no member: it is not read, named or listed.
struct LessonTypeUtils : EnumUtils<LESSON_TYPE> {
    static bool IsMember(LESSON_TYPE value) {
        return value >= LESSON_TYPE::NONE && value < LESSON_TYPE::SIZEOF;
    }
    static LESSON_TYPE FromString(string_view text) {
        const LESSON_TYPE found = EnumUtils::FromString(text);
        return IsMember(found) ? found : LESSON_TYPE::NONE;
    }
    static string ToUpper(LESSON_TYPE value) { return IsMember(value) ? EnumUtils::ToUpper(value) : ""; }
    static string ToLower(LESSON_TYPE value) {
        return IsMember(value) ? EnumUtils::ToLower(value) : "_ERROR";
    }
    static string ToComment(LESSON_TYPE value) { return IsMember(value) ? EnumUtils::ToComment(value) : ""; }
    /// `NONE` to `SPECIAL`.
    static const kelm::List<LESSON_TYPE>& List() {
        static const kelm::List<LESSON_TYPE> values(EnumValues<LESSON_TYPE>().begin(),
                                                    EnumValues<LESSON_TYPE>().end() - 1);
        return values;
    }
    /// `VOCAL` to `SPECIAL`.
    static const kelm::List<LESSON_TYPE>& ListWithoutNone() {
        static const kelm::List<LESSON_TYPE> values(List().begin() + 1, List().end());
        return values;
    }
};

using LessonTypeComparer = EnumComparer<LESSON_TYPE>;

} // namespace kelm
