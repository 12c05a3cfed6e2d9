#pragma once

#include "ui/layout/default_position.h"

namespace kelm {

class SlideMover;

/// A group of widgets that slides in and out. A screen readies it while it loads, plays it in, and plays it
/// out before it moves on. With slides switched off, every callback comes inside the call.
class SlideUIBase : public CachableBehaviour {
public:
    /// Whether any group is sliding out. Buttons refuse taps meanwhile.
    static bool IsPlaying();
    /// Whether the configuration or the player has switched slides off.
    static bool IsInvisible();

    void ReadySlideIn();
    void PlaySlideIn(bool isDelay = false, Action<> onCompleted = {});
    /// Completes at once unless the condition holds.
    void PlaySlideInIf(bool condition, bool isDelay = false, Action<> onCompleted = {});
    void CompleteSlideIn(const Action<>& onCompleted = {});
    /// Call it after `PlaySlideIn`, which drops earlier waiters.
    void WaitCompleteSlideIn(const Action<>& onCompleted);
    /// Takes the current timing, and leaves whatever runs alone: a slide-out starts where the objects stand.
    void ReadySlideOut();
    void PlaySlideOut(Action<> onCompleted = {});
    void CompleteSlideOut(const Action<>& onCompleted = {});

protected:
    /// Gives the mover its objects, distance and timing, before each operation.
    virtual void UpdateParam(SlideMover& mover) = 0;

private:
    /// Every operation ends a slide-out that is running.
    SlideMover& Interrupt();

    Ptr<SlideMover> m_slideMover;
};

/// Slides sideways. With no list given, it moves all its children that have a `UIDefaultPosition`.
class SimpleMenuSlideUI : public SlideUIBase {
protected:
    void UpdateParam(SlideMover& mover) override;
    void UpdateObjects(SlideMover& mover) const;

private:
    List<Ref<UIDefaultPosition>> m_objectList;
    /// All come in together.
    bool m_isIgnoreInterval = false;

    KELM_FIELDS(m_objectList, m_isIgnoreInterval)
};

/// The same by a distance of its own, for menus over the 3D background.
class ThreeDMenuSlideUI : public SimpleMenuSlideUI {
protected:
    void UpdateParam(SlideMover& mover) override;

private:
    float m_distance = 800;
    float m_distanceY = 0;

    KELM_MORE_FIELDS(SimpleMenuSlideUI, m_distance, m_distanceY)
};

} // namespace kelm
