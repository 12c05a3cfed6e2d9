/*
 * Runs coroutines across frames. A co_await leaves a Wait or an inner routine in the promise, and
 * Advance resumes the coroutine once that is over. RoutineRunner runs a new routine's first step
 * at once and the rest from Step. Stopping only marks an entry, which Step removes after its walk,
 * so a routine is not destroyed while it runs.
 */
#include "platform/scene/routine.h"

#include "base/log.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/time.h"

#include <list>

namespace kelm {

Wait::Wait(Kind kind) : m_kind(kind), m_frame(Time::FrameCount()) {}

Wait Wait::Seconds(float seconds) {
    Wait wait(Kind::Seconds);
    wait.m_due = Time::Now() + seconds;
    return wait;
}

Wait Wait::UnscaledSeconds(float seconds) {
    Wait wait(Kind::UnscaledSeconds);
    wait.m_due = Time::UnscaledNow() + seconds;
    return wait;
}

Wait Wait::Until(Func<bool()> condition) {
    Wait wait(Kind::Until);
    wait.m_condition = std::move(condition);
    return wait;
}

bool Wait::IsOver(bool atEndOfFrame) const {
    if (m_kind == Kind::EndOfFrame) return atEndOfFrame;
    // The end-of-frame pass resumes only the waits for it, and the others need a later frame than
    // the one they began in.
    if (atEndOfFrame || Time::FrameCount() == m_frame) return false;
    // Frame times are rounded, and six of 1/60 s must make 0.1 s. A wait for NaN seconds ends.
    const auto isDue = [&](double now) { return !(now + 1e-6 < m_due); };
    switch (m_kind) {
    case Kind::Seconds: return isDue(Time::Now());
    case Kind::UnscaledSeconds: return isDue(Time::UnscaledNow());
    case Kind::Until: return m_condition();
    default: return true;
    }
}

std::suspend_always Routine::promise_type::await_transform(const Wait& next) {
    // An Until that already holds leaves no wait, so Advance resumes the coroutine at once.
    if (next.m_kind != Wait::Kind::Until || !next.m_condition()) wait = next;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& next) {
    inner = std::make_unique<Routine>(std::move(next));
    return {};
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool Routine::Advance(bool atEndOfFrame) {
    promise_type& state = m_handle.promise();
    if (state.wait && !state.wait->IsOver(atEndOfFrame)) return true;
    state.wait.reset();
    while (!state.wait) {
        // The outer routine goes on in the same call in which the inner one ends. An exception of
        // the inner one leaves from here without resuming the outer, which therefore cannot catch
        // it.
        if (state.inner && state.inner->Advance(atEndOfFrame)) return true;
        state.inner.reset();
        m_handle.resume();
        if (state.failure) std::rethrow_exception(state.failure);
        if (m_handle.done()) return false;
    }
    return true;
}

namespace {

struct Running {
    RoutineId id;
    Ptr<Component> owner; ///< Held, so that the routine's locals can always be unwound.
    Routine routine;
    u32 epoch;
    bool ended = false;

    bool IsAlive() const {
        return !ended && (!owner || (!owner->IsDestroyed() && RoutineRunner::EpochOf(*owner) == epoch));
    }

    void Advance(bool atEndOfFrame) {
        bool goesOn = false;
        Guarded("Routine", [&] { goesOn = routine.Advance(atEndOfFrame); });
        if (!goesOn) ended = true;
    }
};

std::list<Running> running;
u64 lastId = 0;

} // namespace

RoutineId RoutineRunner::Start(Routine routine, Component* owner) {
    const RoutineId id{++lastId};
    // A list never moves its entries, so the first step may start further routines while this one
    // runs.
    running.push_back({id, PtrTo(owner), std::move(routine), owner ? EpochOf(*owner) : 0});
    running.back().Advance(false);
    return id;
}

void RoutineRunner::Step(bool atEndOfFrame) {
    // Routines started during the walk join the end of the list and have had their first step, so
    // they sit out until the next Step.
    const RoutineId newest{lastId};
    for (Running& each : running)
        if (each.id <= newest && each.IsAlive()) each.Advance(atEndOfFrame);
    running.remove_if([](const Running& each) { return !each.IsAlive(); });
}

// Takes the entries out before destroying them, so that code run by their locals meets a usable
// list; the loop clears whatever that code starts.
void RoutineRunner::Reset() {
    while (!running.empty()) std::exchange(running, {}).clear();
}

RoutineId Routines::Start(Routine routine) {
    return RoutineRunner::Start(std::move(routine), nullptr);
}

void Routines::Stop(RoutineId id) {
    for (Running& each : running)
        if (each.id == id) each.ended = true;
}

bool Routines::IsRunning(RoutineId id) {
    return std::ranges::any_of(running, [&](const Running& each) { return each.id == id && each.IsAlive(); });
}

} // namespace kelm
