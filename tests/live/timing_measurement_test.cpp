#include "live/timing_adjust/timing_measurement.h"

#include <gtest/gtest.h>

namespace kelm::timing_adjust {
namespace {

TEST(TimingMeasurement, ATapCountsFromTheNearestBeat) {
    // At 95 beats a minute the reference beats are at 0.632 s, 1.895 s, 3.158 s.
    for (const auto& [time, deviation] :
         {std::pair(1.95f, 0.055f), {1.85f, -0.045f}, {0.1f, -0.532f}, {2.6f, -0.558f}}) {
        TimingTimer timer(60.f / 95 * 2);
        timer.Advance(time);
        EXPECT_NEAR(timer.Deviation(), deviation, 0.001f) << time;
    }
}

TEST(TimingMeasurement, AValueIsTakenFromTheNearestMultipleOrSharedOutOfARange) {
    // (value, interval, distance): half way counts as before the next one.
    for (const auto& [value, interval, distance] :
         {std::tuple(2.4f, 1.f, 0.4f), {2.5f, 1.f, -0.5f}, {2.6f, 1.f, -0.4f}, {-0.2f, 1.f, -0.2f}})
        EXPECT_NEAR(RangeRound(value, interval), distance, 1e-5f) << value;
    EXPECT_FLOAT_EQ(RangeRevise(0.25f, 0.5f, -0.5f), 0.25f);
    EXPECT_FLOAT_EQ(RangeRevise(0.333f, 0.5f, -0.5f), 0.33f);
}

TEST(TimingMeasurement, TheCorrectionIsTheAverageCutToHundredths) {
    EXPECT_EQ(GetCorrectValue({}), 0);
    EXPECT_EQ(GetCorrectValue({0.10f, 0.05f}), 7);
    EXPECT_EQ(GetCorrectValue({-0.10f, -0.05f}), -7);
    EXPECT_EQ(GetCorrectValue(List<float>(13, 0.066f)), 7);
}

} // namespace
} // namespace kelm::timing_adjust
