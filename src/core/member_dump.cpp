/*
 * Builds a one-line dump of a record from its type description, reading values through untyped
 * pointers. `ToStringFields` locates each field and passes its address and type to `ValueText`,
 * which picks the text by kind. The casts there are unchecked, so pointer and description must
 * match.
 */
#include "core/member_dump.h"

#include "base/enum.h"
#include "core/format.h"

namespace kelm {
namespace {

/// A value's own text where its type has one; otherwise, as for any value without, the name of its type. What
/// a reference points at gives its own (`Object::OwnText`).
string ValueText(const void* value, const TypeInfo& type) {
    switch (type.kind) {
    case TypeKind::Bool: return FormatArg(*static_cast<const bool*>(value)).ToString();
    case TypeKind::Int: return FormatArg(type.GetInteger(value)).ToString();
    // Printed as unsigned, so a value with the top bit set does not come out negative.
    case TypeKind::UInt: return FormatArg(static_cast<u64>(type.GetInteger(value))).ToString();
    case TypeKind::Float:
        return type.size == sizeof(float) ? FormatArg(*static_cast<const float*>(value)).ToString()
                                          : FormatArg(*static_cast<const double*>(value)).ToString();
    case TypeKind::String: return *static_cast<const string*>(value);
    case TypeKind::Enum: {
        const auto number = static_cast<i32>(type.GetInteger(value));
        const string_view name = type.enumInfo().NameOf(number);
        // A number without a name prints as digits: an unnamed 7 gives "7".
        return name.empty() ? std::to_string(number) : string(name);
    }
    case TypeKind::Optional:
        // Recurses into the held value; an empty optional leaves just "name:".
        return type.count(value) == 0 ? string() : ValueText(type.At(value, 0), type.element());
    case TypeKind::Ref:
    case TypeKind::Shared: {
        const Object* object = type.getObject(value);
        return object ? object->OwnText() : string();
    }
    case TypeKind::Text:
        if (type.print) return type.print(value);
        [[fallthrough]];
    default: return TypeName(*type.id);
    }
}

} // namespace

string ToStringFields(const void* record, const TypeInfo& type, string_view separator) {
    string dump;
    if (type.kind != TypeKind::Record) return dump;
    // Empty for the first entry only: fields a = 1 and b = 2 give "a:1", then ",b:2".
    string_view gap;
    for (const FieldInfo& field : type.fields()) {
        dump.append(gap).append(
            FormatWith(ObjectExtensions::FORMAT, field.name, ValueText(field.In(record), *field.type)));
        gap = separator;
    }
    return dump;
}

} // namespace kelm
