// The components that fill the overlay's rows. Each stands beside its `ProfileData`. The game has no garbage
// collector, so no row counts collections.

#include "core/format.h"
#include "core/kelm_utils.h"
#include "debug/profiler/measures.h"
#include "debug/profiler/profile_manager.h"
#include "platform/scene/time.h"

namespace kelm {

class Profiler : public Component {
protected:
    void OnBegin() override { ProfileManager::EntryProfileData(m_data); }

    /// True once in every `m_interval` seconds.
    bool IsDue() {
        const double now = RealTimeSinceStartup();
        if (now - m_oldTime < m_interval) return false;
        m_elapsed = static_cast<float>(now - std::exchange(m_oldTime, now));
        return true;
    }

    Ref<ProfileData> m_data;
    float m_interval = 0.5f;
    float m_elapsed = 0; ///< Between the last two times that it was due.

    KELM_FIELDS(m_data, m_interval)

private:
    double m_oldTime = RealTimeSinceStartup();
};

class FpsProfiler : public Profiler {
    void OnUpdate() override {
        if (Time::DeltaTime() == 0) return;
        if (IsDue()) {
            const float fps = m_interval == 0 ? 1 / Time::DeltaTime()
                                              : static_cast<float>(std::exchange(m_frames, 0)) / m_elapsed;
            m_data->SetRate(std::clamp(fps / static_cast<float>(KelmUtils::TargetFrameRate()), 0.f, 1.f));
            m_data->SetText(fmt::format("FPS {:04.1f}", fps));
        }
        ++m_frames;
    }

    int m_frames = 0;
};
KELM_COMPONENT(FpsProfiler)

class MemoryProfiler : public Profiler {
protected:
    void Show(string_view usedLabel, string_view reservedLabel, MemoryUse (*measure)()) {
        if (!IsDue()) return;
        const MemoryUse use = measure();
        m_data->SetRate(use.reserved == 0 ? 0
                                          : static_cast<float>(use.used) / static_cast<float>(use.reserved));
        m_data->SetText(use.Text(usedLabel, reservedLabel));
    }
};

class EngineMemoryProfiler : public MemoryProfiler {
    void OnUpdate() override { Show("UsedMem", "TotalMem", MemoryUse::OfProcess); }
};
KELM_COMPONENT(EngineMemoryProfiler)

class ScriptMemoryProfiler : public MemoryProfiler {
    void OnUpdate() override { Show("ScriptUsed", "ScriptHeap", MemoryUse::OfHeap); }
};
KELM_COMPONENT(ScriptMemoryProfiler)

/// Runs before or after every other component, in both update phases.
class PhaseMark : public Component {
public:
    Action<> mOnUpdate;
    Action<> mOnLateUpdate;

private:
    void OnUpdate() override { mOnUpdate(); }
    void OnLateUpdate() override { mOnLateUpdate(); }
};
KELM_COMPONENT(PhaseMark)

/// Times a part of the frame. `Animator` is all that lies between the two update phases.
class PhaseProfiler : public Profiler {
public:
    KELM_NESTED_ENUM(Phase, Update, Animator, AfterUpdate);

private:
    void OnBegin() override {
        Profiler::OnBegin();
        const Ref<PhaseMark> first = AddComponent<PhaseMark>(), last = AddComponent<PhaseMark>();
        first->SetUpdateOrder(std::numeric_limits<int>::min());
        last->SetUpdateOrder(std::numeric_limits<int>::max());
        // The marks in the order of a frame; each phase lies between two of them.
        const std::array marks{&first->mOnUpdate, &last->mOnUpdate, &first->mOnLateUpdate,
                               &last->mOnLateUpdate};
        const auto phase = static_cast<size_t>(m_phase);
        *marks[phase] = Weak(this, [this] { m_timer.Start(); });
        *marks[phase + 1] = Weak(this, &PhaseProfiler::Stop);
        m_timer.Start();
    }

    void Stop() {
        m_timer.Stop();
        m_timer.Update();
        m_data->SetRate(m_timer.GetRateOfAverageTime());
        m_data->SetText(fmt::format("{} {:06.3f}ms", EnumName(m_phase), m_timer.GetAverageTime()));
    }

    Phase m_phase = Phase::Update;
    ProfileTimer m_timer;

    KELM_MORE_FIELDS(Profiler, m_phase)
};
KELM_COMPONENT(PhaseProfiler)

} // namespace kelm
