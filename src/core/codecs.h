#pragma once

#include "base/types.h"

// Transport forms of texts and bytes. Input that is not in the form throws an `Error` that says what is
// wrong.

namespace kelm {

/// The standard alphabet, padded, without line breaks. Decoding refuses any character outside the alphabet,
/// white space included.
namespace Base64Encoder {
string Encode(string_view text);
string Decode(string_view base64);
inline string Encode(const Bytes& bytes) {
    return Encode(AsText(bytes));
}
inline Bytes DecodeBytes(string_view base64) {
    return ToBytes(Decode(base64));
}
} // namespace Base64Encoder

namespace GZipCompressor {
inline constexpr size_t MAX_INFLATED_SIZE = 64 << 20;

/// One gzip member at level 6, stamped with the local date and time of the call.
Bytes Compress(const Bytes& raw);
/// Throws rather than produce more than `maxSize` bytes.
Bytes Decompress(const Bytes& compressed, size_t maxSize = MAX_INFLATED_SIZE);
} // namespace GZipCompressor

/// AES in CBC mode with PKCS#7 padding. The key is 16, 24 or 32 bytes long and the IV 16.
namespace RijndaelCryptor {
Bytes Encode(const Bytes& raw, string_view key, string_view iv);
Bytes Decode(const Bytes& encrypted, string_view key, string_view iv);
} // namespace RijndaelCryptor

// Digests, in lower-case hexadecimal.
string HmacSha256Hex(string_view data, string_view key);
string Sha256Hex(string_view data);
string Md5Hex(string_view data);

/// Compares in a time that does not tell where the texts differ.
bool SecretsEqual(string_view a, string_view b);

/// From the operating system's generator: for identities and session ids, never for the game's dice.
Bytes SecureRandomBytes(size_t count);

string ToHex(const Bytes& bytes);

} // namespace kelm
