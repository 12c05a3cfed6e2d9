/*
 * Decides what a tap does to the chosen abilities and changes the caller's list in place.
 */
#include "cards/ability_edit/ability_choice.h"

#include "core/list_helpers.h"

namespace kelm::ability_edit {

AbilityToggle ToggleAbility(PtrList<AbilityData>& chosen, const Ptr<AbilityData>& ability, int slots) {
    const u32 id = ability->Id();
    // Tried before the limit, so that a full list can still give one up.
    if (RemoveFirst(chosen, [id](const Ptr<AbilityData>& held) { return held->Id() == id; }))
        return AbilityToggle::REMOVED;
    if (chosen.Count() >= slots) return AbilityToggle::FULL;
    chosen.push_back(ability);
    return AbilityToggle::ADDED;
}

} // namespace kelm::ability_edit
