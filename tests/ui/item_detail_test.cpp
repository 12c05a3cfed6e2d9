/*
 * Opens the item detail popup by each of its entry points and checks the texts that it then draws.
 * The fixture builds the popup once per test, hidden until an Open call, so the cases of a loop
 * share one popup and close it between them. Each check follows a StepSeconds call, which runs the
 * frames that the popup needs to show or to change page.
 */
#include "master/items/item.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/reward_icon.h"
#include "ui/kit_test.h"
#include "ui/popups/item_detail.h"
#include "userdata/items/item_data.h"
#include "userdata/items/reward_data.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class ItemDetailTest : public DetailPopupTest {
protected:
    // The name becomes a tag in the layout that the base builds, here <ItemDetail/>, so it must
    // match a piece of the detail layouts.
    ItemDetailTest() : DetailPopupTest("ItemDetail") {}

    // PressBack already steps half a second, so closing takes a full second in all. Without it the
    // last case's text could satisfy the next case's check.
    static void Close() {
        PressBack();
        StepSeconds(0.5f);
    }
};

TEST_F(ItemDetailTest, ARewardIdPastTheItemIdsOpensNothing) {
    ItemDetailUI::Open(u64{101});
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), Contains("Vocal Notes"));
    Close();
    // This is 4294967397, whose low 32 bits are 101: an id cut to u32 would open Vocal Notes
    // again.
    ItemDetailUI::Open((u64{1} << 32) + 101);
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(ItemDetailTest, PagingGoesRoundAndAnItemOutsideTheListStandsBeforeItsFirst) {
    const PtrList<ItemMst> list = {ItemTable::FindAtItemId(101), ItemTable::FindAtItemId(102),
                                   ItemTable::FindAtItemId(103)};
    // Item 711 is not in the list and counts as index -1. One step on gives 0, item 101; one step
    // back gives -2, which wraps over three rows to 1, item 102, and not to the last row.
    const std::tuple<u32, int, string> cases[] = {
        {101, -1, ItemTable::FindAtItemId(103)->ItemName()},
        {103, 1, ItemTable::FindAtItemId(101)->ItemName()},
        {711, 1, ItemTable::FindAtItemId(101)->ItemName()},
        {711, -1, ItemTable::FindAtItemId(102)->ItemName()},
    };
    for (const auto& [shown, offset, expected] : cases) {
        ItemDetailUI::Open(ItemTable::FindAtItemId(shown), list);
        StepSeconds(0.5f);
        Page(offset);
        EXPECT_THAT(Texts(), Contains(expected)) << shown << " " << offset;
        Close();
    }
    ItemDetailUI::Open(ItemTable::FindAtItemId(101), {ItemTable::FindAtItemId(101)});
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), Not(Contains(ItemTable::FindAtItemId(102)->ItemName())));
}

// Both arrows show only for a list of more than one row to page through.
TEST_F(ItemDetailTest, TheArrowsShowOnlyForAListOfMoreThanOneRow) {
    const Ptr<ItemMst> vocal = ItemTable::FindAtItemId(101);
    const struct {
        const char* name;
        PtrList<ItemMst> list;
        bool isShown;
    } cases[] = {
        {"no list", {}, false},
        {"one row", {vocal}, false},
        {"two rows", {vocal, ItemTable::FindAtItemId(102)}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ItemDetailUI::Open(vocal, each.list);
        StepSeconds(0.5f);
        // The search takes in inactive objects, since a hidden arrow must still be found to be
        // checked.
        for (const char* arrow : {"leftArrowUI", "rightArrowUI"})
            EXPECT_EQ(m_root->FindDeep(arrow, true)->IsActiveInHierarchy(), each.isShown) << arrow;
        Close();
    }
}

// A reward's detail opens by its kind: an item's shows the item, a currency of the same number shows nothing.
TEST_F(ItemDetailTest, ARewardOpensTheDetailOfItsKindAndACurrencyNone) {
    const struct {
        REWARD_TYPE type;
        bool isShown;
    } cases[] = {{REWARD_TYPE::ITEM, true}, {REWARD_TYPE::CURRENCY, false}};
    for (const auto& [type, isShown] : cases) {
        SCOPED_TRACE(EnumName(type));
        // Both kinds carry the number 101, so only the type can decide whether a detail opens.
        RewardDataExt::OpenRewardDetailUI(New<RewardData>(RewardDataP{type, 101, 1}, true), {});
        StepSeconds(0.5f);
        EXPECT_EQ(!Texts().empty(), isShown);
        if (isShown) Close();
    }
}

// Any record that stands for an item opens on its row: a reward and an owned stack alike.
TEST_F(ItemDetailTest, AnyItemRecordOpensOnItsOwnRow) {
    const Ptr<IItemData> records[] = {
        New<RewardItemData>(RewardItemDataP{101, 1}),
        New<ItemData>(ItemDataP{.item_uniqid = 7, .item_id = 101, .amount = 3})};
    for (const Ptr<IItemData>& record : records) {
        ItemDetailUI::OpenFromIItemData(record);
        StepSeconds(0.5f);
        EXPECT_THAT(Texts(), Contains("Vocal Notes"));
        Close();
    }
}

// An item reward's icon opens that item's detail when it is tapped or held.
TEST_F(ItemDetailTest, AnItemRewardsIconOpensTheDetailOfItsItem) {
    Show("<RewardIcon/>");
    Get<UIRewardIcon>("rewardIconUI")->SetDisp(New<RewardData>(REWARD_TYPE::ITEM, "101", 1, false));
    // Calls the button's callback directly, with no touch or hit-testing; tap and hold share this
    // one callback.
    Get<UIButtonEvent>("itemIconUI")->mReleasedOrHold();
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), Contains("Vocal Notes"));
}

} // namespace
} // namespace kelm
