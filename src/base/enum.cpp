/*
 * Turns the text of an enum's declaration into tables that map values to names and back. `Make`
 * parses each declaration once and keeps the result for good. Names are views into that text, so
 * it must live as long, as the macros' string literals do.
 */
#include "base/enum.h"

#include "base/text_scan.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>

namespace kelm {

const EnumInfo& EnumInfo::Make(string_view name, string_view declaration) {
    // Never freed, so that destructors of statics can still name their enums.
    static auto& all = *new std::deque<EnumInfo>;
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    // A deque doesn't move its elements as it grows, so references given out earlier stay valid.
    return all.emplace_back(EnumInfo(name, declaration));
}

EnumInfo::EnumInfo(string_view name, string_view declaration) : m_name(name) {
    i64 next = 0;
    for (const string_view item : Tokenize(declaration, ",")) {
        const size_t equals = item.find('=');
        // An explicit value restarts the count: `NONE, REQUEST, FRIEND = 5` gives 0, 1 and 5, and
        // a member after it would get 6.
        if (equals != string_view::npos) next = Evaluate(item.substr(equals + 1));
        m_members.push_back({TrimAscii(item.substr(0, equals)), static_cast<i32>(next++)});
    }
    m_byName = m_members;
    std::ranges::sort(m_byName, {}, &Member::name);
}

i32 EnumInfo::Evaluate(string_view expression) const {
    const auto operand = [this](string_view text) -> i64 {
        const auto member = std::ranges::find(m_members, text, &Member::name);
        return member != m_members.end() ? member->value : std::stoll(string(text), nullptr, 0);
    };
    i64 value = 0;
    for (const string_view term : Tokenize(expression, "|")) {
        // For `1 << 3 | 1` the terms give 8 and 1, joined to 9.
        const auto shift = Tokenize(term, "<");
        value |= shift.size() == 2 ? operand(shift[0]) << operand(shift[1]) : operand(term);
    }
    return static_cast<i32>(value);
}

int EnumInfo::IndexOf(i32 value) const {
    // Where members count up from 0, a value is its own position and needs no search. With `FRIEND
    // = 5` as the third member, 5 is out of range and the search finds position 2.
    if (value >= 0 && value < std::ssize(m_members) && m_members[value].value == value) return value;
    const auto found = std::ranges::find(m_members, value, &Member::value);
    return found == m_members.end() ? -1 : static_cast<int>(found - m_members.begin());
}

string_view EnumInfo::NameOf(i32 value) const {
    const int index = IndexOf(value);
    return index < 0 ? string_view() : m_members[index].name;
}

optional<i32> EnumInfo::ValueOf(string_view name) const {
    const auto found = std::ranges::lower_bound(m_byName, name, {}, &Member::name);
    // `lower_bound` may stop at a later name, hence the comparison.
    return found != m_byName.end() && found->name == name ? optional(found->value) : std::nullopt;
}

string EnumInfo::LowerNameOf(i32 value) const {
    string name(NameOf(value));
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name.empty() ? "_ERROR" : name;
}

} // namespace kelm
