/*
 * Keeps the registry of behaviour classes by name and turns a controller's behaviour data into
 * live objects. Registration fills the map through `StateBehaviourType::Add`, a lookup by `Named`
 * yields the entry, and `Create` makes an instance from it and parses the settings into its
 * fields.
 */
#include "platform/animation/animator_controller.h"

#include "base/name_hash.h"
#include "base/runtime_record.h"

#include <map>

namespace kelm {
namespace {

std::map<string, StateBehaviourType, std::less<>>& BehaviourTypes() {
    // Local to the function, so that it exists whenever the first registration runs. Map entries
    // do not move, so pointers from `Named` outlast later additions.
    static std::map<string, StateBehaviourType, std::less<>> types;
    return types;
}

} // namespace

KELM_STATE_BEHAVIOUR(AnimatorCallback)

void AnimatorCallback::SetOnStateExitCallback(Action<> callback) {
    m_onStateExitCallbackWork = std::move(callback);
    m_onStateExitCallback = nullptr;
}

const StateBehaviourType* StateBehaviourType::Named(string_view name) {
    const auto found = BehaviourTypes().find(name);
    return found == BehaviourTypes().end() ? nullptr : &found->second;
}

void StateBehaviourType::Add(const std::type_info& id, StateBehaviourType type) {
    BehaviourTypes().emplace(TypeName(id), type);
    AddRuntimeRecord(id, type.record);
}

AnimatorId::AnimatorId(string_view name) : hash(NameHash(name)) {}

Ptr<StateBehaviour> AnimatorController::Behaviour::Create() const {
    const Ptr<StateBehaviour> behaviour = type->create();
    for (const auto& [name, text] : settings) {
        const FieldInfo* field = type->record ? FindPlainField(type->record->fields(), name) : nullptr;
        if (!field) Throw(ErrorKind::Format, "the behaviour has no field '{}'", name);
        // The cast gives the start of the whole object, which can differ from the address of its
        // `StateBehaviour` part.
        if (!ParseText(*field->type, text, field->In(dynamic_cast<void*>(behaviour.Get()))))
            Throw(ErrorKind::Format, "'{}' does not fit the field '{}'", text, name);
    }
    return behaviour;
}

Ptr<AnimatorController> AnimatorController::OfClip(const Ptr<AnimationClip>& clip, string stateName) {
    const Ptr<AnimatorController> controller = New<AnimatorController>();
    // Reads the clip, so it must not be null. The loop flag is copied: changing the clip's later
    // does not reach this state.
    controller->states.push_back({std::move(stateName), clip, clip->isLooping});
    return controller;
}

Ptr<AnimationClip> AnimatorController::FirstClip() const {
    for (const State& state : states)
        if (state.clip) return state.clip;
    return nullptr;
}

} // namespace kelm
