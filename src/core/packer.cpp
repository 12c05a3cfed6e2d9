#include "core/packer.h"

#include "core/codecs.h"
#include "core/settings/settings.h"

namespace kelm {

Bytes Packer::Pack(const Bytes& data) {
    return EncodeByRijndael(GZipCompressor::Compress(data));
}
Bytes Packer::Unpack(const Bytes& packed) {
    return GZipCompressor::Decompress(DecodeByRijndael(packed));
}
Bytes Packer::PackText(string_view text) {
    return Pack(ToBytes(text));
}
string Packer::UnpackText(const Bytes& packed) {
    return string(AsText(Unpack(packed)));
}

Bytes Packer::EncodeByRijndael(const Bytes& data) {
    return RijndaelCryptor::Encode(data, Settings::Get().key, Settings::Get().iv);
}

Bytes Packer::DecodeByRijndael(const Bytes& encrypted) {
    return RijndaelCryptor::Decode(encrypted, Settings::Get().key, Settings::Get().iv);
}

string Packer::EncodeString(string_view text) {
    return Base64Encoder::Encode(EncodeByRijndael(ToBytes(text)));
}

string Packer::DecodeString(string_view encrypted) {
    return string(AsText(DecodeByRijndael(Base64Encoder::DecodeBytes(encrypted))));
}

const string& Packer::GetHashKey() {
    return Settings::Get().hashKey;
}

string MD5Encoder::Encode(string_view source, string_view salt) {
    return Md5Hex(string(salt).append(source));
}

} // namespace kelm
