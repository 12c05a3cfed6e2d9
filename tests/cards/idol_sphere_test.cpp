#include "base/checkout.h"
#include "base/files.h"
#include "cards/idol_sphere/panel_detail_ui.h"
#include "cards/idol_sphere/release_conditions.h"
#include "cards/idol_sphere/sphere_board_layout.h"
#include "master/cards/skill.h"
#include "master/items/item.h"
#include "master/live/live_appeal.h"
#include "master/texts/system_text.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/tiny_game.h"

namespace kelm::idol_sphere {
namespace {

using Kind = SphereCellPlan::Kind;

/// Each cell as kind, x, y and panel id.
List<std::tuple<Kind, int, int, u32>> Cells(const string& csv) {
    IdolSphereTable::LoadFromCsv(csv);
    List<std::tuple<Kind, int, int, u32>> cells;
    for (const SphereCellPlan& cell : LayoutSphereBoard(IdolSphereTable::List()))
        cells.emplace_back(cell.kind, cell.x, cell.y, cell.panelId);
    return cells;
}

TEST(SphereBoard, BranchesGoRightUpAndDownDepthFirstAndAFourthChildsChildrenBranchFromItsParent) {
    using enum Kind;
    // 1 has the children 2 (right), 3 (up), 4 (down) and 5, which is not drawn; its child 6 goes right of 1
    // again, onto the cells of 2 and its route.
    const auto cells =
        Cells("1,1,[2/3/4/5],0\n1,2,[7],1\n1,3,[],1\n1,4,[],1\n1,5,[6],1\n1,6,[],5\n1,7,[],2\n");
    EXPECT_THAT(cells, ElementsAre(std::tuple(START, 0, 0, 0u), std::tuple(ROUTE, 1, 0, 0u),
                                   std::tuple(PANEL, 2, 0, 1u), std::tuple(ROUTE, 3, 0, 0u),
                                   std::tuple(PANEL, 4, 0, 2u), std::tuple(ROUTE, 5, 0, 0u),
                                   std::tuple(PANEL, 6, 0, 7u), std::tuple(ROUTE, 2, 1, 0u),
                                   std::tuple(PANEL, 2, 2, 3u), std::tuple(ROUTE, 2, -1, 0u),
                                   std::tuple(PANEL, 2, -2, 4u), std::tuple(ROUTE, 3, 0, 0u),
                                   std::tuple(PANEL, 4, 0, 6u)));
    // An empty piece of the id list is dropped, and a second root that no panel names is not placed.
    EXPECT_THAT(Cells("1,1,[4//5],0\n1,4,[],1\n1,5,[],1\n1,9,[],0\n"),
                ElementsAre(std::tuple(START, 0, 0, 0u), std::tuple(ROUTE, 1, 0, 0u),
                            std::tuple(PANEL, 2, 0, 1u), std::tuple(ROUTE, 3, 0, 0u),
                            std::tuple(PANEL, 4, 0, 4u), std::tuple(ROUTE, 2, 1, 0u),
                            std::tuple(PANEL, 2, 2, 5u)));
    EXPECT_THAT(Cells("1,2,[],1\n"), IsEmpty()) << "no root";
}

TEST(SphereBoard, ARowThatNamesItselfOrAnAncestorAsAChildEndsThere) {
    // 2 names itself and 1, 3 names its grandparent: each loop is cut, and every panel is laid out once.
    const auto cells = Cells("1,1,[2],0\n1,2,[2/1/3],1\n1,3,[1/2],2\n");
    EXPECT_EQ(std::ranges::count(cells, Kind::PANEL, [](const auto& cell) { return std::get<0>(cell); }), 3);
    EXPECT_EQ(cells.size(), 2u + 3 + 2);
}

using Conditions = TinyGameTest;

/// The refusal that the release would show: the first condition that is not met.
optional<ReleaseCondition> FirstUnmet(const SpherePanelMst& panel, const CardData& card) {
    for (const ReleaseCondition& condition : IdolSphereTask::CalcConditionList(panel, card))
        if (!condition.IsMeet) return condition;
    return std::nullopt;
}

TEST_F(Conditions, ListCoinsItemsAndTheCardsNeedsInOrderAndNameWhatIsMissing) {
    LogIn(PLAYER);
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv(
        "COMMON,AFTER,{0} to go\nIDOL_SPHERE,NEED_LEVEL,Card level {0}\nIDOL_SPHERE,IS_NOT_MEET_LACK_ITEM,Need {0}\n"
        "IDOL_SPHERE,IS_NOT_MEET_LACK_LEVEL,Level {0} first\nIDOL_SPHERE,NEED_PANEL_RELEASE,Panel {0}\n");
    ItemTable::LoadFromCsv("101,Notes\n");
    // 300 coins of the player's 500; 5 of item 101, of which she has 3 and 4; card level 3; panel 11 first.
    SpherePanelTable::LoadFromCsv("1,1,VOCAL,300,3,0,[101],[5],0,0,0,0,0,[11]");
    const Ptr<CardData> ann = MngCardData::Find(1);
    const List<ReleaseCondition> conditions =
        ToList(IdolSphereTask::CalcConditionList(*SpherePanelTable::First(), *ann));
    const auto row = [](const ReleaseCondition& c) {
        return std::tuple(c.Name, c.NeedValue, c.NowValue, c.IsMeet, c.IsNeedMaterial);
    };
    ASSERT_EQ(conditions.size(), 4u);
    EXPECT_EQ(row(conditions[0]), std::tuple("", 300u, 500u, true, true));
    EXPECT_EQ(row(conditions[1]), std::tuple("Notes", 5u, 7u, true, true)) << "two stacks";
    EXPECT_EQ(row(conditions[2]), std::tuple("Card level 3", 3u, 2u, false, false));
    EXPECT_EQ(conditions[2].RemainText, "1 to go");
    EXPECT_EQ(row(conditions[3]), std::tuple("Panel 11", 0u, 0u, false, false));
    EXPECT_EQ(FirstUnmet(*SpherePanelTable::First(), *ann)->NotMeetText, "Level 3 first");

    SpherePanelTable::LoadFromCsv("1,1,VOCAL,501,0,0,[101],[8]");
    EXPECT_EQ(FirstUnmet(*SpherePanelTable::First(), *ann)->NeedValue, 501u) << "coins come first";

    // A row that breaks the master's promises is not smoothed over into a panel that opens for free.
    for (const char* broken : {"1,1,VOCAL,0,0,0,[101/999],[5/1]", "1,1,VOCAL,0,0,0,[101/101],[5]",
                               "1,1,SKILL_LEVEL_UP,0,0,0,[],[],0,0,0,0,0,[],0,0,0,777"}) {
        SpherePanelTable::LoadFromCsv(broken);
        EXPECT_THROW(ToList(IdolSphereTask::CalcConditionList(*SpherePanelTable::First(), *ann)), Error)
            << broken;
    }
}

// Each of the card's and the player's needs, just met and one short, with the game's own texts: the label
// and the refusal name the value needed, the remark says what is missing, and only stars are material.
TEST_F(Conditions, EachNeedIsMetFromItsValueOnAndItsRefusalNamesTheValue) {
    string player = PLAYER;
    // Ann has chance rank 4 and affection 30; Mia has 2 Vocal, 5 Dance and 9 Style Stars, at producer
    // level 1.
    player.replace(player.find(R"("lf":1})"), 7, R"("lf":1,"cr":4,"de":30})");
    player.replace(player.find(R"("tfil":[1,2]})"), 13, R"("tfil":[1,2],"sd":{"v":2,"d":5,"s":9}})");
    LogIn(player);
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv(ReadTextFile(CheckoutPath("assets/master/system_text.csv")));
    SkillTable::LoadFromCsv("777,,Shine\n");
    const Ptr<CardData> ann = MngCardData::Find(1);

    const struct {
        string row; // from the card level on: a free panel with one need
        string name;
        u32 need, now;
        bool isMeet, isMaterial;
        string remain, refusal;
    } cases[] = {
        {"0,0,[],[],0,0,0,0,0,[],0,0,0,0,0,0,0,0,0,0,0,0,1", "Producer level 1", 1, 1, true, false, "", ""},
        {"0,0,[],[],0,0,0,0,0,[],0,0,0,0,0,0,0,0,0,0,0,0,2", "Producer level 2", 2, 1, false, false,
         "1 to go", "You must be producer level 2."},
        {"0,4,[],[],0,0,0,0,0,[]", "Chance rank 4", 4, 4, true, false, "", ""},
        {"0,5,[],[],0,0,0,0,0,[]", "Chance rank 5", 5, 4, false, false, "1 to go",
         "The card's chance rank must be 5."},
        {"0,0,[],[],30,0,0,0,0,[]", "Affection 30", 30, 30, true, false, "", ""},
        {"0,0,[],[],31,0,0,0,0,[]", "Affection 31", 31, 30, false, false, "1 to go",
         "The card's affection must be 31."},
        {"0,0,[],[],0,1,0,0,0,[]", "Awakening", 1, 0, false, false, "Not awakened",
         "The card must be awakened."},
        {"0,0,[],[],0,0,2,0,0,[]", "Vocal Stars ×2", 2, 2, true, true, "", ""},
        {"0,0,[],[],0,0,3,0,0,[]", "Vocal Stars ×3", 3, 2, false, true, "1 to go",
         "You do not have enough Vocal Stars."},
        {"0,0,[],[],0,0,0,6,0,[]", "Dance Stars ×6", 6, 5, false, true, "1 to go",
         "You do not have enough Dance Stars."},
        {"0,0,[],[],0,0,0,0,10,[]", "Style Stars ×10", 10, 9, false, true, "1 to go",
         "You do not have enough Style Stars."},
        {"0,0,[],[],0,0,0,0,0,[],0,0,0,777,778", "Shine", 778, 777, false, false, "Not learned",
         "The card needs the skill Shine."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.row);
        SpherePanelTable::LoadFromCsv("1,1,VOCAL,0," + each.row);
        const List<ReleaseCondition> conditions =
            ToList(IdolSphereTask::CalcConditionList(*SpherePanelTable::First(), *ann));
        ASSERT_EQ(conditions.size(), 2u) << "the coins, then the need";
        const ReleaseCondition& c = conditions[1];
        EXPECT_EQ(std::tuple(c.Name, c.NeedValue, c.NowValue, c.IsMeet, c.IsNeedMaterial),
                  std::tuple(each.name, each.need, each.now, each.isMeet, each.isMaterial));
        if (each.isMeet) continue;
        EXPECT_EQ(c.RemainText, each.remain);
        EXPECT_EQ(c.NotMeetText, each.refusal);
    }
}

// The coins are met by exactly the price; a skill to change is owned as the centre skill or in the skill
// list.
TEST_F(Conditions, TheCoinsMeetTheExactPriceAndTheSkillIsFoundAsCentreOrInTheList) {
    string player = PLAYER;
    // Ann leads with skill 777 and knows 779.
    player.replace(player.find(R"("lf":1})"), 7,
                   R"("lf":1,"sl":{"csd":{"i":777,"t":0,"l":1},"sdl":[{"i":779,"t":0,"l":1}]}})");
    LogIn(player);
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("COMMON,AFTER,{0} to go\n");
    SkillTable::LoadFromCsv("777,,Shine\n778,,Glow\n779,,Spark\n");
    const Ptr<CardData> ann = MngCardData::Find(1);
    const struct {
        string row;
        size_t index; // of the condition looked at
        bool isMeet;
        string remain;
    } cases[] = {
        {"1,1,VOCAL,500", 0, true, ""},
        {"1,1,VOCAL,501", 0, false, "1 to go"},
        {"1,1,SKILL_LEVEL_UP,0,0,0,[],[],0,0,0,0,0,[],0,0,0,777,800", 1, true, ""},
        {"1,1,SKILL_LEVEL_UP,0,0,0,[],[],0,0,0,0,0,[],0,0,0,779,800", 1, true, ""},
        {"1,1,SKILL_LEVEL_UP,0,0,0,[],[],0,0,0,0,0,[],0,0,0,778,800", 1, false, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.row);
        SpherePanelTable::LoadFromCsv(each.row);
        const List<ReleaseCondition> conditions =
            ToList(IdolSphereTask::CalcConditionList(*SpherePanelTable::First(), *ann));
        ASSERT_GT(conditions.size(), each.index);
        EXPECT_EQ(conditions[each.index].IsMeet, each.isMeet);
        if (!each.remain.empty()) {
            EXPECT_EQ(conditions[each.index].RemainText, each.remain);
        }
    }
}

// A walk reads the coins as it starts and the opened panels as it reaches them; every walk starts afresh.
TEST_F(Conditions, AWalkReadsThePlayersStateAsItGoes) {
    LogIn(PLAYER);
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("IDOL_SPHERE,NEED_PANEL_RELEASE,Panel {0}\n");
    const Ptr<CardData> ann = MngCardData::Find(1);
    const auto walk = [&](const string& csv) {
        SpherePanelTable::LoadFromCsv(csv);
        List<std::tuple<string, u32, bool, bool>> found;
        for (const ReleaseCondition& c : IdolSphereTask::CalcConditionList(*SpherePanelTable::First(), *ann))
            found.emplace_back(c.Name, c.NowValue, c.IsMeet, c.IsNeedMaterial);
        return found;
    };
    using Row = std::tuple<string, u32, bool, bool>;

    MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, 0);
    EXPECT_EQ(walk("1,1,VOCAL,0"), (List<Row>{{"", 0, true, true}})) << "a free panel still has its coins";

    Push({{17002, R"({"panel_data":{"cu":"1","pi":11}})"}});
    EXPECT_EQ(walk("1,1,VOCAL,600,0,0,[],[],0,0,0,0,0,[11/12]"),
              (List<Row>{{"", 0, false, true}, {"Panel 11", 0, true, false}, {"Panel 12", 0, false, false}}));

    // Started with 0 coins, a walk keeps them; panel 12, opened before the walk reaches it, is seen.
    const ReleaseConditionSequence conditions =
        IdolSphereTask::CalcConditionList(*SpherePanelTable::First(), *ann);
    auto it = conditions.begin();
    MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, 600);
    Push({{17002, R"({"panel_data":{"cu":"1","pi":12}})"}});
    EXPECT_FALSE(it->IsMeet);
    ++it;
    ++it;
    ASSERT_NE(it, conditions.end());
    EXPECT_TRUE(it->IsMeet) << it->Name;
    ++it;
    EXPECT_EQ(it, conditions.end());
    EXPECT_TRUE(std::ranges::all_of(conditions, &ReleaseCondition::IsMeet)) << "the next walk sees the coins";
}

TEST_F(Conditions, TheReleaseMessageNamesTheAppealThatThePanelChangedAndDropsItsColours) {
    LogIn(PLAYER);
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv(
        "IDOL_SPHERE,RELEASE_COMPLETE_MESSAGE,Panel opened: {0}\nIDOL_SPHERE,RELEASE_COMPLETE_MESSAGE_COMMON,Opened.\n"
        "IDOL_SPHERE,DETAIL_LIVE_APPEAR_SELECT,[ff8800]{0}[-] becomes another appeal\n"
        "IDOL_SPHERE,DETAIL_LIVE_APPEAR_CHANGE,Appeal becomes [ff8800]{0}[-]\n");
    LiveAppealTable::LoadFromCsv("1,Spark\n2,Flare\n");
    const Ptr<CardData> ann = MngCardData::Find(1);
    ann->Data().live_appeal_id = 1;
    const CardData before = *ann;
    ann->Data().live_appeal_id = 2; // as the reply leaves it

    SpherePanelTable::LoadFromCsv("1,1,LIVE_APPEAR_SELECT\n2,1,LIVE_APPEAR_CHANGE\n3,1,POSITION_LEVEL_UP\n");
    const auto message = [&](u32 panel, bool isPositionMax) {
        return ReleaseCompleteMessage(
            *SpherePanelExtensions::FindAtPanelIdAndSphereId(SpherePanelTable::List(), panel, 1), *ann,
            before, isPositionMax);
    };
    EXPECT_EQ(message(1, false), "Panel opened: Spark becomes another appeal") << "the appeal before";
    EXPECT_EQ(message(2, false), "Panel opened: Appeal becomes Flare") << "the appeal after";
    EXPECT_EQ(message(3, true), "Opened.");
}

} // namespace
} // namespace kelm::idol_sphere
