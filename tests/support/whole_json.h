#pragma once

#include "base/error.h"
#include "core/json.h"
#include "net/message_catalogue.h"

namespace kelm::test {

/// A message's JSON as the server writes it: every key, with the nested records, lists and 64-bit numbers
/// that `json` leaves out at their defaults. The keys that `json` gives must be the record's own, or their
/// values are lost. A text that is no such record (empty, "null", not JSON, a value that does not fit) is
/// handed on as it stands, for the tests of what the reader refuses.
inline string Whole(const MessageCatalogue& catalogue, i32 id, const string& json) {
    const MessageType* type = catalogue.Find(id);
    if (!type || !type->NewRecord || json.empty() || json == "null") return json;
    try {
        const Ptr<char> record = type->NewRecord();
        JsonManager::FromJson(json, record.Get(), *type->Record);
        return JsonManager::ToJson(record.Get(), *type->Record);
    } catch (const Error&) {
        return json;
    }
}

} // namespace kelm::test
