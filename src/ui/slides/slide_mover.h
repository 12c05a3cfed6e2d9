#pragma once

#include "base/event.h"
#include "platform/tween/tween.h"
#include "ui/layout/default_position.h"

namespace kelm {

/// How a group slides in and out. Times are unscaled seconds; a curve that has keys replaces its ease. The
/// values are those a record has when created; the system scene sets the game's own.
struct SimpleMenuSlideData {
    float m_distance = 1100;
    float m_inDelay = 0.3f;
    float m_inDuration = 0.8f;
    Ease m_inEase = Ease::OutExpo;
    Curve m_inCurve{};
    /// Between the starts of one object and the next.
    float m_inInterval = 0.06f;
    float m_outDelay = 0;
    float m_outDuration = 0.7f;
    Ease m_outEase = Ease::InQuart;
    Curve m_outCurve{};
    float m_outInterval = 0;
    /// Leaves on the side opposite to where it came from.
    bool m_isOutReverse = true;

    /// For ordinary menus, for menus over the 3D background, and for dialogs. The system scene publishes them
    /// when it is created; a change holds from the next slide on.
    static SimpleMenuSlideData& Menu();
    static SimpleMenuSlideData& ThreeDMenu();
    static SimpleMenuSlideData& Dialog();

    KELM_FIELDS(m_distance, m_inDelay, m_inDuration, m_inEase, m_inCurve, m_inInterval, m_outDelay,
                m_outDuration, m_outEase, m_outCurve, m_outInterval, m_isOutReverse)
};

/// Moves objects between their rest positions and an offset, one after another, by one tween sequence. Each
/// operation but `ReadySlideOut` and `WaitCompleteSlideIn` first kills the slide that is running, whose
/// callback is then never called. Its owner sets the fields before each operation.
class SlideMover : public Object {
public:
    SlideMover() = default;
    /// Null entries of `objectList` are left out.
    SlideMover(const List<Ref<UIDefaultPosition>>& objectList, Vec2 distance, float inDelay, float inDuration,
               Ease inEase, const Curve& inCurve, float inInterval, float outDelay, float outDuration,
               Ease outEase, float outInterval, const Curve& outCurve, bool isOutReverse);

    /// In stagger order; an empty entry is skipped and keeps its place in the stagger.
    List<Ref<UIDefaultPosition>> m_objectList;
    /// From the rest position to the slid-away one, in local units.
    Vec2 m_distance{0};
    /// Waited out only when the slide-in is asked for it.
    float m_inDelay = 0;
    float m_inDuration = 0;
    Ease m_inEase{};
    /// Without keys, the ease holds.
    Curve m_inCurve{};
    float m_inInterval = 0;
    float m_outDelay = 0;
    float m_outDuration = 0;
    Ease m_outEase{};
    Curve m_outCurve{};
    float m_outInterval = 0;
    /// Leaves to the rest position minus the distance.
    bool m_isOutReverse = false;

    /// Puts the objects at the offset, and drops everybody who waits.
    void ReadySlideIn();
    /// From the offset to rest; `onCompleted` joins those who wait.
    void PlaySlideIn(bool isDelay, const Action<>& onCompleted);
    /// Calls at once if the objects have slid in already.
    void WaitCompleteSlideIn(const Action<>& onCompleted);
    /// Puts the objects at rest, without calling those who wait.
    void CompleteSlideIn();
    /// Nothing to do, and a running slide goes on.
    void ReadySlideOut() {}
    /// From rest to the out offset.
    void PlaySlideOut(Action<> onCompleted);
    /// Puts the objects at the out offset, without a callback.
    void CompleteSlideOut();
    void Clear() { m_sequence.Kill(); }
    void Dispose();

private:
    Vec2 OutOffset() const { return m_isOutReverse ? -m_distance : m_distance; }
    void PlaceAll(Vec2 offset);
    TweenSequence Slide(Vec2 from, Vec2 to, float duration, float interval, Ease ease, const Curve& curve);

    Event<> m_onCompletedSlideIn;
    bool m_isCompletedSlideIn = false;
    Tween m_sequence;
};

} // namespace kelm
