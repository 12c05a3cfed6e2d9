#pragma once

#include "base/list.h"
#include "base/type_info.h"

// Shows that a record was copied field by field by name: fill the source with values that differ from field
// to field, copy, and list the fields of the copy that do not hold their namesake's value. A field that was
// left out, added to one record alone, or copied from the wrong place is listed.
namespace kelm::test {

/// Numbers count on from `next`, texts carry their number, an enum takes a member other than its first, and a
/// list or optional holds one value. Throws for a kind of field that has no such value here.
void FillDistinct(const TypeInfo& type, void* value, u32& next);

template <class T>
T Distinct() {
    T value{};
    u32 next = 1;
    FillDistinct(TypeOf<T>(), &value, next);
    return value;
}

/// Each field of the copy that differs, as JSON, from the field of its name in the source, as
/// "name: 0 in the copy, 28 in the source"; one that the source lacks as "name: not in the source".
List<string> FieldsNotCopied(const void* source, const TypeInfo& sourceType, const void* copy,
                             const TypeInfo& copyType);

template <class Source, class Copy>
List<string> FieldsNotCopied(const Source& source, const Copy& copy) {
    return FieldsNotCopied(&source, TypeOf<Source>(), &copy, TypeOf<Copy>());
}

} // namespace kelm::test
