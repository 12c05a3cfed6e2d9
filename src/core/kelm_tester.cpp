#include "core/kelm_tester.h"

#include "core/kelm_utils.h"

namespace kelm {

namespace {
TEST_FLAG currentFlags = TEST_FLAG::NONE;
}

void KelmTester::SetFlags(TEST_FLAG flags) {
    currentFlags = flags;
    KelmUtils::SleepTimeoutToDefault();
}

bool KelmTester::Has(TEST_FLAG flag) {
    return (static_cast<i32>(currentFlags) & static_cast<i32>(flag)) != 0;
}

} // namespace kelm
