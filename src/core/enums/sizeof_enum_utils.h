#pragma once

#include "base/enum.h"

#include <algorithm>

namespace kelm {

/// The helpers of a game enum whose last member `SIZEOF` counts the members before it: `SIZEOF` and every
/// number past it are read, named and listed as no member.
template <DescribedEnum E>
struct SizeofEnumUtils : EnumUtils<E> {
    static constexpr bool IsMember(E value) { return value >= E{} && value < E::SIZEOF; }

    static E FromString(string_view text) {
        const E found = EnumUtils<E>::FromString(text);
        return IsMember(found) ? found : E{};
    }
    static string ToUpper(E value) { return IsMember(value) ? EnumUtils<E>::ToUpper(value) : ""; }
    static string ToLower(E value) { return IsMember(value) ? EnumUtils<E>::ToLower(value) : "_ERROR"; }
    static string ToComment(E value) { return IsMember(value) ? EnumUtils<E>::ToComment(value) : ""; }

    /// From the first member up to `SIZEOF`.
    static const kelm::List<E>& List() {
        static const kelm::List<E> values = [] {
            kelm::List<E> members = EnumValues<E>();
            std::erase_if(members, [](E value) { return !IsMember(value); });
            return members;
        }();
        return values;
    }
    static kelm::List<E> GetValues() { return List(); }
    static int GetLength() { return static_cast<int>(List().size()); }
    static const kelm::List<E>& ListWithoutNone() {
        static const kelm::List<E> values(List().begin() + 1, List().end());
        return values;
    }
};

} // namespace kelm
