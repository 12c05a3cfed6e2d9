#pragma once

#include "base/types.h"

namespace kelm {

/// The id of a message of the game API, as it travels in the form field "rpc" and at the head of each item
/// of a reply. Its members come from the rows of the messages' families (protocol/messages/*.inc), which
/// declare the messages too: a request `GACHA_RUN` brings its reply `GACHA_RUN_R` at the next id.
enum class FUNCTIONS : i32 {
#define KELM_ITEM(NAME, name, Name, id, ...) NAME = id,
#define KELM_ERROR_ITEM(NAME, name, Name, id, ...) NAME = id,
#define KELM_REQUEST(NAME, name, Name, id, ...) NAME = id, NAME##_R = id + 1,
#define KELM_QUERY KELM_REQUEST
#include "protocol/messages/families.inc"
#undef KELM_ITEM
#undef KELM_ERROR_ITEM
#undef KELM_REQUEST
#undef KELM_QUERY
};

/// Compares and hashes ids by their number, for tables keyed by id.
struct FunctionsComparer {
    static bool Equals(FUNCTIONS x, FUNCTIONS y) { return i32(x) == i32(y); }
    static i32 GetHashCode(FUNCTIONS value) { return i32(value); }

    bool operator()(FUNCTIONS x, FUNCTIONS y) const { return Equals(x, y); }
    size_t operator()(FUNCTIONS value) const { return static_cast<size_t>(GetHashCode(value)); }
};

/// The fixed texts of an id, from the catalogue of the game API: every form is empty for an id that names
/// no message.
namespace FunctionsParseExtensions {
/// "PING_R"
string_view ToUpper(FUNCTIONS value);
/// "ping_r"
string_view ToLower(FUNCTIONS value);
/// "PingR"
string_view ToUpperCamel(FUNCTIONS value);
/// "pingR"
string_view ToLowerCamel(FUNCTIONS value);
/// "[応答]定期通信"
string_view ToComment(FUNCTIONS value);
} // namespace FunctionsParseExtensions

/// An id's kind, judged by its name alone, and its log label.
namespace FunctionsExtensions {
bool IsNotify(FUNCTIONS value);
bool IsReceive(FUNCTIONS value);
bool IsNotifyOrReceive(FUNCTIONS value);
/// "【通信】[ping][[送信]定期通信]", or "【通信】[][]" for an id that names no message.
string ToLog(FUNCTIONS value);
} // namespace FunctionsExtensions

} // namespace kelm
