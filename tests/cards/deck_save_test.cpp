#include "cards/deck_save/deck_save_tasks.h"
#include "support/player_test.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm::deck_save {
namespace {

TEST(DeckSaveSlots, EverySlotHoldsItsSavedUnitOrAnEmptyOneOfItsNumber) {
    const PtrList<SaveDeckData> saved{New<SaveDeckData>(SaveDeckDataP{.deck_num = 2, .deck_name = "B"}),
                                      New<SaveDeckData>(SaveDeckDataP{.deck_num = 21, .deck_name = "X"})};
    const PtrList<SaveDeckData> slots = CreateSlots(saved, 20);
    ASSERT_EQ(slots.size(), 20u);
    EXPECT_EQ(slots[1], saved[0]);
    EXPECT_TRUE(slots[0]->IsInvalid());
    EXPECT_EQ(slots[0]->DeckNum(), 1);
    EXPECT_EQ(slots[0]->DeckName(), "");
    EXPECT_EQ(slots[19]->DeckNum(), 20);
}

/// Offline no server keeps the slots: the game does, as the server would.
class OfflineDeckSaveTest : public OfflinePlayerTest {};

TEST_F(OfflineDeckSaveTest, SavingLoadingAndRenamingChangeTheUnitsHere) {
    const MainDeckDataP first = MngDeckData::MainDeckData()->Data();
    bool isDone = false;
    MngDeckData::SendSetSaveDeckData(5, [&] { isDone = true; });
    ASSERT_TRUE(isDone);
    const Ptr<SaveDeckData> saved = FindAtDeckNum(MngDeckData::SaveDeckList(), 5);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CardUniqIdList(), first.card_uniqid_list);
    EXPECT_EQ(saved->DeckName(), "デッキ");

    MngDeckData::SendSetSaveDeckName(5, "Stars", [] {});
    MngDeckData::SendSetSaveDeckData(5, [] {});
    EXPECT_EQ(FindAtDeckNum(MngDeckData::SaveDeckList(), 5)->DeckName(), "Stars");
    EXPECT_EQ(MngDeckData::SaveDeckList().size(), 1u);

    MainDeckDataP swapped = first;
    std::swap(swapped.card_uniqid_list[0], swapped.card_uniqid_list[1]);
    MngDeckData::SendSetMainDeckData(swapped, [] {});
    MngDeckData::SendLoadSaveDeckData(5, [] {});
    EXPECT_EQ(MngDeckData::MainDeckData()->CardUniqIdList(), first.card_uniqid_list);
}

} // namespace
} // namespace kelm::deck_save
