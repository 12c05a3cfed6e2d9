#pragma once

#include "base/types.h"

#include <string>

// Texts are UTF-8, but a length or a cut that a player or a peer can see counts UTF-16 units. Bytes that are
// not UTF-8 read as U+FFFD.

namespace kelm {

/// The character that starts at byte `offset` of `text`; moves `offset` past it.
char32_t NextCodePoint(string_view text, size_t& offset);

std::u32string ToUtf32(string_view text);
string ToUtf8(std::u32string_view text);

int Utf16Length(string_view text);

/// The longest beginning of `text` that has at most `length` UTF-16 units and splits no character.
string Utf16Prefix(string_view text, int length);

/// Whether a UTF-16 unit is as wide as two Latin letters: all but ASCII and half-width katakana.
bool IsChar2Byte(char32_t c);

/// The width of `text` in half-width cells.
int GetByteCount(string_view text);

/// The longest beginning of `text` that is at most `byteCount` half-width cells wide.
string SubstringInByte(string_view text, int byteCount);
/// The same, but `text` itself when it fits whole.
string SafeSubstringInByte(string_view text, int byteCount);

/// Full-width ASCII as ASCII; any other character as it is.
char32_t ToHalfWidth(char32_t c);

/// Half-width katakana as full-width, joined with the voicing marks that follow them.
std::u32string WidenKatakana(std::u32string_view text);

namespace StringUtils {
using kelm::IsChar2Byte;
} // namespace StringUtils
namespace StringExtensions {
using kelm::GetByteCount;
using kelm::SafeSubstringInByte;
using kelm::SubstringInByte;
} // namespace StringExtensions

} // namespace kelm
