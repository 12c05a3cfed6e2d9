#pragma once

#include "base/error.h"
#include "core/date_time.h"
#include "core/parse.h"

// The four readings of each kind, each under a name of its own: `ToInt` throws for a bad text, `ToIntOrNull`
// gives nothing, `ToIntOrDefault` gives the default and `IsInt` asks whether the tolerant reading succeeds.
// `Char` is one UTF-16 unit.

namespace kelm {

#define KELM_PARSE_NAMES(NAME, TYPE)                                                                         \
    inline TYPE To##NAME(string_view s) {                                                                    \
        return Parse<TYPE>(s);                                                                               \
    }                                                                                                        \
    inline optional<TYPE> To##NAME##OrNull(string_view s) {                                                  \
        return TryParse<TYPE>(s);                                                                            \
    }                                                                                                        \
    inline TYPE To##NAME##OrDefault(string_view s, TYPE defaultValue = {}) {                                 \
        return ParseOr<TYPE>(s, defaultValue);                                                               \
    }                                                                                                        \
    inline bool Is##NAME(string_view s) {                                                                    \
        return TryParse<TYPE>(s).has_value();                                                                \
    }

KELM_PARSE_NAMES(SByte, i8)
KELM_PARSE_NAMES(Byte, u8)
KELM_PARSE_NAMES(Short, i16)
KELM_PARSE_NAMES(UShort, u16)
KELM_PARSE_NAMES(Int, i32)
KELM_PARSE_NAMES(UInt, u32)
KELM_PARSE_NAMES(Long, i64)
KELM_PARSE_NAMES(ULong, u64)
KELM_PARSE_NAMES(Float, float)
KELM_PARSE_NAMES(Double, double)
KELM_PARSE_NAMES(Char, char16_t)
KELM_PARSE_NAMES(Boolean, bool)
#undef KELM_PARSE_NAMES

// A decimal number; the caller gives the default.
inline Decimal ToDecimal(string_view s) {
    return Parse<Decimal>(s);
}
inline optional<Decimal> ToDecimalOrNull(string_view s) {
    return TryParse<Decimal>(s);
}
inline Decimal ToDecimalOrDefault(string_view s, Decimal defaultValue) {
    return ParseOr<Decimal>(s, defaultValue);
}
inline bool IsDecimal(string_view s) {
    return TryParse<Decimal>(s).has_value();
}

// A date, with "/" or "-", and optionally a time of day: 2017/3/5, 2017-03-05 07:08:09. The caller gives the
// default.
inline optional<DateTime> ToDateTimeOrNull(string_view s) {
    return DateTime::TryParse(s);
}
inline DateTime ToDateTime(string_view s) {
    const optional<DateTime> date = ToDateTimeOrNull(s);
    if (!date) Throw(ErrorKind::Format, "\"{}\" is not a date", s);
    return *date;
}
inline DateTime ToDateTimeOrDefault(string_view s, DateTime defaultValue) {
    return ToDateTimeOrNull(s).value_or(defaultValue);
}
inline bool IsDateTime(string_view s) {
    return ToDateTimeOrNull(s).has_value();
}

/// A member's name in any letter case, a number or a flag list; `defaultValue` for anything else.
template <DescribedEnum E>
E ToEnumOrDefault(string_view s, E defaultValue) {
    return ParseOr<E>(s, defaultValue);
}

} // namespace kelm
