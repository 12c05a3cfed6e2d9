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
        LogIn(fmt::format(R"("pd":{{"l":1,"s":{},"bp":{},"mc":{}}})", c.stamina, c.battlePoint, c.maxCard));
        EXPECT_EQ(c.action.isAtLimit(), c.isAtLimit);
        EXPECT_EQ(c.action.values(), c.values);
    }
}

} // namespace
} // namespace kelm
