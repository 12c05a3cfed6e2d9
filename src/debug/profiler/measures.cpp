/*
 * Measures time and memory for the developer's displays and logs. `ProfileTimer` adds up its
 * stopwatch's spans and averages them over a window of frames, while `CustomStopwatch` gathers
 * timings as log text. Memory comes from the allocator or from the system's figures for the
 * process, and `UsedCpuMemory` keeps the latest and highest of the values read.
 */
#include "debug/profiler/measures.h"

#include "base/log.h"
#include "core/format.h"
#include "core/kelm_utils.h"
#include "platform/scene/time.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace kelm {

string MemoryUse::Text(string_view usedLabel, string_view reservedLabel) const {
    return fmt::format("{} {:>10} Byte\n{} {:>10} Byte", usedLabel, FormatWithComma(used), reservedLabel,
                       FormatWithComma(reserved));
}

void Stopwatch::Start() {
    if (!m_runningSince) m_runningSince = Clock::now();
}

void Stopwatch::Stop() {
    // The exchange clears the running mark as it reads it, so a second `Stop` adds nothing.
    if (m_runningSince) m_elapsed += Clock::now() - *std::exchange(m_runningSince, std::nullopt);
}

void Stopwatch::Reset() {
    m_elapsed = {};
    m_runningSince.reset();
}

double Stopwatch::ElapsedSeconds() const {
    const Clock::duration running = m_runningSince ? Clock::now() - *m_runningSince : Clock::duration{};
    return std::chrono::duration<double>(m_elapsed + running).count();
}

void ProfileTimer::Update() {
    // Adds all the time the stopwatch holds, so it has to be reset before each span; otherwise
    // earlier spans would be counted again.
    m_totalTime += static_cast<float>(GetMilliseconds());
    const auto now = static_cast<float>(Time::UnscaledNow()); // the frame clock, so that a run repeats
    const int frames = static_cast<int>(Time::FrameCount()) - m_startingFrameCount;
    // With no frame since the window began there is nothing to divide by: the window stays open.
    if (now - m_startingTime < m_intervalTime || frames <= 0) return;
    // Divides by frames, not by calls: 120 ms measured over 60 frames gives 2 ms.
    m_averageTime = m_totalTime / static_cast<float>(frames);
    m_startingTime = now;
    m_startingFrameCount = static_cast<int>(Time::FrameCount());
    m_totalTime = 0;
}

float ProfileTimer::GetRateOfOneFrame() const {
    // At a target of 60 frames a second, a span of 0.008 s gives 0.008 * 60 = 0.48 of a frame.
    return static_cast<float>(GetSeconds()) / (1.f / static_cast<float>(KelmUtils::TargetFrameRate()));
}

float ProfileTimer::GetRateOfAverageTime() const {
    return m_averageTime / 1000 / (1.f / static_cast<float>(KelmUtils::TargetFrameRate()));
}

// For example, 93784.5 seconds gives "1.02:03:04.5000000", and a negative value counts as zero.
string TimeSpanText(double seconds) {
    // Whole ticks of 100 ns, as the days, hours, minutes, seconds and seven-digit fraction of a time span.
    const auto ticks = static_cast<u64>(std::max(seconds, 0.0) * 1e7);
    constexpr u64 TICKS_PER_SECOND = 10'000'000;
    const u64 whole = ticks / TICKS_PER_SECOND, fraction = ticks % TICKS_PER_SECOND;
    const u64 days = whole / 86400;
    string text = days > 0 ? fmt::format("{}.", days) : string();
    text += fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
    if (fraction > 0) text += fmt::format(".{:07}", fraction);
    return text;
}

MemoryUse MemoryUse::OfHeap() {
    // Large blocks that the allocator maps directly are not part of its arena figures, so `hblkhd`
    // is added on both sides.
    const auto heap = mallinfo2();
    return {heap.uordblks + heap.hblkhd, heap.arena + heap.hblkhd};
}

MemoryUse MemoryUse::OfProcess() {
    u64 totalPages = 0, residentPages = 0;
    // The first two fields are the total and the resident size in pages, hence the page size
    // below. If the file cannot be read, both stay zero.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    const auto pageSize = static_cast<u64>(sysconf(_SC_PAGESIZE));
    return {residentPages * pageSize, totalPages * pageSize};
}

namespace UsedCpuMemory {

namespace {

i64 ResidentKilobytes() {
    return static_cast<i64>(MemoryUse::OfProcess().used / SIZE_KB);
}

float Megabytes(i64 kilobytes) {
    // Kilobytes divided by 1024 give megabytes, so 2048 gives 2. The zero test avoids a division
    // by zero before the first update.
    return m_size == 0 ? 0 : static_cast<float>(static_cast<double>(kilobytes) / m_size);
}

} // namespace

i64 (*GetUsedMemorySize)() = ResidentKilobytes;

void UpdateUsedCpuMemorySize() {
    m_size = SIZE_KB;
    // Read into a local first, so that an exception from a replaced reader leaves the last and
    // highest sizes unchanged.
    const i64 size = GetUsedMemorySize();
    m_usedCpuMemSize = size;
    m_maxUsedCpuMemSize = std::max(m_maxUsedCpuMemSize, size);
}

float UseCpuMemSize() {
    return Megabytes(m_usedCpuMemSize);
}
float MaxUseCpuMemSize() {
    return Megabytes(m_maxUsedCpuMemSize);
}
string UseCpuMemSizeText() {
    return fmt::format("{:.2f} MB", UseCpuMemSize());
}
string MaxUseCpuMemSizeText() {
    return fmt::format("{:.2f} MB", MaxUseCpuMemSize());
}

} // namespace UsedCpuMemory

} // namespace kelm

void CustomStopwatch::Start(kelm::string_view text) {
    // Only the time starts afresh; the log keeps its earlier entries. `text` gets no line feed, so
    // the time that `Stop` adds lands on the same line, as in "load 00:00:01.5000000".
    m_stopwatch.Reset();
    m_stopwatch.Start();
    m_log += text;
}

void CustomStopwatch::AddLog(kelm::string_view line) {
    m_log += fmt::format("{}\n", line);
}

void CustomStopwatch::Stop() {
    m_stopwatch.Stop();
    AddLog(fmt::format(" {}", kelm::TimeSpanText(m_stopwatch.ElapsedSeconds())));
    kelm::Log::Info("{}", m_log);
}
