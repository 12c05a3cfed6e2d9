#pragma once

#include "base/type_info.h"

/// Makes a class known by its run-time type (see `AddRuntimeRecord`). Write it in the class's .cpp, inside
/// its namespace, where the targets of its `Ref` fields are complete.
#define KELM_RUNTIME_RECORD(Class) KELM_DETAIL_RUNTIME_RECORD(Class, __COUNTER__)
#define KELM_DETAIL_RUNTIME_RECORD(Class, number) KELM_DETAIL_RUNTIME_RECORD_AS(Class, number)
#define KELM_DETAIL_RUNTIME_RECORD_AS(Class, number)                                                         \
    [[maybe_unused]] static const bool runtimeRecord##number = ::kelm::AddRuntimeRecord<Class>();

namespace kelm {

/// Classes with virtual members whose fields can be found from their run-time type, so that one handed over
/// as a base can still be described in full. Components and state behaviours are added as they register;
/// `KELM_RUNTIME_RECORD` adds any other class.
void AddRuntimeRecord(const std::type_info& id, const TypeInfo* record);
/// The table of the class; null for a class that was not added, or that has no fields.
const TypeInfo* RuntimeRecordOf(const std::type_info& id);

template <class T>
bool AddRuntimeRecord() {
    static_assert(std::is_polymorphic_v<T>, "only a class with virtual members has a run-time type");
    if constexpr (Record<T>) {
        AddRuntimeRecord(typeid(T), &TypeOf<T>());
    } else {
        AddRuntimeRecord(typeid(T), nullptr);
    }
    return true;
}

} // namespace kelm
