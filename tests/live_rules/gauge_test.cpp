/*
 * Checks the arithmetic of the bounded gauge values apart from their storage, and the number-based
 * equality and hashing of the deck page enum.
 */
#include "core/bounded_value.h"
#include "core/enums/deck_info_type.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kelm::test {
namespace {

// The sums themselves, before `SetValue` clamps them: a subclass or a caller that adds without storing sees
// these.
TEST(LiveGauge, UnsignedSumsStopAtTheGaugesBoundsAndSignedOnesArePlain) {
    const UintValue counter(5, 10);
    EXPECT_EQ(counter.Add(5, 20), 10u);
    // In 32 bits this sum wraps to 4, which is under the top of 10, so clamping the wrapped sum
    // would miss the overflow.
    EXPECT_EQ(counter.Add(5, UINT32_MAX), 10u);
    EXPECT_EQ(counter.Add(5, 4), 9u);
    EXPECT_EQ(counter.Sub(5, 7), 0u);
    EXPECT_EQ(counter.Sub(5, 2), 3u);

    const IntValue stun(0, -10000, 10000);
    EXPECT_EQ(stun.Add(9000, 2000), 11000);
    EXPECT_EQ(stun.Sub(-9000, 2000), -11000);
    // Signed overflow is undefined in plain C++, yet the wrapped result is required here.
    EXPECT_EQ(stun.Add(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(stun.Sub(INT32_MIN, 1), INT32_MAX);

    // These bounds span the whole type, so storing clamps nothing: INT32_MAX plus 2 wraps to
    // INT32_MIN + 1.
    IntValue wide(0, INT32_MIN, INT32_MAX);
    wide.AddValue(INT32_MAX);
    wide.AddValue(2);
    EXPECT_EQ(wide.Value(), INT32_MIN + 1);

    const FloatValue power(0, 1000);
    EXPECT_FLOAT_EQ(power.Add(900, 300), 1200);
    EXPECT_FLOAT_EQ(power.Sub(100, 300), -200);
}

TEST(LiveGauge, DeckPagesCompareAndHashAsTheirNumbers) {
    const DeckInfoTypeComparer comparer;
    EXPECT_EQ(comparer.GetHashCode(DeckInfoType::UNDER), 0);
    EXPECT_EQ(comparer.GetHashCode(DeckInfoType::COSTUME), 1);
    EXPECT_EQ(comparer.GetHashCode(DeckInfoType::ABILITY), 2);
    EXPECT_FALSE(comparer.Equals(DeckInfoType::UNDER, DeckInfoType::COSTUME));
    EXPECT_TRUE(comparer.Equals(DeckInfoType(2), DeckInfoType::ABILITY));
}

} // namespace
} // namespace kelm::test
