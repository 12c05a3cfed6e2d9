/*
 * Opens the skill detail dialog through its overloads and reads the texts then on screen. The
 * fixture builds the system layout with one detail node and fills two master tables from short CSV
 * strings, so the texts a test expects follow from those rows. Tests open the dialog by user
 * record or by master row, let half a second pass, compare the texts and close it with the back
 * key.
 */
#include "master/cards/master_skill.h"
#include "master/charas/chara.h"
#include "ui/icons/skill_icon.h"
#include "ui/kit_test.h"
#include "ui/popups/skill_details.h"
#include "userdata/cards/master_skill_data.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::Not;

class MasterSkillDetailTest : public KitTest {
protected:
    MasterSkillDetailTest() {
        m_root = Build(R"(<Layout><Use file="Layouts/System/details.xml"/><Canvas>
                            <EffectDetail name="MasterSkillDetailUI" kind="MasterSkill" title="Master Skill"/>
                          </Canvas></Layout>)");
        StepFrames();
        // Skills 7 and 8 end in 3 and 4, the first column of the level rows. Skill 7 thus takes 10
        // at level 1 and 30 at level 3 for $effect_val$, and skill 8 takes 50, the last column,
        // for $rate$.
        MasterSkillTable::LoadFromCsv("7,Spark,Up $effect_val$,,,,3\n8,Glow,Glow $rate$,,,,4");
        MasterSkillLevelTableTable::LoadFromCsv("3,1,10,1\n3,3,30,3\n4,1,5,50");
    }

    static Ptr<MasterSkillMst> Row(u32 id) { return MasterSkillTable::FindAtMasterSkillId(id); }
    bool IsOpen() const {
        return m_root->GetComponentInChildren<MasterSkillDetailUI>(true)
            ->GetComponentInChildren<UIDialog>(true)
            ->IsOpen();
    }

    Ref<SceneObject> m_root;
};

// The name shows the level only when asked to; the description is filled for the level given.
TEST_F(MasterSkillDetailTest, ShowsTheNameWithOrWithoutTheLevelAndTheDescriptionAtThatLevel) {
    const auto record = New<MasterSkillData>(MasterSkillDataP{7, 4, 3});
    const struct {
        std::function<void()> open;
        string name, detail;
    } cases[] = {
        {[&] { MasterSkillDetailUI::Open(record); }, "Spark Lv 3", "Up 30"},
        {[] { MasterSkillDetailUI::Open(Row(7), false); }, "Spark", "Up 10"},
        {[] { MasterSkillDetailUI::Open(Row(7), true); }, "Spark Lv 1", "Up 10"},
        {[] { MasterSkillDetailUI::Open(Row(7), 3, true); }, "Spark Lv 3", "Up 30"},
        {[] { MasterSkillDetailUI::Open(Row(7), 3, false); }, "Spark", "Up 30"},
    };
    for (const auto& [open, name, detail] : cases) {
        open();
        StepSeconds(0.5f);
        EXPECT_THAT(Texts(), Contains(name));
        EXPECT_THAT(Texts(), Contains(detail)) << name;
        PressBack();
        EXPECT_FALSE(IsOpen()) << "the back key closes it";
    }
}

TEST_F(MasterSkillDetailTest, OpeningItWhileOpenShowsTheNewRow) {
    MasterSkillDetailUI::Open(Row(7), 3, true);
    StepSeconds(0.5f);
    MasterSkillDetailUI::Open(Row(8), false);
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), Contains("Glow"));
    EXPECT_THAT(Texts(), Contains("Glow 50"));
    // Finding the new texts is not enough: the old description has to be gone too, as the dialog
    // was not closed in between.
    EXPECT_THAT(Texts(), Not(Contains("Up 30")));
    PressBack();
    EXPECT_FALSE(IsOpen());
}

} // namespace
} // namespace kelm
