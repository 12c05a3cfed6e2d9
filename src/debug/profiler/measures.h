#pragma once

#include "base/types.h"

#include <chrono>
#include <optional>

namespace kelm {

/// Sums the spans between each `Start` and `Stop` on the machine's steady clock, to the nanosecond.
class Stopwatch {
public:
    /// Goes on from the time it holds; does nothing while running.
    void Start();
    void Stop();
    /// Stops and forgets the time.
    void Reset();
    /// The time held, counting a span that still runs.
    double ElapsedSeconds() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration m_elapsed{};
    std::optional<Clock::time_point> m_runningSince;
};

/// Times a span in every frame, and averages it over a window.
class ProfileTimer {
public:
    void Reset() { m_timer.Reset(); }
    void Start() { m_timer.Start(); }
    void Stop() { m_timer.Stop(); }
    /// Adds the span to the window, and closes the window when it is due.
    void Update();
    void SetIntervalTime(float time) { m_intervalTime = time; }

    /// The stopwatch's time: the span since the last reset.
    double GetSeconds() const { return m_timer.ElapsedSeconds(); }
    double GetMilliseconds() const { return GetSeconds() * 1000; }
    /// The span as a share of one frame at the target rate.
    float GetRateOfOneFrame() const;
    /// Milliseconds a frame in the last complete window; 0 before the first.
    float GetAverageTime() const { return m_averageTime; }
    /// The same as a share of one frame at the target rate.
    float GetRateOfAverageTime() const;

private:
    Stopwatch m_timer;
    float m_intervalTime = 30; ///< Seconds.
    float m_startingTime = 0;  ///< Seconds on the frame clock at which the window began.
    int m_startingFrameCount = 0;
    float m_totalTime = 0; ///< Milliseconds measured in the window.
    float m_averageTime = 0;
};

/// As "[d.]hh:mm:ss[.fffffff]": days only when there are any, the fraction in 100 ns ticks when there is one.
string TimeSpanText(double seconds);

struct MemoryUse {
    u64 used = 0;     ///< Bytes.
    u64 reserved = 0; ///< Bytes.

    /// What the allocator has handed out, and what it has taken from the system.
    static MemoryUse OfHeap();
    /// What is resident, and the whole address space.
    static MemoryUse OfProcess();

    /// Two lines, "{label} {bytes} Byte", the bytes with thousands separators right-aligned in ten places.
    string Text(string_view usedLabel, string_view reservedLabel) const;
};

/// The process's memory as of the last update, and the most that any update has seen.
namespace UsedCpuMemory {

constexpr int SIZE_MB = 1048576;
constexpr int SIZE_KB = 1024;
/// Two decimals.
constexpr string_view FORMAT = "0.00";

/// Kilobytes, the last value read and the largest.
inline i64 m_usedCpuMemSize = 0;
inline i64 m_maxUsedCpuMemSize = 0;
/// What a kilobyte value is divided by for megabytes: 0 until the first read.
inline int m_size = 0;

/// The process's used memory in kilobytes: its resident size. Replaceable, for tests.
extern i64 (*GetUsedMemorySize)();

/// Reads the used memory; a failure of the read is passed on, with the stored values as they were.
void UpdateUsedCpuMemorySize();
/// In megabytes; 0 before the first update.
float UseCpuMemSize();
float MaxUseCpuMemSize();
/// As "12.34 MB".
string UseCpuMemSizeText();
string MaxUseCpuMemSizeText();

} // namespace UsedCpuMemory
} // namespace kelm

/// Collects timings. Each `Stop` writes all of them so far to the log. Outside the project namespace, so that
/// any code may time itself without a using-declaration.
class CustomStopwatch {
public:
    void Start(kelm::string_view text);
    void AddLog(kelm::string_view line);
    void Stop();
    const kelm::string& log() const { return m_log; }

private:
    kelm::Stopwatch m_stopwatch;
    kelm::string m_log;
};
