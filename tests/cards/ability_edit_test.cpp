/*
 * Checks the rules for choosing abilities: what a tap does to the chosen list, and how that list
 * becomes the four ids that are sent. Abilities are built from bare ids and compared as ids, so
 * order counts as well as content.
 */
#include "cards/ability_edit/ability_choice.h"
#include "cards/ability_edit/setting_task.h"

#include <gtest/gtest.h>

namespace kelm::ability_edit {
namespace {

Ptr<AbilityData> Ability(u32 id) {
    return New<AbilityData>(AbilityDataP{.ability_id = id, .chara_id = 1, .ability_level = 1});
}

List<u32> Ids(const PtrList<AbilityData>& list) {
    List<u32> ids;
    for (const Ptr<AbilityData>& ability : list) ids.push_back(ability->Id());
    return ids;
}

TEST(AbilityChoice, ATapTakesAChosenAbilityOffOrAddsOneWhileASlotIsFree) {
    struct Case {
        List<u32> chosen;
        u32 tapped;
        int slots;
        AbilityToggle result;
        List<u32> after;
    };
    // With {1, 2} in two slots, tapping 3 is refused but tapping 1 still removes it, so a full
    // list blocks additions alone. An added ability goes to the end: {2} becomes {2, 1}.
    const Case cases[] = {
        {{}, 1, 0, AbilityToggle::FULL, {}},
        {{1, 2}, 3, 2, AbilityToggle::FULL, {1, 2}},
        {{1, 2}, 1, 2, AbilityToggle::REMOVED, {2}},
        {{2}, 1, 2, AbilityToggle::ADDED, {2, 1}},
    };
    for (const Case& c : cases) {
        PtrList<AbilityData> chosen;
        for (u32 id : c.chosen) chosen.push_back(Ability(id));
        EXPECT_EQ(ToggleAbility(chosen, Ability(c.tapped), c.slots), c.result) << c.tapped;
        EXPECT_EQ(Ids(chosen), c.after) << c.tapped;
    }
}

TEST(AbilityChoice, TheFourSentSlotsAreTheFirstFourAbilitiesAndZeroForAnEmptyOne) {
    using Ids4 = std::array<u32, 4>;
    EXPECT_EQ(AbilityIdsOf({}), (Ids4{0, 0, 0, 0}));
    EXPECT_EQ(AbilityIdsOf({Ability(3), Ability(1)}), (Ids4{3, 1, 0, 0}));
    // A fifth ability is left out without an error.
    EXPECT_EQ(AbilityIdsOf({Ability(1), Ability(2), Ability(3), Ability(4), Ability(5)}), (Ids4{1, 2, 3, 4}));
}

} // namespace
} // namespace kelm::ability_edit
