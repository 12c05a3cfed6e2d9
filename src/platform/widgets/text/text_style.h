#pragma once

#include "base/enum.h"
#include "base/math.h"
#include "base/types.h"

#include <set>

namespace kelm {

KELM_ENUM(TextEffect, None, Shadow, Outline);

struct TextStyle {
    float fontSize = 20;
    bool bold = false;
    Color color = Color::White();
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::Black();
    /// A shadow's offset to the right and down; an outline's width is the larger of the two.
    Vec2 effectDistance{1.5f};

    bool operator==(const TextStyle&) const = default;
};

/// A style of "Theme/text_styles.xml". An unknown name gives the default style and a warning.
TextStyle FindTextStyle(string_view name);

/// The sizes that text may have: those of the styles, and the display sizes of the same file.
std::set<float> TypeScale();

/// A sprite that is only words.
struct Caption {
    string text;
    TextStyle style;
};

/// Looks in every file whose key begins with "Theme/captions".
optional<Caption> FindCaption(string_view spriteName);

} // namespace kelm
