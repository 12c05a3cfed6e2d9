#pragma once

#include "base/action.h"

namespace kelm {

/// The parts of a frame, in order. Hooks run after the phase's own work.
enum class FramePhase {
    Input,
    Network,
    Start, ///< Scene loads finish; then `OnBegin` of newly enabled components.
    Update,
    Routines,
    Tweens,
    Animators,
    LateUpdate,
    Widgets, ///< Widgets settle their geometry. Runs even when the frame is not drawn.
    Sound,
    Draw,
    EndOfFrame, ///< Followed only by deferred destruction.
    Reset,      ///< No part of a frame: `Frame::Reset` asks a system to drop all it holds.
};

/// Runs a callback in a phase of every frame for as long as it exists. Hooks of one phase run in the order
/// made. A system usually holds one at namespace scope:
///
///     const FrameHook stepTweens(FramePhase::Tweens, [] { StepAll(); });
class FrameHook {
public:
    FrameHook(FramePhase phase, Action<> callback);
    ~FrameHook();
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

private:
    friend class FrameHooks;

    FramePhase m_phase;
    Action<> m_callback;
};

namespace Frame {

/// Plays one frame that lasts `seconds` of real time. An exception from a hook is logged as an error and
/// the frame goes on.
void Step(float seconds, bool draw = true);

/// Tells every active component that the application has gone to the background, or has come back.
void SetApplicationPaused(bool paused);

/// Destroys every object, drops all pending routines, loads, tweens and the like, and puts the clock back
/// to zero. Call it between tests, and before the program ends.
void Reset();

} // namespace Frame
} // namespace kelm
