/*
 * Converts between a card's dress and a stored costume set, and lays the stored sets out as
 * numbered slots. Saving goes from card to set and loading from set to card.
 */
#include "cards/costume_save/costume_sets.h"

#include "master/texts/system_text.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/costume_set_data.h"

namespace kelm::costume_save {

CostumeSetDataP ToCostumeSet(const CardData& card, const CostumeSetData& slot) {
    // Starts from a copy of the slot's data, so the set number and the name of a filled slot carry
    // over.
    CostumeSetDataP set = slot.Data();
    set.chara_id = card.CharaId();
    set.costume_bodyid = card.CostumeBodyId();
    set.costume_headid = card.CostumeHeadId();
    set.costume_faceid = card.CostumeFaceId();
    set.costume_backid = card.CostumeBackId();
    set.costume_head_disp_flag = card.IsCostumeHeadDisp();
    set.costume_face_disp_flag = card.IsCostumeFaceDisp();
    set.costume_back_disp_flag = card.IsCostumeBackDisp();
    if (slot.IsInvalid())
        set.set_name = FormatWith(SYSTEM_TEXT_ID::COSTUME_SAVE_DEFAULT_SET_NAME, slot.SetNum());
    return set;
}

void WearSet(CardData& card, const CostumeSetData& set, bool isFitting) {
    using enum COSTUME_TYPE;
    card.SetCostume(BODY, set.CostumeBodyId());
    card.SetCostume(HEAD, set.CostumeHeadId());
    card.SetCostume(FACE, set.CostumeFaceId());
    card.SetCostume(BACK, set.CostumeBackId());
    if (isFitting) return;
    // The body is left out, as a set holds display flags only for head, face and back.
    for (const COSTUME_TYPE part : {HEAD, FACE, BACK}) card.SetIsVisibleCostume(part, set.IsDisp(part));
}

PtrList<CostumeSetData> CreateSlots(const PtrList<CostumeSetData>& sets, int count) {
    PtrList<CostumeSetData> slots;
    // With sets 2 and 5 and a count of 6, slots 1, 3, 4 and 6 are made empty. The counter is an
    // `int` because a `u8` would wrap at 255 and never pass that count.
    for (int n = 1; n <= count; ++n) {
        const auto setNum = static_cast<u8>(n);
        const Ptr<CostumeSetData> set = FindAtSetNum(sets, setNum);
        slots.push_back(set ? set : New<CostumeSetData>(CostumeSetDataP{.set_num = setNum}, true));
    }
    return slots;
}

} // namespace kelm::costume_save
