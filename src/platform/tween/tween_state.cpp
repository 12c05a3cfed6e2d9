/*
 * Places a tween at a point in time and runs what that point calls for. `MoveTo` goes forward: it
 * turns the time into a loop and a time within it, then sets a value or hands the time on to the
 * parts, each less its own start. Loops that run backwards go through `ShowParts` and `Show`,
 * which set values alone. A callback may release the tween in mid-step, so `isOver` is checked
 * again after calls out.
 */
#include "platform/tween/tween_state.h"

#include "base/numeric.h"

#include <algorithm>

namespace kelm {
namespace {

/// Frame times are rounded, and six of 1/60 s must make 0.1 s.
constexpr double TOLERANCE = 1e-6;
/// A very short loop in a very long frame plays no more than this many of the loops that it has missed.
constexpr i64 MAX_LOOPS_PER_STEP = 100;

} // namespace

void TweenState::AddPart(double start, const Ptr<TweenState>& tween) {
    if (tween->isNested || tween == this || isNested)
        Throw(ErrorKind::InvalidOperation, "A tween joins one sequence, once, and takes no parts after that");
    tween->isNested = true;
    // Goes behind parts with the same start, so those run in the order in which they were added.
    parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), {start, tween});
    duration = std::max(duration, start + tween->TotalDuration());
}

double TweenState::TotalDuration() const {
    // Endless loops of no length still end with the delay, and `PlaceAt` then takes its end case
    // before it could divide by 0.
    if (duration == 0) return delay;
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

TweenState::Place TweenState::PlaceAt(double timeAfterDelay) const {
    if (delay + timeAfterDelay + TOLERANCE >= TotalDuration())
        return {std::max(loops - 1, 0), duration, true};
    const i64 loop = ToLong(timeAfterDelay / duration);
    // With a duration of 2, time 4.5 is 0.5 into loop 2. Loop 0 skips the product, since an
    // endless part makes the duration infinite, and 0 times infinity is not a number.
    return {loop, loop == 0 ? timeAfterDelay : timeAfterDelay - static_cast<double>(loop) * duration, false};
}

void TweenState::ApplyValue(const Place& place) const {
    float progress = place.isEnd ? 1 : static_cast<float>(place.time / duration);
    if (IsBackwards(place.loop)) progress = 1 - progress;
    float share = curve ? curve.Evaluate(progress * curve.EndTime()) : EvaluateEase(ease, progress);
    // From 10 to 14, half way through loop 2, the share is 2.5 and the value 20.
    if (loopType == LoopType::Incremental) share += static_cast<float>(place.loop);
    setter(share == 1 ? to : from + (to - from) * share);
}

double TweenState::EasedTime(const Place& place) const {
    if (place.isEnd || (!curve && ease == Ease::Linear)) return place.time;
    const float progress = static_cast<float>(place.time / duration);
    const float share = curve ? curve.Evaluate(progress * curve.EndTime()) : EvaluateEase(ease, progress);
    return static_cast<double>(share) * duration;
}

void TweenState::MoveTo(double time, bool isJump) {
    if (isOver || time + TOLERANCE < delay) return;
    if (!std::exchange(m_hasStarted, true)) onStart();
    const Place place = PlaceAt(std::max(time - delay, 0.0));
    if (kind == Kind::Sequence) {
        // With 500 loops due from loop 0, play begins at loop 400, and the ones before it are
        // dropped with their callbacks.
        m_loop = std::max(m_loop, place.loop - MAX_LOOPS_PER_STEP);
        while (m_loop < place.loop && !isOver) {
            MoveParts(duration, isJump);
            if (isOver) return;
            ++m_loop;
            m_loopTime = 0;
            for (const Part& part : parts) part.tween->Rewind();
        }
        MoveParts(EasedTime(place), isJump);
    } else if (kind == Kind::Value && !isOver) {
        ApplyValue(place);
    }
    if (!isOver) onUpdate();
    if (!place.isEnd || std::exchange(isOver, true)) return;

    const Action<> completion = kind == Kind::Callback && isJump ? nullptr : onComplete;
    // Not released, since its sequence may rewind it for another loop.
    if (isNested) return completion();
    const Action<> kill = std::exchange(onKill, nullptr); // Told after the completion.
    Release();
    completion();
    kill();
}

void TweenState::MoveParts(double time, bool isJump) {
    const double earlier = std::exchange(m_loopTime, time);
    // Backwards through a loop of 3, a step from 1 to 2 shows the parts from 2 down to 1.
    if (IsBackwards(m_loop)) return ShowParts(duration - time, duration - earlier);
    // By index and by copy, since a callback may add parts or release them all.
    for (size_t i = 0; i < parts.size() && !isOver; ++i) {
        const Part part = parts[i];
        part.tween->MoveTo(time - part.start, isJump);
    }
}

void TweenState::Show(double time) {
    const Place place = PlaceAt(std::max(time - delay, 0.0));
    if (kind == Kind::Value) ApplyValue(place);
    if (kind == Kind::Sequence)
        ShowParts(IsBackwards(place.loop) ? duration - place.time : place.time, duration);
}

void TweenState::ShowParts(double time, double earlier) {
    // Last part first: where several set the same value, the earliest has the final word, as suits
    // going back.
    for (size_t i = parts.size(); i-- > 0 && !isReleased;) {
        const Part part = parts[i];
        if (part.start <= earlier && time <= part.start + part.tween->TotalDuration())
            part.tween->Show(time - part.start);
    }
}

void TweenState::Rewind() {
    isOver = isReleased;
    m_hasStarted = false;
    m_loop = 0;
    m_loopTime = 0;
    for (const Part& part : parts) part.tween->Rewind();
}

void TweenState::Restart() {
    Rewind();
    elapsed = 0;
    MoveTo(0, false);
}

void TweenState::Release() {
    if (isReleased) return;
    // Set before callbacks run, so that a call back into `Release` stops at the check above.
    isOver = isReleased = true;
    const Action<> kill = std::exchange(onKill, nullptr);
    setter = nullptr;
    onStart = onUpdate = onComplete = nullptr;
    for (const Part& part : std::exchange(parts, {})) part.tween->Release();
    kill();
}

} // namespace kelm
