#include "doors/scene_door.h"

namespace kelm::SceneDoors {

namespace {

struct Slot {
    const void* door;
    SceneType scene;
    Action<> clear;
};

/// Filled while the program starts, so function-local statics sidestep the order of initialisation.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

List<SceneState>& StateList() {
    static List<SceneState> states;
    return states;
}

} // namespace

void detail::Register(const void* door, SceneType scene, Action<> clear) {
    Slots().push_back({door, scene, std::move(clear)});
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
    if (std::ranges::count_if(StateList(), isOf) != 1) return std::nullopt;
    return *std::ranges::find_if(StateList(), isOf);
}

List<SceneType> Scenes() {
    List<SceneType> scenes;
    for (const Slot& slot : Slots()) scenes.push_back(slot.scene);
    return scenes;
}

void ClearAll() {
    for (const Slot& slot : Slots()) slot.clear();
}

} // namespace kelm::SceneDoors
