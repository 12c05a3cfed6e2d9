#include "ui/slides/slide_mover.h"

namespace kelm {

SimpleMenuSlideData& SimpleMenuSlideData::Menu() {
    static SimpleMenuSlideData data{
        .InDelay = 0.1f, .InDuration = 0.5f, .InInterval = 0.04f, .OutDuration = 0.25f};
    return data;
}

SimpleMenuSlideData& SimpleMenuSlideData::ThreeDMenu() {
    static SimpleMenuSlideData data{.InDelay = 0.1f,
                                    .InDuration = 0.5f,
                                    .InInterval = 0.04f,
                                    .OutDuration = 0.25f,
                                    .IsOutReverse = false};
    return data;
}

SimpleMenuSlideData& SimpleMenuSlideData::Dialog() {
    static SimpleMenuSlideData data{
        .InDuration = 0.25f, .InEase = Ease::OutQuart, .OutDuration = 0.18f, .OutEase = Ease::InQuad};
    return data;
}

void SlideMover::ReadySlideIn() {
    m_onCompletedSlideIn.Clear();
    m_isCompletedSlideIn = false;
    PlaceAll(distance);
}

void SlideMover::PlaySlideIn(bool isDelay, const Action<>& onCompleted) {
    m_onCompletedSlideIn += onCompleted;
    m_isCompletedSlideIn = false;
    Slide(distance, Vec2(0), timing.InDuration, timing.InInterval, timing.InEase, timing.InCurve)
        .SetDelay(isDelay, timing.InDelay)
        .OnComplete(Weak(this, [this] {
            m_isCompletedSlideIn = true;
            m_onCompletedSlideIn.Take()();
        }));
}

void SlideMover::WaitCompleteSlideIn(const Action<>& onCompleted) {
    if (m_isCompletedSlideIn) return onCompleted();
    m_onCompletedSlideIn += onCompleted;
}

void SlideMover::CompleteSlideIn() {
    m_isCompletedSlideIn = true;
    PlaceAll(Vec2(0));
}

void SlideMover::PlaySlideOut(Action<> onCompleted) {
    Slide(Vec2(0), OutOffset(), timing.OutDuration, timing.OutInterval, timing.OutEase, timing.OutCurve)
        .SetDelay(timing.OutDelay)
        .OnCompleteSafe(this, std::move(onCompleted));
}

void SlideMover::CompleteSlideOut() {
    PlaceAll(OutOffset());
}

void SlideMover::PlaceAll(Vec2 offset) {
    Clear();
    for (const Ref<UIDefaultPosition>& object : objects) {
        if (object) object->SetLocalPosition(object->Pos() + offset);
    }
}

Tween SlideMover::Slide(Vec2 from, Vec2 to, float duration, float interval, Ease ease, const Curve& curve) {
    Clear();
    const TweenSequence sequence = Tweens::Sequence();
    for (size_t i = 0; i < objects.size(); ++i) {
        const Ref<UIDefaultPosition> object = objects[i];
        if (!object) continue;
        const auto place = [=](float amount) {
            object->SetLocalPosition(object->Pos() + glm::mix(from, to, amount));
        };
        sequence.Insert(static_cast<float>(i) * interval,
                        TweenUtils::To(object, place, 0, 1, duration).SetEase(ease).SetEase(curve));
    }
    return m_sequence = sequence.SetUnscaled();
}

} // namespace kelm
