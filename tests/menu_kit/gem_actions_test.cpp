/*
 * Checks what the actions paid with gems cost and grant, and when they are refused. The first test
 * logs in a small player for each case and reads the limit and the before and after texts from the
 * shared GemAction objects. The second looks prices up by action name in BillingActionTable, whose
 * rows are kept once found, so a later load changes only actions that had no row.
 */
#include "menu_kit/gems/gem_actions.h"

#include "master/items/billing.h"
#include "support/consts.h"
#include "userdata/tiny_game.h"

namespace kelm {
namespace {

using GemActions = TinyGameTest;

/// Whether each action is refused at its limit, and what its confirmation writes before and after it, for a
/// player of level 1 (a bar of 50 stamina).
TEST_F(GemActions, AnActionStopsAtItsLimitAndItsConfirmationNeverShowsMoreThanTheCap) {
    LoadConsts("MAX_STAMINA,70\nMAX_BATTLE_POINT,5\nMAX_CARD_LIMIT,300\n");
    BillingActionTable::LoadFromCsv("ADDITION_MAX_CARD,Box,100,5\n");
    EXPECT_EQ(std::tuple(GetPrice(BILLING_ACTION_ID::STAMINA_RECOVERY),
                         GetValue(BILLING_ACTION_ID::STAMINA_RECOVERY)),
              std::tuple(0u, 0u))
        << "an action without a row costs and grants nothing";
    // An action's values are the texts before and after it. Stamina adds a whole bar of 50 and
    // stops at 70: 10 becomes 60, but 30 becomes 70 and not 80. The number after the slash stays
    // the bar's own 50. The box adds its row's 5 without a cap.
    const struct {
        const char* what;
        const GemAction& action;
        u32 stamina, battlePoint, maxCard;
        bool isAtLimit;
        std::pair<string, string> values;
    } cases[] = {
        {"a whole bar more", GemAction::RECOVERY_STAMINA, 10, 0, 0, false, {"10/50", "60/50"}},
        {"but no more than anyone may hold",
         GemAction::RECOVERY_STAMINA,
         30,
         0,
         0,
         false,
         {"30/50", "70/50"}},
        {"a full bar is the limit", GemAction::RECOVERY_STAMINA, 50, 0, 0, true, {"50/50", "70/50"}},
        {"battle points fill up", GemAction::RECOVERY_BATTLE_POINT, 0, 2, 0, false, {"2/5", "5/5"}},
        {"and stop when full", GemAction::RECOVERY_BATTLE_POINT, 0, 5, 0, true, {"5/5", "5/5"}},
        {"the box grows past its cap", GemAction::ADD_MAX_CARD, 0, 0, 299, false, {"299", "304"}},
        {"but not from it", GemAction::ADD_MAX_CARD, 0, 0, 300, true, {"300", "305"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The actions read the player when they are called, so each case needs its own login
        // first.
        LogIn(fmt::format(R"("pd":{{"l":1,"s":{},"bp":{},"mc":{}}})", c.stamina, c.battlePoint, c.maxCard));
        EXPECT_EQ(c.action.isAtLimit(), c.isAtLimit);
        EXPECT_EQ(c.action.values(), c.values);
    }
}

/// The first row of an action answers, by its name in any case, and keeps answering after the table is read
/// again; an action that no row names costs nothing.
TEST_F(GemActions, APriceIsTheFirstRowOfItsActionForTheWholeRun) {
    // "bogus" names no action and is read as NONE, which is why NONE costs 7 below. The x in the
    // price cell of LIVE_CONTINUE is no number and gives 0.
    BillingActionTable::LoadFromCsv("ADDITION_MAX_CARD,a,100,5\nADDITION_MAX_CARD,b,200,9\n"
                                    "stamina_recovery,x,30,0\nbogus,y,7,0\nLIVE_CONTINUE,z,x,0\n");
    const struct {
        BILLING_ACTION_ID id;
        u32 price, value;
    } cases[] = {
        {BILLING_ACTION_ID::ADDITION_MAX_CARD, 100, 5},
        {BILLING_ACTION_ID::STAMINA_RECOVERY, 30, 0},
        {BILLING_ACTION_ID::NONE, 7, 0},
        {BILLING_ACTION_ID::BATTLE_POINT_RECOVERY, 0, 0},
        {BILLING_ACTION_ID::LIVE_CONTINUE, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.id));
        EXPECT_EQ(std::tuple(GetPrice(c.id), GetValue(c.id)), std::tuple(c.price, c.value));
    }

    BillingActionTable::LoadFromCsv("ADDITION_MAX_CARD,a,999,1\nBATTLE_POINT_RECOVERY,c,40,0\n");
    EXPECT_EQ(GetPrice(BILLING_ACTION_ID::ADDITION_MAX_CARD), 100u) << "a row once found stays";
    EXPECT_EQ(GetPrice(BILLING_ACTION_ID::BATTLE_POINT_RECOVERY), 40u) << "a miss is looked for again";
    // The shared dummy row lets a caller tell a missing row from one whose price is 0.
    EXPECT_EQ(BillingActionIdExt::GetMst(BILLING_ACTION_ID::EXPEDITION_IMMEDIATE_COMPLETE),
              BillingActionIdExt::DUMMY_MST);
}

} // namespace
} // namespace kelm
