#pragma once

// The forms of the name tables beside this file. Each takes a run of parenthesised items without commas
// between them, which the preprocessor walks in one pass however long it is.

#include "base/fields.h"
#include "base/name_hash.h"
#include "core/format.h"

/// `(button_close)` is a constant that holds its own name, less the underscore that a leading digit needs.
/// `(name, "text")` holds the text.
#define KELM_NAMES(items) KELM_DETAIL_LAST(KELM_DETAIL_NAME_A items)

/// `(get_unitemblem, "unitemblem_{0}")` is called with exactly one value for each placeholder.
#define KELM_PATTERNS(items) KELM_DETAIL_LAST(KELM_DETAIL_PATTERN_A items)

/// A namespace in which each `(name)` holds the hash of its name.
#define KELM_CONTROLLER(controller, items)                                                                   \
    namespace controller {                                                                                   \
    KELM_DETAIL_LAST(KELM_DETAIL_HASH_A items)                                                               \
    }

// A and B take turns at the items, and whichever is left over is pasted into a macro that is empty.
#define KELM_DETAIL_LAST(...) KELM_DETAIL_PASTE_END(__VA_ARGS__)
#define KELM_DETAIL_PASTE_END(...) __VA_ARGS__##_END

#define KELM_DETAIL_NAME(name, ...)                                                                          \
    inline constexpr const char* name =                                                                      \
        KELM_DETAIL_FIRST(__VA_ARGS__ __VA_OPT__(, ) & #name[#name[0] == '_']);
#define KELM_DETAIL_NAME_A(...) KELM_DETAIL_NAME(__VA_ARGS__) KELM_DETAIL_NAME_B
#define KELM_DETAIL_NAME_B(...) KELM_DETAIL_NAME(__VA_ARGS__) KELM_DETAIL_NAME_A
#define KELM_DETAIL_NAME_A_END
#define KELM_DETAIL_NAME_B_END

#define KELM_DETAIL_PATTERN(name, pattern)                                                                   \
    inline constexpr NamePattern<::kelm::PlaceholderCount(pattern)> name{pattern};                           \
    static_assert(::kelm::IsGetterOf(#name, pattern), "a getter is named after its pattern");
#define KELM_DETAIL_PATTERN_A(...) KELM_DETAIL_PATTERN(__VA_ARGS__) KELM_DETAIL_PATTERN_B
#define KELM_DETAIL_PATTERN_B(...) KELM_DETAIL_PATTERN(__VA_ARGS__) KELM_DETAIL_PATTERN_A
#define KELM_DETAIL_PATTERN_A_END
#define KELM_DETAIL_PATTERN_B_END

#define KELM_DETAIL_HASH(name) inline constexpr i32 name = NameHash(#name);
#define KELM_DETAIL_HASH_A(name) KELM_DETAIL_HASH(name) KELM_DETAIL_HASH_B
#define KELM_DETAIL_HASH_B(name) KELM_DETAIL_HASH(name) KELM_DETAIL_HASH_A
#define KELM_DETAIL_HASH_A_END
#define KELM_DETAIL_HASH_B_END

namespace kelm {

/// Whether the pattern has a placeholder "{n}" at `i`.
constexpr bool IsPlaceholderAt(string_view pattern, size_t i) {
    return pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
}

constexpr size_t PlaceholderCount(string_view pattern) {
    size_t count = 0;
    for (size_t i = 0; i < pattern.size(); ++i) count += IsPlaceholderAt(pattern, i);
    return count;
}

/// A family of sprite names, called with one value for each of its `Count` placeholders: a call with more
/// or fewer does not compile. It does not check that the atlas has the name that it makes.
template <size_t Count>
struct NamePattern {
    const char* pattern;

    template <class... Args>
    requires(sizeof...(Args) == Count) string operator()(const Args&... args) const {
        return Format(pattern, args...);
    }
};

/// Whether `getter` is the name that a pattern's getter takes, in these steps: the placeholders deleted;
/// each pair of underscores made one, from the left; the underscores at either end trimmed; a slash made an
/// underscore; and "get_" in front. "{0}_{1}_01" gives get_01, "icon_{0}_{1}_m" gives get_icon__m.
constexpr bool IsGetterOf(string_view getter, string_view pattern) {
    constexpr size_t MAX = 128;
    if (pattern.size() > MAX) return false;
    char bare[MAX]{};
    size_t length = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (IsPlaceholderAt(pattern, i))
            i += 2;
        else
            bare[length++] = pattern[i];
    }
    char name[MAX]{};
    size_t nameLength = 0;
    for (size_t i = 0; i < length; ++i) {
        name[nameLength++] = bare[i];
        if (bare[i] == '_' && i + 1 < length && bare[i + 1] == '_') ++i;
    }
    size_t begin = 0;
    while (begin < nameLength && name[begin] == '_') ++begin;
    while (nameLength > begin && name[nameLength - 1] == '_') --nameLength;
    for (size_t i = begin; i < nameLength; ++i)
        if (name[i] == '/') name[i] = '_';
    return getter.starts_with("get_") && getter.substr(4) == string_view(name + begin, nameLength - begin);
}

} // namespace kelm
