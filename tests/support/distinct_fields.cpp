/*
 * Fills a record through its type description and compares two records the same way, so neither
 * function knows a concrete type. `FillDistinct` recurses into records, lists and optionals with
 * one shared counter, which keeps numbers apart across nesting. `FieldsNotCopied` walks the fields
 * of the copy and looks each up by name in the source.
 */
#include "support/distinct_fields.h"

#include "base/error.h"
#include "core/json.h"

namespace kelm::test {

void FillDistinct(const TypeInfo& type, void* value, u32& next) {
    switch (type.kind) {
    case TypeKind::Bool: *static_cast<bool*>(value) = true; return;
    case TypeKind::Int:
    case TypeKind::UInt: type.SetInteger(value, next++); return;
    case TypeKind::Float:
        if (type.size == sizeof(float))
            *static_cast<float*>(value) = static_cast<float>(next++);
        else
            *static_cast<double*>(value) = next++;
        return;
    case TypeKind::String: *static_cast<string*>(value) = fmt::format("text {}", next++); return;
    case TypeKind::Enum: {
        std::span<const EnumInfo::Member> members = type.enumInfo().Members();
        // The count that ends an enum is no member.
        if (!members.empty() && members.back().name == "SIZEOF") members = members.first(members.size() - 1);
        // With fewer than two members there is nothing besides the first to choose, so this leaves
        // the switch for the throw below.
        if (members.size() < 2) break;
        // With three members and `next` at 4 the index is 1 + 4 % 2 = 1; at 5 it is 2, and index 0
        // is never reached.
        type.SetInteger(value, members[1 + next++ % (members.size() - 1)].value);
        return;
    }
    case TypeKind::Record:
        for (const FieldInfo& field : type.fields()) FillDistinct(*field.type, field.In(value), next);
        return;
    case TypeKind::List:
    case TypeKind::Optional:
        if (!type.resize(value, 1)) break;
        FillDistinct(type.element(), type.at(value, 0), next);
        return;
    default: break;
    }
    Throw(ErrorKind::InvalidOperation, "no distinct value for a field of {}", TypeName(*type.id));
}

List<string> FieldsNotCopied(const void* source, const TypeInfo& sourceType, const void* copy,
                             const TypeInfo& copyType) {
    List<string> differences;
    for (const FieldInfo& field : copyType.fields()) {
        const FieldInfo* from = sourceType.FindField(field.name);
        // Comparing JSON text lets the two fields have different C++ types.
        const string copied = JsonManager::ToJson(field.In(copy), *field.type);
        if (!from) {
            differences.push_back(fmt::format("{}: not in the source", field.name));
        } else if (const string original = JsonManager::ToJson(from->In(source), *from->type);
                   copied != original) {
            differences.push_back(
                fmt::format("{}: {} in the copy, {} in the source", field.name, copied, original));
        }
    }
    return differences;
}

} // namespace kelm::test
