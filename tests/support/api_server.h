#pragma once

#include "core/packer.h"
#include "net/wire_format.h"
#include "protocol/protocol.h"
#include "support/loopback_listener.h"
#include "support/whole_json.h"

namespace kelm::test {

/// A field of the form that the game posted, as the server reads it.
inline string FieldOf(const ReceivedRequest& request, string_view name) {
    for (const auto& field : WireFormat::DecodeForm(Packer::UnpackText(request.Body)))
        if (field.Name == name) return field.Value;
    return {};
}

/// The reply item that fits `request`, after the other items, signed under `session`; each item has every key
/// that its JSON leaves out, as the server writes it.
inline Reply Answer(const ReceivedRequest& request, string_view json = "{}", string_view session = "1",
                    const List<WireFormat::Item>& before = {}) {
    string payload;
    for (const WireFormat::Item& item : before)
        WireFormat::AppendItem(payload, item.Id, Whole(Protocol::Catalogue(), item.Id, item.Json));
    const i32 id = std::stoi(FieldOf(request, "rpc")) + 1;
    WireFormat::AppendItem(payload, id, Whole(Protocol::Catalogue(), id, string(json)));
    return {.Body = Packer::PackText(WireFormat::Sign(payload, WireFormat::SigningKey(session)))};
}

} // namespace kelm::test
