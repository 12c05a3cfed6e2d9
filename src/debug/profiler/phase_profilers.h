#pragma once

#include "debug/profiler/measures.h"
#include "debug/profiler/profile_manager.h"
#include "platform/scene/component.h"

namespace kelm {

/// A component's own timer, which a pre-profiler starts and its profiler stops later in the same frame.
class ProfileTimerBase : public Component {
public:
    void StartTimer() {
        m_timer.Reset();
        m_timer.Start();
    }
    void StopTimer() { m_timer.Stop(); }
    void UpdateTimer() { m_timer.Update(); }
    double GetMilliseconds() const { return m_timer.GetMilliseconds(); }
    float GetRateOfOneFrame() const { return m_timer.GetRateOfOneFrame(); }
    float GetRateOfAverageTime() const { return m_timer.GetRateOfAverageTime(); }
    float GetAverageTime() const { return m_timer.GetAverageTime(); }

private:
    ProfileTimer m_timer;
};

/// Starts its timer first among the updates.
class ComponentUpdatePreProfiler : public ProfileTimerBase {
    void OnCreate() override;
    void OnUpdate() override { StartTimer(); }
};

/// Starts its timer first among the after-update steps.
class ComponentLateUpdatePreProfiler : public ProfileTimerBase {
    void OnCreate() override;
    void OnLateUpdate() override { StartTimer(); }
};

/// Starts its timer last among the updates, so that the span reaches over the animators' evaluation.
class AnimatorPreProfiler : public ProfileTimerBase {
    void OnCreate() override;
    void OnUpdate() override { StartTimer(); }
};

/// Stops its pre-profiler's timer and shows the average span, "{label}00.000ms", in its row.
template <class Pre>
class PhaseProfiler : public Component {
protected:
    void OnBegin() override;
    /// Stops the timer and writes the row.
    void Measure(string_view label);

    ProfileRow m_data;
    Ref<Pre> m_preProfiler;

    KELM_FIELDS(m_data, m_preProfiler)
};

/// The time of all the updates.
class ComponentUpdateProfiler : public PhaseProfiler<ComponentUpdatePreProfiler> {
    void OnCreate() override;
    void OnUpdate() override { Measure("Update "); }
};

/// The time of all the after-update steps.
class ComponentLateUpdateProfiler : public PhaseProfiler<ComponentLateUpdatePreProfiler> {
    void OnCreate() override;
    void OnLateUpdate() override { Measure("AfterUpdate "); }
};

/// The time between the last update and the first after-update step: the animators' evaluation.
class AnimatorProfiler : public PhaseProfiler<AnimatorPreProfiler> {
    void OnCreate() override;
    void OnLateUpdate() override { Measure("Animator "); }
};

} // namespace kelm
