#include "live/timing_adjust/timing_measurement.h"

#include <gtest/gtest.h>

namespace kelm::timing_adjust {
namespace {

/// Starts the clock as the scene does at 95 beats a minute, running while `running` says so and noting the
/// time of each beat.
void StartAt95(TimingTimer& timer, const bool& running, List<float>& beats) {
    timer.Init(60.f / 95 * 2, 60.f / 95);
    timer.mCheck = [&running] { return running; };
    timer.mInterval = [&beats, &timer] { beats.push_back(timer.ElapsedTime()); };
}

TEST(TimingMeasurement, TheBeatClockTicksOnTheReferenceBeatsWhileItsCheckHolds) {
    bool running = true;
    List<float> beats;
    TimingTimer timer;
    StartAt95(timer, running, beats);
    for (int frame = 0; frame < 200; ++frame) timer.Update(1 / 60.f);
    ASSERT_EQ(beats.size(), 3u);
    for (const auto& [beat, at] : {std::pair(0, 0.6316f), {1, 1.8947f}, {2, 3.1579f}})
        EXPECT_NEAR(beats[beat], at, 1 / 60.f) << beat;

    running = false;
    timer.Update(5);
    EXPECT_NEAR(timer.ElapsedTime(), 200 / 60.f, 1e-3f) << "a frame the check refuses does not count";
    running = true;
    timer.Update(5);
    EXPECT_EQ(beats.size(), 4u) << "one beat a frame at most";
    timer.mInterval = {};
    timer.Update(1);
    EXPECT_NEAR(timer.ElapsedTime(), 200 / 60.f + 5, 1e-3f) << "nor without a beat to call";
}

TEST(TimingMeasurement, ATapRecordsItsDistanceFromTheNearestBeatToHundredths) {
    // The beats fall at 0.632 s, 1.895 s and 3.158 s; 1.95 s is 0.055 late, which is recorded as 0.06.
    for (const auto& [time, recorded] :
         {std::pair(1.95f, 0.06f), {1.85f, -0.04f}, {0.1f, -0.53f}, {2.6f, -0.56f}}) {
        bool running = true;
        List<float> beats;
        TimingTimer timer;
        StartAt95(timer, running, beats);
        timer.Update(time);
        EXPECT_FLOAT_EQ(timer.Deviation(), recorded) << time;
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
    // Taps that all say 49 or -49 average to that, where a sum of floats would fall to 48.999996.
    EXPECT_EQ(GetCorrectValue(List<float>(10, 0.49f)), 49);
    EXPECT_EQ(GetCorrectValue(List<float>(9, -0.49f)), -49);
}

} // namespace
} // namespace kelm::timing_adjust
