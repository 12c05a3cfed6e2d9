/*
 * Prepares the data for dressing an idol: a temporary card in her own clothes, the entries of one
 * kind's list, and the reset to a card's default parts.
 */
#include "cards/costume_edit/costume_choice.h"

#include "core/list_helpers.h"
#include "core/sequence.h"
#include "master/cards/card.h"
#include "userdata/managers/mng_costume_data.h"

namespace kelm::costume_edit {

Ptr<CardData> CreateFittingCard(const CharaData& chara) {
    const u32 id = chara.Id();
    const PtrList<CostumeData> owned = FindAll(MngCostumeData::List(), [id](const Ptr<CostumeData>& costume) {
        return costume->CharaId() == id && costume->Id() != 0;
    });
    if (FindAllAtCostumeType(owned, COSTUME_TYPE::BODY).empty()) return nullptr;
    // Every idol has a card: tables that give her none are bad, which the search reports.
    const Ptr<CardMst> first = First(CardTable::ListWithoutTutorial(),
                                     [id](const Ptr<CardMst>& card) { return card->CharaId() == id; });
    CardDataP data = CreateCardDataP(first->CardId());
    const CharaDataP& worn = chara.Data();
    // Only these four ids come from the idol; everything else stays as created for the card found
    // above.
    std::tie(data.costume_bodyid, data.costume_headid, data.costume_faceid, data.costume_backid) =
        std::tuple(worn.costume_bodyid, worn.costume_headid, worn.costume_faceid, worn.costume_backid);
    return New<CardData>(data);
}

PtrList<CostumeData> CostumeListFor(const PtrList<CostumeData>& owned, COSTUME_TYPE type,
                                    const CostumeSortData& sort) {
    PtrList<CostumeData> list = SortAtData(FindAllAtCostumeType(owned, type), sort);
    // Added after filtering and sorting, so neither meets the null and it stays first: head
    // costumes sorted as 8, 5 become null, 8, 5, and owning none still leaves the null entry.
    if (type != COSTUME_TYPE::BODY) list.insert(list.begin(), nullptr);
    return list;
}

// Changes the caller's card in place but no model; the scene updates that in a separate step
// afterwards.
void ApplyDefaultCostumes(CardData& card, const InitialMst& initial) {
    card.SetCostume(COSTUME_TYPE::BODY, initial.CostumeBodyid());
    card.SetCostume(COSTUME_TYPE::HEAD, initial.CostumeHeadid());
    card.SetCostume(COSTUME_TYPE::FACE, initial.CostumeFaceid());
    card.SetCostume(COSTUME_TYPE::BACK, initial.CostumeBackid());
}

} // namespace kelm::costume_edit
