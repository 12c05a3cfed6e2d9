#include "multiplay/battle_room/change_deck_tasks.h"

#include "core/sequence.h"
#include "support/player_test.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"

#include <gmock/gmock.h>

namespace kelm::battle_room {
namespace {

TEST(BattleSlotOfTest, MainCardsTakeThePositionsIndexAndUnderCardsFiveMore) {
    using enum POSITION_TYPE;
    EXPECT_EQ(BattleSlotOf(CENTER, false), 0);
    EXPECT_EQ(BattleSlotOf(RIGHT_SIDE, false), 4);
    EXPECT_EQ(BattleSlotOf(CENTER, true), 5);
    EXPECT_EQ(BattleSlotOf(LEFT_FRONT, true), 6);
    EXPECT_EQ(BattleSlotOf(RIGHT_SIDE, true), 9);
}

using Candidates = OfflinePlayerTest;

// The offline player's main deck holds five idols; the list offered for a main slot must not let a sixth card
// of one of the other four idols in, nor an under card, nor the card that is there already.
TEST_F(Candidates, AMainSlotOffersNoSecondCardOfAnotherSlotsIdolAndNoUnderCard) {
    const MainDeckData& deck = *MngDeckData::MainDeckData();
    const PtrList<CardData> mains = deck.CardListWithoutNull();
    ASSERT_GE(mains.size(), 2u);
    const CardData& tapped = *mains[1];
    const PtrList<CardData> offered = ChangeMainCardTask::Candidates(deck, tapped);
    ASSERT_FALSE(offered.empty());
    for (const Ptr<CardData>& card : offered) {
        EXPECT_NE(card->UniqId(), tapped.UniqId());
        EXPECT_FALSE(deck.ContainsUnder(card->UniqId())) << card->UniqId();
        const bool isOtherSlotsIdol = std::ranges::any_of(mains, [&](const Ptr<CardData>& main) {
            return main->UniqId() != tapped.UniqId() && main->CharaId() == card->CharaId();
        });
        EXPECT_TRUE(!isOtherSlotsIdol || deck.ContainsMain(card->UniqId()))
            << "card " << card->UniqId() << " would give idol " << card->CharaId() << " two slots";
    }
    // Main cards may trade places.
    EXPECT_TRUE(Contains(Select(offered, &CardData::UniqId), mains[0]->UniqId()));
}

TEST_F(Candidates, AnUnderSlotOffersNoMainCardAndNotItsOwn) {
    const MainDeckData& deck = *MngDeckData::MainDeckData();
    const PtrList<CardData> unders = deck.UnderCardListWithoutNull();
    const CardData& tapped = unders.empty() ? *CardData::DUMMY() : *unders[0];
    const PtrList<CardData> offered = ChangeUnderCardTask::Candidates(deck, tapped);
    ASSERT_FALSE(offered.empty());
    for (const Ptr<CardData>& card : offered) {
        EXPECT_FALSE(deck.ContainsMain(card->UniqId())) << card->UniqId();
        EXPECT_NE(card->UniqId(), tapped.UniqId());
    }
}

} // namespace
} // namespace kelm::battle_room
