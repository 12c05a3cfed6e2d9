#pragma once

#include "platform/tween/tween.h"

namespace kelm {

/// What a `Tween` handle points at: a value tween, a sequence, or a callback in a sequence.
class TweenState {
public:
    enum class Kind { Value, Sequence, Callback };

    struct Part {
        double start;
        Ptr<TweenState> tween;
    };

    explicit TweenState(Kind kind) : kind(kind) {}

    /// Takes over a tween that no sequence holds yet.
    void AddPart(double start, const Ptr<TweenState>& tween);
    /// With the delay and all loops.
    double TotalDuration() const;
    /// Moves forward to `time`, counted from the start of the delay. `isJump` passes over placed callbacks.
    void MoveTo(double time, bool isJump);
    /// Ends the tween for good, lets go of its callbacks, and runs `onKill` once, its parts' first.
    void Release();
    /// Back to time 0, where the values stand at once unless a delay comes first.
    void Restart();

    const Kind kind;
    double duration = 0; ///< Of one loop.
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false;
    Action<> onStart, onUpdate, onComplete, onKill;

    Action<float> setter;
    float from = 0, to = 0;
    Ease ease = DEFAULT_EASE;
    Curve curve;

    std::vector<Part> parts; ///< By start time.
    double lastAppendStart = 0;

    double elapsed = 0;
    bool isPaused = false;
    bool isNested = false; ///< A sequence moves it.
    bool isOver = false;   ///< A nested tween begins again with each loop of its sequence.
    bool isReleased = false;

private:
    struct Place {
        i64 loop;
        double time; ///< Into that loop.
        bool isEnd;
    };

    Place PlaceAt(double timeAfterDelay) const;
    bool IsBackwards(i64 loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void ApplyValue(const Place& place) const;
    /// A sequence's time within its loop, through its ease or curve: the time at which its parts stand.
    double EasedTime(const Place& place) const;
    void MoveParts(double time, bool isJump);
    /// Sets the values for `time` without any callback; this is how a sequence plays backwards.
    void Show(double time);
    void ShowParts(double time, double earlier);
    void Rewind();

    bool m_hasStarted = false;
    i64 m_loop = 0;
    double m_loopTime = 0;
};

} // namespace kelm
