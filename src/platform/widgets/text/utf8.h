#pragma once

#include "base/types.h"

namespace kelm {

/// The character at `offset`, which is moved past it. A malformed one gives U+FFFD.
inline char32_t NextCharacter(string_view text, size_t& offset) {
    const u8 lead = static_cast<u8>(text[offset++]);
    if (lead < 0x80) return lead;
    if (lead < 0xc2 || lead > 0xf4) return U'\ufffd';
    const int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    char32_t character = lead & (0x3fu >> following);
    for (int i = 0; i < following; ++i) {
        if (offset == text.size() || (text[offset] & 0xc0) != 0x80) return U'\ufffd';
        character = character << 6 | (static_cast<u8>(text[offset++]) & 0x3fu);
    }
    return character;
}

/// Where the character before `offset` begins; 0 at the start.
inline size_t PreviousCharacter(string_view text, size_t offset) {
    while (offset > 0 && (text[--offset] & 0xc0) == 0x80) {
    }
    return offset;
}

} // namespace kelm
