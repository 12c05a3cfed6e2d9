/*
 * Keeps the list of running tweens, moves them on once per tween phase, and implements the handles
 * that set up and steer them. A handle shares its `TweenState` with the list, so settings made
 * through any copy reach the same tween. `To` and `Sequence` enter new states in the list; one
 * that a sequence has taken over is skipped and then dropped, as the sequence drives it. The reset
 * phase lets go of everything still listed.
 */
#include "platform/tween/tween.h"

#include "base/log.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_state.h"

namespace kelm {
namespace {

// Shares ownership, which keeps a tween alive when nobody holds a handle.
std::vector<Ptr<TweenState>> running;

void StepAll() {
    // What is started meanwhile takes its first step in the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // A copy, not a reference: a callback may start a tween, and the growing list may then
        // move its elements. Looping by index is needed for the same reason.
        const Ptr<TweenState> tween = running[i];
        if (tween->isNested || tween->isPaused) continue;
        tween->elapsed += tween->isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // A tween whose step fails is given up, while the others still get theirs.
        if (!Guarded("Tween", [&] { tween->MoveTo(tween->elapsed, false); })) tween->Release();
    }
    // Only after the loop, so that no index shifts while stepping. Paused tweens stay listed.
    std::erase_if(running, [](const auto& tween) { return tween->isNested || tween->isOver; });
}

const FrameHook stepHook(FramePhase::Tweens, StepAll);
const FrameHook resetHook(FramePhase::Reset, [] {
    // The list is emptied first, so a tween started by a kill callback does not change the list
    // being walked.
    for (const auto& tween : std::exchange(running, {})) tween->Release();
});

Ptr<TweenState> Start(TweenState::Kind kind) {
    return running.emplace_back(New<TweenState>(kind));
}

// Negative lengths and NaN, which fails the comparison, become 0.
double Length(float seconds) {
    return seconds > 0 ? seconds : 0;
}

// An empty owner gives an empty callback, so `OnCompleteSafe` then clears any earlier completion
// callback.
template <class Callback>
Callback WhileAlive(const Ref<Object>& owner, Callback callback) {
    return owner ? Callback(Weak(owner, [callback](auto... values) { callback(values...); })) : nullptr;
}

// Made without `Start`, so it is not in the running list. If the sequence is already over and
// skips it, it is freed instead of firing by itself.
Tween PlacedCallback(Action<> callback) {
    return Tween(New<TweenState>(TweenState::Kind::Callback)).OnComplete(std::move(callback));
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    if (IsActive()) {
        m_state->ease = ease;
        // Leaves no curve from an earlier call beside the new ease. The overload for curves keeps
        // the ease.
        m_state->curve = {};
    }
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (IsActive() && curve) m_state->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) m_state->delay = Length(seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (IsActive()) {
        m_state->loops = count == 0 ? 1 : count;
        m_state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (IsActive()) m_state->isUnscaled = unscaled;
    return *this;
}

Tween Tween::OnStart(Action<> callback) const {
    if (IsActive()) m_state->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Action<> callback) const {
    if (IsActive()) m_state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
    if (IsActive()) m_state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnCompleteSafe(const Ref<Object>& owner, Action<> callback) const {
    return OnComplete(WhileAlive(owner, std::move(callback)));
}

Tween Tween::OnKill(Action<> callback) const {
    if (IsActive()) m_state->onKill = std::move(callback);
    return *this;
}

Tween Tween::Play() const {
    if (IsActive()) m_state->isPaused = false;
    return *this;
}

Tween Tween::Pause() const {
    if (IsActive()) m_state->isPaused = true;
    return *this;
}

Tween Tween::Restart() const {
    if (!IsActive() || m_state->isNested) return *this;
    m_state->isPaused = false;
    m_state->Restart();
    return *this;
}

void Tween::Complete() const {
    const Ptr<TweenState> state = m_state; // A callback may overwrite this handle.
    if (IsActive() && std::isfinite(state->TotalDuration())) state->MoveTo(state->TotalDuration(), true);
}

void Tween::Kill(bool complete) const {
    // Completion callbacks may overwrite this handle, and the release must still reach the
    // original tween. An endless tween is not completed, only released.
    const Ptr<TweenState> state = m_state;
    if (complete) Complete();
    if (state) state->Release();
}

bool Tween::IsActive() const {
    return m_state && !m_state->isOver;
}

bool Tween::IsPlaying() const {
    return IsActive() && !m_state->isPaused;
}

// Also answers for a finished tween, as it asks for a state and not for an active one.
float Tween::Duration() const {
    return m_state ? static_cast<float>(m_state->TotalDuration()) : 0;
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    // The current end becomes the start of the new part, and `Join` puts it there. An empty or
    // finished tween leaves the mark alone, so a later `Join` still lines up with the last real
    // part.
    if (IsActive() && tween.IsActive()) m_state->lastAppendStart = m_state->duration;
    return Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    if (IsActive() && tween.IsActive()) m_state->AddPart(m_state->lastAppendStart, tween.m_state);
    return *this;
}

// Does not move the append mark, so a following `Join` ignores the inserted part.
TweenSequence TweenSequence::Insert(float atSeconds, const Tween& tween) const {
    if (IsActive() && tween.IsActive()) m_state->AddPart(Length(atSeconds), tween.m_state);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (IsActive())
        m_state->lastAppendStart = std::exchange(m_state->duration, m_state->duration + Length(seconds));
    return *this;
}

// Moves the append mark too, so a following `Join` starts at the moment of the callback.
TweenSequence TweenSequence::AppendCallback(Action<> callback) const {
    return Append(PlacedCallback(std::move(callback)));
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, Action<> callback) const {
    return Insert(atSeconds, PlacedCallback(std::move(callback)));
}

Tween Tweens::To(Action<float> setter, float from, float to, float seconds) {
    const Ptr<TweenState> state = Start(TweenState::Kind::Value);
    state->setter = std::move(setter);
    state->from = from;
    state->to = to;
    state->duration = Length(seconds);
    return Tween(state);
}

TweenSequence Tweens::Sequence() {
    // A sequence runs its parts at their own pace unless it is given an ease of its own.
    const Ptr<TweenState> state = Start(TweenState::Kind::Sequence);
    state->ease = Ease::Linear;
    return TweenSequence(state);
}

// Only the setter is tied to the owner; callbacks added to the tween later are not.
Tween TweenUtils::To(const Ref<Object>& owner, Action<float> setter, float from, float to, float seconds) {
    return Tweens::To(WhileAlive(owner, std::move(setter)), from, to, seconds);
}

} // namespace kelm
