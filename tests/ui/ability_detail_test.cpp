#include "master/cards/ability.h"
#include "ui/kit_test.h"
#include "ui/popups/skill_details.h"
#include "userdata/cards/ability_data.h"

namespace kelm {
namespace {

using testing::Contains;

class AbilityDetailTest : public KitTest {
protected:
    AbilityDetailTest() {
        m_root = Build(R"(<Layout><Use file="Layouts/System/details.xml"/><Canvas>
                            <EffectDetail name="AbilityDetailUI" kind="Ability"/>
                          </Canvas></Layout>)");
        StepFrames();
        AbilityTable::LoadFromCsv("1,Spark,,Sparks,,,,,,,,,,,,,1\n2,Glow,,Glows,,,,,,,,,,,,,2");
    }

    static Ptr<AbilityData> Ability(u32 charaId, u32 abilityId, u16 level) {
        AbilityDataP data;
        data.ability_id = abilityId;
        data.chara_id = charaId;
        data.ability_level = level;
        return New<AbilityData>(data);
    }

    /// Taps the arrow on the left for a negative offset, else the one on the right.
    void Page(int offset) {
        Tap(offset < 0 ? Vec2{-334, 0} : Vec2{334, 0});
        StepSeconds(0.2f);
    }

    Ref<SceneObject> m_root;
};

// One ability learnt by two idols is two entries: paging goes on from the one shown, round the ends.
TEST_F(AbilityDetailTest, PagingGoesOnFromTheShownIdolsEntryRoundTheEnds) {
    const PtrList<AbilityData> list = {Ability(1, 1, 1), Ability(2, 1, 2), Ability(1, 2, 3)};
    AbilityDetailUI::Open(list[1], list);
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), Contains("Spark Lv 2"));
    const struct {
        int offset;
        const char* title;
    } pages[] = {{1, "Glow Lv 3"}, {1, "Spark Lv 1"}, {-1, "Glow Lv 3"}, {-1, "Spark Lv 2"}};
    for (const auto& [offset, title] : pages) {
        Page(offset);
        EXPECT_THAT(Texts(), Contains(title)) << offset;
    }
    PressBack();
}

// An ability of no known kind still opens, with no name or detail, and pages on like the others.
TEST_F(AbilityDetailTest, AnAbilityOfNoKnownKindOpensAndPagesOn) {
    const PtrList<AbilityData> list = {Ability(1, 1, 1), Ability(1, 404, 4)};
    AbilityDetailUI::Open(list[1], list);
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), testing::Not(Contains("Spark Lv 1")));
    Page(1);
    EXPECT_THAT(Texts(), Contains("Spark Lv 1"));
    PressBack();
}

} // namespace
} // namespace kelm
