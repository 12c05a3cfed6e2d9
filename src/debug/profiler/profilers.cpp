// The components that fill the overlay's rows. Each holds its own row, which the scene sets.

#include "core/format.h"
#include "core/kelm_utils.h"
#include "debug/profiler/measures.h"
#include "debug/profiler/profile_manager.h"
#include "platform/scene/time.h"

#include <limits>

namespace kelm {

// Enters its row when it begins. A subclass with its own `OnBegin` has to call this one, or its
// row never reaches the overlay.
class Profiler : public Component {
protected:
    void OnBegin() override { ProfileManager::EntryProfileData(m_data); }

    ProfileRow m_data;

    KELM_FIELDS(m_data)
};

// Counts frames over a window of real time and shows their average rate, or shows each frame's own
// rate when the interval is 0.
class FpsProfiler : public Profiler {
    void OnBegin() override {
        Profiler::OnBegin();
        m_oldTime = static_cast<float>(Time::UnscaledNow());
    }

    void OnUpdate() override {
        // Such a frame is neither counted nor shown, which also keeps the division below from
        // dividing by zero.
        if (Time::DeltaTime() == 0) return;
        if (m_interval == 0) {
            m_fps = 1 / Time::DeltaTime();
            UpdateRow();
        } else {
            const auto now = static_cast<float>(Time::UnscaledNow());
            const float elapsed = now - m_oldTime;
            if (elapsed >= m_interval) {
                // 30 frames in 0.5 seconds give 60. Dividing by the time really elapsed, not by
                // `m_interval`, keeps the rate right when the last frame overshoots the window.
                m_fps = static_cast<float>(m_frame) / elapsed;
                UpdateRow();
                m_oldTime = now;
                m_frame = 0;
            }
        }
        // Raised after the check, so the frame that closes a window counts as the first of the
        // next one.
        ++m_frame;
    }

    void UpdateRow() {
        // The row does not limit its rate, so it is done here: 30 against a target of 60 fills
        // half the bar, and 90 fills it just once.
        m_data->m_rate = std::clamp(m_fps / static_cast<float>(KelmUtils::TargetFrameRate()), 0.f, 1.f);
        m_data->ResetText();
        // At least four characters with the point, padded with zeros: 9.5 reads "09.5" and 60
        // reads "60.0".
        m_data->AppendText(fmt::format("FPS {:04.1f}", m_fps));
        m_data->ApplyText();
    }

    float m_interval = 0.5f; ///< Seconds; 0 shows each frame's own rate.
    float m_oldTime = 0;
    int m_frame = 0;
    float m_fps = 0;

    KELM_MORE_FIELDS(Profiler, m_interval)
};
KELM_COMPONENT(FpsProfiler)

/// Counts the collections of a collector's youngest generation and the seconds between them. The game manages
/// its memory by ownership and runs no collector, so the count read stays 0: the row shows the first frame's
/// change, "GCCount 1", and the time from its start to that frame.
class GcCountProfiler : public Profiler {
    static int CollectionCount() { return 0; }

    void OnBegin() override {
        Profiler::OnBegin();
        // Between two changes this field holds the moment the wait began, not a span.
        m_gcCollectionTime = static_cast<float>(Time::UnscaledNow());
    }

    void OnUpdate() override {
        const int count = CollectionCount();
        // `m_beforeGcCount` starts at the lowest int, so the first update gets past this line with
        // a count of 0; after that 0 equals 0 and it returns.
        if (count == m_beforeGcCount) return;
        m_beforeGcCount = count;
        ++m_gcCount;
        // Turns the stored moment into a span: begun at 3.0 and now at 3.5 gives 0.5. The total,
        // average, minimum and maximum below need the span, so they come after this line.
        m_gcCollectionTime = static_cast<float>(Time::UnscaledNow()) - m_gcCollectionTime;
        m_totalGcCollectionTime += m_gcCollectionTime;
        m_averageGcCollectionTime = m_totalGcCollectionTime / static_cast<float>(m_gcCount);
        m_minGcCollectionTime = std::min(m_minGcCollectionTime, m_gcCollectionTime);
        m_maxGcCollectionTime = std::max(m_maxGcCollectionTime, m_gcCollectionTime);
        m_data->ResetText();
        m_data->AppendTextLine(fmt::format("GCCount {}", m_gcCount));
        m_data->AppendTextLine(fmt::format("CollectionTime {:04.1f}", m_gcCollectionTime));
        m_data->AppendTextLine(fmt::format("AverageTime {:04.1f}", m_averageGcCollectionTime));
        m_data->AppendTextLine(fmt::format("MinTime {:04.1f}", m_minGcCollectionTime));
        m_data->AppendTextLine(fmt::format("MaxTime {:04.1f}", m_maxGcCollectionTime));
        m_data->ApplyText();
        // Back to a moment, from which the next span is measured. It must follow the text, which
        // still reads the span.
        m_gcCollectionTime = static_cast<float>(Time::UnscaledNow());
    }

    float m_gcCollectionTime = 0; ///< Seconds.
    float m_totalGcCollectionTime = 0;
    // The extreme starting values make the first span replace both the minimum and the maximum.
    float m_minGcCollectionTime = std::numeric_limits<float>::max();
    float m_maxGcCollectionTime = std::numeric_limits<float>::lowest();
    float m_averageGcCollectionTime = std::numeric_limits<float>::lowest();
    int m_beforeGcCount = std::numeric_limits<int>::min();
    int m_gcCount = 0;
};
KELM_COMPONENT(GcCountProfiler)

class MemoryProfiler : public Profiler {
protected:
    void OnBegin() override {
        Profiler::OnBegin();
        m_time = 0;
    }

    // Takes the reading as a function, so that `measure` runs only when one is due.
    void Show(string_view usedLabel, string_view reservedLabel, MemoryUse (*measure)()) {
        const auto now = static_cast<float>(Time::UnscaledNow());
        // With an interval of 0 every update takes a reading. As `m_time` begins at 0, a longer
        // interval holds the first reading back until the clock itself has reached it.
        if (now - m_time < m_interval) return;
        m_time = now;
        const MemoryUse use = measure();
        // 50 used of 200 reserved gives 0.25; with nothing reserved the bar is empty instead of
        // the division failing.
        m_data->m_rate =
            use.reserved == 0 ? 0 : static_cast<float>(use.used) / static_cast<float>(use.reserved);
        m_data->ResetText();
        m_data->AppendText(use.Text(usedLabel, reservedLabel));
        m_data->ApplyText();
    }

    float m_interval = 0; ///< Seconds between two readings.
    float m_time = 0;

    KELM_MORE_FIELDS(Profiler, m_interval)
};

// Supplies just the labels and the kind of reading; the timing and the row are left to `Show`.
class EngineMemoryProfiler : public MemoryProfiler {
    void OnUpdate() override { Show("UsedMem", "TotalMem", MemoryUse::OfProcess); }
};
KELM_COMPONENT(EngineMemoryProfiler)

class ScriptMemoryProfiler : public MemoryProfiler {
    void OnUpdate() override { Show("ScriptUsed", "ScriptHeap", MemoryUse::OfHeap); }
};
KELM_COMPONENT(ScriptMemoryProfiler)

} // namespace kelm
