#pragma once

#include "base/action.h"
#include "base/types.h"

#include <coroutine>
#include <memory>

namespace kelm {

/// What a routine waits for.
class Wait {
public:
    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    /// Resumes after drawing: in this frame, or in the next if that moment has passed.
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    /// Game time, which the time scale slows or stops. Resumes in a later frame even for 0.
    static Wait Seconds(float seconds);
    static Wait UnscaledSeconds(float seconds);
    /// Asks at once and then once a frame; does not pause at all if the answer is yes.
    static Wait Until(Func<bool()> condition);

private:
    friend class Routine;
    enum class Kind { NextFrame, EndOfFrame, Seconds, UnscaledSeconds, Until };

    explicit Wait(Kind kind);
    bool IsOver(bool atEndOfFrame) const;

    Kind m_kind;
    i64 m_frame; ///< The frame in which the wait began.
    double m_due = 0;
    Func<bool()> m_condition;
};

/// Work that spans frames, written as a coroutine:
///
///     Routine Blinker::Blink(int times) {
///         for (int i = 0; i < times; ++i) {
///             m_lamp->SetActive(i % 2 == 0);
///             co_await Wait::Seconds(0.5f);
///         }
///         co_await FadeOut(); // another routine, to its end
///     }
///     StartRoutine(Blink(4));
///
/// A routine outlives the call that made it: take parameters by value, and never write one as a lambda with
/// captures. `this` is safe in a routine started on that same component.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on if the present wait is over. False once the routine has ended; its exception passes through.
    bool Advance(bool atEndOfFrame);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

    std::coroutine_handle<promise_type> m_handle;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(const Wait& next);
    std::suspend_always await_transform(Routine&& next);
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    optional<Wait> wait;
    std::unique_ptr<Routine> inner;
    std::exception_ptr failure;
};

/// Names a started routine. The default names none.
enum class RoutineId : u64 {};

namespace Routines {

/// Runs the first step now, and the rest whatever becomes of the scenes. See also `Component::StartRoutine`.
RoutineId Start(Routine routine);
/// Does nothing if the routine has ended. A routine may stop itself; it then ends at its next wait.
void Stop(RoutineId id);
bool IsRunning(RoutineId id);

} // namespace Routines
} // namespace kelm
