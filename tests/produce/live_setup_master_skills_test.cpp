#include "produce/live_setup/active_master_skill_ui.h"
#include "ui/kit_test.h"
#include "userdata/cards/master_skill_data.h"

namespace kelm::live_setup {
namespace {

/// The setup's dialog of the master skills that act in the course's lives, as its screen lays it out.
class ActiveMasterSkillDialogTest : public KitTest {
protected:
    ActiveMasterSkillDialogTest() {
        Show(
            R"(<Dialog name="activeMasterSkillUI" title="Master Skills" width="760" with="live_setup.ActiveMasterSkillUI">
              <ScrollList name="activeMasterSkillListUI" with="live_setup.ActiveMasterSkillListUI" width="690"
                          height="360" rowHeight="92" y="-12">
                <Plate name="ScrollItem" active="false" with="live_setup.ActiveMasterSkillItemUI" size="684 86">
                  <IdolFace name="idolFaceUI" width="60" x="-298"/>
                  <MasterSkillIcon name="masterSkillIconUI" width="60" tappable="false" x="-228"/>
                  <Label name="nameLabelUI" style="Strong" size="500 26" pivot="Left" pos="-184 18"/>
                  <Label name="detailLabelUI" style="Small" size="500 40" pivot="Left" pos="-184 -16"/>
                </Plate>
              </ScrollList>
              <Label name="emptyLabelUI"/>
            </Dialog>)");
    }

    /// Opens the dialog on skills given as (idol, skill) and says what it shows, from the top.
    std::vector<string> Open(std::initializer_list<std::pair<u32, u32>> skills) {
        PtrList<MasterSkillData> list;
        for (const auto& [chara, skill] : skills)
            list.push_back(New<MasterSkillData>(MasterSkillDataP{skill, chara, 1}));
        Get<ActiveMasterSkillUI>("activeMasterSkillUI")->Open(list);
        StepSeconds(0.5f);
        std::vector<string> shown;
        for (const string& text : Texts())
            if (text.ends_with("Mastery") || text.starts_with("No ")) shown.push_back(text);
        return shown;
    }
};

TEST_F(ActiveMasterSkillDialogTest, ListsTheSkillsByIdolThenSkillOrSaysThereAreNone) {
    // Idol 3's Vocal Mastery (1) comes after idol 1's Dance (2) and Encore (5) Mastery.
    EXPECT_EQ(Open({{3, 1}, {1, 5}, {1, 2}}),
              (std::vector<string>{"Dance Mastery", "Encore Mastery", "Vocal Mastery"}));
    Get<ActiveMasterSkillUI>("activeMasterSkillUI")->Close();
    StepSeconds(0.5f);
    EXPECT_EQ(Open({}), std::vector<string>{"No master skills are active."});
}

} // namespace
} // namespace kelm::live_setup
