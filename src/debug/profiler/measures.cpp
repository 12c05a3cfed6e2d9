#include "debug/profiler/measures.h"

#include "base/log.h"
#include "core/format.h"
#include "core/kelm_utils.h"
#include "platform/scene/time.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace kelm {

namespace {

const auto startup = std::chrono::steady_clock::now();
u64 usedBytes = 0;
u64 maxUsedBytes = 0;

float ToMegabytes(u64 bytes) {
    return static_cast<float>(static_cast<double>(bytes) / (1024 * 1024));
}

} // namespace

string MemoryUse::Text(string_view usedLabel, string_view reservedLabel) const {
    return fmt::format("{} {:>10} Byte\n{} {:>10} Byte", usedLabel, FormatWithComma(used), reservedLabel,
                       FormatWithComma(reserved));
}

double RealTimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startup).count();
}

void ProfileTimer::Update() {
    m_totalMilliseconds += GetMilliseconds();
    const double now = RealTimeSinceStartup();
    const i64 frames = Time::FrameCount() - m_windowStartFrame;
    if (now - m_windowStart < m_intervalTime || frames <= 0) return;
    m_averageTime = static_cast<float>(std::exchange(m_totalMilliseconds, 0) / static_cast<double>(frames));
    m_windowStart = now;
    m_windowStartFrame = Time::FrameCount();
}

float ProfileTimer::GetRateOfOneFrame() const {
    return static_cast<float>(GetSeconds()) * static_cast<float>(KelmUtils::TargetFrameRate());
}

float ProfileTimer::GetRateOfAverageTime() const {
    return m_averageTime / 1000 * static_cast<float>(KelmUtils::TargetFrameRate());
}

void CustomStopwatch::Start(string_view text) {
    m_log += text;
    m_startedAt = RealTimeSinceStartup();
}

void CustomStopwatch::AddLog(string_view line) {
    m_log += fmt::format("{}\n", line);
}

void CustomStopwatch::Stop() {
    const double seconds = RealTimeSinceStartup() - m_startedAt;
    const int minutes = static_cast<int>(seconds / 60);
    AddLog(fmt::format(" {:02}:{:02}:{:010.7f}", minutes / 60, minutes % 60, seconds - minutes * 60));
    kelm::Log::Info("{}", m_log);
}

MemoryUse MemoryUse::OfHeap() {
    const auto heap = mallinfo2();
    return {heap.uordblks + heap.hblkhd, heap.arena + heap.hblkhd};
}

MemoryUse MemoryUse::OfProcess() {
    u64 totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    const auto pageSize = static_cast<u64>(sysconf(_SC_PAGESIZE));
    return {residentPages * pageSize, totalPages * pageSize};
}

void UsedCpuMemory::UpdateUsedCpuMemorySize() {
    usedBytes = MemoryUse::OfProcess().used;
    maxUsedBytes = std::max(maxUsedBytes, usedBytes);
}

float UsedCpuMemory::UseCpuMemSize() {
    return ToMegabytes(usedBytes);
}
float UsedCpuMemory::MaxUseCpuMemSize() {
    return ToMegabytes(maxUsedBytes);
}
string UsedCpuMemory::UseCpuMemSizeText() {
    return fmt::format("{:.2f} MB", UseCpuMemSize());
}
string UsedCpuMemory::MaxUseCpuMemSizeText() {
    return fmt::format("{:.2f} MB", MaxUseCpuMemSize());
}

} // namespace kelm
