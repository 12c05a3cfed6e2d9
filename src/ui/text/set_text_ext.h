#pragma once

// The forms of `SetText` for anything that shows one text, beside those of `ISetText` itself.

#include "core/format.h"
#include "platform/widgets/text/set_text.h"

namespace kelm {

/// A format filled with one to four values, each turned into its plain text first: "{0}/{1}" with 3 and 5
/// shows "3/5", and "{0:D3}" with 7 shows "7".
template <class... Args>
requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4) void SetText(ISetText& target, string_view format,
                                                                    const Args&... args) {
    target.SetText(Format(format, args...));
}

/// What the appender holds now.
inline void SetText(ISetText& target, const StringAppender& text) {
    target.SetText(text.ToString());
}

} // namespace kelm
