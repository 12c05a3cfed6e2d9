/*
 * Counts this thread's allocations by replacing the global `operator new`, or through the
 * sanitiser's hook where that is compiled in.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocationCount = 0;
}

#ifdef __SANITIZE_ADDRESS__
// The sanitiser owns `operator new`, and tells us of each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocationCount;
}
#else
void* operator new(std::size_t size) {
    ++allocationCount;
    // A size of zero asks for one byte, since `malloc(0)` may return null and would then throw.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

std::size_t kelm::test::AllocationCount() {
    return allocationCount;
}
