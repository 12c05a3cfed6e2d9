#pragma once

// The inner workings that the files of this folder share.

#include "platform/scene/scenes.h"

namespace kelm {

/// Runs the hooks of components, and keeps the lists that say whose are due.
class LifeCycle {
public:
    /// Brings the subtree's activity in line with its flags and its parent, running the hooks that follow.
    static void RefreshActivity(SceneObject& object);
    /// Runs the create, enable or disable hooks that the component is owed. Safe to re-enter.
    static void Sync(Component& component);
    static void NotifyParentChanged(SceneObject& object);
    static void NotifyPause(bool paused);
    static void OrderChanged();

    static void DestroyLater(SceneNode& objectOrComponent);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestruction();
    static void Reset();

private:
    static void SpreadActivity(SceneObject& object, bool parentActive, std::vector<Ptr<Component>>& affected);
    static void RunUpdates(std::vector<Ptr<Component>>& list, bool Component::*wanted,
                           void (Component::*hook)());
    static void Retire(const std::vector<Ptr<Component>>& components);
};

/// The root objects, each marked with the number of its scene.
class SceneRoots {
public:
    static constexpr int PERSISTENT = -1;

    static std::vector<Ptr<SceneObject>>& All();
    static int ActiveScene();
    static int SceneOf(const SceneObject& root) { return root.m_scene.value_or(ActiveScene()); }
    /// Adds a detached object without activating it.
    static void Add(const Ptr<SceneObject>& root, int scene) { root->Link(root, nullptr, scene); }
};

class SceneLoader {
public:
    static void Step();
    static void Reset();
    static Ptr<SceneLoad> Begin(string_view name, SceneLoadMode mode);

private:
    static void Build(SceneLoad& load);
    static void Activate(SceneLoad& load);
};

class RoutineRunner {
public:
    static RoutineId Start(Routine routine, Component* owner);
    static void Step(bool atEndOfFrame);
    static void Reset();
    static u32 EpochOf(const Component& component) { return component.m_routineEpoch; }
};

} // namespace kelm
