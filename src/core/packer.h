#pragma once

#include "base/types.h"

/// The one codec for everything enciphered: requests, replies, real-time frames, packed downloads and saved
/// settings. The keys come from `Settings`. Every reading operation throws on damaged input.
namespace kelm::Packer {

/// gzip, then the cipher.
Bytes Pack(const Bytes& data);
Bytes Unpack(const Bytes& packed);
Bytes PackText(string_view text);
string UnpackText(const Bytes& packed);

/// AES-256-CBC with a fixed vector, so equal inputs give equal outputs.
Bytes EncodeByRijndael(const Bytes& data);
Bytes DecodeByRijndael(const Bytes& encrypted);

/// The cipher without compression, carried as Base64.
string EncodeString(string_view text);
string DecodeString(string_view encrypted);

const string& GetHashKey();

} // namespace kelm::Packer

namespace kelm::MD5Encoder {

/// The lower-case hexadecimal MD5 of `salt` followed by `source`.
string Encode(string_view source, string_view salt);

} // namespace kelm::MD5Encoder
