/*
 * Runs the hooks of components as their objects become active, begin, update and are destroyed. A
 * change of activity spreads through RefreshActivity to Sync, which queues new components for
 * RunStarts, and that puts them in the two update lists. DestroyNow runs the last hooks and takes
 * things out of the tree, but the graveyard holds them until RunDestruction. Hooks can change this
 * shared state at any moment, so loops over it work on snapshots or swapped-out lists, or leave
 * removal for later.
 */
#include "platform/scene/life_cycle.h"

#include "base/log.h"

#include <algorithm>
#include <deque>

namespace kelm {
namespace {

using Components = std::vector<Ptr<Component>>;

std::vector<Ref<Component>> awaitingStart;
Components updating;
Components lateUpdating;
bool orderChanged = false;
std::vector<Ref<SceneNode>> doomed;
std::vector<Ptr<SceneNode>> graveyard; ///< Destroyed this frame, but perhaps still on the call stack.
/// The components that one change of activity reaches, a list for each depth of hooks that change activity
/// again, kept between changes so that showing and hiding objects allocates nothing once warmed up. A deque,
/// since a deeper change adds a list while the outer ones are in use.
std::deque<Components> affectedScratch;
// How many calls of RefreshActivity are under way, and so the index of the next free list.
size_t affectedDepth = 0;

// A hook that throws is logged, and the other components still get theirs.
template <class Hook>
void RunHook(const Component& component, Hook&& hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", ComponentType::NameOf(component), error.what());
    }
}

/// A snapshot, since hooks change the tree.
Components ComponentsBelow(SceneObject& root) {
    Components all;
    root.Search(true, [&](SceneObject& object) {
        all.insert(all.end(), object.Components().begin(), object.Components().end());
        return false;
    });
    return all;
}

} // namespace

void LifeCycle::SpreadActivity(SceneObject& object, bool parentActive, Components& affected) {
    const bool active = parentActive && object.m_activeSelf;
    // Activity below depends only on this flag, so an unchanged object ends the walk.
    if (active == object.m_activeInHierarchy) return;
    object.m_activeInHierarchy = active;
    // Children come first, so their hooks run before those of the parent. No activity hook runs
    // until the whole subtree has its new flags.
    for (const auto& child : object.m_children) SpreadActivity(*child, active, affected);
    for (const auto& component : object.m_components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component);
    }
}

void LifeCycle::RefreshActivity(SceneObject& object) {
    // A root counts as active only in a scene, so a detached tree gets no hooks.
    const bool parentActive =
        object.m_parent ? object.m_parent->m_activeInHierarchy : object.m_scene.has_value();
    if (affectedDepth == affectedScratch.size()) affectedScratch.emplace_back();
    Components& affected = affectedScratch[affectedDepth];
    ++affectedDepth;
    struct Release {
        Components& list;
        ~Release() {
            // Clearing keeps the memory for the next change. As a destructor this also runs when
            // an exception leaves the function.
            list.clear();
            --affectedDepth;
        }
    } release{affected};
    SpreadActivity(object, parentActive, affected);
    for (const auto& component : affected) Sync(*component);
}

void LifeCycle::Sync(Component& component) {
    // Does not ask for m_enabled: a disabled component is still created once its object is active.
    if (!component.m_created && !component.m_dying && component.IsActiveInHierarchy()) {
        component.m_created = true;
        RunHook(component, [&] { component.OnCreate(); });
    }
    // Worked out after OnCreate, which may have disabled or destroyed the component.
    const bool run = component.m_enabled && !component.m_dying && component.IsActiveInHierarchy();
    if (run == component.m_running) return;
    // Set before the hook, so that a nested Sync finds nothing left to do.
    component.m_running = run;
    // Switching off and on before RunStarts queues the component twice; m_started lets it begin
    // once.
    if (run && !component.m_started) awaitingStart.emplace_back(&component);
    RunHook(component, [&] { run ? component.OnEnable() : component.OnDisable(); });
}

void LifeCycle::NotifyParentChanged(SceneObject& object) {
    for (const auto& component : ComponentsBelow(object))
        if (component->m_created && !component->m_dying)
            RunHook(*component, [&] { component->OnParentChanged(); });
}

void LifeCycle::NotifyPause(bool paused) {
    for (const auto& component : Scenes::FindComponents<Component>())
        if (component && component->m_running)
            RunHook(*component, [&] { component->OnApplicationPause(paused); });
}

void LifeCycle::OrderChanged() {
    orderChanged = true;
}

void LifeCycle::DestroyLater(SceneNode& objectOrComponent) {
    if (!objectOrComponent.IsDestroyed()) doomed.emplace_back(&objectOrComponent);
}

void LifeCycle::Retire(const Components& components) {
    Components leaving;
    // All are marked before any hook runs, so a nested destruction passes over them and Sync
    // cannot enable them again.
    for (const auto& component : components)
        if (!std::exchange(component->m_dying, true)) leaving.push_back(component);
    for (const auto& component : leaving) {
        graveyard.push_back(component);
        Sync(*component);
    }
    // A second loop, so that every OnDisable here comes before the first OnDestroy.
    for (const auto& component : leaving)
        if (component->m_created) RunHook(*component, [&] { component->OnDestroy(); });
}

void LifeCycle::DestroyNow(SceneObject& object) {
    if (object.IsDestroyed() || std::exchange(object.m_dying, true)) return;
    // Destroy hooks may add components to what is going; those get their hooks too.
    const auto isAlive = [](const Ptr<Component>& component) { return !component->m_dying; };
    graveyard.push_back(PtrTo(&object));
    // If an OnDestroy adds a component, the next round finds it not yet dying and retires it; the
    // loop ends when a round finds none.
    for (Components all; std::ranges::any_of(all = ComponentsBelow(object), isAlive);) Retire(all);

    object.Search(true, [](SceneObject& each) {
        graveyard.insert(graveyard.end(), each.m_children.begin(), each.m_children.end());
        return false;
    });
    object.Unlink();
    object.Dissolve();
}

void LifeCycle::DestroyNow(Component& component) {
    if (component.IsDestroyed() || component.m_dying) return;
    if (dynamic_cast<Transform*>(&component))
        Throw(ErrorKind::InvalidOperation, "The transform of {} goes only with its object", component.Name());
    Retire({PtrTo(&component)});
    // A hook may have destroyed the whole object, and then there is nothing left to detach.
    if (component.IsDestroyed()) return;
    std::erase_if(component.OwnObject().m_components, [&](const auto& each) { return &*each == &component; });
    component.m_object = nullptr;
    component.MarkDestroyed();
}

void LifeCycle::RunStarts() {
    while (!awaitingStart.empty()) {
        // An OnBegin may queue more components. They go into the emptied list and begin in the
        // next round of this same call.
        for (const auto& component : std::exchange(awaitingStart, {})) {
            // One that is not running is dropped with m_started still false, so Sync queues it
            // again when it is enabled.
            if (!component || !component->m_running || std::exchange(component->m_started, true)) continue;
            const Ptr<Component> held = PtrTo(&*component);
            // It joins both lists whatever hooks it has; RunUpdates weeds it out.
            updating.push_back(held);
            lateUpdating.push_back(held);
            orderChanged = true;
            RunHook(*held, [&] { held->OnBegin(); });
        }
    }
}

void LifeCycle::RunUpdates(Components& list, bool Component::*wanted, void (Component::*hook)()) {
    // One flag serves both lists, so both are sorted here. The stable sort keeps components of
    // equal order in the order in which they began.
    if (std::exchange(orderChanged, false)) {
        const auto byOrder = [](const auto& a, const auto& b) { return a->m_updateOrder < b->m_updateOrder; };
        for (Components* each : {&updating, &lateUpdating})
            if (!std::is_sorted(each->begin(), each->end(), byOrder))
                std::stable_sort(each->begin(), each->end(), byOrder);
    }
    bool anyUnwanted = false;
    // Hooks must not cause `list` to change here. New components wait for RunStarts, and destroyed
    // ones stay, no longer running, until RunDestruction.
    for (const auto& entry : list) {
        Component& component = *entry;
        if (component.m_running) RunHook(component, [&] { (component.*hook)(); });
        anyUnwanted |= !(component.*wanted);
    }
    // Dropped for good, since RunStarts adds a component only once.
    if (anyUnwanted) std::erase_if(list, [&](const auto& entry) { return !((*entry).*wanted); });
}

void LifeCycle::RunUpdates() {
    RunUpdates(updating, &Component::m_hasUpdate, &Component::OnUpdate);
}

void LifeCycle::RunLateUpdates() {
    RunUpdates(lateUpdating, &Component::m_hasLateUpdate, &Component::OnLateUpdate);
}

void LifeCycle::RunDestruction() {
    // Releasing memory releases callbacks, whose owners may ask for more destruction.
    while (!doomed.empty() || !graveyard.empty()) {
        for (const auto& node : std::exchange(doomed, {})) {
            if (!node) continue;
            Guarded("Destruction", [&] {
                if (auto* component = dynamic_cast<Component*>(&*node))
                    DestroyNow(*component);
                else
                    DestroyNow(node->OwnObject());
            });
        }
        // Must come before the graveyard is emptied, or these lists would keep destroyed
        // components alive.
        for (Components* list : {&updating, &lateUpdating})
            std::erase_if(*list, [](const auto& component) { return component->IsDestroyed(); });
        // Swapped out first, so that whatever is destroyed during the release goes into a fresh
        // list for the next round.
        std::exchange(graveyard, {}).clear();
    }
}

void LifeCycle::Reset() {
    // Hooks may add new roots during the destruction, so this repeats until none are left.
    do {
        while (!SceneRoots::All().empty()) DestroyNow(*SceneRoots::All().back());
        RunDestruction();
    } while (!SceneRoots::All().empty());
    awaitingStart.clear();
    updating.clear();
    lateUpdating.clear();
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    LifeCycle::Sync(*this);
}

void Component::SetUpdateOrder(int order) {
    m_updateOrder = order;
    LifeCycle::OrderChanged();
}

void Component::DestroyComponent() {
    LifeCycle::DestroyLater(*this);
}

void Component::DestroyComponentImmediate() {
    LifeCycle::DestroyNow(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    // Asks for an active object, not an enabled component. It matches SpreadActivity, which stops
    // routines when the object becomes inactive.
    if (IsActiveInHierarchy()) return RoutineRunner::Start(std::move(routine), this);
    Log::Warning("{}: a routine was not started, since the object is inactive", ComponentType::NameOf(*this));
    return {};
}

} // namespace kelm
