#pragma once

#include "base/list.h"
#include "base/types.h"

/// The texts inside packed bodies and frames, for both ends of both protocols. See docs/protocol.md.
namespace kelm::WireFormat {

/// The name of the session cookie, and the session id that stands in until the server has set one.
constexpr string_view COOKIE_NAME = "connect.sid";
constexpr string_view DEFAULT_SESSION_ID = "1";

/// The value of the "Authorization" header.
string BasicAuthorization();

/// The session cookie of a cookie header with its name and "=", or "". Items are not trimmed.
string_view FindSessionCookie(string_view header);

/// The key under which the game API signs, given the session cookie.
string SigningKey(string_view sessionCookie);

struct FormField {
    string Name;
    string Value;
};

/// Percent-encodes a text for a form or a query.
string Escape(string_view text);
/// "name=value&..." with both sides percent-encoded.
string EncodeForm(const List<FormField>& fields);
/// Throws on a broken escape.
List<FormField> DecodeForm(string_view text);

/// One message of a payload.
struct Item {
    i32 Id = 0;
    string Json;
};

/// Appends "id;Base64", after a "#" unless the payload is empty.
void AppendItem(string& payload, i32 id, string_view json);
/// Nothing unless the text is a decimal id, one ";" and the rest. Throws if the rest is not Base64.
optional<Item> ParseItem(string_view text);
/// The texts between the "#"s, without the empty ones.
List<string_view> SplitItems(string_view payload);

/// "payload$signature".
string Sign(string_view payload, string_view key);
/// The payload of a signed text; nothing if the signature is missing or wrong.
optional<string_view> Verify(string_view signedText, string_view key);

} // namespace kelm::WireFormat
