#pragma once

#include "base/fields.h"
#include "base/list.h"
#include "base/shared_value.h"
#include "protocol/records/card_records.h"

namespace kelm {

/// Both lists are in position order; id 0 is an empty slot.
KELM_RECORD(MainDeckDataP, (string, deck_name, "dn"), (List<u64>, card_uniqid_list, "ui"),
            (List<u64>, under_card_uniqid_list, "ucl"));

KELM_RECORD(DeckCostumeDataP, (u32, bodyid, "b"), (u32, headid, "h"), (u32, faceid, "f"),
            (u32, backid, "ba"));

/// A saved deck. The suffixes name positions: centre, left and right front, left and right side.
KELM_RECORD(SaveDeckDataP, (u8, deck_num, "d"), (string, deck_name, "dn"),
            (List<u64>, card_uniqid_list, "ui"), (List<u64>, under_card_uniqid_list, "ucl"),
            (DeckCostumeDataP, costume_data_ce, "cce"), (DeckCostumeDataP, costume_data_lf, "clf"),
            (DeckCostumeDataP, costume_data_rf, "crf"), (DeckCostumeDataP, costume_data_ls, "cls"),
            (DeckCostumeDataP, costume_data_rs, "crs"), (List<u32>, ability_id_list_ce, "ace"),
            (List<u32>, ability_id_list_lf, "alf"), (List<u32>, ability_id_list_rf, "arf"),
            (List<u32>, ability_id_list_ls, "als"), (List<u32>, ability_id_list_rs, "ars"));

/// One slot of another player's deck: no card, or one.
KELM_RECORD(BattleCardDataP, (List<CardDataP>, card_data, "cd"));

KELM_RECORD(BattleDeckDataP, (List<CardDataP>, main_card_list, "mcl"),
            (List<BattleCardDataP>, under_card_list, "ucl"));

/// What a member brings to a co-op room. A copy shares its main card and copies each under slot.
KELM_RECORD(DeckDataP, (SharedValue<CardDataP>, main_card_data, "mcd"),
            (List<BattleCardDataP>, under_card_list, "ucl"));

} // namespace kelm
