/*
 * Drives the test-run switch through its flags and checks what it answers, whether the screen may
 * sleep, and which finished lives it counts. Flags, counts and the callback are static and shared,
 * so the first test depends on running before any SetFlags, and both end with Clear.
 */
#include "core/kelm_tester.h"

#include <gtest/gtest.h>

#include "core/kelm_utils.h"

namespace kelm {
namespace {

// Runs first: nothing has set a mode yet.
TEST(KelmTester, StartsWithNoRunAndKeepsTheScreenAwakeForEveryValueButNone) {
    EXPECT_FALSE(KelmTester::IsAny());
    EXPECT_FALSE(KelmTester::IsError());
    EXPECT_TRUE(KelmTester::IsNotProduce());
    EXPECT_FALSE(KelmTester::Has(TEST_FLAG::NONE)) << "no bit at all before the first SetFlags";
    struct Case {
        int flags;
        bool sleepAllowed;
    };
    // Of these values, 1 alone leaves sleep allowed; 4 | 8 shows that combined flags keep the
    // screen awake too.
    for (const Case& each : {Case{1, true}, Case{2, false}, Case{64, false}, Case{4 | 8, false}}) {
        KelmTester::SetFlags(static_cast<TEST_FLAG>(each.flags));
        EXPECT_EQ(KelmUtils::IsScreenSleepAllowed(), each.sleepAllowed) << each.flags;
    }
    KelmTester::SetFlags(TEST_FLAG::PRODUCE);
    EXPECT_FALSE(KelmTester::Has(static_cast<TEST_FLAG>(4 | 8))) << "every bit of the flag, not any";
    EXPECT_TRUE(KelmTester::Has(TEST_FLAG::PRODUCE));
    KelmTester::Clear();
    EXPECT_TRUE(KelmUtils::IsScreenSleepAllowed());
}

TEST(KelmTester, AnswersForEachRunAndCountsOnlyTheLivesOfItsOwnKind) {
    struct Case {
        TEST_FLAG flags;
        bool isAny, isProduce, isFreeLive, isError;
    };
    const Case cases[] = {
        {TEST_FLAG::NONE, false, false, false, false},
        {TEST_FLAG::PRODUCE, true, true, false, false},
        {TEST_FLAG::FREE_LIVE, true, false, true, false},
        {TEST_FLAG::ERROR, false, false, false, true},
    };
    int counted = 0;
    // The callback refers to a local counter, so it has to be emptied before the test returns.
    KelmTester::mLiveCounted = [&counted] { ++counted; };
    for (const Case& each : cases) {
        // Clear also zeroes the counts, so each row starts from 0.
        KelmTester::Clear();
        KelmTester::SetFlags(each.flags);
        EXPECT_EQ(KelmTester::IsAny(), each.isAny);
        EXPECT_EQ(KelmTester::IsNotProduce(), !each.isProduce);
        EXPECT_EQ(KelmTester::IsNotFreeLive(), !each.isFreeLive);
        EXPECT_EQ(KelmTester::IsError(), each.isError);
        KelmTester::SendFreeLiveResult();
        KelmTester::SendProduceLiveResult(1);
        EXPECT_EQ(KelmTester::FreeLiveCount(), each.isFreeLive ? 1 : 0);
        EXPECT_EQ(KelmTester::ProduceLiveCount(), each.isProduce ? 1 : 0);
    }
    // Both results are sent in all four rows, but the callback runs once in the produce row and
    // once in the free-live row.
    EXPECT_EQ(counted, 2);
    KelmTester::Clear();
    EXPECT_EQ(KelmTester::FreeLiveCount(), 0);
    KelmTester::mLiveCounted = {};
}

} // namespace
} // namespace kelm
