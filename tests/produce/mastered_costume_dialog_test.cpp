#include "platform/widgets/label.h"
#include "produce/course_result/result_dialogs.h"
#include "support/player_test.h"
#include "ui/icons/skill_icon.h"
#include "ui/kit_test.h"
#include "userdata/cards/costume_data.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_master_skill_data.h"

#include <gtest/gtest.h>

namespace kelm::course_result {
namespace {

/// The mastered-costume dialog over the sample offline player and the sample costumes.
class MasteredCostumeDialogTest : public KitTest {
protected:
    MasteredCostumeDialogTest() {
        LogInSampleOfflinePlayer();
        m_canvas = Build(R"(<Layout><Use file="Layouts/CourseResult/notices.xml"/>
            <Canvas><MasteredNotice/></Canvas></Layout>)");
        StepFrames();
    }
    ~MasteredCostumeDialogTest() override {
        PlayerState::Clear();
        ConfigManager::SetServerType(Config().m_server);
    }

    /// A part of one of the two lines, as "skillLine/name".
    Ref<Transform> Part(string_view path) const {
        const size_t slash = path.find('/');
        return m_canvas->FindDeep(path.substr(0, slash), true)->Find(path.substr(slash + 1));
    }
    bool IsShown(string_view path) const { return Part(path)->IsActiveInHierarchy(); }
    string TextOf(string_view path) const { return Part(path)->GetComponent<Label>()->Text(); }
    bool IsIconShown(string_view line) const {
        return m_canvas->FindDeep(line, true)
            ->GetComponentInChildren<LeveledIcon>(true)
            ->IsActiveInHierarchy();
    }

    Ref<SceneObject> m_canvas;
};

// Costume 102 teaches a master skill and an ability, 101 neither. What a costume does not teach shows as the
// empty label alone, also after a costume that taught it; offline, whatever it teaches shows as levelled up.
TEST_F(MasteredCostumeDialogTest, ShowsWhatTheCostumeTeachesOrNone) {
    const Ref<CostumeExpMaxUI> dialog = m_canvas->GetComponentInChildren<CostumeExpMaxUI>(true);
    const struct {
        u32 costumeId;
        bool hasSkill, hasAbility;
    } cases[] = {{102, true, true}, {101, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.costumeId);
        dialog->Open(New<CostumeData>(CostumeDataP{c.costumeId, 1, 1000}), {}, {}, Note("closed"));
        StepSeconds(0.5f);
        EXPECT_EQ(IsShown("skillLine/name"), c.hasSkill);
        EXPECT_EQ(IsShown("skillLine/empty"), !c.hasSkill);
        EXPECT_EQ(IsShown("skillLine/levelUp"), c.hasSkill);
        EXPECT_EQ(IsIconShown("skillLine"), c.hasSkill);
        EXPECT_EQ(IsShown("abilityLine/name"), c.hasAbility);
        EXPECT_EQ(IsShown("abilityLine/empty"), !c.hasAbility);
        EXPECT_EQ(IsShown("abilityLine/levelUp"), c.hasAbility);
        EXPECT_EQ(IsIconShown("abilityLine"), c.hasAbility);
        if (c.hasAbility) {
            EXPECT_EQ(TextOf("skillLine/name"), "Encore Mastery");
            EXPECT_EQ(TextOf("abilityLine/name"), "Vocal Training");
        }
        PressBack();
        EXPECT_EQ(TakeHeard(), std::vector<string>{"closed"});
    }
}

// Online, a line is marked as levelled up only when the player's record rose over the course: here the
// master skill did and the ability stayed where it was.
TEST_F(MasteredCostumeDialogTest, OnlineMarksOnlyWhatRoseOverTheCourse) {
    const Ptr<CostumeData> costume = New<CostumeData>(CostumeDataP{102, 1, 1000});
    const u32 chara = costume->CharaId();
    MngMasterSkillData::AddMasterSkillData(
        New<MasterSkillData>(MasterSkillDataP{costume->MasterSkillId(), chara, 2}));
    MngAbilityData::OnRecvAbilityInsertR({AbilityDataP{costume->AbilityId(), chara, 3, 0}});
    const PtrList<MasterSkillData> oldSkills = {
        New<MasterSkillData>(MasterSkillDataP{costume->MasterSkillId(), chara, 1})};
    const PtrList<AbilityData> oldAbilities = {
        New<AbilityData>(AbilityDataP{costume->AbilityId(), chara, 3, 0})};
    ConfigManager::SetServerType(SERVER_TYPE::VELDRASK);

    m_canvas->GetComponentInChildren<CostumeExpMaxUI>(true)->Open(costume, oldAbilities, oldSkills, {});
    StepSeconds(0.5f);
    EXPECT_TRUE(IsShown("skillLine/levelUp"));
    EXPECT_FALSE(IsShown("abilityLine/levelUp"));
    EXPECT_TRUE(IsShown("abilityLine/name"));
}

} // namespace
} // namespace kelm::course_result
