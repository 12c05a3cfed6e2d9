/*
 * Fills in the braces in drawing texts, and reads the tables that many of the values come from.
 * Substitute finds an expression and Evaluate turns it into text, either a plain value, a padded
 * number or a colour worked out by Tone or by mixing. Colours are parsed to 0..1 per channel for
 * the arithmetic and written back as "#rrggbb", so a result can feed another expression. Unknown
 * names and malformed input throw.
 */
#include "portraits/variables.h"

#include "base/math.h"
#include "base/text_scan.h"
#include "portraits/outline.h"

#include <charconv>
#include <fmt/format.h>

namespace kelm::content {
namespace {

Vec3 ParseColor(string_view text) {
    u32 bits = 0;
    // The parse has to reach the end of the text, so a stray character after valid digits is
    // refused too.
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        Throw(ErrorKind::InvalidData, "\"{}\" is no colour", text);
    // Short digits are divided by 15 and long ones by 255, so "#fa0" and "#ffaa00" give the same
    // colour.
    return text.size() == 4 ? Vec3(bits >> 8, bits >> 4 & 15, bits & 15) / 15.f
                            : Vec3(bits >> 16, bits >> 8 & 255, bits & 255) / 255.f;
}

string ColorText(Vec3 color) {
    // Clamping keeps each channel to two hex digits, and adding 0.5 rounds instead of cutting off:
    // 0.5 becomes 128, or "80".
    const glm::ivec3 bytes(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

} // namespace

// White in "shade" is left with just the factors and becomes "#e3d9ed". Black stays black in every
// tone but "pale", which lifts it to "#808080".
string Tone(string_view color, string_view tone) {
    // Powers deepen a colour without greying it, and the factors lean shadows towards violet.
    const Vec3 base = ParseColor(color);
    if (tone == "shade") return ColorText(glm::pow(base, Vec3(1.25f)) * Vec3(0.89f, 0.85f, 0.93f));
    if (tone == "deep") return ColorText(glm::pow(base, Vec3(1.45f)) * Vec3(0.73f, 0.66f, 0.79f));
    if (tone == "line") return ColorText(glm::pow(base, Vec3(1.5f)) * Vec3(0.52f, 0.42f, 0.53f));
    if (tone == "light") return ColorText(glm::pow(base, Vec3(0.62f)));
    if (tone == "pale") return ColorText(glm::mix(glm::pow(base, Vec3(0.5f)), Vec3(1), 0.5f));
    Throw(ErrorKind::InvalidData, "there is no tone \"{}\"", tone);
}

void Variables::SetAll(const Variables& others) {
    for (const auto& [name, value] : others.m_values) Set(name, value);
}

const string& Variables::Get(string_view name) const {
    const auto found = m_values.find(name);
    if (found == m_values.end()) Throw(ErrorKind::InvalidData, "there is no variable \"{}\"", name);
    return found->second;
}

string Variables::Substitute(string_view text) const {
    string result(text);
    for (size_t close; (close = result.find('}')) != string::npos;) {
        // The first closing brace and the nearest opening one before it enclose an innermost
        // expression. With unit = "blue", "{{unit}-hair shade}" first becomes "{blue-hair shade}".
        // The search then starts over, so braces that a value brings along are expanded as well.
        const size_t open = result.rfind('{', close);
        if (open == string::npos) Throw(ErrorKind::InvalidData, "a brace too many in \"{}\"", text);
        result.replace(open, close + 1 - open,
                       Evaluate(string_view(result).substr(open + 1, close - open - 1)));
    }
    return result;
}

string Variables::Evaluate(string_view expression) const {
    // The forms are "name", "name tone", "name digits 3" and "name #rrggbb 25", where a literal
    // colour may stand for the name. Digits pad with zeros, 7 to "007", and the last form goes 25%
    // of the way to the second colour, so black towards white gives "#404040".
    const List<string_view> words(Tokenize(expression));
    const string value = words[0].starts_with('#') ? string(words[0]) : Get(words[0]);
    if (words.size() == 1) return value;
    if (words.size() == 2) return Tone(value, words[1]);
    const float amount = ParseNumbers(words[2])[0];
    if (words[1] == "digits") return fmt::format("{:0>{}}", value, int(amount));
    return ColorText(glm::mix(ParseColor(value), ParseColor(words[1]), amount / 100));
}

List<Variables> ParseTable(string_view csv) {
    const List<string_view> lines(Tokenize(csv, "\n"));
    const List<string_view> columns(Tokenize(lines[0], ","));
    List<Variables> rows;
    for (int line = 1; line < lines.Count(); ++line) {
        const List<string_view> cells(Tokenize(lines[line], ","));
        if (cells.size() != columns.size())
            Throw(ErrorKind::InvalidData, "the row \"{}\" needs {} cells", lines[line], columns.size());
        Variables& row = rows.emplace_back();
        for (int i = 0; i < cells.Count(); ++i) row.Set(columns[i], string(cells[i]));
        // Set after the cells, so it wins over a column that is itself called "row".
        // Sketchbook::Row finds rows by it.
        row.Set("row", string(cells[0]));
    }
    return rows;
}

} // namespace kelm::content
