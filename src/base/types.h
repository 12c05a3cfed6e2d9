/*
 * Gives the code in `kelm` short names for fixed-width integers and common standard types, and
 * converts between text and bytes.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i8 = std::int8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;
using i64 = std::int64_t;

using std::optional;
using std::size_t;
using std::string;
using std::string_view;

using Bytes = std::vector<u8>;

inline Bytes ToBytes(string_view text) {
    return Bytes(text.begin(), text.end());
}

/// Views bytes as characters, without copying or checking them.
inline string_view AsText(const Bytes& bytes) {
    // The view points into `bytes`, so it dangles once that vector is destroyed or reallocates.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace kelm
