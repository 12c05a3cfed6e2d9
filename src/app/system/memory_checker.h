#pragma once

#include "core/date_time.h"

#include <chrono>

namespace kelm {

/// Samples the heap once a second of real time, and keeps the peak, for the development reports. Nothing
/// updates it by itself: the sizes stay 0 until somebody calls `Update` every frame.
class MemoryChecker {
public:
    static constexpr i64 SIZE_MB = 1048576;
    static constexpr string_view FORMAT = "0.00";
    static constexpr float INTERVAL = 1;

    /// Since it was made, on the wall clock.
    TimeSpan ElapsedTime() const;
    /// As "HH:mm:ss".
    string ElapsedTimeText() const { return ToLongTimePattern(ElapsedTime()); }
    /// The collections of a garbage collector's youngest generation. The heap here has none, so 0.
    i64 GCCount() const { return 0; }
    /// Megabytes at the last sample, and the most of all samples.
    float UsedMem() const { return ToMegabytes(m_usedMemSize); }
    float MaxUsedMem() const { return ToMegabytes(m_maxUsedMemSize); }
    /// As "12.34 MB".
    string UsedMemText() const;
    string MaxUsedMemText() const;

    void Update();
    /// "GC: ", "Used Mem: " and "Max Used Mem: ", a line each.
    string ToString() const;

private:
    static float ToMegabytes(i64 bytes) { return static_cast<float>(bytes) / SIZE_MB; }

    std::chrono::system_clock::time_point m_startedTime = std::chrono::system_clock::now();
    i64 m_usedMemSize = 0;    ///< Bytes.
    i64 m_maxUsedMemSize = 0; ///< Bytes.
    float m_interval = INTERVAL;
    float m_time = INTERVAL; ///< Seconds; the first update samples at once.
};

} // namespace kelm
