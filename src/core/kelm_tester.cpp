#include "core/kelm_tester.h"

#include "core/kelm_utils.h"

namespace kelm {

namespace {

TEST_FLAG currentFlags = TEST_FLAG::NONE;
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
    KelmUtils::SleepTimeoutToDefault();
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
    return (static_cast<i32>(currentFlags) & static_cast<i32>(flag)) != 0;
}

} // namespace kelm
