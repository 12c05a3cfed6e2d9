#include "debug/profiler/measures.h"
#include "debug/profiler/profile_manager.h"
#include "platform/scene/time.h"
#include "support/widget_test.h"

#include <thread>

namespace kelm {
namespace {

using testing::Contains;

using ProfilerTest = WidgetTest;

TEST_F(ProfilerTest, ARowShowsTheTextBuiltInParts) {
    Show(R"(<Object name="overlay" with="ProfileManager"/>)");
    const Ref<ProfileData> row = SceneObject::Create("row")->AddComponent<ProfileData>();
    ProfileManager::EntryProfileData(row);
    row->AppendText("lost");
    row->ResetText();
    row->AppendTextLine("Update");
    row->AppendText("01.250ms");
    row->ApplyText();
    StepFrames();
    EXPECT_THAT(Texts(), Contains("Update\n01.250ms"));
}

TEST_F(ProfilerTest, ATimerKeepsItsLastSpanAndAveragesItOverTheFramesOfAWindow) {
    ProfileTimerBase timer;
    timer.StartTimer();
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
    timer.StopTimer();
    EXPECT_GE(timer.GetMilliseconds(), 4);
    EXPECT_EQ(timer.GetAverageTime(), 0) << "before a window has closed";

    ProfileTimer window;
    window.SetIntervalTime(0);
    window.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
    window.Stop();
    StepFrames(2);
    window.Update();
    // The first window began with the program, and spreads the span over every frame since.
    EXPECT_NEAR(window.GetAverageTime(), window.GetMilliseconds() / static_cast<double>(Time::FrameCount()),
                0.001);
    EXPECT_GT(window.GetAverageTime(), 0);
}

TEST(UsedCpuMemory, ReadsNothingBeforeItsFirstUpdateAndKeepsItsLargest) {
    EXPECT_EQ(UsedCpuMemory::UseCpuMemSizeText(), "0.00 MB");
    EXPECT_EQ(UsedCpuMemory::MaxUseCpuMemSizeText(), "0.00 MB");
    UsedCpuMemory::UpdateUsedCpuMemorySize();
    EXPECT_GT(UsedCpuMemory::UseCpuMemSize(), 1);
    EXPECT_GE(UsedCpuMemory::MaxUseCpuMemSize(), UsedCpuMemory::UseCpuMemSize());
    EXPECT_THAT(UsedCpuMemory::UseCpuMemSizeText(), testing::MatchesRegex("[0-9]+\\.[0-9][0-9] MB"));
}

} // namespace
} // namespace kelm
