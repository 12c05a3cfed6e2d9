#include "live/timing_adjust/timing_measurement.h"
#include "live/timing_adjust/timing_timer.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"
#include "support/scene_test.h"

namespace kelm::timing_adjust {
namespace {

/// A beat clock on a scene object of its own, started as the scene does at 95 beats a minute, running while
/// `m_running` says so and noting the time of each beat.
class TimingTimerTest : public SceneTest {
protected:
    TimingTimerTest() {
        m_timer = Build(R"(<timing_adjust.TimingTimer name="timer"/>)")->GetComponent<TimingTimer>();
        m_timer->Init(60.f / 95 * 2, 60.f / 95);
        m_timer->mCheck = [this] { return m_running; };
        m_timer->mInterval = [this] { m_beats.push_back(m_timer->ElapsedTime()); };
    }

    /// One frame of that many real seconds, at a time scale that the clock ignores.
    static void Step(float seconds) { Frame::Step(seconds, false); }

    Ref<TimingTimer> m_timer;
    bool m_running = true;
    List<float> m_beats;
};

TEST_F(TimingTimerTest, TicksOnTheReferenceBeatsWhileItsCheckHolds) {
    Time::SetTimeScale(3);
    for (int frame = 0; frame < 200; ++frame) Step(1 / 60.f);
    Time::SetTimeScale(1);
    ASSERT_EQ(m_beats.size(), 3u);
    for (const auto& [beat, at] : {std::pair(0, 0.6316f), {1, 1.8947f}, {2, 3.1579f}})
        EXPECT_NEAR(m_beats[beat], at, 1 / 60.f) << beat;

    m_running = false;
    Step(5);
    EXPECT_NEAR(m_timer->ElapsedTime(), 200 / 60.f, 1e-3f) << "a frame the check refuses does not count";
    m_running = true;
    Step(5);
    EXPECT_EQ(m_beats.size(), 4u) << "one beat a frame at most";
    m_timer->mInterval = {};
    Step(1);
    EXPECT_NEAR(m_timer->ElapsedTime(), 200 / 60.f + 5, 1e-3f) << "nor without a beat to call";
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
    EXPECT_EQ(GetCorrectValue(List<float>(13, 0.066f)), 6) << "6.6 is cut, not rounded";
    // Taps that all say 49 or -49 average to that, where a sum of floats would fall to 48.999996; 0.29f lies
    // below 0.29.
    EXPECT_EQ(GetCorrectValue(List<float>(10, 0.49f)), 49);
    EXPECT_EQ(GetCorrectValue(List<float>(9, -0.49f)), -49);
    EXPECT_EQ(GetCorrectValue({0.29f}), 29);
}

} // namespace
} // namespace kelm::timing_adjust
