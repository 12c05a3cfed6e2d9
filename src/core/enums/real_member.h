#pragma once

#include "base/enum.h"

// `EnumName` and `ParseEnum` know a counted enum's closing `SIZEOF` by its name, as they know every declared
// member, though it is no value of its own. A value or a text from outside (a request, a table cell) is
// checked with these instead.
namespace kelm {

/// Whether a member of `info` has this value, and it is not the count `SIZEOF`.
inline bool IsRealMember(const EnumInfo& info, i32 value) {
    const string_view name = info.NameOf(value);
    return !name.empty() && name != "SIZEOF";
}

template <DescribedEnum E>
bool IsRealMember(E value) {
    return IsRealMember(EnumInfoOf<E>(), static_cast<i32>(value));
}

/// The member of exactly that name; nothing for "SIZEOF" either.
template <DescribedEnum E>
optional<E> ParseRealMember(string_view name) {
    const optional<E> value = ParseEnum<E>(name);
    return value && IsRealMember(*value) ? value : std::nullopt;
}

} // namespace kelm
