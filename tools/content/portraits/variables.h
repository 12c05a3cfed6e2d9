#pragma once

#include "base/list.h"

#include <map>

namespace kelm::content {

/// Named texts that a drawing refers to in braces. See docs/illustrations.md.
class Variables {
public:
    void Set(string_view name, string value) { m_values.insert_or_assign(string(name), std::move(value)); }
    void SetAll(const Variables& others);
    bool Has(string_view name) const { return m_values.contains(name); }
    /// Throws for a name that is not set.
    const string& Get(string_view name) const;

    /// Replaces each "{name}" and "{name operation}", the innermost first.
    string Substitute(string_view text) const;

private:
    string Evaluate(string_view expression) const;

    std::map<string, string, std::less<>> m_values;
};

/// The rows of a CSV text whose first line names the columns.
List<Variables> ParseTable(string_view csv);

/// A colour that goes with `color`: its "shade", "deep" shade, "line", "light" or "pale" tint.
string Tone(string_view color, string_view tone);

} // namespace kelm::content
