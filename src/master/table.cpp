#include "master/table.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>

namespace kelm::detail {

void* AllocateRows(size_t bytes) {
    void* const rows = ::operator new(bytes);
    constexpr size_t HUGE_PAGE = size_t{2} << 20;
    if (bytes < HUGE_PAGE) return rows;
    // Only the whole pages inside the block; the system takes it as a hint, and small pages serve otherwise.
    static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (reinterpret_cast<uintptr_t>(rows) + page - 1) & ~(page - 1);
    const uintptr_t stop = (reinterpret_cast<uintptr_t>(rows) + bytes) & ~(page - 1);
    if (stop > start) madvise(reinterpret_cast<void*>(start), stop - start, MADV_HUGEPAGE);
    return rows;
}

void FreeRows(void* rows) {
    ::operator delete(rows);
}

const string& NoText() {
    static const string none;
    return none;
}

// Texts stand as written, unescaped, for people to read.
string RowToJson(std::span<const MasterColumn> columns,
                 const std::function<string_view(size_t column)>& rawAt) {
    string json = "{";
    for (size_t index = 0; index < columns.size(); ++index) {
        json += index > 0 ? ",\n  \"" : "\n  \"";
        json += columns[index].rawField;
        json += "\": ";
        const string_view raw = rawAt(index);
        if (IsAbsent(raw)) {
            json += "null";
            continue;
        }
        json += '"';
        json += raw;
        json += '"';
    }
    return json + (columns.empty() ? "}" : "\n}");
}

} // namespace kelm::detail
