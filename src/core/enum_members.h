#pragma once

#include "base/enum.h"
#include "base/list.h"

#include <type_traits>

// For what is made from an enum's members once and then looked up, such as the sprite names that lists ask
// for as they scroll.
namespace kelm {

/// `make(member)` for every member of `E`, in the order of its members.
template <DescribedEnum E, class Make>
auto ForEachMember(Make make) {
    List<std::invoke_result_t<Make, E>> made;
    for (const EnumInfo::Member& member : EnumInfoOf<E>().Members()) made.push_back(make(E{member.value}));
    return made;
}

/// The place of `value` among the members of `E`, the first of those that share it; -1 for no member.
template <DescribedEnum E>
int MemberIndex(E value) {
    return EnumInfoOf<E>().IndexOf(static_cast<i32>(value));
}

} // namespace kelm
