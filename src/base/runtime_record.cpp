/*
 * Keeps one table from run-time types to field tables.
 */
#include "base/runtime_record.h"

#include <map>
#include <typeindex>

namespace kelm {
namespace {

/// Filled while the program starts, read only afterwards.
std::map<std::type_index, const TypeInfo*>& RuntimeRecords() {
    // Built on first use, so that static initialisers in other files can add to it in any order.
    static std::map<std::type_index, const TypeInfo*> records;
    return records;
}

} // namespace

void AddRuntimeRecord(const std::type_info& id, const TypeInfo* record) {
    RuntimeRecords().emplace(id, record);
}

const TypeInfo* RuntimeRecordOf(const std::type_info& id) {
    const auto found = RuntimeRecords().find(id);
    return found == RuntimeRecords().end() ? nullptr : found->second;
}

} // namespace kelm
