#include "core/kelm_utils.h"
#include "debug/profiler/measures.h"
#include "debug/profiler/phase_profilers.h"
#include "debug/profiler/profile_manager.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "support/widget_test.h"

#include <thread>

namespace kelm {
namespace {

using testing::Contains;

using ProfilerTest = WidgetTest;

/// An overlay holding `rows`: its widgets go under "overlay/rows", and its labels take the look of "font".
string Overlay(string_view rows) {
    return fmt::format(
        R"(<Panel name="overlay" with="ProfileManager" uiRoot="overlay" fontLabel="font" ProfileManager.anchor="rows">
        <Label name="font" style="Small" active="false"/><Widget name="rows"/>{}</Panel>)",
        rows);
}

TEST_F(ProfilerTest, ARowShowsTheTextBuiltInParts) {
    Show(Overlay(""));
    const ProfileRow row(ProfileData("Hair", 40, {0, 1, 1, 1}, {0, 0, 0, 1}));
    row->m_rate = 0.5f; // kept until the row has a bar
    ProfileManager::EntryProfileData(row);
    const Ref<Transform> rows = Get<Transform>("rows");
    const List<Ref<Picture>> boxes = rows->GetComponentsInChildren<Picture>();
    ASSERT_EQ(boxes.size(), 2u) << "the bar and its back plate, moved under the anchor";
    EXPECT_EQ(boxes[0]->Depth(), 1);
    EXPECT_EQ(boxes[1]->Depth(), 0);
    EXPECT_EQ(boxes[1]->GetColor(), (Color{0, 0.5f, 0.5f, 1})) << "the back plate at half the bar's colour";
    StepFrames();
    EXPECT_FLOAT_EQ(boxes[0]->LocalScale().x, 80) << "after the frame's updates";
    EXPECT_FLOAT_EQ(boxes[1]->LocalScale().x, 160);
    row->AppendText("lost");
    row->ResetText();
    row->AppendTextLine("Update");
    row->AppendText("01.250ms");
    row->ApplyText();
    StepFrames();
    EXPECT_THAT(Texts(), Contains("Update\n01.250ms"));
    ASSERT_TRUE(ProfileManager::FindProfileData("Hair"));
    EXPECT_TRUE(ProfileManager::FindProfileData("Hair")->IsSharedWith(row));
    EXPECT_FALSE(ProfileManager::FindProfileData("hair")) << "an ordinal match";
}

// A row entered while there is no overlay is not remembered: a later overlay does not show it.
TEST_F(ProfilerTest, ARowEnteredWithoutAnOverlayIsNeverShown) {
    const ProfileRow row(ProfileData("early", 0, {1, 1, 1, 1}, {0, 0, 0, 1}));
    ProfileManager::EntryProfileData(row);
    EXPECT_FALSE(ProfileManager::FindProfileData("early"));
    Show(Overlay(""));
    EXPECT_FALSE(ProfileManager::FindProfileData("early"));
    row->AppendText("early text");
    row->ApplyText();
    StepFrames();
    EXPECT_THAT(Texts(), testing::Not(Contains("early text")));
}

// With no interval the frame-rate row reads each frame's own rate; a frame of no time changes nothing, and
// the bar stops at full. Phase rows read 0 until their first window closes, 30 seconds into the run.
TEST_F(ProfilerTest, RowsShowTheFrameRateAndThePhaseTimesInTheirForms) {
    KelmUtils::FpsToDefault(); // 60 a second
    Show(Overlay(R"(
        <Object name="fps" with="FpsProfiler" interval="0"><data name="fps"/></Object>
        <Object name="animator" with="AnimatorProfiler AnimatorPreProfiler" preProfiler="animator">
          <data name="Animator" priority="1"/>
        </Object>)"));
    StepFrames(2);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"FPS 60.0", "Animator 00.000ms"}));
    const Ref<Picture> fpsBar = Get<Transform>("rows")->GetComponentsInChildren<Picture>()[0];
    EXPECT_FLOAT_EQ(fpsBar->LocalScale().x, 160) << "the whole bar";

    Frame::Step(1 / 120.f, false);
    EXPECT_THAT(Texts(), Contains("FPS 120.0"));
    EXPECT_FLOAT_EQ(fpsBar->LocalScale().x, 160) << "twice the target rate fills the bar once";
    Frame::Step(0, false);
    EXPECT_THAT(Texts(), Contains("FPS 120.0"));
    Frame::Step(1 / 8.f, false);
    EXPECT_THAT(Texts(), Contains("FPS 08.0"));
    EXPECT_NEAR(fpsBar->LocalScale().x, 160 * 8 / 60.f, 1e-4);
}

// Rows hang from the overlay in ascending priority, each its height and the gap below the last, its text 2
// below its top. Each profiler writes its row from the first frame: the phases read 0 until their first
// window closes, the collection row counts the first frame as a change, and a memory row without an interval
// is written at once.
TEST_F(ProfilerTest, RowsHangInPriorityOrderAndEachProfilerWritesItsOwnRow) {
    Show(Overlay(R"(
        <Object name="gc" with="GcCountProfiler"><data name="gc" priority="2"/></Object>
        <Object name="update" with="ComponentUpdateProfiler ComponentUpdatePreProfiler" preProfiler="update">
          <data name="update"/>
        </Object>
        <Object name="after" with="ComponentLateUpdateProfiler ComponentLateUpdatePreProfiler" preProfiler="after">
          <data name="after" priority="1"/>
        </Object>
        <Object name="process" with="EngineMemoryProfiler"><data name="process" priority="3"/></Object>)"));
    const List<Ref<Label>> labels = Get<Transform>("rows")->GetComponentsInChildren<Label>();
    ASSERT_EQ(labels.size(), 4u);
    const auto labelOf = [&](string_view start) -> Ref<Label> {
        for (const Ref<Label>& label : labels)
            if (label->Text().starts_with(start)) return label;
        ADD_FAILURE() << "no row begins with " << start;
        return labels[0];
    };
    const struct {
        string_view start;
        float labelY;
    } rows[] = {
        {"Update 00.000ms", -2}, {"AfterUpdate 00.000ms", -17}, {"GCCount 1\n", -32}, {"UsedMem ", -47}};
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(labelOf(row.start)->LocalPosition().y, row.labelY) << row.start;

    const string gc = labelOf("GCCount")->Text();
    EXPECT_THAT(gc, testing::MatchesRegex("GCCount 1\nCollectionTime [0-9][0-9]\\.[0-9]\nAverageTime "
                                          "[0-9][0-9]\\.[0-9]\nMinTime [0-9][0-9]\\.[0-9]\nMaxTime "
                                          "[0-9][0-9]\\.[0-9]\n"));
    StepFrames(3);
    EXPECT_EQ(labelOf("GCCount")->Text(), gc) << "no collection since";
}

// Over an interval the frame-rate row reads the frames counted over the time that they took, by the frame
// clock.
TEST_F(ProfilerTest, TheFrameRateOverAnIntervalCountsItsFrames) {
    KelmUtils::FpsToDefault(); // 60 a second
    Show(Overlay(R"(<Object name="fps" with="FpsProfiler" interval="0.5"><data name="fps"/></Object>)"));
    for (int i = 0; i < 20; ++i) Frame::Step(1 / 60.f, false);
    EXPECT_THAT(Texts(), testing::Not(Contains(testing::StartsWith("FPS")))) << "before half a second";
    for (int i = 0; i < 12; ++i) Frame::Step(1 / 60.f, false);
    EXPECT_THAT(Texts(), Contains("FPS 60.0"));
    for (int i = 0; i < 30; ++i) Frame::Step(1 / 30.f, false);
    EXPECT_THAT(Texts(), Contains("FPS 30.0"));
}

TEST(MemoryUse, ShowsBothSizesWithSeparatorsInTenPlaces) {
    EXPECT_EQ((MemoryUse{1234567, 12345}.Text("UsedMem", "TotalMem")),
              "UsedMem  1,234,567 Byte\nTotalMem     12,345 Byte");
    EXPECT_EQ((MemoryUse{12345678901, 0}.Text("ScriptUsed", "ScriptHeap")),
              "ScriptUsed 12,345,678,901 Byte\nScriptHeap          0 Byte");
}

TEST_F(ProfilerTest, ATimerKeepsItsLastSpanAndAveragesItOverTheFramesOfAWindow) {
    const Ref<ProfileTimerBase> timer =
        SceneObject::Create("timer")->AddComponent<ComponentUpdatePreProfiler>();
    timer->StartTimer();
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
    timer->StopTimer();
    EXPECT_GE(timer->GetMilliseconds(), 4);
    EXPECT_EQ(timer->GetAverageTime(), 0) << "before a window has closed";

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

// The stopwatch holds its time once stopped, counts a running span, and goes on from it after another start;
// the rate is that time over one frame's length at the target rate.
TEST(ProfileTimer, KeepsItsStopwatchsTimeAndRatesItAgainstOneFrame) {
    ProfileTimer timer;
    EXPECT_EQ(timer.GetSeconds(), 0);
    timer.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    EXPECT_GE(timer.GetMilliseconds(), 3) << "while running";
    timer.Stop();
    const double first = timer.GetSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    timer.Stop();
    EXPECT_EQ(timer.GetSeconds(), first) << "a second stop measures nothing more";
    const int rate = KelmUtils::TargetFrameRate();
    KelmUtils::SetTargetFrameRate(60);
    EXPECT_FLOAT_EQ(timer.GetRateOfOneFrame(), static_cast<float>(first) / (1.f / 60));
    KelmUtils::SetTargetFrameRate(rate);
    timer.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    timer.Stop();
    EXPECT_GE(timer.GetSeconds(), first + 0.003) << "a start goes on from the time held";
    timer.Reset();
    EXPECT_EQ(timer.GetSeconds(), 0);
}

TEST(CustomStopwatch, WritesTimeSpansAndEachStopWritesTheWholeLog) {
    const struct {
        double seconds;
        string_view text;
    } spans[] = {{0, "00:00:00"},
                 {1.5, "00:00:01.5000000"},
                 {3723.25, "01:02:03.2500000"},
                 {90061, "1.01:01:01"},
                 {2 * 86400 + 59.75, "2.00:00:59.7500000"}};
    for (const auto& span : spans) EXPECT_EQ(TimeSpanText(span.seconds), span.text) << span.seconds;

    CustomStopwatch watch;
    watch.Start("a");
    watch.Stop();
    const string first = watch.log();
    EXPECT_THAT(first, testing::MatchesRegex("a [0-9:.]+\n"));
    watch.AddLog("note");
    watch.Start("b");
    watch.Stop();
    EXPECT_TRUE(watch.log().starts_with(first + "note\nb ")) << watch.log();
}

TEST(UsedCpuMemory, ReadsNothingBeforeItsFirstUpdateAndKeepsItsLargest) {
    EXPECT_EQ(UsedCpuMemory::UseCpuMemSizeText(), "0.00 MB");
    EXPECT_EQ(UsedCpuMemory::MaxUseCpuMemSizeText(), "0.00 MB");
    UsedCpuMemory::UpdateUsedCpuMemorySize();
    EXPECT_GT(UsedCpuMemory::UseCpuMemSize(), 1);
    EXPECT_GE(UsedCpuMemory::MaxUseCpuMemSize(), UsedCpuMemory::UseCpuMemSize());
    EXPECT_THAT(UsedCpuMemory::UseCpuMemSizeText(), testing::MatchesRegex("[0-9]+\\.[0-9][0-9] MB"));

    // The reading is in kilobytes, and the largest is kept.
    const auto real = std::exchange(UsedCpuMemory::GetUsedMemorySize, [] { return i64{2048}; });
    UsedCpuMemory::UpdateUsedCpuMemorySize();
    EXPECT_EQ(UsedCpuMemory::UseCpuMemSizeText(), "2.00 MB");
    EXPECT_EQ(UsedCpuMemory::m_usedCpuMemSize, 2048);
    UsedCpuMemory::GetUsedMemorySize = [] { return i64{1024 * 5000}; };
    UsedCpuMemory::UpdateUsedCpuMemorySize();
    UsedCpuMemory::GetUsedMemorySize = [] { return i64{1024 * 3}; };
    UsedCpuMemory::UpdateUsedCpuMemorySize();
    EXPECT_EQ(UsedCpuMemory::UseCpuMemSizeText(), "3.00 MB");
    EXPECT_EQ(UsedCpuMemory::MaxUseCpuMemSizeText(), "5000.00 MB");
    UsedCpuMemory::GetUsedMemorySize = real;
}

} // namespace
} // namespace kelm
