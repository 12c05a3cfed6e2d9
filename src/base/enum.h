#pragma once

#include "base/error.h"
#include "base/list.h"

#include <algorithm>
#include <fmt/core.h>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <type_traits>

/// Declares a 32-bit enum together with its names: `KELM_ENUM(FRIEND_STATUS, NONE, REQUEST, FRIEND = 5);`
/// A value is a number, `a << b`, an earlier member, or several of these joined by `|`.
#define KELM_ENUM(Name, ...) KELM_DETAIL_ENUM(inline, Name, #__VA_ARGS__, __VA_ARGS__)

/// The same inside a class.
#define KELM_NESTED_ENUM(Name, ...) KELM_DETAIL_ENUM(friend, Name, #__VA_ARGS__, __VA_ARGS__)

/// Gives an enum's members their display comments, in declaration order.
#define KELM_ENUM_COMMENTS(Name, ...)                                                                        \
    inline std::span<const char* const> DescribeEnumComments(Name) {                                         \
        static constexpr const char* comments[] = {__VA_ARGS__};                                             \
        return comments;                                                                                     \
    }                                                                                                        \
    static_assert(true)

#define KELM_DETAIL_ENUM(Linkage, Name, text, ...)                                                           \
    enum class Name : ::kelm::i32 { __VA_ARGS__ };                                                           \
    [[maybe_unused]] Linkage const ::kelm::EnumInfo& DescribeEnum(Name) {                                    \
        static const ::kelm::EnumInfo& info = ::kelm::EnumInfo::Make(#Name, text);                           \
        return info;                                                                                         \
    }                                                                                                        \
    static_assert(true)

namespace kelm {

/// The names and values of one enum. It is read from the declaration's text on first use, which
/// costs the compiler nothing however many members there are.
class EnumInfo {
public:
    struct Member {
        string_view name;
        i32 value;
    };

    /// The result lasts as long as the process.
    static const EnumInfo& Make(string_view name, string_view declaration);

    string_view Name() const { return m_name; }
    /// In declaration order.
    std::span<const Member> Members() const { return m_members; }

    /// The position of the first member with this value, or -1.
    int IndexOf(i32 value) const;
    /// Empty when no member has this value.
    string_view NameOf(i32 value) const;
    /// Exact and case-sensitive.
    optional<i32> ValueOf(string_view name) const;
    /// "_ERROR" when no member has this value.
    string LowerNameOf(i32 value) const;

private:
    EnumInfo(string_view name, string_view declaration);
    i32 Evaluate(string_view expression) const;

    string_view m_name;
    std::vector<Member> m_members;
    std::vector<Member> m_byName;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) {
    DescribeEnum(value);
};

template <DescribedEnum E>
const EnumInfo& EnumInfoOf() {
    return DescribeEnum(E{});
}

/// The declared name; empty for a value that is no member.
template <DescribedEnum E>
string_view EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<i32>(value));
}

template <DescribedEnum E>
optional<E> ParseEnum(string_view name) {
    const optional<i32> value = EnumInfoOf<E>().ValueOf(name);
    return value ? optional<E>(static_cast<E>(*value)) : std::nullopt;
}

namespace detail {
/// The members but the one of that name, in member order: ascending by their numbers read as unsigned, so
/// that negative ones come last.
template <class E>
List<E> EnumValuesExcept(string_view name) {
    List<E> values;
    for (const EnumInfo::Member& member : EnumInfoOf<E>().Members()) {
        if (member.name != name) values.push_back(static_cast<E>(member.value));
    }
    using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::ranges::stable_sort(values, {}, [](E value) { return static_cast<Unsigned>(value); });
    return values;
}
} // namespace detail

/// Every member, in member order (ascending by number for the game's enums, which count up from 0).
template <DescribedEnum E>
const List<E>& EnumValues() {
    static const List<E> values = detail::EnumValuesExcept<E>("");
    return values;
}

/// A lazy walk over the members of `E`: it calls `F` on a member only when the walk reaches it, and every
/// walk (every `begin`) starts afresh, so a walk that stops early calls it no further. With `isSelect` it
/// gives `f(member)`, calling `f` once on each member as the walk steps onto it (whether or not it is read);
/// otherwise the members for which `f` is true.
template <DescribedEnum E, class F, bool isSelect>
class MemberWalk {
public:
    using value_type =
        std::conditional_t<isSelect, std::remove_cvref_t<std::invoke_result_t<const F&, E>>, E>;

    class iterator {
    public:
        using value_type = MemberWalk::value_type;
        using reference = value_type;
        using pointer = void;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::forward_iterator_tag;

        iterator() = default;
        iterator(const F* f, const E* at, const E* end) : m_f(f), m_at(at), m_end(end) { Skip(); }

        value_type operator*() const {
            if constexpr (isSelect) {
                return *m_selected;
            } else {
                return *m_at;
            }
        }
        iterator& operator++() {
            ++m_at;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return m_at == other.m_at; }

    private:
        /// Moves onto the next member the walk gives: past the ones `f` turns down, or asking `f` for the
        /// selection of the member stepped onto.
        void Skip() {
            if constexpr (isSelect) {
                m_selected.reset();
                if (m_at != m_end) m_selected.emplace(Ask(*m_at));
            } else {
                while (m_at != m_end && !Ask(*m_at)) ++m_at;
            }
        }
        /// An empty callback fails at the first member it is asked about.
        decltype(auto) Ask(E member) const {
            if constexpr (std::is_constructible_v<bool, const F&>)
                if (!static_cast<bool>(*m_f)) Throw(ErrorKind::NullReference, "there is no callback to ask");
            return (*m_f)(member);
        }

        const F* m_f = nullptr;
        const E* m_at = nullptr;
        const E* m_end = nullptr;
        /// What `f` made of the member at `m_at`.
        std::optional<value_type> m_selected;
    };

    explicit MemberWalk(F f) : m_f(std::move(f)) {}

    iterator begin() const {
        const List<E>& members = EnumValues<E>();
        return {&m_f, members.data(), members.data() + members.size()};
    }
    iterator end() const {
        const E* const last = EnumValues<E>().data() + EnumValues<E>().size();
        return {&m_f, last, last};
    }

    /// One whole walk, kept.
    List<value_type> ToList() const { return {begin(), end()}; }
    operator List<value_type>() const { return ToList(); }

private:
    F m_f;
};

/// The helpers of a game enum: `using FriendStatusUtils = EnumUtils<FRIEND_STATUS>;`
/// An enum needs no comparer, since it hashes and compares as its number.
template <DescribedEnum E>
struct EnumUtils {
    /// Value 0 for a text that names no member.
    static E FromString(string_view text) { return ParseEnum<E>(text).value_or(E{}); }
    static string ToUpper(E value) { return string(EnumName(value)); }
    static string ToLower(E value) { return DescribeEnum(value).LowerNameOf(static_cast<i32>(value)); }

    /// Empty for a value that is no member. Needs `KELM_ENUM_COMMENTS`.
    static string ToComment(E value) {
        const auto comments = DescribeEnumComments(value);
        const size_t index = DescribeEnum(value).IndexOf(static_cast<i32>(value));
        return index < comments.size() ? comments[index] : "";
    }

    static const kelm::List<E>& List() { return EnumValues<E>(); }
    static kelm::List<E> GetValues() { return EnumValues<E>(); }
    static int GetLength() { return static_cast<int>(EnumValues<E>().size()); }
    /// The members that pass, in declaration order, found only as the walk goes.
    template <class F>
    static MemberWalk<E, F, false> GetValuesWhere(F match) {
        return MemberWalk<E, F, false>(std::move(match));
    }
    /// What `selector` makes of each member, in declaration order, made only as the walk goes.
    template <class F>
    static MemberWalk<E, F, true> GetValuesSelect(F selector) {
        return MemberWalk<E, F, true>(std::move(selector));
    }
    /// The value of that number, even one that no member has.
    static constexpr E ToObject(i32 number) { return static_cast<E>(number); }

    // Reading a text as a member, and drawing one at random; defined with the readers in core/parse.h and
    // the draws in core/random_utils.h.

    /// Whether `value` reads as a member; `result` is the value read, or the zero value. Names match in any
    /// letter case unless `ignoreCase` is false. Never throws.
    static bool TryParse(string_view value, E& result, bool ignoreCase = true);
    /// The value read; an argument error for a bad text. Names match in letter case unless `ignoreCase`.
    static E Parse(string_view value, bool ignoreCase = false);
    static bool IsEnum(string_view value);
    /// Any member, each equally likely; the zero value of an enum without members.
    static E Random();
    /// One of the candidates listed at the call: a value listed twice is twice as likely.
    static E RandomAt(std::initializer_list<E> collection);
    static E RandomAt(std::span<const E> collection);
    static const kelm::List<E>& ListWithoutNone() {
        static const kelm::List<E> values = detail::EnumValuesExcept<E>("NONE");
        return values;
    }
};

/// Compares and hashes an enum as its number: the key comparer of a dictionary keyed by `E`.
template <DescribedEnum E>
struct EnumComparer {
    bool Equals(E x, E y) const { return x == y; }
    i32 GetHashCode(E value) const { return static_cast<i32>(value); }
    size_t operator()(E value) const { return static_cast<size_t>(GetHashCode(value)); }
    bool operator()(E x, E y) const { return Equals(x, y); }
};

} // namespace kelm

/// An enum prints as its name, or as its number when it is no member.
template <kelm::DescribedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const {
        std::string text(kelm::EnumName(value));
        if (text.empty()) text = std::to_string(static_cast<int>(value));
        return fmt::formatter<fmt::string_view>::format(text, context);
    }
};
