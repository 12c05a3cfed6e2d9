#include "master/cards/ability.h"
#include "master/cards/costume.h"
#include "master/cards/master_skill.h"
#include "master/cards/skill.h"
#include "platform/widgets/label.h"
#include "ui/icons/costume_icon.h"
#include "ui/icons/reward_icon.h"
#include "ui/icons/skill_icon.h"
#include "ui/kit_test.h"
#include "ui/popups/costume_detail.h"
#include "userdata/cards/costume_data.h"
#include "userdata/items/reward_data.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class CostumeDetailTest : public DetailPopupTest {
protected:
    CostumeDetailTest() : DetailPopupTest("CostumeDetail") {}

    static Ptr<CostumeData> Owned(u32 id) { return New<CostumeData>(CostumeDataP{id, 1, 0}); }
    static string Name(u32 id) { return CostumeTable::FindAtCostumeId(id)->CostumeName(); }
    bool ArrowsShown() const { return m_root->FindDeep("leftArrowUI", true)->IsActiveInHierarchy(); }
};

TEST_F(CostumeDetailTest, ArrowsShowOnlyForAListThatPages) {
    const struct {
        PtrList<CostumeData> list;
        bool isShown;
    } cases[] = {{{}, false}, {{Owned(201)}, false}, {{Owned(201), Owned(202)}, true}};
    for (const auto& [list, isShown] : cases) {
        CostumeDetailUI::Open(Owned(201), list);
        StepSeconds(0.5f);
        EXPECT_EQ(ArrowsShown(), isShown) << list.size();
        CostumeDetailUI::Close();
        StepSeconds(0.5f);
    }
}

TEST_F(CostumeDetailTest, PagingGoesRoundAndACostumeOutsideTheListStandsBeforeItsFirst) {
    const PtrList<CostumeData> owned = {Owned(201), Owned(202), Owned(203)};
    const struct {
        Ptr<CostumeData> shown;
        int offset;
        u32 expected;
    } cases[] = {
        {Owned(201), -1, 203},
        {Owned(203), 1, 201},
        // Unowned, and so of no idol: it matches no entry of her list.
        {CreateCostumeData(*CostumeTable::FindAtCostumeId(202)), 1, 201},
        {CreateCostumeData(*CostumeTable::FindAtCostumeId(202)), -1, 202},
    };
    for (const auto& [shown, offset, expected] : cases) {
        CostumeDetailUI::Open(shown, owned);
        StepSeconds(0.5f);
        Page(offset);
        EXPECT_THAT(Texts(), Contains(Name(expected))) << shown->Id() << " " << offset;
        CostumeDetailUI::Close();
        StepSeconds(0.5f);
    }
    CostumeDetailUI::Open(Owned(201), {Owned(201), Owned(202)});
    StepSeconds(0.5f);
    Page(-1);
    EXPECT_THAT(Texts(), Contains(Name(202))) << "two pages: back from the first is the second";
}

// Two idols may own the same costume: the shown one is found in the list by costume and idol together.
TEST_F(CostumeDetailTest, PagingFindsTheShownCostumeByItsIdolToo) {
    const auto of = [](u32 id, u32 chara) { return New<CostumeData>(CostumeDataP{id, chara, 0}); };
    const PtrList<CostumeData> owned = {of(201, 1), of(201, 2), of(202, 2)};
    for (const auto& [offset, expected] : {std::pair{1, 202u}, std::pair{-1, 201u}}) {
        CostumeDetailUI::Open(of(201, 2), owned);
        StepSeconds(0.5f);
        Page(offset);
        EXPECT_THAT(Texts(), Contains(Name(expected))) << offset;
        EXPECT_THAT(Texts(), Not(Contains(Name(expected == 201 ? 202 : 201)))) << offset;
        CostumeDetailUI::Close();
        StepSeconds(0.5f);
    }
}

TEST_F(CostumeDetailTest, ARewardIdIsACostumeIdInItsLowBitsAndAClosedPopupShowsNothing) {
    CostumeDetailUI::OpenFromRewardId((u64{1} << 32) + 401);
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), Contains(Name(401)));
    CostumeDetailUI::Close();
    StepSeconds(0.5f);
    CostumeDetailUI::UpdateDisp();
    StepFrames();
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(CostumeDetailTest, ACostumeWithoutSkillsSaysSo) {
    CostumeDetailUI::Open(Owned(201));
    StepSeconds(0.5f);
    const bool isEmptyShown = m_root->FindDeep("skillEmptyUI", true)->IsActiveInHierarchy();
    EXPECT_TRUE(isEmptyShown);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(m_root->FindDeep(fmt::format("skillIcon{}", i), true)->IsActiveInHierarchy()) << i;
    CostumeDetailUI::Close();
    StepSeconds(0.5f);
    CostumeDetailUI::Open(Owned(102));
    StepSeconds(0.5f);
    EXPECT_FALSE(m_root->FindDeep("skillEmptyUI", true)->IsActiveInHierarchy()) << "the dress has a skill";
    EXPECT_TRUE(m_root->FindDeep("skillIcon0", true)->IsActiveInHierarchy());
    EXPECT_THAT(Texts(), Not(IsEmpty()));
}

TEST_F(CostumeDetailTest, ACostumeThatTheTableLacksStillOpensAndPages) {
    CostumeDetailUI::Open(Owned(999), {Owned(999), Owned(201)});
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), Contains("Mastery"));
    Page(1);
    EXPECT_THAT(Texts(), Contains(Name(201)));
}

// A list may hold a gap, which is no page; and no costume, or an id without a row, opens nothing rather than
// an empty popup.
TEST_F(CostumeDetailTest, GapsAreNoPagesAndNothingOpensNothing) {
    CostumeDetailUI::Open(Owned(201), {Owned(201), nullptr});
    StepSeconds(0.5f);
    EXPECT_FALSE(ArrowsShown()) << "one costume to show";
    CostumeDetailUI::Close();
    StepSeconds(0.5f);
    CostumeDetailUI::Open(Owned(201), {Owned(201), nullptr, Owned(203)});
    StepSeconds(0.5f);
    Page(1);
    EXPECT_THAT(Texts(), Contains(Name(203)));
    Page(1);
    EXPECT_THAT(Texts(), Contains(Name(201)));
    CostumeDetailUI::Close();
    StepSeconds(0.5f);

    CostumeDetailUI::Open(Ptr<CostumeData>());
    CostumeDetailUI::OpenFromCostumeId(987654);
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), IsEmpty());
}

// The mastery shows 100% only once the costume is mastered: just under it reads 99%, however it rounds.
TEST_F(CostumeDetailTest, MasteryReadsAHundredOnlyOnceMastered) {
    CostumeTable::LoadFromCsv(
        "902,Worn,worn,Worn in.,VOCAL,BODY,N,100,100,100,[],0,1000,0,icon_costume_100000000,"
        "902,[]");
    const struct {
        u32 exp;
        string shown;
    } cases[] = {{0, "0%"}, {994, "99%"}, {999, "99%"}, {1000, "100%"}, {1200, "100%"}};
    for (const auto& [exp, shown] : cases) {
        CostumeDetailUI::Open(New<CostumeData>(CostumeDataP{902, 1, exp}));
        StepSeconds(0.5f);
        EXPECT_EQ(m_root->FindDeep("abilityPercentUI", true)->GetComponent<Label>()->Text(), shown) << exp;
        CostumeDetailUI::Close();
        StepSeconds(0.5f);
    }
}

// The parameters are rates in ten-thousandths, shown as whole percents rounded down.
TEST_F(CostumeDetailTest, ParameterRatesShowAsWholePercentsRoundedDown) {
    CostumeTable::LoadFromCsv(
        "901,Rated,rated,Rates.,VOCAL,BODY,N,12399,10000,0,[],0,100,0,icon_costume_100000000,"
        "901,[]");
    CostumeDetailUI::Open(Owned(901));
    StepSeconds(0.5f);
    const auto text = [&](string_view name) {
        return m_root->FindDeep(name, true)->GetComponent<Label>()->Text();
    };
    EXPECT_EQ(text("vocalParamUI"), "123%");
    EXPECT_EQ(text("danceParamUI"), "100%");
    EXPECT_EQ(text("styleParamUI"), "0%");
}

/// The popup with the three that its effects open, as the system scene holds them.
class CostumeEffectsTest : public KitTest {
protected:
    CostumeEffectsTest() {
        m_root = Build(R"(<Layout><Use file="Layouts/System/details.xml"/><Canvas><CostumeDetail/>
                            <EffectDetail name="SkillDetailUI" kind="Skill"/>
                            <EffectDetail name="AbilityDetailUI" kind="Ability"/>
                            <EffectDetail name="MasterSkillDetailUI" kind="MasterSkill" title="Master Skill"/>
                          </Canvas></Layout>)");
        StepFrames();
    }

    /// Taps or holds the costume popup's first icon of that kind.
    template <class Icon>
    void Touch() {
        m_root->GetComponentInChildren<CostumeDetailUI>(true)
            ->GetComponentInChildren<Icon>(true)
            ->BaseUI()
            ->mReleasedOrHold();
        StepSeconds(0.5f);
    }

    Ref<SceneObject> m_root;
};

// Each effect of the costume opens its own detail by its bare name: a skill and a master skill without a
// level, an ability at level 1 with its level not shown.
TEST_F(CostumeEffectsTest, EachEffectOpensItsDetailWithoutALevel) {
    const Ptr<CostumeData> dress = New<CostumeData>(CostumeDataP{102, 1, 0});
    CostumeDetailUI::Open(dress);
    StepSeconds(0.5f);
    Touch<UISkillIcon>();
    EXPECT_THAT(Texts(), Contains(dress->SkillMstList().at(0)->SkillName()));
    Touch<UIAbilityIcon>();
    EXPECT_THAT(Texts(), Contains(dress->AbilityMst()->AbilityName()));
    Touch<UIMasterSkillIcon>();
    EXPECT_THAT(Texts(), Contains(dress->MasterSkillMst()->MasterSkillName()));
}

// A costume reward's icon opens that costume's detail when it is tapped or held.
TEST_F(CostumeDetailTest, ACostumeRewardsIconOpensTheDetailOfItsCostume) {
    Show("<RewardIcon/>");
    Get<UIRewardIcon>("rewardIconUI")->SetDisp(New<RewardData>(REWARD_TYPE::COSTUME, "102", 1, false));
    Get<UICostumeIcon>("costumeIconUI")->BaseUI()->mReleasedOrHold();
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), Contains("Starlight Dress"));
}

} // namespace
} // namespace kelm
