#pragma once

#include "ui/slides/slide_mover.h"

namespace kelm {

/// A group of widgets that slides in and out. A screen readies it while it loads, plays it in, and plays it
/// out before it moves on. With slides switched off, every callback comes inside the call. Subclasses move
/// the widgets through the hooks; the base's own do nothing and call back at once.
class SlideUIBase : public CachableBehaviour {
public:
    /// Whether any group is sliding out. Buttons refuse taps meanwhile.
    static bool IsPlaying();
    /// Whether the configuration or the player has switched slides off.
    static bool IsInvisible();

    /// Runs `DoInit` the first time only.
    void Init();
    void ReadySlideIn();
    void PlaySlideIn(bool isDelay = false, Action<> onCompleted = {});
    /// Completes at once unless the condition holds.
    void PlaySlideInIf(bool condition, bool isDelay = false, Action<> onCompleted = {});
    void CompleteSlideIn(const Action<>& onCompleted = {});
    /// Call it after `PlaySlideIn`, which drops earlier waiters.
    void WaitCompleteSlideIn(const Action<>& onCompleted);
    void ReadySlideOut();
    void PlaySlideOut(Action<> onCompleted = {});
    void CompleteSlideOut(const Action<>& onCompleted = {});

protected:
    virtual void DoAwake() {}
    virtual void DoInit() {}
    virtual void DoOnDestroy() {}
    virtual void DoReadySlideIn() {}
    virtual void DoPlaySlideIn(bool isDelay, const Action<>& onCompleted);
    /// The base never calls back.
    virtual void DoWaitCompleteSlideIn(const Action<>& onCompleted) {}
    virtual void DoCompleteSlideIn() {}
    virtual void DoReadySlideOut() {}
    virtual void DoPlaySlideOut(const Action<>& onCompleted);
    virtual void DoCompleteSlideOut() {}

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Every group that is alive.
    static inline List<Ref<SlideUIBase>> m_list;

    /// A slide-out of this group is running.
    bool m_isPlaying = false;
    bool m_isInit = false;
};

/// What both menu groups do in each hook: take the current timing through the group's `UpdateParam`, then
/// hand the step to the group's own `m_slideMover`.
template <class Group>
class MenuSlideHooks : public SlideUIBase {
protected:
    void DoInit() override { Self().UpdateParam(); }
    void DoOnDestroy() override { Self().m_slideMover->Dispose(); }
    void DoReadySlideIn() override { Mover().ReadySlideIn(); }
    void DoPlaySlideIn(bool isDelay, const Action<>& onCompleted) override {
        Mover().PlaySlideIn(isDelay, onCompleted);
    }
    void DoWaitCompleteSlideIn(const Action<>& onCompleted) override {
        Mover().WaitCompleteSlideIn(onCompleted);
    }
    void DoCompleteSlideIn() override { Mover().CompleteSlideIn(); }
    void DoReadySlideOut() override { Mover().ReadySlideOut(); }
    void DoPlaySlideOut(const Action<>& onCompleted) override { Mover().PlaySlideOut(onCompleted); }
    void DoCompleteSlideOut() override { Mover().CompleteSlideOut(); }

private:
    Group& Self() { return static_cast<Group&>(*this); }
    SlideMover& Mover() {
        Self().UpdateParam();
        return *Self().m_slideMover;
    }
};

/// Slides sideways by the distance of the system scene's menu timing.
class SimpleMenuSlideUI : public MenuSlideHooks<SimpleMenuSlideUI> {
    friend MenuSlideHooks;

    /// Takes the current timing, before each hook.
    void UpdateParam();

    List<Ref<UIDefaultPosition>> m_objectList;
    /// All come in together.
    bool m_isIgnoreInterval = false;
    Ptr<SlideMover> m_slideMover = New<SlideMover>();

    KELM_FIELDS(m_objectList, m_isIgnoreInterval)
};

/// Slides by a distance of its own, with the system scene's timing for menus over the 3D background.
class ThreeDMenuSlideUI : public MenuSlideHooks<ThreeDMenuSlideUI> {
    friend MenuSlideHooks;

    void UpdateParam();

    List<Ref<UIDefaultPosition>> m_objectList;
    /// Local units, sideways and upwards.
    float m_distance = 0;
    float m_distanceY = 0;
    bool m_isIgnoreInterval = false;
    Ptr<SlideMover> m_slideMover = New<SlideMover>();

    KELM_FIELDS(m_objectList, m_distance, m_distanceY, m_isIgnoreInterval)
};

} // namespace kelm
