#pragma once

#include "core/enums/card_memorial_terms.h"
#include "master/cards/card.h"
#include "master/table.h"

namespace kelm {

/// A story that belongs to one card.
struct CardMemorialMst {
    KELM_ROW(CardMemorialMst, "card_memorial", (u32, CardId, cardId), (u32, MemorialId, memorialId),
             (u32, StoryId, storyId), (CARD_MEMORIAL_TERMS, CardMemorialTerms, cardMemorialTerms),
             (u32, TermsValue, termsValue));

    /// The card's row, kept once found; while there is none, each read looks again.
    Ptr<kelm::CardMst> CardMst() const;

private:
    mutable Ptr<kelm::CardMst> m_cardMst;
};
using CardMemorialMstListExtensions = MstListExtensions<CardMemorialMst>;

struct CardMemorialTable : MasterTable<CardMemorialMst> {
    static Ptr<CardMemorialMst> Find(u32 cardId, u32 memorialId);
};

} // namespace kelm
