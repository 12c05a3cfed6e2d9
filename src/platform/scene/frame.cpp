/*
 * Plays a frame as a fixed sequence of phases and keeps the clock that `Time` reads. A `FrameHook`
 * enters itself in its phase's list when made and leaves a null there when destroyed; `Step` drops
 * the nulls before the first phase runs. `Step` also moves the clock before any hook, so the whole
 * frame sees the same times.
 */
#include "platform/scene/frame.h"

#include "base/log.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/time.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelm {

class FrameHooks {
public:
    /// The hooks of each phase, in the order made. Never destroyed, since hooks at namespace scope go in no
    /// fixed order. A hook that has gone leaves a null.
    static std::vector<FrameHook*>& Of(FramePhase phase) {
        static auto& hooks =
            *new std::array<std::vector<FrameHook*>, static_cast<size_t>(FramePhase::Reset) + 1>;
        return hooks.at(static_cast<size_t>(phase));
    }

    static void Run(FramePhase phase) {
        const std::vector<FrameHook*>& hooks = Of(phase);
        // Goes by index and reads the size anew each time, since a callback may make hooks and so
        // move the list. A hook added to this phase meanwhile still runs in this pass.
        for (size_t i = 0; i < hooks.size(); ++i) {
            if (!hooks[i]) continue;
            // Copied because the callback may destroy its own hook while it runs.
            const Action<> callback = hooks[i]->m_callback;
            Guarded("Frame", [&] { callback(); });
        }
    }

    /// Set when a hook goes, until the next frame drops the nulls.
    static inline bool anyGone = false;

    static void DropGone() {
        if (!std::exchange(anyGone, false)) return;
        for (size_t phase = 0; phase <= static_cast<size_t>(FramePhase::Reset); ++phase)
            std::erase(Of(static_cast<FramePhase>(phase)), nullptr);
    }
};

FrameHook::FrameHook(FramePhase phase, Action<> callback) : m_phase(phase), m_callback(std::move(callback)) {
    FrameHooks::Of(phase).push_back(this);
}

// Erasing the entry here would shift the later ones under a `Run` in progress, which would then
// skip a hook.
FrameHook::~FrameHook() {
    *std::ranges::find(FrameHooks::Of(m_phase), this) = nullptr;
    FrameHooks::anyGone = true;
}

namespace {

struct Clock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    i64 frames = 0;
};

Clock frameClock;
bool stepping = false;

// Negative, infinite and NaN values become 0, so a bad frame time cannot turn the clock back or
// spoil its sums.
float FiniteOrZero(float value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace

namespace Time {

float DeltaTime() {
    return frameClock.delta;
}

float UnscaledDeltaTime() {
    return frameClock.unscaledDelta;
}

double Now() {
    return frameClock.now;
}

double UnscaledNow() {
    return frameClock.unscaledNow;
}

i64 FrameCount() {
    return frameClock.frames;
}

float TimeScale() {
    return frameClock.scale;
}

void SetTimeScale(float scale) {
    // Takes effect with the next `Step`; the current frame's `DeltaTime` stays as it is.
    frameClock.scale = FiniteOrZero(scale);
}

} // namespace Time

void Frame::Step(float seconds, bool draw) {
    // Comes before any change, so a refused call leaves the clock alone.
    if (std::exchange(stepping, true))
        Throw(ErrorKind::InvalidOperation, "A frame cannot be played inside another");
    frameClock.unscaledDelta = FiniteOrZero(seconds);
    // At scale 0.5, a frame of 0.02 seconds moves `now` by 0.01 and `unscaledNow` by 0.02.
    frameClock.delta = frameClock.unscaledDelta * frameClock.scale;
    frameClock.unscaledNow += frameClock.unscaledDelta;
    frameClock.now += frameClock.delta;
    ++frameClock.frames;
    FrameHooks::DropGone();

    FrameHooks::Run(FramePhase::Input);
    FrameHooks::Run(FramePhase::Network);
    SceneLoader::Step();
    LifeCycle::RunStarts();
    FrameHooks::Run(FramePhase::Start);
    LifeCycle::RunUpdates();
    FrameHooks::Run(FramePhase::Update);
    RoutineRunner::Step(false);
    FrameHooks::Run(FramePhase::Routines);
    FrameHooks::Run(FramePhase::Tweens);
    FrameHooks::Run(FramePhase::Animators);
    LifeCycle::RunStarts(); // What has appeared since is started before it is first drawn.
    LifeCycle::RunLateUpdates();
    FrameHooks::Run(FramePhase::LateUpdate);
    FrameHooks::Run(FramePhase::Widgets);
    FrameHooks::Run(FramePhase::Sound);
    if (draw) FrameHooks::Run(FramePhase::Draw);
    RoutineRunner::Step(true);
    FrameHooks::Run(FramePhase::EndOfFrame);
    LifeCycle::RunDestruction();
    stepping = false;
}

void Frame::SetApplicationPaused(bool paused) {
    LifeCycle::NotifyPause(paused);
}

void Frame::Reset() {
    LifeCycle::Reset();
    SceneLoader::Reset();
    RoutineRunner::Reset();
    FrameHooks::Run(FramePhase::Reset);
    // Again, because the reset hooks run callbacks that may have made or touched objects since the
    // first call.
    LifeCycle::Reset();
    // Also puts the time scale back to 1.
    frameClock = {};
    stepping = false;
}

} // namespace kelm
