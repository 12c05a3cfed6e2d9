/*
 * Turns the allocator's own statistics into a current and a peak figure for display. `Update` is
 * the one writer: it adds up frame time and, when a second has gathered, stores the bytes in use,
 * which the text methods later convert and format. Reading a text takes no new sample.
 */
#include "app/system/memory_checker.h"

#include "core/format.h"
#include "platform/scene/time.h"

#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kelm {

namespace {

/// What the allocator has handed out and not yet been given back.
i64 HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitiser's allocator stands in for the C library's, which then reports nothing.
    return static_cast<i64>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    // Blocks mapped directly from the system are counted apart from the arena's, so large
    // allocations would be missing without the second term.
    return static_cast<i64>(heap.uordblks + heap.hblkhd);
#endif
}

string MegabytesText(float megabytes) {
    return Format("{0} MB", ToString(megabytes, MemoryChecker::FORMAT));
}

} // namespace

TimeSpan MemoryChecker::ElapsedTime() const {
    using Ticks = std::chrono::duration<i64, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    return TimeSpan::FromTicks(
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now() - m_startedTime).count());
}

string MemoryChecker::UsedMemText() const {
    return MegabytesText(UsedMem());
}

string MemoryChecker::MaxUsedMemText() const {
    return MegabytesText(MaxUsedMem());
}

void MemoryChecker::Update() {
    m_time += Time::UnscaledDeltaTime();
    if (m_time < INTERVAL) return;
    // Subtracting keeps the remainder: a first frame of 0.25 s makes 1.25, samples, and leaves
    // 0.25, so the next sample is due 0.75 s later.
    m_time -= m_interval;
    m_usedMemSize = HeapInUse();
    m_maxUsedMemSize = std::max(m_maxUsedMemSize, m_usedMemSize);
}

string MemoryChecker::ToString() const {
    return StringAppender{
        {"GC: {0}", GCCount()},
        {"Used Mem: {0}", UsedMemText()},
        {"Max Used Mem: {0}", MaxUsedMemText()},
    }
        .ToString();
}

} // namespace kelm
