/*
 * Moves a group of objects between rest and an offset, either at once through `PlaceAll` or over
 * time through `Slide`. Both work from each object's rest position, never from where it stands, so
 * a slide cut short leaves no drift behind. Callbacks waiting for the slide-in gather in one
 * event, and a flag tells latecomers that it is already over.
 */
#include "ui/slides/slide_mover.h"

namespace kelm {

SimpleMenuSlideData& SimpleMenuSlideData::Menu() {
    // One record for the whole program, made on the first call and returned by reference, so a
    // write here reaches every later reader. It is separate from the 3D menu's record, though both
    // start with equal values.
    static SimpleMenuSlideData data;
    return data;
}

SimpleMenuSlideData& SimpleMenuSlideData::ThreeDMenu() {
    static SimpleMenuSlideData data;
    return data;
}

SimpleMenuSlideData& SimpleMenuSlideData::Dialog() {
    // Fields not named here keep the defaults of the struct, such as the distance of 1100 and the
    // in delay of 0.3.
    static SimpleMenuSlideData data{
        .m_inDuration = 0.25f, .m_inEase = Ease::OutQuart, .m_outDuration = 0.18f, .m_outEase = Ease::InQuad};
    return data;
}

SlideMover::SlideMover(const List<Ref<UIDefaultPosition>>& objectList, Vec2 distance, float inDelay,
                       float inDuration, Ease inEase, const Curve& inCurve, float inInterval, float outDelay,
                       float outDuration, Ease outEase, float outInterval, const Curve& outCurve,
                       bool isOutReverse)
    : m_distance(distance), m_inDelay(inDelay), m_inDuration(inDuration), m_inEase(inEase),
      m_inCurve(inCurve), m_inInterval(inInterval), m_outDelay(outDelay), m_outDuration(outDuration),
      m_outEase(outEase), m_outCurve(outCurve), m_outInterval(outInterval), m_isOutReverse(isOutReverse) {
    // An entry that is null now takes no place in the stagger, whereas one that becomes empty
    // later still does.
    for (const Ref<UIDefaultPosition>& object : objectList)
        if (object) m_objectList.push_back(object);
}

void SlideMover::ReadySlideIn() {
    Clear();
    m_onCompletedSlideIn.Clear();
    m_isCompletedSlideIn = false;
    PlaceAll(m_distance);
}

void SlideMover::PlaySlideIn(bool isDelay, const Action<>& onCompleted) {
    // Only the tween is stopped. Callbacks that waited for an interrupted slide-in stay and are
    // called at the end of this one, unless `ReadySlideIn` dropped them first.
    Clear();
    m_onCompletedSlideIn += onCompleted;
    m_isCompletedSlideIn = false;
    m_sequence = Slide(m_distance, Vec2(0), m_inDuration, m_inInterval, m_inEase, m_inCurve)
                     .SetDelay(isDelay, m_inDelay)
                     .SetUnscaled()
                     .OnComplete(Weak(this, [this] {
                         // Raised before the callbacks run, so that one which calls
                         // `WaitCompleteSlideIn` is answered at once instead of being queued.
                         m_isCompletedSlideIn = true;
                         m_onCompletedSlideIn.Take()();
                     }));
}

void SlideMover::WaitCompleteSlideIn(const Action<>& onCompleted) {
    if (m_isCompletedSlideIn) return onCompleted();
    m_onCompletedSlideIn += onCompleted;
}

void SlideMover::CompleteSlideIn() {
    Clear();
    m_isCompletedSlideIn = true;
    PlaceAll(Vec2(0));
}

void SlideMover::PlaySlideOut(Action<> onCompleted) {
    Clear();
    // With a distance of (1100, 0) and `m_isOutReverse`, objects that came in from 1100 to the
    // right of rest leave to 1100 left of it.
    m_sequence = Slide(Vec2(0), OutOffset(), m_outDuration, m_outInterval, m_outEase, m_outCurve)
                     .SetDelay(m_outDelay)
                     .SetUnscaled()
                     .OnCompleteSafe(this, std::move(onCompleted));
}

void SlideMover::CompleteSlideOut() {
    Clear();
    PlaceAll(OutOffset());
}

void SlideMover::Dispose() {
    Clear();
    // Those who still wait are dropped uncalled, since the slide they wait for has just been
    // killed.
    m_onCompletedSlideIn.Clear();
    m_isCompletedSlideIn = false;
}

void SlideMover::PlaceAll(Vec2 offset) {
    for (const Ref<UIDefaultPosition>& object : m_objectList) {
        if (object) object->SetLocalPosition(object->Pos() + offset);
    }
}

/// Each object goes from its rest position plus `from` to its rest position plus `to`, unclamped, so an ease
/// that overshoots carries it past and back.
TweenSequence SlideMover::Slide(Vec2 from, Vec2 to, float duration, float interval, Ease ease,
                                const Curve& curve) {
    const TweenSequence sequence = Tweens::Sequence();
    for (size_t i = 0; i < m_objectList.size(); ++i) {
        const Ref<UIDefaultPosition> object = m_objectList[i];
        if (!object) continue;
        // `amount` runs from 0 to 1. From 1100 to 0, an amount of 0.25 gives 825, and an overshoot
        // to 1.1 gives -110.
        const auto place = [=](float amount) {
            object->SetLocalPosition(object->Pos() + glm::mix(from, to, amount));
        };
        // With an interval of 0.06 and a duration of 0.8, the third object starts at 0.12 and ends
        // at 0.92, before any delay of the whole sequence. The curve is set after the ease so that
        // one with keys wins.
        sequence.Insert(static_cast<float>(i) * interval,
                        TweenUtils::To(object, place, 0, 1, duration).SetEase(ease).SetEase(curve));
    }
    return sequence;
}

} // namespace kelm
