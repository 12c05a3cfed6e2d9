#include "base/describe_all.h"

#include <set>

namespace kelm {

void DescribeAll(const TypeInfo& type) {
    static thread_local std::set<const TypeInfo*> described;
    // Inserted first, since a record may hold itself through a `Ptr`; taken out again if it fails.
    if (!described.insert(&type).second) return;
    try {
        std::span<const FieldInfo> fields;
        try {
            if (type.fields) fields = type.fields();
        } catch (const Error& error) {
            Throw(error.Kind(), "{} {}", TypeName(*type.id), error.what());
        }
        for (const FieldInfo& field : fields) DescribeAll(*field.type);
        if (type.element) DescribeAll(type.element());
    } catch (...) {
        described.erase(&type);
        throw;
    }
}

} // namespace kelm
