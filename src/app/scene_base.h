#pragma once

#include "app/boot.h"
#include "base/event.h"
#include "base/list.h"
#include "core/scene/cachable_behaviour.h"
#include "core/scene/object_lists.h"
#include "core/scene/only_one_in_scene.h"

namespace kelm {

/// The root component of every screen after the title. It runs the hooks below in a fixed order, and keeps
/// all taps refused until the scene has loaded.
class SceneBase : public CachableBehaviour, public OnlyOneInSceneAttribute {
public:
    static bool IsLoadedAll();
    static bool IsNotLoadedAll() { return !IsLoadedAll(); }
    /// Stops waiting for the scenes that exist now.
    static void ClearSceneList();
    /// The boot of a scene that is started directly: one for the process.
    static BootTask& GetBootTask() { return m_bootTask; }

    /// The back key, and a scene's own back button. False for an inactive scene.
    bool OnReleasedBackButtonUI();
    /// Runs `DoUnitTest`, which nothing else calls.
    void UnitTest() { DoUnitTest(); }

protected:
    virtual void DoPreAwake() {}
    /// In a scene that was started directly, tables and player are not loaded yet, here or in `DoStart`.
    virtual void DoAwake() {}
    virtual void DoStart() {}
    /// After the content has loaded, a moment later, when the scene has begun to take taps.
    virtual void DoLateStart() {}
    /// Loads what the scene needs and then calls back, once. From then on the back key is the scene's.
    virtual void DoLoadContent(Action<> onCompleted) { onCompleted(); }
    virtual void DoUnitTest() {}
    virtual void DoPreOnDestroy() {}
    virtual void DoOnDestroy() {}
    virtual void DoUpdate() {}
    /// Never run: a late update of a scene goes in a component of its own.
    virtual void DoLateUpdate() {}
    /// True when the key was handled.
    virtual bool DoOnReleasedBackButtonUI() { return false; }

private:
    void OnCreate() final;
    void OnBegin() final;
    void OnUpdate() final { DoUpdate(); }
    void OnDestroy() final;

    void LoadContent(Action<> next);

    bool m_isLoaded = false;
    /// The scenes alive, oldest first; a cleared list forgets those that are still there.
    static inline List<Ref<SceneBase>> m_list;
    static inline BootTask m_bootTask;
};

/// A screen with the common header and footer.
class MenuSceneBase : public SceneBase {
public:
    /// The step that the scene adds to the header's and the footer's `PlayerTopUIBase::mPreReleasedButtonUI`.
    void PreMove(Action<> onCompleted) { DoPreMove(std::move(onCompleted)); }

protected:
    /// The scene's leaving work, before a header or footer button takes the player to another screen.
    virtual void DoPreMove(Action<> onCompleted) { onCompleted(); }
    /// Switches the objects of the two lists on and off, then adds `PreMove` to the steps that the header's
    /// and the footer's buttons run before they leave.
    void DoPreAwake() override;
    /// Takes `PreMove` out of those steps.
    void DoPreOnDestroy() override;

private:
    ActiveObjectList m_activeObjectList;
    DeactiveObjectList m_deactiveObjectList;

    // A screen that lists fields of its own names these with `KELM_MORE_FIELDS(MenuSceneBase, ...)`.
    KELM_FIELDS(m_activeObjectList, m_deactiveObjectList)
};

/// The root of the screens that come before the player's data: the notice, the title, the first download.
/// They take no part in the list of scenes, the boot or the back key.
class LocalSceneBase : public CachableBehaviour, public OnlyOneInSceneAttribute {
protected:
    virtual void DoAwake() {}
    virtual void DoStart() {}
    /// Nothing follows the completion.
    virtual void DoLoadContent(Action<> onCompleted) { onCompleted(); }
    virtual void DoOnDestroy() {}
    virtual void DoUpdate() {}

private:
    void OnCreate() final { DoAwake(); }
    void OnBegin() final {
        DoStart();
        DoLoadContent([] {});
    }
    void OnUpdate() final { DoUpdate(); }
    void OnDestroy() final { DoOnDestroy(); }
};

} // namespace kelm
