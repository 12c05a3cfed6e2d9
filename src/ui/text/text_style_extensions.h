#pragma once

#include "core/format.h"
#include "platform/widgets/text/text_style.h"

/// Measures texts in a style, as a label without bounds would lay them out.
namespace kelm::TextStyleExtensions {

/// The width and height of `text` on one line per line break, in design units; mark-up counts as text.
Vec2 CalcSize(const TextStyle& self, const string& text);

/// `format` filled with `args` (core/format.h), then measured. Throws for a placeholder without an argument.
template <class... Args>
requires(sizeof...(Args) > 0) Vec2 CalcSize(const TextStyle& self, string_view format, const Args&... args) {
    return CalcSize(self, FormatWith(format, args...));
}

} // namespace kelm::TextStyleExtensions
