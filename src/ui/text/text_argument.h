#pragma once

#include "base/types.h"

namespace kelm {

/// A parameter that takes a text, or a text id for its wording.
struct TextArgument {
    TextArgument(string text) : text(std::move(text)) {}
    TextArgument(string_view text) : text(text) {}
    TextArgument(const char* text) : text(text) {}
    template <class Id>
    requires std::is_enum_v<Id> TextArgument(Id id) : text(ToText(id)) {}

    string text;
};

} // namespace kelm
