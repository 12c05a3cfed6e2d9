/*
 * Turns bytes and text into other forms and back: Base64, gzip, AES-CBC, hex digests and random
 * bytes, on top of OpenSSL and zlib. Both AES directions share `Aes`, and the digests end in
 * `ToHex`. Input that cannot be decoded throws instead of giving a partial result. Sizes handed to
 * the libraries as `int` go through `Length` first.
 */
#include "core/codecs.h"

#include "base/error.h"
#include "platform/device/wall_clock.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <memory>

namespace kelm {
namespace {

constexpr size_t AES_BLOCK = 16;
// Adding 16 to the window bits makes zlib write and expect a gzip wrapper instead of its own, so
// packing and unpacking must both use it.
constexpr int GZIP_WINDOW = MAX_WBITS + 16;

const u8* Unsigned(string_view text) {
    // An empty view may carry a null pointer, so the libraries get the address of an empty literal
    // instead.
    return reinterpret_cast<const u8*>(text.empty() ? "" : text.data());
}

/// The libraries count in `int`, and Base64 grows by a third.
int Length(size_t size) {
    // Half the range leaves room for the growth: 1,073,741,823 bytes become 1,431,655,764 Base64
    // characters, which still fit an `int`.
    if (size > std::numeric_limits<int>::max() / 2) Throw(ErrorKind::Argument, "{} bytes are too many", size);
    return static_cast<int>(size);
}

const EVP_CIPHER* AesFor(string_view key) {
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    }
    Throw(ErrorKind::Argument, "an AES key has 16, 24 or 32 bytes, not {}", key.size());
}

Bytes Aes(const Bytes& input, string_view key, string_view iv, bool encrypt) {
    const EVP_CIPHER* cipher = AesFor(key);
    if (iv.size() != AES_BLOCK) Throw(ErrorKind::Argument, "an AES IV has 16 bytes, not {}", iv.size());

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting, so one spare block is enough; 16 bytes become
    // 32.
    Bytes output(input.size() + AES_BLOCK);
    int body = 0, tail = 0;
    // The calls must run in this order, and the first failure skips the rest. The final call
    // writes behind what the update wrote. When decrypting it also checks the padding, which is
    // where cut-off input or a wrong key usually shows.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, Unsigned(key), Unsigned(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), Length(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail))
        Throw(ErrorKind::InvalidData, "AES: the {} bytes are damaged, or the key is wrong", input.size());
    // Cuts the spare room off: 32 encrypted bytes that hold 20 give a body of 16 and a tail of 4.
    output.resize(body + tail);
    return output;
}

string DigestHex(string_view data, const EVP_MD* kind) {
    Bytes digest(EVP_MD_get_size(kind));
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, kind, nullptr))
        Throw(ErrorKind::InvalidOperation, "the digest {} is not available", EVP_MD_get0_name(kind));
    return ToHex(digest);
}

/// The local date and time at `unixTime`, as seconds from 1970-01-01 00:00 of the local clock.
i64 LocalSecondsSince1970(i64 unixTime) {
    const std::time_t time = static_cast<std::time_t>(unixTime);
    std::tm local{};
    if (!localtime_r(&time, &local)) return unixTime;
    // `timegm` reads the local fields as if they were UTC, which adds the zone's offset: time 0 on
    // a clock nine hours ahead gives 32400.
    return static_cast<i64>(timegm(&local));
}

} // namespace

string Base64Encoder::Encode(string_view text) {
    // Rounds up to whole groups of three: 4 bytes take 8 characters. The library also writes a
    // closing NUL, which lands on the string's own terminator.
    string base64((text.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<u8*>(base64.data()), Unsigned(text), Length(text.size()));
    return base64;
}

string Base64Encoder::Decode(string_view base64) {
    const string digits(base64);

    // The library takes '=' for a zero digit wherever it stands, and passes over some trailing junk.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    const bool isAlphabet = std::ranges::all_of(digits, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '/' || c == '=';
    });
    // `padding` counts from the first '=' to the end, so "TQ==" has 2 and passes, while "T=Q=" has
    // 3 and is refused. "TQ=a" has 2 but does not end in '='. An empty text passes and decodes to
    // an empty one.
    const bool isPadded =
        isAlphabet && digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.back() == '=');
    string text(digits.size() / 4 * 3, '\0');
    if (!isPadded || EVP_DecodeBlock(reinterpret_cast<u8*>(text.data()), Unsigned(digits),
                                     Length(digits.size())) != std::ssize(text))
        Throw(ErrorKind::Format, "a text of {} characters is not Base64", base64.size());
    // The decoder gives three bytes for each four characters, padding included: "TQ==" yields 3
    // bytes, and dropping 2 leaves "M".
    text.resize(text.size() - padding);
    return text;
}

Bytes GZipCompressor::Compress(const Bytes& raw) {
    z_stream stream{};
    if (deflateInit2(&stream, 6, Z_DEFLATED, GZIP_WINDOW, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Ends the stream on every way out, the throws below included.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);
    // The time of packing is the device's local date and time, counted in seconds from 1970 as if it were
    // UTC.
    gz_header header{};
    header.time = static_cast<uLong>(static_cast<u32>(LocalSecondsSince1970(WallClock::UnixTime())));
    header.os = 255; // unknown
    // zlib keeps the pointer, so `header` must live until `deflate` has written it, and it must be
    // set before the first `deflate`.
    deflateSetHeader(&stream, &header);

    // Asked after the header is set, the bound covers it too, so a single `deflate` call with
    // `Z_FINISH` has room for everything.
    Bytes compressed(deflateBound(&stream, Length(raw.size())));
    stream.next_in = raw.data();
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        Throw(ErrorKind::InvalidOperation, "gzip: cannot compress");
    compressed.resize(stream.total_out);
    return compressed;
}

Bytes GZipCompressor::Decompress(const Bytes& compressed, size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    stream.next_in = compressed.data();
    stream.avail_in = Length(compressed.size());

    // A gzip stream is a series of members, each inflated in turn.
    Bytes raw;
    // Goes on while a member is unfinished or input is left. Empty or cut-off input makes
    // `inflate` report that it cannot advance, which throws below.
    for (int status = Z_OK; status != Z_STREAM_END || stream.avail_in > 0;) {
        // Readies the stream for the next member but keeps its place in the input.
        if (status == Z_STREAM_END) inflateReset(&stream);
        u8 chunk[4096]; // inflated a page at a time
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            Throw(ErrorKind::InvalidData, "gzip: {}", stream.msg ? stream.msg : "the data ends early");
        raw.insert(raw.end(), chunk, stream.next_out);
        // Checked after every chunk, so `raw` passes the limit by at most 4096 bytes before this
        // throws; exactly `maxSize` bytes are accepted.
        if (raw.size() > maxSize) Throw(ErrorKind::InvalidData, "gzip: inflates to over {} bytes", maxSize);
    }
    return raw;
}

Bytes RijndaelCryptor::Encode(const Bytes& raw, string_view key, string_view iv) {
    return Aes(raw, key, iv, true);
}

Bytes RijndaelCryptor::Decode(const Bytes& encrypted, string_view key, string_view iv) {
    return Aes(encrypted, key, iv, false);
}

string HmacSha256Hex(string_view data, string_view key) {
    Bytes digest(EVP_MD_get_size(EVP_sha256()));
    if (!HMAC(EVP_sha256(), Unsigned(key), Length(key.size()), Unsigned(data), data.size(), digest.data(),
              nullptr))
        Throw(ErrorKind::InvalidOperation, "HMAC-SHA256 is not available");
    return ToHex(digest);
}

string Sha256Hex(string_view data) {
    return DigestHex(data, EVP_sha256());
}

string Md5Hex(string_view data) {
    return DigestHex(data, EVP_md5());
}

bool SecretsEqual(string_view a, string_view b) {
    // The sizes are compared first because the comparison reads `a.size()` bytes from both. Its
    // time does not depend on where the contents differ, unlike that of `==`.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    // Any result but 1 is a failure, and it throws so that no caller takes an unfilled buffer for
    // random bytes.
    if (RAND_bytes(bytes.data(), Length(count)) != 1)
        Throw(ErrorKind::InvalidOperation, "the system has no random numbers to give");
    return bytes;
}

string ToHex(const Bytes& bytes) {
    // Each byte gives two lowercase digits, with a leading zero where needed: 10 becomes "0a", so
    // a 32-byte digest has 64 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace kelm
