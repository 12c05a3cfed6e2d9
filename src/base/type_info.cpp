/*
 * Reads and writes values through an address and a `TypeInfo`, and builds the field tables that
 * records are described by. `ParseText` picks a parser by kind; its integers go through
 * `SetInteger`, which stores by size. A `FieldSink` turns the addresses of one sample's fields
 * into offsets, and `Finish` checks these entries and moves them into storage that lasts as long
 * as the process.
 */
#include "base/type_info.h"

#include "base/text_scan.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <deque>
#include <mutex>

namespace kelm {

namespace {

template <class T>
T Load(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

template <class T>
void Store(void* address, T value) {
    std::memcpy(address, &value, sizeof value);
}

// The whole text must be the number: "12x" stops at the x and fails, though `number` then already
// holds 12.
template <class T, class... Base>
bool ParseNumber(string_view text, T& number, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size();
}

template <class Wide>
bool ParseInteger(const TypeInfo& type, string_view text, void* value) {
    Wide number = 0;
    if (!ParseNumber(text, number)) return false;
    // Tries the number in a scratch value first: 300 for a one-byte unsigned field stores 44,
    // reads back as 44 and fails, with `value` untouched.
    i64 narrowed = 0;
    type.SetInteger(&narrowed, static_cast<i64>(number));
    if (static_cast<Wide>(type.GetInteger(&narrowed)) != number) return false;
    type.SetInteger(value, static_cast<i64>(number));
    return true;
}

bool ParseFloats(string_view text, std::span<float> floats) {
    const auto tokens = Tokenize(text);
    if (tokens.empty() || tokens.size() > floats.size()) return false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!ParseNumber(tokens[i], floats[i])) return false;
    }
    return true;
}

bool ParseColor(string_view text, Color& color) {
    if (!text.starts_with('#')) {
        // A local array keeps `color` unchanged on failure and gives alpha 1 when only three
        // numbers are written.
        float parts[] = {0, 0, 0, 1};
        if (!ParseFloats(text, parts)) return false;
        color = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    u32 bits = 0;
    if ((text.size() != 7 && text.size() != 9) || !ParseNumber(text.substr(1), bits, 16)) return false;
    // "#ff880080" shifts to 0xff8800 and leaves 128, an alpha of about 0.5.
    color = text.size() == 7 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8, (bits & 255) / 255.f);
    return true;
}

} // namespace

i64 TypeInfo::GetInteger(const void* value) const {
    // Enums count as signed, so negative values survive the widening.
    const bool isSigned = kind != TypeKind::UInt;
    switch (size) {
    case 1: return isSigned ? i64{Load<i8>(value)} : Load<u8>(value);
    case 2: return isSigned ? i64{Load<i16>(value)} : Load<u16>(value);
    case 4: return isSigned ? i64{Load<i32>(value)} : Load<u32>(value);
    default: return Load<i64>(value);
    }
}

void TypeInfo::SetInteger(void* value, i64 number) const {
    switch (size) {
    case 1: return Store(value, static_cast<u8>(number));
    case 2: return Store(value, static_cast<u16>(number));
    case 4: return Store(value, static_cast<u32>(number));
    default: return Store(value, number);
    }
}

const FieldInfo* TypeInfo::FindField(string_view name) const {
    if (!fields) return nullptr;
    for (const FieldInfo& field : fields()) {
        // "speed" finds `m_speed` as well as `speed`; the first match in the table wins.
        if (field.name == name || (field.name.starts_with("m_") && field.name.substr(2) == name))
            return &field;
    }
    return nullptr;
}

bool ParseText(const TypeInfo& type, string_view text, void* value) {
    // A string keeps its blanks, which may be part of the value.
    if (type.kind != TypeKind::String) text = TrimAscii(text);
    switch (type.kind) {
    case TypeKind::Bool:
        if (text != "true" && text != "false") return false;
        *static_cast<bool*>(value) = text == "true";
        return true;
    case TypeKind::Int: return ParseInteger<i64>(type, text, value);
    case TypeKind::UInt: return ParseInteger<u64>(type, text, value);
    case TypeKind::Float:
        return type.size == sizeof(float) ? ParseNumber(text, *static_cast<float*>(value))
                                          : ParseNumber(text, *static_cast<double*>(value));
    case TypeKind::String: *static_cast<string*>(value) = text; return true;
    case TypeKind::Enum: {
        const optional<i32> number = type.enumInfo().ValueOf(text);
        if (number) type.SetInteger(value, *number);
        return number.has_value();
    }
    case TypeKind::Floats: return ParseFloats(text, {static_cast<float*>(value), type.size / sizeof(float)});
    case TypeKind::Color: return ParseColor(text, *static_cast<Color*>(value));
    case TypeKind::Text: return type.parse(text, value);
    default: return false;
    }
}

string TypeName(const std::type_info& id) {
    char* demangled = abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr);
    string name = demangled ? demangled : id.name();
    std::free(demangled);
    // Searching back from the first `<` skips scopes inside template arguments:
    // `kelm::Ptr<kelm::Object>` gives `Ptr<kelm::Object>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == string::npos ? name : name.substr(scope + 2);
}

void FieldSink::Insert(string_view name, string_view key, const void* field, const TypeInfo& type) {
    // `field` must lie inside the record that the sink was made with; the offset then fits every
    // value of that type.
    const auto offset = static_cast<const char*>(field) - static_cast<const char*>(m_record);
    m_fields.push_back({name, key, static_cast<size_t>(offset), &type});
}

// Takes one name off the front of `names`: "a, b" yields "a" and leaves " b". The entries keep
// views, so the text must last as long as the table.
void FieldSink::InsertNext(string_view& names, const void* field, const TypeInfo& type) {
    const size_t comma = names.find(',');
    const string_view name = TrimAscii(names.substr(0, comma));
    names.remove_prefix(comma == string_view::npos ? names.size() : comma + 1);
    Insert(name, name, field, type);
}

std::span<const FieldInfo> FieldSink::Finish() {
    // A derived class that lists a field of its base again, or a JSON key given twice, would have a codec
    // write one field twice and never read the other.
    for (auto field = m_fields.begin(); field != m_fields.end(); ++field) {
        for (auto other = m_fields.begin(); other != field; ++other) {
            if (other->name == field->name)
                Throw(ErrorKind::InvalidData, "lists the field {} twice", field->name);
            if (other->key == field->key)
                Throw(ErrorKind::InvalidData, "gives the key \"{}\" to both {} and {}", field->key,
                      other->name, field->name);
        }
    }
    // Finished tables are handed out as spans. A deque does not move its elements when it grows at
    // the end, and this one is never deleted, so the spans stay valid. The lock is for types first
    // described on different threads.
    static auto& tables = *new std::deque<std::vector<FieldInfo>>;
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    return tables.emplace_back(std::move(m_fields));
}

} // namespace kelm
