#pragma once

#include "base/types.h"

namespace kelm {

/// The hash by which an animator knows a state or a parameter: the CRC-32 of the name's bytes (reflected
/// polynomial 0xEDB88320, initial value and final XOR all ones) read as a two's-complement number.
/// "ef_just" gives 1977035437. The name tables take it at compile time, the animator for names it is given.
constexpr i32 NameHash(string_view name) {
    u32 crc = ~0u;
    for (const char c : name) {
        crc ^= static_cast<u8>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320u : 0);
    }
    return static_cast<i32>(~crc);
}

} // namespace kelm
