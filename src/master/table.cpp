#include "master/table.h"

#include "core/json_dump.h"

namespace kelm::detail {

string TableToJson(const TypeInfo& rowType, size_t count, const void* (*rowAt)(size_t index)) {
    string json;
    for (size_t index = 0; index < count; ++index) {
        if (index > 0) json += '\n';
        json += IJsonExt::ToJson(rowAt(index), rowType);
    }
    return json;
}

} // namespace kelm::detail
