/*
 * Shows ability lists in two row widgets and checks which icons pop and which empty slot frames
 * appear. The pop test drives one row through a series of lists, so each result depends on the
 * list shown before it. The frame test fills a card's slots in part, then takes the card away.
 */
#include "master/cards/ability.h"
#include "ui/buttons/button_event.h"
#include "ui/cards/ability_rows.h"
#include "ui/effects/motion_effects.h"
#include "ui/icons/skill_icon.h"
#include "ui/kit_test.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/card_data.h"

namespace kelm {
namespace {

using testing::ElementsAreArray;

class AbilityRowsTest : public KitTest {
protected:
    static Ptr<AbilityData> Ability(u32 id) {
        AbilityDataP data;
        data.ability_id = id;
        data.chara_id = 1;
        data.ability_level = 1;
        return New<AbilityData>(data);
    }

    /// Shows the four positions, and tells which icons pop.
    std::vector<bool> Popped(const PtrList<AbilityData>& abilities) {
        // The row must already be shown and held in m_rowUI, and it keeps the previous list to
        // compare with.
        m_rowUI->SetDisp(abilities, true);
        StepSeconds(0.05f);
        std::vector<bool> popped;
        for (int i = 0; i < 4; ++i) {
            const auto pop =
                Get<UIAbilityIcon>(fmt::format("ability{}", i))->GetComponentInChildren<UIOnceScale>(true);
            // Read early in the animation, while a popping icon is still visibly above its resting
            // scale of 1.
            popped.push_back(pop->LocalScale().x > 1.01f);
        }
        // Lets the pops finish, so that a scale left over from this list is not taken for a pop in
        // the next.
        StepSeconds(0.5f);
        return popped;
    }

    Ref<AbilityIconUIList> m_rowUI;
};

TEST_F(AbilityRowsTest, OnlyANewAbilityPopsAndOnlyWhenTheListGrows) {
    Show("<AbilityIconRow/>");
    m_rowUI = Get<AbilityIconUIList>("abilityIconUIList");
    const Ptr<AbilityData> a = Ability(1), b = Ability(2), c = Ability(3), d = Ability(4);
    struct Case {
        const char* what;
        PtrList<AbilityData> abilities;
        std::vector<bool> popped;
    };
    // Order matters here. Entries are compared by position: going from {d, c} to {d, b, c} pops
    // positions 1 and 2, since c has moved. A null fourth entry already makes the length four, so
    // filling it later is no growth and pops nothing.
    const Case cases[] = {
        {"the first showing", {a, b}, {true, true, false, false}},
        {"a third is set", {a, b, c}, {false, false, true, false}},
        {"one is taken off", {a, c}, {false, false, false, false}},
        {"one is replaced", {d, c}, {false, false, false, false}},
        {"one is set where one was taken off", {d, b, c}, {false, true, true, false}},
        {"a card's four positions", {d, b, c, nullptr}, {false, false, false, false}},
        {"a fourth set among the card's four positions", {d, b, c, a}, {false, false, false, false}},
    };
    for (const Case& test : cases)
        EXPECT_THAT(Popped(test.abilities), ElementsAreArray(test.popped)) << test.what;
}

TEST_F(AbilityRowsTest, OnlyTheCardsEmptySlotsShowTheirFrames) {
    Show("<AbilitySlotRow/>");
    const auto row = Get<AbilityBaseUIList>("abilityBaseUIList");
    const auto framesShown = [&] {
        std::vector<bool> shown;
        for (int i = 0; i < 4; ++i)
            shown.push_back(Get<UIButtonEvent>(fmt::format("slot{}", i))->IsActiveSelf());
        return shown;
    };
    AbilityMst grace;
    grace.m_abilityId = 9;
    // With three slots and one ability, frames 1 and 2 show; index 3 lies beyond the card's slots.
    const auto card = New<CardData>(CardDataP{.card_id = 1, .ability_slot = 3});
    row->SetDisp(card, {New<AbilityMst>(grace)});
    EXPECT_THAT(framesShown(), ElementsAreArray({false, true, true, false}))
        << "three slots, the first filled";
    // The same row is reused, so the two frames shown above have to be hidden again.
    row->SetDisp(nullptr);
    EXPECT_THAT(framesShown(), ElementsAreArray({false, false, false, false})) << "no card, no slots";
}

} // namespace
} // namespace kelm
