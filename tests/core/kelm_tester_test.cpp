#include "core/kelm_tester.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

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
    KelmTester::mLiveCounted = [&counted] { ++counted; };
    for (const Case& each : cases) {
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
    EXPECT_EQ(counted, 2);
    KelmTester::Clear();
    EXPECT_EQ(KelmTester::FreeLiveCount(), 0);
    KelmTester::mLiveCounted = {};
}

} // namespace
} // namespace kelm
