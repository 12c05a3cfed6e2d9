/*
 * Turns marked-up text into measured lines and paints them. Set parses the source into characters,
 * each with its byte offset, weight, colour and advance; Fit then breaks them into lines,
 * shrinking the font or cutting the text where there are too many. Lines are index ranges into the
 * character list, so whatever alters that list must keep the ranges in step. Advances are
 * fractions of the font size, so a smaller size can be measured without asking the fonts again.
 * Painting only reads this layout, so Set has to come first.
 */
#include "platform/widgets/text/text_block.h"

#include <algorithm>
#include <charconv>

#include "base/numeric.h"
#include "platform/render/texture.h"
#include "platform/widgets/painter.h"
#include "platform/widgets/text/font.h"
#include "platform/widgets/text/utf8.h"

namespace kelm {
namespace {

// Fractions of the font size.
constexpr float LINE_HEIGHT = 1.3f;
constexpr float CAPITAL_HEIGHT = 0.73f;

constexpr float MIN_FONT_SIZE = 7;
constexpr float CARET_WIDTH = 2;
constexpr char32_t ELLIPSIS = U'…';
// The space is listed too, so a run of spaces stays with the word before it and the break falls
// after the last one.
constexpr std::u32string_view NEVER_BEGIN_A_LINE =
    U"、。，．・：；？！ー）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ….,!?) ";
constexpr std::u32string_view NEVER_END_A_LINE = U"（「『【(";

/// Japanese is written without spaces, and may break between any two characters.
bool IsWide(char32_t code) {
    return code >= 0x2e80;
}

// A break needs a space or hyphen before it or a wide character on either side, and the two lists
// can still veto it. "a-b" may break after the hyphen, "ab" may not.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (before != ' ' && before != '-' && !IsWide(before) && !IsWide(after)) return false;
    return NEVER_BEGIN_A_LINE.find(after) == string_view::npos &&
           NEVER_END_A_LINE.find(before) == string_view::npos;
}

optional<Color> ParseColorTag(string_view digits) {
    u32 value = 0;
    const char* end = digits.data() + digits.size();
    if ((digits.size() != 6 && digits.size() != 8) ||
        std::from_chars(digits.data(), end, value, 16).ptr != end)
        return {};
    // With eight digits the last two are the alpha: ff800080 gives the colour ff8000 at 128/255,
    // about half opaque.
    return digits.size() == 6 ? Color::FromRgb(value)
                              : Color::FromRgb(value >> 8, static_cast<float>(value & 255) / 255);
}

} // namespace

size_t MarkupLength(string_view text, size_t offset) {
    if (offset >= text.size() || text[offset] != '[') return 0;
    // The search stops after the longest possible tag, so a lone '[' doesn't scan the rest of the
    // text. `close` counts from `offset`: for "[b]" it is 2, and the length returned is 3.
    const size_t close = text.substr(offset, sizeof "[rrggbbaa]").find(']');
    if (close == string_view::npos) return 0;
    const string_view tag = text.substr(offset + 1, close - 1);
    return tag == "b" || tag == "/b" || tag == "-" || ParseColorTag(tag) ? close + 1 : 0;
}

void TextBlock::Set(const string& source, const TextFormat& format) {
    // A finished layout has at least one line, even for empty text, so no lines means that nothing
    // has been laid out yet.
    if (!m_lines.empty() && source == m_source && format == m_format) return;
    m_source = source;
    m_format = format;
    m_lines.clear();
    Parse();
    Fit();
}

string TextBlock::PlainText() const {
    string text;
    for (size_t offset = 0; offset < m_source.size();) {
        const size_t tag = m_format.markup ? MarkupLength(m_source, offset) : 0;
        // Copying byte by byte is enough, since '[' can't occur inside a multi-byte UTF-8
        // character.
        if (tag == 0) text += m_source[offset];
        offset += std::max<size_t>(tag, 1);
    }
    return text;
}

void TextBlock::Parse() {
    m_characters.clear();
    std::vector<Color> colors;
    // A count, not a flag, so nested [b] tags need as many [/b]. A bold style starts it at 1,
    // which lets a single [/b] turn bold off.
    int boldness = m_format.style.bold;
    for (size_t offset = 0; offset < m_source.size();) {
        if (const size_t length = m_format.markup ? MarkupLength(m_source, offset) : 0) {
            const string_view tag = string_view(m_source).substr(offset + 1, length - 2);
            if (const optional<Color> color = ParseColorTag(tag)) colors.push_back(*color);
            if (tag == "-" && !colors.empty()) colors.pop_back();
            boldness = std::max(0, boldness + (tag == "b") - (tag == "/b"));
            offset += length;
            continue;
        }
        const size_t start = offset;
        const char32_t code = NextCharacter(m_source, offset);
        // Dropped control characters and tags leave gaps between the stored offsets, so an offset
        // can't be used as an index.
        if (code < ' ' && code != '\n') continue;
        const float advance = code == '\n' ? 0 : Font::Standard(boldness > 0).Advance(code);
        m_characters.push_back(
            {code, start, boldness > 0, colors.empty() ? optional<Color>() : colors.back(), advance});
    }
}

float TextBlock::LineHeight() const {
    return m_fontSize * LINE_HEIGHT + m_format.spacing.y;
}
float TextBlock::Advance(const Character& character) const {
    return character.advance * m_fontSize + m_format.spacing.x;
}

// Covers `begin` up to but not including `end`. The spacing after the last character counts too.
float TextBlock::WidthOf(size_t begin, size_t end) const {
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += Advance(m_characters[i]);
    return width;
}

// The air above the first line and below the last may stick out of the box.
int TextBlock::LinesAllowed() const {
    const int limit = m_format.maxLines > 0 ? m_format.maxLines : INT_MAX;
    if (m_format.box.y <= 0) return limit;
    // With a box 60 high, font size 20 and no spacing, a line is 26 high: floor(40 / 26) + 1
    // allows 2 lines. A box lower than the font size can give 0 or less, so callers raise the
    // result to 1.
    return std::min(limit,
                    ToInt(std::floor((m_format.box.y - m_fontSize) / std::max(LineHeight(), 1.f))) + 1);
}

void TextBlock::Fit() {
    m_fontSize = m_format.style.fontSize;
    BreakLines();
    while (m_format.overflow == TextOverflow::Shrink && LineCount() > LinesAllowed() &&
           m_fontSize > MIN_FONT_SIZE && m_format.box != Vec2(0)) {
        // The step is 2 at size 48 and 1 at size 20. The minimum only stops the loop, so a
        // fractional size can end just below it: 7.5 becomes 6.5.
        m_fontSize -= std::max(1.f, std::floor(m_fontSize / 24));
        BreakLines();
    }
    // Reached by text set to Clamp, and by text that still has too many lines at the smallest
    // size.
    if (LineCount() > std::max(LinesAllowed(), 1)) CutShort();

    const float widest = std::ranges::max(m_lines, {}, &Line::width).width;
    m_size = glm::ceil(Vec2(widest, static_cast<float>(LineCount()) * LineHeight() - m_format.spacing.y));
}

// Greedy wrapping: `lastBreak` is the latest index at which the next line could begin, and equals
// `begin` while the line has no such place.
void TextBlock::BreakLines() {
    m_lines.clear();
    size_t begin = 0;
    size_t lastBreak = 0;
    float width = 0;
    const auto endLine = [&](size_t end, size_t next) {
        m_lines.push_back({begin, end, WidthOf(begin, end)});
        begin = lastBreak = next;
    };
    for (size_t i = 0; i < m_characters.size(); ++i) {
        const Character& character = m_characters[i];
        if (character.code == '\n') {
            endLine(i, i + 1);
            width = 0;
            continue;
        }
        if (i > begin && CanBreakBetween(m_characters[i - 1].code, character.code)) lastBreak = i;
        width += Advance(character);
        // Spaces may run past the edge, as they are trimmed from a wrapped line. The first
        // character of a line is accepted however wide it is, so every line makes progress in even
        // the narrowest box.
        if (m_format.box.x <= 0 || width <= m_format.box.x + 0.01f || character.code == ' ' || i == begin)
            continue;

        // A word with no break point is split at the character that overflows. With a box of 100
        // and 20 per character, "abc def" overflows at 'e': the next line begins at 'd', and this
        // one ends before the space with width 60.
        const size_t next = lastBreak > begin ? lastBreak : i;
        size_t end = next;
        while (end > begin && m_characters[end - 1].code == ' ') --end;
        endLine(end, next);
        // The characters from the break up to this one already belong to the new line, so its
        // width starts with them.
        width = WidthOf(begin, i + 1);
    }
    // Runs even with nothing left, so empty text has one line and a final newline adds an empty
    // one. Fit relies on there being a line to measure.
    endLine(m_characters.size(), m_characters.size());
}

void TextBlock::CutShort() {
    m_lines.resize(static_cast<size_t>(std::max(LinesAllowed(), 1)));
    Line& last = m_lines.back();
    if (last.end == m_characters.size()) return;

    // Copying the first character left out gives the ellipsis its weight, colour and offset. The
    // offsets stay in ascending order, which the search in PaintCaret needs.
    Character ellipsis = m_characters[last.end];
    ellipsis.code = ELLIPSIS;
    ellipsis.advance = Font::Standard(ellipsis.bold).Advance(ELLIPSIS);
    while (m_format.box.x > 0 && last.end > last.begin &&
           WidthOf(last.begin, last.end) + Advance(ellipsis) > m_format.box.x) {
        --last.end;
    }
    // Drops everything from the cut onwards, including the characters of removed lines, then
    // extends the line over the ellipsis. With `end` at 5, characters 0 to 4 stay, the ellipsis is
    // number 5 and `end` becomes 6.
    m_characters.resize(last.end++);
    m_characters.push_back(ellipsis);
    last.width = WidthOf(last.begin, last.end);
}

Vec2 TextBlock::LineOrigin(size_t line, const Rect& rect, Pivot pivot, TextAlign align) const {
    Vec2 fraction = PivotFraction(pivot);
    if (align != TextAlign::Auto)
        fraction.x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
    // Text taller than its rectangle sticks out equally above and below, whatever the pivot.
    if (m_size.y > rect.height) fraction.y = 0.5f;
    const float top = rect.y + m_size.y + (rect.height - m_size.y) * fraction.y;
    // The baseline is placed so that capitals are centred in the line. At size 20 it lies 20.3
    // below the top of a 26 high line; capitals rise 14.6, leaving 5.7 on either side.
    return {rect.x + (rect.width - m_lines[line].width) * fraction.x,
            top - static_cast<float>(line) * LineHeight() - m_fontSize * (LINE_HEIGHT + CAPITAL_HEIGHT) / 2};
}

void TextBlock::Paint(Painter& painter, const Rect& rect, Pivot pivot, const TextPaint& paint) const {
    // The effect is painted for the whole text first, so no character's shadow or outline covers a
    // neighbour's face.
    if (m_format.style.effect != TextEffect::None) PaintLayer(painter, rect, pivot, paint, true);
    PaintLayer(painter, rect, pivot, paint, false);
    if (paint.caret) PaintCaret(painter, rect, pivot, paint);
}

void TextBlock::PaintLayer(Painter& painter, const Rect& rect, Pivot pivot, const TextPaint& paint,
                           bool effect) const {
    const TextStyle& style = m_format.style;
    const int pixelSize = std::clamp(RoundToInt(m_fontSize * painter.PixelsPerUnit()), 1, 255);
    // Glyphs keep their pixels one to one with the screen's, unless they are larger than the font draws.
    const float unit = pixelSize == 255 ? m_fontSize / 255 : 1 / painter.PixelsPerUnit();
    const bool outlined = effect && style.effect == TextEffect::Outline;
    // Converts design units to glyph pixels: at 2 pixels per unit, `unit` is 0.5 and a distance of
    // 1.5 becomes 3 pixels.
    const float outline = outlined ? std::max(style.effectDistance.x, style.effectDistance.y) / unit : 0;
    // The style measures a shadow downwards while y grows upwards here, hence the sign change.
    const Vec2 shift = effect && !outlined ? style.effectDistance * Vec2(1, -1) : Vec2(0);

    for (size_t line = 0; line < m_lines.size(); ++line) {
        Vec2 pen = LineOrigin(line, rect, pivot, paint.align);
        pen = Vec2(pen.x, painter.SnapY(pen.y)) + shift;
        // `revealed` counts through the whole text, line breaks included. Since the layout is
        // already complete, characters don't move as more are shown.
        for (size_t i = m_lines[line].begin; i < std::min(m_lines[line].end, paint.revealed); ++i) {
            const Character& character = m_characters[i];
            const GlyphImage& glyph =
                Font::Standard(character.bold).Glyph(character.code, pixelSize, outline);
            if (glyph.page) {
                const Color color = effect ? style.effectColor : character.color.value_or(paint.color);
                painter.Use(glyph.page);
                painter.AddRect(RectBetween(pen + glyph.rect.Min() * unit, pen + glyph.rect.Max() * unit),
                                glyph.uv, color, effect ? color : color * paint.gradient);
            }
            pen.x += Advance(character);
        }
    }
}

void TextBlock::PaintCaret(Painter& painter, const Rect& rect, Pivot pivot, const TextPaint& paint) const {
    // Finds the first character at or after the caret's byte. A caret past the last one gives the
    // character count, which puts it at the end of the text.
    const size_t index = static_cast<size_t>(
        std::ranges::lower_bound(m_characters, *paint.caret, {}, &Character::offset) - m_characters.begin());
    // Picks the last line that begins at or before the caret, so a caret at a wrap stands at the
    // start of the lower line.
    size_t line = 0;
    while (line + 1 < m_lines.size() && index >= m_lines[line + 1].begin) ++line;
    const Vec2 pen =
        LineOrigin(line, rect, pivot, paint.align) + Vec2(WidthOf(m_lines[line].begin, index), 0);
    painter.Use({});
    painter.AddRect(
        RectAround(pen + Vec2(0, m_fontSize * CAPITAL_HEIGHT / 2), {CARET_WIDTH, m_fontSize * 1.1f}), {},
        paint.color);
}

} // namespace kelm
