/*
 * Turns records into JSON and back by walking their `TypeInfo` at run time, so one writer and one
 * reader serve all record types. Each call that writes makes its own `Writer`, which gathers the
 * text as it recurses. `FromJson` lets Boost.JSON build the whole tree first and then hands it to
 * `Read`, which recurses through `TryRead` and throws for what that refuses. Two things travel
 * down the reading recursion: the `Place`, from which an error names the spot, and the `Absent`
 * rule, which a payload record can tighten for everything below it.
 */
#include "core/json.h"

#include "core/json_dump.h"
#include "core/parse.h"
#include "core/utf.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>
#include <fmt/format.h>

namespace kelm::JsonManager {
namespace {

namespace json = boost::json;

// Bounds the nesting both ways: `WriteEach` counts open brackets against it and the parser gets it
// as its limit. In writing, it stops a record that reaches itself through a pointer before the
// stack runs out.
constexpr size_t MAX_DEPTH = 64;

// Good for one document: `Finish` moves the gathered text out.
class Writer {
public:
    Writer(bool indents, Keys keys, Wide wide = Wide::Text)
        : m_indents(indents), m_keys(keys), m_wide(wide) {}

    string Finish(const void* value, const TypeInfo& type) {
        Write(value, type);
        return std::move(m_text);
    }

private:
    // `value` must point to an object of just the type that `type` describes, as the casts check
    // nothing.
    void Write(const void* value, const TypeInfo& type) {
        switch (type.kind) {
        case TypeKind::Bool: m_text += *static_cast<const bool*>(value) ? "true" : "false"; return;
        case TypeKind::Int:
        case TypeKind::UInt:
        case TypeKind::Enum: return WriteInteger(type.GetInteger(value), type);
        case TypeKind::Float:
            // A float is not widened first. fmt gives the shortest digits that read back as the
            // same value of the type it is handed, so 0.1f becomes 0.1 and not
            // 0.10000000149011612.
            if (type.size == sizeof(float)) return WriteFloat(*static_cast<const float*>(value));
            return WriteFloat(*static_cast<const double*>(value));
        case TypeKind::String: return WriteString(*static_cast<const string*>(value));
        case TypeKind::Floats:
        case TypeKind::Color:
            return WriteEach("[]", type.size / sizeof(float),
                             [&](size_t i) { WriteFloat(static_cast<const float*>(value)[i]); });
        case TypeKind::Record:
            return WriteEach("{}", type.fields().size(), [&](size_t i) {
                const FieldInfo& field = type.fields()[i];
                // Keys go in unescaped, so a field's name or key must hold no quote or backslash.
                m_text.append("\"").append(m_keys == Keys::Names ? field.name : field.key);
                m_text.append(m_indents ? "\": " : "\":");
                Write(field.In(value), *field.type);
            });
        case TypeKind::List:
            return WriteEach("[]", type.count(value),
                             [&](size_t i) { Write(type.At(value, i), type.element()); });
        case TypeKind::Optional:
            // The held value is written in place, with no bracket and no extra depth.
            if (type.count(value) > 0) return Write(type.At(value, 0), type.element());
            m_text += "null";
            return;
        default:
            // The remaining kinds travel as text through their own `print`; a type without one
            // cannot be written.
            if (!type.print) Throw(ErrorKind::NotSupported, "a {} has no JSON form", TypeName(*type.id));
            WriteString(type.print(value));
        }
    }

    // `number` carries the 64 bits whatever the sign of the type. For an unsigned type they are
    // cast back, so the largest u64 prints as 18446744073709551615 and not as -1.
    void WriteInteger(i64 number, const TypeInfo& type) {
        const string digits =
            type.kind == TypeKind::UInt ? fmt::to_string(static_cast<u64>(number)) : fmt::to_string(number);
        m_text += type.size == sizeof(i64) && m_wide == Wide::Text ? '"' + digits + '"' : digits;
    }

    /// JSON has no numbers for what is not finite, so those travel as the texts that `Parse` reads.
    void WriteFloat(auto number) {
        if (std::isfinite(number))
            m_text += fmt::to_string(number);
        else
            WriteString(std::isnan(number) ? "NaN" : number < 0 ? "-Infinity" : "Infinity");
    }

    /// Broken UTF-8 is mended, or no reader would take the document.
    void WriteString(string_view text) {
        // ASCII cannot be malformed and skips the trip through UTF-32. Otherwise the mended text
        // is a temporary that lives until the statement ends, by which time `serialize` has copied
        // it.
        const bool isAscii = std::ranges::all_of(text, [](char c) { return static_cast<u8>(c) < 0x80; });
        m_text += json::serialize(json::string_view(isAscii ? text : string_view(ToUtf8(ToUtf32(text)))));
    }

    // `m_depth` rises before the items and falls before the last line break, so items stand one
    // step deeper than their closing bracket. With no items both breaks are left out, giving `[]`
    // or `{}` on one line.
    void WriteEach(string_view brackets, size_t count, auto writeItem) {
        if (++m_depth > MAX_DEPTH) Throw(ErrorKind::InvalidOperation, "a record holds itself");
        m_text += brackets[0];
        for (size_t i = 0; i < count; ++i) {
            if (i > 0) m_text += ',';
            BreakLine();
            writeItem(i);
        }
        --m_depth;
        if (count > 0) BreakLine();
        m_text += brackets[1];
    }

    void BreakLine() {
        if (m_indents) m_text.append("\n").append(2 * m_depth, ' ');
    }

    bool m_indents;
    Keys m_keys;
    Wide m_wide;
    size_t m_depth = 0;
    string m_text;
};

/// Where a value stands in its document, for messages.
struct Place {
    // Points to a `Place` on the caller's stack, so the chain holds only while the reads above are
    // still running. That keeps reading cheap: no path text is built until an error asks for it.
    const Place* parent = nullptr;
    string_view key; ///< Empty for an element of an array.
    size_t index = 0;

    // Item 2 of the list `a` in the root record gives `$.a[2]`.
    string Path() const {
        if (!parent) return "$";
        return parent->Path() + (key.empty() ? fmt::format("[{}]", index) : fmt::format(".{}", key));
    }
};

/// A number's digits, whether it came as a number or as a text.
string NumberText(const json::value& source) {
    if (source.is_string()) return string(source.get_string());
    if (source.is_int64()) return fmt::to_string(source.get_int64());
    if (source.is_uint64()) return fmt::to_string(source.get_uint64());
    // A bool, null, array or object gives an empty text, which has no digits to read.
    return source.is_double() ? fmt::to_string(source.get_double()) : "";
}

/// A number, or its decimal text: white space around it, one sign straight before the digits, nothing else.
template <class Wide>
optional<Wide> ReadWide(const json::value& source) {
    // A number from 0 to 2^63 - 1 fits both `Wide` types and skips the parser. The rest goes by
    // its digits, so -1 for a u64 is judged by the parser instead of being cast to a huge number.
    if (source.is_int64() && source.get_int64() >= 0) return static_cast<Wide>(source.get_int64());
    Wide number = 0;
    const detail::IntegerRules rules{.spaceAfterSign = false, .stopsAtNul = false};
    if (detail::ReadValue(NumberText(source), number, rules) != detail::Reading::Ok) return std::nullopt;
    return number;
}

// Stores the number, then reads it back to see whether the field could hold it: a u8 that keeps
// the low byte of 300 reads back 44, and the read fails. By then the field has already changed.
template <class Wide>
bool ReadInteger(const json::value& source, void* value, const TypeInfo& type) {
    const optional<Wide> number = ReadWide<Wide>(source);
    if (number) type.SetInteger(value, static_cast<i64>(*number));
    return number && static_cast<Wide>(type.GetInteger(value)) == *number;
}

// Leaves the field alone when the text does not parse.
template <class T>
bool ReadFloat(const json::value& source, void* value) {
    const optional<T> number = TryParse<T>(NumberText(source));
    if (number) *static_cast<T*>(value) = *number;
    return number.has_value();
}

// Declared ahead, since `TryRead` and `Read` call each other.
void Read(const json::value& source, void* value, const TypeInfo& type, const Place& place, Absent absent);

bool IsNestedRecord(const TypeInfo& type) {
    return type.kind == TypeKind::Record || (type.kind == TypeKind::Optional && type.isRequired);
}

/// Under `Absent::Fails` a nested record (a shared one too), a list and a 64-bit integer must be there; under
/// `Absent::OwnDefaults` only a 64-bit integer. Other values may be left out.
bool MustBePresent(const TypeInfo& type, Absent absent) {
    if (absent == Absent::Default) return false;
    const bool isWide =
        (type.kind == TypeKind::Int || type.kind == TypeKind::UInt) && type.size == sizeof(i64);
    if (absent == Absent::OwnDefaults) return isWide;
    return isWide || IsNestedRecord(type) || type.kind == TypeKind::List;
}

/// A payload record: one whose keys are not all its members' names.
bool HasShortKeys(const TypeInfo& record) {
    // One differing key is enough. A field `m_id` with the key `id` counts as equal; with the key
    // `i` it makes the whole record a payload.
    return std::ranges::any_of(record.fields(), [](const FieldInfo& field) {
        const string_view name = field.name.starts_with("m_") ? field.name.substr(2) : field.name;
        return field.key != name;
    });
}

// False means that this very value does not fit, and `Read` turns it into the error. Members and
// items go through `Read` themselves, so the message names the innermost misfit.
bool TryRead(const json::value& source, void* value, const TypeInfo& type, const Place& place,
             Absent absent) {
    const json::array* items = source.if_array();
    switch (type.kind) {
    case TypeKind::Bool:
        if (source.is_bool()) *static_cast<bool*>(value) = source.get_bool();
        return source.is_bool();
    case TypeKind::Int:
    case TypeKind::Enum: return ReadInteger<i64>(source, value, type);
    case TypeKind::UInt: return ReadInteger<u64>(source, value, type);
    case TypeKind::Float:
        return type.size == sizeof(float) ? ReadFloat<float>(source, value)
                                          : ReadFloat<double>(source, value);
    case TypeKind::String:
        if (source.is_string()) *static_cast<string*>(value) = source.get_string();
        // An absent text stays absent: in a list it keeps its place, empty.
        if (source.is_null()) static_cast<string*>(value)->clear();
        return source.is_string() || source.is_null();
    case TypeKind::Text: return source.is_string() && type.parse(source.get_string(), value);
    case TypeKind::Floats:
    case TypeKind::Color:
        // A type of 12 bytes takes exactly 3 numbers. Those before one that fails are already
        // stored.
        if (!items || items->size() != type.size / sizeof(float)) return false;
        for (size_t i = 0; i < items->size(); ++i)
            if (!ReadFloat<float>((*items)[i], static_cast<float*>(value) + i)) return false;
        return true;
    case TypeKind::Record: {
        if (!source.is_object()) return false;
        // From the first record with a short key, itself included, `OwnDefaults` becomes `Fails`.
        // It never turns back further down, because `inner` is what the fields receive.
        const Absent inner = absent == Absent::OwnDefaults && HasShortKeys(type) ? Absent::Fails : absent;
        for (const FieldInfo& field : type.fields()) {
            const json::value* member = source.get_object().if_contains(field.key);
            const Place at{&place, field.key};
            // A null member counts as missing and is not read, so an optional field keeps what it
            // holds. The null cases of texts and optionals therefore serve list items and the
            // document's root.
            if (member && !member->is_null())
                Read(*member, field.In(value), *field.type, at, inner);
            else if (MustBePresent(*field.type, inner))
                Throw(ErrorKind::Format, "JSON: the {} at {} is absent", TypeName(*field.type->id),
                      at.Path());
        }
        return true;
    }
    case TypeKind::List:
        // Emptying the list first keeps old elements from lending their values to fields that the
        // JSON leaves out.
        if (!items || !type.resize(value, 0) || !type.resize(value, items->size())) return false;
        for (size_t i = 0; i < items->size(); ++i)
            Read((*items)[i], type.at(value, i), type.element(), {&place, {}, i}, absent);
        return true;
    case TypeKind::Optional:
        // Null empties it; anything else makes room for one value, read at the same `Place`, as an
        // optional adds no step to the path.
        type.resize(value, source.is_null() ? 0 : 1);
        if (!source.is_null()) Read(source, type.at(value, 0), type.element(), place, absent);
        return true;
    default: return false;
    }
}

void Read(const json::value& source, void* value, const TypeInfo& type, const Place& place, Absent absent) {
    if (TryRead(source, value, type, place, absent)) return;
    // The value itself stays out of the message: it may be a secret.
    Throw(ErrorKind::Format, "JSON: the {} at {} does not fit a {}", string_view(to_string(source.kind())),
          place.Path(), type.kind == TypeKind::String ? "text" : TypeName(*type.id));
}

} // namespace

string ToJson(const void* value, const TypeInfo& type, Keys keys, Wide wide) {
    return Writer(false, keys, wide).Finish(value, type);
}

string ToIndentJson(const void* value, const TypeInfo& type) {
    // Picks the four-argument overload, which is declared in `core/json_dump.h`.
    return ToIndentJson(value, type, Keys::Wire, Wide::Text);
}

string ToIndentJson(const void* value, const TypeInfo& type, Keys keys, Wide wide) {
    return Writer(true, keys, wide).Finish(value, type);
}

void FromJson(string_view text, void* value, const TypeInfo& type, Absent absent) {
    json::parse_options options;
    options.max_depth = MAX_DEPTH;
    json::error_code error;
    // With an error code given, Boost.JSON reports bad syntax, too deep nesting or text after the
    // document's end there instead of throwing, and the next line makes it a format error.
    const json::value document = json::parse(text, error, {}, options);
    if (error) Throw(ErrorKind::Format, "JSON: {}", error.message());
    Read(document, value, type, {}, absent);
}

} // namespace kelm::JsonManager
