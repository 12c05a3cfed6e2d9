#pragma once

#include "base/types.h"

#include <fmt/format.h>

// Angle-bracket rich text, for texts shown outside labels (log views, debug panels). Labels take the
// square-bracket mark-up of core/regex.h instead. The text goes between the tags as it stands.

namespace kelm {

inline string Coloring(string_view text, string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}
inline string Red(string_view text) {
    return Coloring(text, "red");
}
inline string Green(string_view text) {
    return Coloring(text, "green");
}
inline string Blue(string_view text) {
    return Coloring(text, "blue");
}

inline string Resize(string_view text, int size) {
    return fmt::format("<size={}>{}</size>", size, text);
}
inline string Small(string_view text) {
    return Resize(text, 9);
}
inline string Medium(string_view text) {
    return Resize(text, 11);
}
inline string Large(string_view text) {
    return Resize(text, 16);
}

inline string Bold(string_view text) {
    return fmt::format("<b>{}</b>", text);
}
inline string Italic(string_view text) {
    return fmt::format("<i>{}</i>", text);
}

// The helpers above under the familiar name of their group.
namespace StringExtensions {
using kelm::Blue;
using kelm::Bold;
using kelm::Coloring;
using kelm::Green;
using kelm::Italic;
using kelm::Large;
using kelm::Medium;
using kelm::Red;
using kelm::Resize;
using kelm::Small;
} // namespace StringExtensions

} // namespace kelm
