/*
 * Keeps two registries, one of doors and one of screen states, and answers questions about scenes
 * from them. Doors enter on construction and leave on destruction, while states are only added.
 * Opening by type goes to the door's own callback, or straight to the scene loader when the scene
 * has no door.
 */
#include "doors/scene_door.h"

namespace kelm::SceneDoors {

namespace {

struct Slot {
    const void* door;
    SceneType scene;
    Action<> clear;
    Action<const ByType&> loadByType;
    Func<bool()> hasWayIn;
};

/// Filled while the program starts, so function-local statics sidestep the order of initialisation.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

/// The door of `scene`; null when it has none.
const Slot* SlotOf(SceneType scene) {
    const auto slot = std::ranges::find(Slots(), scene, &Slot::scene);
    // Points into the vector, so it holds only until a door is registered or removed.
    return slot == Slots().end() ? nullptr : &*slot;
}

List<SceneState>& StateList() {
    static List<SceneState> states;
    return states;
}

} // namespace

void detail::Register(const void* door, SceneType scene, Action<> clear, Action<const ByType&> loadByType,
                      Func<bool()> hasWayIn) {
    Slots().push_back({door, scene, std::move(clear), std::move(loadByType), std::move(hasWayIn)});
}

void detail::Unregister(const void* door) {
    std::erase_if(Slots(), [door](const Slot& slot) { return slot.door == door; });
}

bool detail::RegisterState(SceneState state) {
    StateList().push_back(state);
    return true;
}

List<SceneState> States() {
    return StateList();
}

optional<SceneState> StateOf(SceneType scene) {
    const auto isOf = [scene](const SceneState& state) { return state.scene == scene; };
    // Two statements for one scene count as none, so `CallsOf` throws instead of picking one by
    // start-up order.
    if (std::ranges::count_if(StateList(), isOf) != 1) return std::nullopt;
    return *std::ranges::find_if(StateList(), isOf);
}

List<SceneType> Scenes() {
    List<SceneType> scenes;
    for (const Slot& slot : Slots()) scenes.push_back(slot.scene);
    return scenes;
}

void LoadByType(SceneType scene, ByType by) {
    // A door that declares no way in drops its waiting data and comes back to `LoadInForm` from
    // `OpenByType`.
    if (const Slot* slot = SlotOf(scene)) return slot->loadByType(by);
    LoadInForm(scene, by);
}

bool HasWayIn(SceneType scene) {
    const Slot* slot = SlotOf(scene);
    return slot && slot->hasWayIn();
}

void LoadInForm(SceneType scene, const ByType& by) {
    if (by.isAdditive)
        return by.isFade ? SceneTypeExt::LoadAdditiveWithFade(scene, by.onCompleted)
                         : SceneTypeExt::LoadAdditive(scene, by.onCompleted);
    SceneTypeExt::Load(scene, by.isFade, by.onCompleted);
}

void ClearAll() {
    // Drops the waiting data only; the doors stay registered.
    for (const Slot& slot : Slots()) slot.clear();
}

} // namespace kelm::SceneDoors
