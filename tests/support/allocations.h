#pragma once

#include <cstddef>

namespace kelm::test {

/// How often this thread has called `operator new`. Compare two readings.
std::size_t AllocationCount();

} // namespace kelm::test
