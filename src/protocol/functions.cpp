/*
 * Answers questions about a message id by casting it to its number and asking the one catalogue
 * behind `Protocol::Catalogue()`, so no names or rules are kept here.
 */
#include "protocol/functions.h"

#include "net/message_catalogue.h"
#include "protocol/protocol.h"

namespace kelm {
namespace {

// Hands back a reference, not a copy, because the functions below return views of its texts.
const MessageNames& NamesOf(FUNCTIONS value) {
    return Protocol::Catalogue().NamesOf(static_cast<i32>(value));
}

} // namespace

namespace FunctionsParseExtensions {

string_view ToUpper(FUNCTIONS value) {
    return NamesOf(value).Upper;
}

string_view ToLower(FUNCTIONS value) {
    return NamesOf(value).Lower;
}

string_view ToUpperCamel(FUNCTIONS value) {
    return NamesOf(value).UpperCamel;
}

string_view ToLowerCamel(FUNCTIONS value) {
    return NamesOf(value).LowerCamel;
}

string_view ToComment(FUNCTIONS value) {
    return Protocol::Catalogue().ToComment(static_cast<i32>(value));
}

} // namespace FunctionsParseExtensions

namespace FunctionsExtensions {

bool IsNotify(FUNCTIONS value) {
    return Protocol::Catalogue().IsNotify(static_cast<i32>(value));
}

// The catalogue's rule only looks for a name without the ending `INFO_R`, so the request
// `GACHA_RUN` passes as well as `GACHA_RUN_R`.
bool IsReceive(FUNCTIONS value) {
    return Protocol::Catalogue().IsReceive(static_cast<i32>(value));
}

bool IsNotifyOrReceive(FUNCTIONS value) {
    return Protocol::Catalogue().IsNotifyOrReceive(static_cast<i32>(value));
}

string ToLog(FUNCTIONS value) {
    return Protocol::Catalogue().ToLog(static_cast<i32>(value));
}

} // namespace FunctionsExtensions
} // namespace kelm
