/*
 * Reads UTF-8 one character at a time through NextCodePoint, which the measuring, the cutting and
 * the widening to UTF-32 share. Measure and Cut take a character's size as a function, so a length
 * and the cut to that length count alike.
 */
#include "core/utf.h"

namespace kelm {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

int Utf16Units(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

// A character above U+FFFF is two wide units, so it takes 4 cells.
int Cells(char32_t c) {
    return Utf16Units(c) * (IsChar2Byte(c) ? 2 : 1);
}

int Measure(string_view text, int (*size)(char32_t)) {
    int total = 0;
    for (size_t offset = 0; offset < text.size();) total += size(NextCodePoint(text, offset));
    return total;
}

string Cut(string_view text, int room, int (*size)(char32_t)) {
    size_t end = 0;
    // `end` moves only in the loop's step, so a break leaves it before the character that did not
    // fit. With room 3 and two-cell characters, one is kept and one cell stays unused.
    for (size_t offset = 0; offset < text.size(); end = offset) {
        const int needed = size(NextCodePoint(text, offset));
        if (needed > room) break;
        room -= needed;
    }
    return string(text.substr(0, end));
}

} // namespace

// `offset` must be below the text's size. Each call moves it by at least one byte, even for bad
// input, so the callers' loops end.
char32_t NextCodePoint(string_view text, size_t& offset) {
    const u8 lead = text.at(offset++);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT;

    const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload bits. For E3 81 82 the lead leaves 3, then 3 << 6 | 1 is 0xC1, and
    // 0xC1 << 6 | 2 is U+3042.
    char32_t c = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call reads it as a start
        // of its own.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return REPLACEMENT;
        c = c << 6 | (text[offset++] & 0x3F);
    }
    // The least value that needs each number of trailing bytes; a smaller one, such as 0 from E0
    // 80 80, was written too long and is refused.
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = c >= 0xD800 && c <= 0xDFFF;
    return c < SMALLEST[trailing] || c > 0x10FFFF || isSurrogate ? REPLACEMENT : c;
}

std::u32string ToUtf32(string_view text) {
    std::u32string wide;
    for (size_t offset = 0; offset < text.size();) wide += NextCodePoint(text, offset);
    return wide;
}

string ToUtf8(std::u32string_view text) {
    constexpr u8 LEADS[] = {0, 0xC0, 0xE0, 0xF0};
    string narrow;
    for (const char32_t c : text) {
        int trailing = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        narrow += static_cast<char>(LEADS[trailing] | c >> 6 * trailing);
        while (trailing-- > 0) narrow += static_cast<char>(0x80 | (c >> 6 * trailing & 0x3F));
    }
    return narrow;
}

int Utf16Length(string_view text) {
    return Measure(text, Utf16Units);
}

string Utf16Prefix(string_view text, int length) {
    return Cut(text, length, Utf16Units);
}

bool IsChar2Byte(char32_t c) {
    return !(c <= 0x80 || (c >= 0xF8F0 && c <= 0xF8F3) || (c >= 0xFF61 && c <= 0xFF9F));
}

int GetByteCount(string_view text) {
    return Measure(text, Cells);
}

string SubstringInByte(string_view text, int byteCount) {
    return Cut(text, byteCount, Cells);
}

char32_t ToHalfWidth(char32_t c) {
    return c >= 0xFF01 && c <= 0xFF5E ? c - 0xFEE0 : c;
}

std::u32string WidenKatakana(std::u32string_view text) {
    // The full-width forms of U+FF66 to U+FF9F. A voiced form follows its plain one, a semi-voiced that.
    constexpr std::u32string_view WIDE =
        U"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
    std::u32string wide;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const char32_t mark = i + 1 < text.size() ? text[i + 1] : 0;
        const bool isH = c >= U'ﾊ' && c <= U'ﾎ';
        // A mark after any other letter is not joined; its own turn in the loop widens it.
        const bool isVoiced = mark == U'ﾞ' && (isH || c == U'ｳ' || (c >= U'ｶ' && c <= U'ﾄ'));
        const bool isSemiVoiced = mark == U'ﾟ' && isH;
        const char32_t plain = c >= 0xFF66 && c <= 0xFF9F ? WIDE[c - 0xFF66] : c;
        // Unicode puts ハ, バ and パ at U+30CF, U+30D0 and U+30D1, hence plus 1 or plus 2. ヴ does not
        // follow ウ, so it is chosen by hand.
        wide += isVoiced && c == U'ｳ' ? U'ヴ' : plain + isVoiced + 2 * isSemiVoiced;
        if (isVoiced || isSemiVoiced) ++i;
    }
    return wide;
}

string SafeSubstringInByte(string_view text, int byteCount) {
    return byteCount >= GetByteCount(text) ? string(text) : SubstringInByte(text, byteCount);
}

} // namespace kelm
