/*
 * Loads three stamina items into the item table and checks how much one of each restores against a
 * given maximum.
 */
#include "support/player_test.h"
#include "userdata/items/item_data.h"

namespace kelm {
namespace {

using ItemUseTest = SampleTablesTest;

TEST_F(ItemUseTest, AStaminaItemRestoresItsAmountOrItsShareOfTheMaximumRoundedDown) {
    // FIX restores its number whatever the maximum; RATE is a percentage of the maximum.
    ItemTable::LoadFromCsv(
        "1,Drink,,,,,STAMINA_RECOVERY,STAMINA_RECOVERY,[],N,1,STAMINA_RECOVERY,[FIX/20],0\n"
        "2,Half,,,,,STAMINA_RECOVERY,STAMINA_RECOVERY,[],N,1,STAMINA_RECOVERY,[RATE/50],0\n"
        "3,Full,,,,,STAMINA_RECOVERY,STAMINA_RECOVERY,[],N,1,STAMINA_RECOVERY,[RATE/100],0\n");
    // (item, maximum stamina, restored)
    const std::tuple<u32, u32, u32> cases[] = {{1, 135, 20}, {2, 135, 67}, {2, 1, 0}, {3, 52, 52}, {3, 0, 0}};
    // Half of 135 is 67.5 and gives 67; half of 1 gives 0, with no minimum of one point.
    for (const auto& [itemId, staminaMax, restored] : cases)
        EXPECT_EQ(ItemData(ItemDataP{.item_id = itemId, .amount = 1}).StaminaRecoveryAmount(staminaMax),
                  restored)
            << itemId << " of " << staminaMax;
}

} // namespace
} // namespace kelm
