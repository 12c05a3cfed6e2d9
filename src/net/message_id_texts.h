#pragma once

#include "net/message_catalogue.h"

namespace kelm {

/// The names, kinds and log label of one protocol's message ids, read from its catalogue, for that protocol's
/// extension namespaces to hand out. Every text is empty for an id that names no message.
template <MessageCatalogue& (*catalogue)(), class Id = i32>
struct MessageIdTexts {
    static string_view ToUpper(Id id) { return NamesOf(id).Upper; }
    static string_view ToLower(Id id) { return NamesOf(id).Lower; }
    static string_view ToUpperCamel(Id id) { return NamesOf(id).UpperCamel; }
    static string_view ToLowerCamel(Id id) { return NamesOf(id).LowerCamel; }
    static string_view ToComment(Id id) { return NamesOf(id).Comment; }
    static bool IsNotify(Id id) { return catalogue().IsNotify(static_cast<i32>(id)); }
    static bool IsReceive(Id id) { return catalogue().IsReceive(static_cast<i32>(id)); }
    static bool IsNotifyOrReceive(Id id) { return catalogue().IsNotifyOrReceive(static_cast<i32>(id)); }
    static string ToLog(Id id) { return catalogue().ToLog(static_cast<i32>(id)); }

private:
    static const MessageNames& NamesOf(Id id) { return catalogue().NamesOf(static_cast<i32>(id)); }
};

} // namespace kelm
