/*
 * Builds and reads the texts that requests, replies and messages carry: forms, item lists, signed
 * payloads, and the keys and headers that go with them. The readers split on the separators first
 * and decode the parts afterwards, so an encoded separator stays inside its part. AppendItem grows
 * the payload that Sign closes with "$" and a signature; on the way back Verify takes the
 * signature off, SplitItems cuts the items apart and ParseItem reads one. The functions keep no
 * state of their own.
 */
#include "net/wire_format.h"

#include "base/error.h"
#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "core/settings/settings.h"

#include <charconv>

namespace kelm::WireFormat {
namespace {

// The pieces are views into `text`, so its characters must outlive them. "a##b" split at "#" gives
// "a" and "b"; an empty text gives an empty list.
List<string_view> Split(string_view text, char separator) {
    List<string_view> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

template <class Number>
bool ParseWhole(string_view text, Number& number, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12x"
    // fails. A number too large for the type fails through `error`.
    return error == std::errc() && end == text.data() + text.size();
}

void AppendEscaped(string& out, string_view text) {
    constexpr string_view RESERVED = R"(!"#$%&'+,/:;<=>?@[\]^`{|})";
    // Going byte by byte as unsigned puts all parts of a UTF-8 character above 126, so "é" becomes
    // "%c3%a9".
    for (const unsigned char c : text) {
        if (c == ' ')
            out += '+';
        else if (c < 32 || c > 126 || RESERVED.find(char(c)) != string_view::npos)
            out += fmt::format("%{:02x}", c);
        else
            out += char(c);
    }
}

string Unescape(string_view text) {
    string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        u8 byte = 0;
        // The length test comes first, so two characters are there to read: "%4" at the end of the
        // text throws.
        if (text.size() - i < 3 || !ParseWhole(text.substr(i + 1, 2), byte, 16))
            Throw(ErrorKind::Format, "a form holds a broken escape");
        out += char(byte);
        i += 2;
    }
    return out;
}

string Signature(string_view payload, string_view key) {
    // The hash covers the Base64 of the payload, not its raw bytes.
    return KelmUtils::CreateHash(Base64Encoder::Encode(payload), key);
}

} // namespace

string BasicAuthorization() {
    const Settings::Values& settings = Settings::Get();
    return "Basic " + Base64Encoder::Encode(settings.basicUser + ":" + settings.basicPassword);
}

string_view FindSessionCookie(string_view header) {
    const auto lower = [](unsigned char c) { return char(std::tolower(c)); };
    for (const string_view item : Split(header, ';'))
        if (std::ranges::equal(item.substr(0, COOKIE_NAME.size()), COOKIE_NAME, {}, lower)) return item;
    return {};
}

string SigningKey(string_view sessionCookie) {
    return Packer::GetHashKey() + KelmUtils::ExtractSessionId(sessionCookie);
}

string Escape(string_view text) {
    string escaped;
    AppendEscaped(escaped, text);
    return escaped;
}

string EncodeForm(const List<FormField>& fields) {
    string text;
    for (const FormField& field : fields) {
        if (!text.empty()) text += '&';
        AppendEscaped(text, field.Name);
        text += '=';
        AppendEscaped(text, field.Value);
    }
    return text;
}

List<FormField> DecodeForm(string_view text) {
    List<FormField> fields;
    for (const string_view pair : Split(text, '&')) {
        // The first "=" divides the pair: "a=b=c" gives the value "b=c", and a bare "a" gets an
        // empty one.
        const size_t equals = pair.find('=');
        fields.push_back({Unescape(pair.substr(0, equals)),
                          equals == string_view::npos ? string() : Unescape(pair.substr(equals + 1))});
    }
    return fields;
}

void AppendItem(string& payload, i32 id, string_view json) {
    if (!payload.empty()) payload += '#';
    payload += std::to_string(id);
    payload += ';';
    payload += Base64Encoder::Encode(json);
}

optional<Item> ParseItem(string_view text) {
    const size_t separator = text.find(';');
    if (separator == string_view::npos || text.find(';', separator + 1) != string_view::npos) return {};
    i32 id = 0;
    if (!ParseWhole(text.substr(0, separator), id)) return {};
    return Item{id, Base64Encoder::Decode(text.substr(separator + 1))};
}

List<string_view> SplitItems(string_view payload) {
    return Split(payload, '#');
}

string Sign(string_view payload, string_view key) {
    return fmt::format("{}${}", payload, Signature(payload, key));
}

optional<string_view> Verify(string_view signedText, string_view key) {
    const size_t separator = signedText.find('$');
    // Without a "$" there is no signature to check, which is a failed reply rather than an error.
    if (separator == string_view::npos || !KelmUtils::CheckHash(signedText, key)) return {};
    // The result is a view into `signedText`, which has to outlive it.
    return signedText.substr(0, separator);
}

} // namespace kelm::WireFormat
