#include "core/kelm_tester.h"

#include "core/kelm_utils.h"

namespace kelm {

namespace {

/// No bit at all until the first `SetFlags`, which answers every question as `NONE` does.
TEST_FLAG currentFlags = static_cast<TEST_FLAG>(0);
int freeLiveCount = 0;
int produceLiveCount = 0;

void CountIf(bool isCounted, int& count) {
    if (!isCounted) return;
    ++count;
    if (KelmTester::mLiveCounted) KelmTester::mLiveCounted();
}

} // namespace

void KelmTester::SetFlags(TEST_FLAG flags) {
    currentFlags = flags;
    // The screen never sleeps during a run, whatever its flags; without one the system's setting applies.
    if (flags == TEST_FLAG::NONE)
        KelmUtils::SleepTimeoutToDefault();
    else
        KelmUtils::SleepTimeoutToLive();
}

void KelmTester::Clear() {
    SetFlags(TEST_FLAG::NONE);
    freeLiveCount = produceLiveCount = 0;
}

void KelmTester::SendFreeLiveResult() {
    CountIf(IsFreeLive(), freeLiveCount);
}

void KelmTester::SendProduceLiveResult(u32 /*questId*/) {
    CountIf(IsProduce(), produceLiveCount);
}

int KelmTester::FreeLiveCount() {
    return freeLiveCount;
}

int KelmTester::ProduceLiveCount() {
    return produceLiveCount;
}

bool KelmTester::Has(TEST_FLAG flag) {
    return (static_cast<i32>(currentFlags) & static_cast<i32>(flag)) == static_cast<i32>(flag);
}

} // namespace kelm
