#pragma once

#include "protocol/message.h"
#include "protocol/records/deck_records.h"

// The main deck and the saved decks. Decks come back only as pushes.
namespace kelm {

KELM_REQUEST(set_main_deck_data, SetMainDeckData, 6060, "メインデッキ設定", (MainDeckDataP, main_deck_data));
/// Copies the main deck into a slot.
KELM_REQUEST(set_save_deck_data, SetSaveDeckData, 6030, "セーブデッキ保存", (u8, deck_num));
KELM_REQUEST(set_save_deck_name, SetSaveDeckName, 6040, "セーブデッキ名設定", (u8, deck_num),
             (string, deck_name));
KELM_REQUEST(delete_save_deck, DeleteSaveDeck, 6042, "セーブデッキ削除", (u8, deck_num));
KELM_REQUEST(load_save_deck_data, LoadSaveDeckData, 6050, "セーブデッキ読込", (u8, deck_num));

KELM_ITEM(save_deck_insert_r, SaveDeckInsertR, 6900, "セーブデッキ追加", (SaveDeckDataP, save_deck_data));
KELM_ITEM(save_deck_update_r, SaveDeckUpdateR, 6901, "セーブデッキ更新", (SaveDeckDataP, save_deck_data));
KELM_ITEM(save_deck_remove_r, SaveDeckRemoveR, 6902, "セーブデッキ削除", (List<u8>, save_deck_num));
KELM_ITEM(main_deck_insert_r, MainDeckInsertR, 6910, "メインデッキ追加", (MainDeckDataP, main_deck_data));
KELM_ITEM(main_deck_update_r, MainDeckUpdateR, 6911, "メインデッキ更新", (MainDeckDataP, main_deck_data));

} // namespace kelm
