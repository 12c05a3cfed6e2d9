#pragma once

#include <vector>

#include "platform/widgets/geometry.h"
#include "platform/widgets/text/text_style.h"

namespace kelm {

class Painter;

/// `Auto` goes by the pivot.
KELM_ENUM(TextAlign, Auto, Left, Center, Right);
/// What becomes of text that does not fit: it is made smaller, or cut short with an ellipsis.
KELM_ENUM(TextOverflow, Shrink, Clamp);

/// The length of the tag at `offset`, or 0 if none begins there. The tags are [b] and [/b] for bold, and
/// [rrggbb] or [rrggbbaa] for a colour until the matching [-].
size_t MarkupLength(string_view text, size_t offset);

struct TextFormat {
    TextStyle style{};
    /// Lines wrap at its width. 0 leaves that direction unbounded.
    Vec2 box{};
    /// 0 for any number.
    int maxLines = 0;
    TextOverflow overflow = TextOverflow::Shrink;
    /// Added between characters and between lines.
    Vec2 spacing{};
    bool markup = true;

    bool operator==(const TextFormat&) const = default;
};

/// How a text is painted, apart from what decides its layout.
struct TextPaint {
    Color color = Color::White();
    TextAlign align = TextAlign::Auto;
    /// Multiplies the colour at the foot of each character.
    Color gradient = Color::White();
    /// Only that many characters are shown.
    size_t revealed = SIZE_MAX;
    /// The byte of the source before which a caret stands.
    optional<size_t> caret{};
};

/// A text broken into lines and measured, in design units.
class TextBlock {
public:
    /// Does nothing if neither has changed.
    void Set(const string& source, const TextFormat& format);

    const string& Source() const { return m_source; }
    const TextFormat& Format() const { return m_format; }
    /// Without mark-up.
    string PlainText() const;
    size_t CharacterCount() const { return m_characters.size(); }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    Vec2 Size() const { return m_size; }
    /// After shrinking.
    float FontSize() const { return m_fontSize; }

    void Paint(Painter& painter, const Rect& rect, Pivot pivot, const TextPaint& paint) const;

private:
    struct Character {
        char32_t code;
        size_t offset; ///< In the source.
        bool bold;
        optional<Color> color;
        float advance; ///< As a fraction of the font size.
    };
    struct Line {
        size_t begin;
        size_t end;
        float width;
    };

    void Parse();
    void Fit();
    void BreakLines();
    void CutShort();
    int LinesAllowed() const;
    float LineHeight() const;
    float Advance(const Character& character) const;
    float WidthOf(size_t begin, size_t end) const;
    Vec2 LineOrigin(size_t line, const Rect& rect, Pivot pivot, TextAlign align) const;
    void PaintLayer(Painter& painter, const Rect& rect, Pivot pivot, const TextPaint& paint,
                    bool effect) const;
    void PaintCaret(Painter& painter, const Rect& rect, Pivot pivot, const TextPaint& paint) const;

    string m_source;
    TextFormat m_format;
    std::vector<Character> m_characters;
    std::vector<Line> m_lines;
    float m_fontSize = 0;
    Vec2 m_size;
};

} // namespace kelm
