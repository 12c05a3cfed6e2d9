#pragma once

#include "core/enums/card_memorial_terms.h"
#include "master/cards/card.h"
#include "master/table.h"

namespace kelm {

/// A story that belongs to one card.
struct CardMemorialMst {
    KELM_COLUMNS("card_memorial", (u32, CardId), (u32, MemorialId), (u32, StoryId),
                 (CARD_MEMORIAL_TERMS, CardMemorialTerms), (u32, TermsValue));

    Ptr<kelm::CardMst> CardMst() const;
};
using CardMemorialMstListExtensions = MstListExtensions<CardMemorialMst>;

struct CardMemorialTable : MasterTable<CardMemorialMst> {
    static Ptr<CardMemorialMst> Find(u32 cardId, u32 memorialId);
};

} // namespace kelm
