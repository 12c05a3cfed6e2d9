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

// The readings above under the familiar name of their group.
namespace StringParseExtensions {
using kelm::IsBoolean;
using kelm::IsByte;
using kelm::IsChar;
using kelm::IsDateTime;
using kelm::IsDecimal;
using kelm::IsDouble;
using kelm::IsFloat;
using kelm::IsInt;
using kelm::IsLong;
using kelm::IsSByte;
using kelm::IsShort;
using kelm::IsUInt;
using kelm::IsULong;
using kelm::IsUShort;
using kelm::ToBoolean;
using kelm::ToBooleanOrDefault;
using kelm::ToBooleanOrNull;
using kelm::ToByte;
using kelm::ToByteOrDefault;
using kelm::ToByteOrNull;
using kelm::ToChar;
using kelm::ToCharOrDefault;
using kelm::ToCharOrNull;
using kelm::ToDateTime;
using kelm::ToDateTimeOrDefault;
using kelm::ToDateTimeOrNull;
using kelm::ToDecimal;
using kelm::ToDecimalOrDefault;
using kelm::ToDecimalOrNull;
using kelm::ToDouble;
using kelm::ToDoubleOrDefault;
using kelm::ToDoubleOrNull;
using kelm::ToEnumOrDefault;
using kelm::ToFloat;
using kelm::ToFloatOrDefault;
using kelm::ToFloatOrNull;
using kelm::ToInt;
using kelm::ToIntOrDefault;
using kelm::ToIntOrNull;
using kelm::ToLong;
using kelm::ToLongOrDefault;
using kelm::ToLongOrNull;
using kelm::ToSByte;
using kelm::ToSByteOrDefault;
using kelm::ToSByteOrNull;
using kelm::ToShort;
using kelm::ToShortOrDefault;
using kelm::ToShortOrNull;
using kelm::ToUInt;
using kelm::ToUIntOrDefault;
using kelm::ToUIntOrNull;
using kelm::ToULong;
using kelm::ToULongOrDefault;
using kelm::ToULongOrNull;
using kelm::ToUShort;
using kelm::ToUShortOrDefault;
using kelm::ToUShortOrNull;
} // namespace StringParseExtensions

} // namespace kelm
