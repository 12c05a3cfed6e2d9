#pragma once

#include "base/types.h"

// The frames of the real-time link, as the room server reads and writes them. See docs/protocol.md.
namespace kelm::server {

/// One request of a client.
struct ClientFrame {
    i32 rpc = 0;
    string json;
};

/// Why a frame was not taken.
enum class FrameFault { Unreadable, WrongSignature };

/// A packed frame, or the same text unpacked; the text is "rpc=ID&param=BASE64&hash=MAC", in that order and
/// unescaped, signed under the hash key alone.
std::variant<ClientFrame, FrameFault> ReadClientFrame(const Bytes& frame, bool isText);

/// The signed text of a payload, which goes out as it is.
string SignServerPayload(string_view payload);

} // namespace kelm::server
