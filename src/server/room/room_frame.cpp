/*
 * Turns a client's frame into a request id and its JSON, once its fields stand in order and its
 * signature matches, and signs outgoing payloads under the same hash key.
 */
#include "server/room/room_frame.h"

#include "base/error.h"
#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "core/parse.h"
#include "net/wire_format.h"

namespace kelm::server {
namespace {

/// The text between `name` and the next "&", or nothing when the name is not there.
optional<string_view> Field(string_view text, string_view name, size_t& at) {
    if (at > text.size() || text.substr(at, name.size()) != name) return {};
    const size_t begin = at + name.size();
    const size_t end = std::min(text.find('&', begin), text.size());
    // For "rpc=7&param=..." this leaves `at` at 6. After a field that runs to the end it is the
    // size plus 1, which the first check turns away before `substr` could throw.
    at = end + 1;
    return text.substr(begin, end - begin);
}

} // namespace

std::variant<ClientFrame, FrameFault> ReadClientFrame(const Bytes& frame, bool isText) try {
    const string text = isText ? string(AsText(frame)) : Packer::UnpackText(frame);
    size_t at = 0;
    const optional<string_view> rpc = Field(text, "rpc=", at);
    const optional<string_view> param = rpc ? Field(text, "param=", at) : std::nullopt;
    const optional<string_view> hash = param ? Field(text, "hash=", at) : std::nullopt;
    // Only a hash that ends the text leaves `at` past its size, so a frame with anything after the
    // hash is unreadable.
    if (!hash || at <= text.size()) return FrameFault::Unreadable;
    if (!SecretsEqual(*hash, KelmUtils::CreateHash(*param, Packer::GetHashKey())))
        return FrameFault::WrongSignature;
    return ClientFrame{Parse<i32>(*rpc), Base64Encoder::Decode(*param)};
} catch (const Error&) {
    return FrameFault::Unreadable;
}

string SignServerPayload(string_view payload) {
    return WireFormat::Sign(payload, Packer::GetHashKey());
}

} // namespace kelm::server
