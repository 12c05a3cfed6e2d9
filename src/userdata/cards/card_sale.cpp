/*
 * Checks one card against each obstacle to a transfer and returns at the first that applies, so
 * the order of the tests decides which message the player sees.
 */
#include "userdata/cards/card_sale.h"

#include "master/texts/system_text.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm {

optional<string> CannotSellMessage(const CardData& card) {
    if (card.IsExpedition()) return ToText(SYSTEM_TEXT_ID::TRANSFER_CANNOT_SELL_EXPEDITION);
    if (const Ptr<IDeckData> deck = card.ContainsDeckData()) {
        // Matched by pointer, so the main deck is recognised as an object, not by its name.
        if (deck == MngDeckData::MainDeckData())
            return ToText(SYSTEM_TEXT_ID::TRANSFER_CANNOT_SELL_MAIN_DECK);
        return FormatWith(SYSTEM_TEXT_ID::TRANSFER_CANNOT_SELL_SAVE_DECK, deck->DeckName());
    }
    if (card.IsLock()) return ToText(SYSTEM_TEXT_ID::TRANSFER_CANNOT_SELL_LOCK);
    if (card.IsSupportCard()) return ToText(SYSTEM_TEXT_ID::TRANSFER_CANNOT_SELL_SUPPORT_CARD);
    return std::nullopt;
}

} // namespace kelm
