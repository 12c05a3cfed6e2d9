/*
 * Times phases of a frame with pairs of components, one marking the start of a span and its
 * partner the end. Their update order places them: the component update pairs run first and last,
 * around the others' work. The animator pair is reversed, last and then first, so its span lies
 * between two rounds of updates.
 */
#include "debug/profiler/phase_profilers.h"

#include "core/format.h"
#include "debug/profiler/profile_manager.h"

#include <limits>

namespace kelm {

namespace {

constexpr int FIRST = std::numeric_limits<int>::min();
constexpr int LAST = std::numeric_limits<int>::max();

} // namespace

void ComponentUpdatePreProfiler::OnCreate() {
    SetUpdateOrder(FIRST);
}
void ComponentLateUpdatePreProfiler::OnCreate() {
    SetUpdateOrder(FIRST);
}
void AnimatorPreProfiler::OnCreate() {
    SetUpdateOrder(LAST);
}
void ComponentUpdateProfiler::OnCreate() {
    SetUpdateOrder(LAST);
}
void ComponentLateUpdateProfiler::OnCreate() {
    SetUpdateOrder(LAST);
}
void AnimatorProfiler::OnCreate() {
    SetUpdateOrder(FIRST);
}

template <class Pre>
void PhaseProfiler<Pre>::OnBegin() {
    ProfileManager::EntryProfileData(m_data);
}

template <class Pre>
void PhaseProfiler<Pre>::Measure(string_view label) {
    // Without its partner there is no timer to read, and the displayed data stays as it was.
    if (!m_preProfiler) return;
    m_preProfiler->StopTimer();
    m_preProfiler->UpdateTimer();
    m_data->m_rate = m_preProfiler->GetRateOfAverageTime();
    m_data->ResetText();
    m_data->AppendText(label);
    // Pads to six characters, so 1.5 shows as "01.500ms".
    m_data->AppendText(fmt::format("{:06.3f}ms", m_preProfiler->GetAverageTime()));
    m_data->ApplyText();
}

// The template's members are defined in this source file, so each partner type used elsewhere
// needs its instantiation here to link.
template class PhaseProfiler<ComponentUpdatePreProfiler>;
template class PhaseProfiler<ComponentLateUpdatePreProfiler>;
template class PhaseProfiler<AnimatorPreProfiler>;

KELM_COMPONENT(ComponentUpdatePreProfiler)
KELM_COMPONENT(ComponentLateUpdatePreProfiler)
KELM_COMPONENT(AnimatorPreProfiler)
KELM_COMPONENT(ComponentUpdateProfiler)
KELM_COMPONENT(ComponentLateUpdateProfiler)
KELM_COMPONENT(AnimatorProfiler)

} // namespace kelm
