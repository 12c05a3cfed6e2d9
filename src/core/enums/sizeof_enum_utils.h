#pragma once

#include "base/enum.h"

#include <algorithm>
#include <type_traits>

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
    /// The members but the one named NONE, if there is one.
    static const kelm::List<E>& ListWithoutNone() {
        static const kelm::List<E> values = [] {
            kelm::List<E> members = List();
            std::erase_if(members, [](E value) { return EnumName(value) == "NONE"; });
            return members;
        }();
        return values;
    }
    /// The members that `match` takes, `SIZEOF` never among them.
    template <class F>
    static auto GetValuesWhere(F match) {
        return EnumUtils<E>::GetValuesWhere(
            [match = std::move(match)](E value) { return IsMember(value) && match(value); });
    }
    /// What `selector` makes of each member up to `SIZEOF`.
    template <class F>
    static auto GetValuesSelect(F selector) {
        kelm::List<std::invoke_result_t<F&, E>> made;
        for (const E value : List()) made.push_back(selector(value));
        return made;
    }
};

} // namespace kelm
