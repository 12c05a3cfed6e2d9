#pragma once

#include "base/event.h"
#include "platform/tween/tween.h"
#include "ui/layout/default_position.h"

namespace kelm {

/// How a group slides in and out. Times are unscaled seconds; a curve that has keys replaces its ease.
struct SimpleMenuSlideData {
    float Distance = 1100;
    float InDelay = 0.3f;
    float InDuration = 0.8f;
    Ease InEase = Ease::OutExpo;
    Curve InCurve{};
    /// Between the starts of one object and the next.
    float InInterval = 0.06f;
    float OutDelay = 0;
    float OutDuration = 0.7f;
    Ease OutEase = Ease::InQuart;
    Curve OutCurve{};
    float OutInterval = 0;
    /// Leaves on the side opposite to where it came from.
    bool IsOutReverse = true;

    /// The game's three timings; the system scene may change the first two. A change holds from the next
    /// slide on.
    static SimpleMenuSlideData& Menu();
    static SimpleMenuSlideData& ThreeDMenu();
    static SimpleMenuSlideData& Dialog();

    KELM_FIELDS(Distance, InDelay, InDuration, InEase, InCurve, InInterval, OutDelay, OutDuration, OutEase,
                OutCurve, OutInterval, IsOutReverse)
};

/// Moves objects between their rest positions and an offset, one after another. Whatever it is told to do
/// first ends the slide that is running, whose callback is then not called.
class SlideMover : public Object {
public:
    /// Empty entries keep their place in the stagger.
    List<Ref<UIDefaultPosition>> objects;
    Vec2 distance;
    SimpleMenuSlideData timing;

    /// Puts the objects at the offset, and drops everybody who waits.
    void ReadySlideIn();
    void PlaySlideIn(bool isDelay, const Action<>& onCompleted);
    /// Calls at once if the objects have slid in already.
    void WaitCompleteSlideIn(const Action<>& onCompleted);
    /// Puts the objects at rest, without calling those who wait.
    void CompleteSlideIn();
    /// Nothing to do: the objects leave from where they stand, and a running slide goes on.
    void ReadySlideOut() {}
    void PlaySlideOut(Action<> onCompleted);
    void CompleteSlideOut();
    void Clear() { m_sequence.Kill(); }

private:
    Vec2 OutOffset() const { return timing.IsOutReverse ? -distance : distance; }
    void PlaceAll(Vec2 offset);
    Tween Slide(Vec2 from, Vec2 to, float duration, float interval, Ease ease, const Curve& curve);

    Tween m_sequence;
    Event<> m_onCompletedSlideIn;
    bool m_isCompletedSlideIn = false;
};

} // namespace kelm
