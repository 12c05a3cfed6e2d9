/*
 * Gives the pushes of the game API a second form for the real-time link, each with its own id. No
 * fields are written here: they come from the API record whose name is `Recv` plus the second
 * argument, so a field added there appears here too. The included message headers must therefore
 * come before these lines. The ids are used as written, with no reply id set aside, so pushes can
 * be numbered without gaps.
 */
#pragma once

#include "protocol/messages/album.h"
#include "protocol/messages/card.h"
#include "protocol/messages/costume.h"
#include "protocol/messages/item.h"
#include "protocol/messages/mission.h"
#include "protocol/messages/player.h"
#include "protocol/messages/title.h"
#include "realtime/message.h"

// Changes of the player's own state. Each record derives from its twin in the game API.
namespace kelm {

// Declares `WebSocket::RecvPlayerUpdateLevelR`, derived from `kelm::RecvPlayerUpdateLevelR`, with
// an `Id` of 4000 that hides any `Id` in the base.
KELM_ROOM_PUSH(player_update_level_r, PlayerUpdateLevelR, 4000, "プレイヤーレベル更新");
KELM_ROOM_PUSH(player_update_exp_r, PlayerUpdateExpR, 4001, "プレイヤー経験値更新");
KELM_ROOM_PUSH(player_update_stamina_r, PlayerUpdateStaminaR, 4002, "プレイヤースタミナ更新");
KELM_ROOM_PUSH(player_update_stamina_recovery_time_r, PlayerUpdateStaminaRecoveryTimeR, 4003,
               "プレイヤースタミナ最終回復時間更新");
KELM_ROOM_PUSH(player_update_star_r, PlayerUpdateStarR, 4004, "プレイヤー所持スター更新");
KELM_ROOM_PUSH(player_update_multi_coop_info_r, PlayerUpdateMultiCoopInfoR, 4005,
               "プレイヤーマルチ協力データ更新");
KELM_ROOM_PUSH(player_update_multi_battle_info_r, PlayerUpdateMultiBattleInfoR, 4006,
               "プレイヤーマルチ対戦データ更新");
KELM_ROOM_PUSH(player_update_total_fan_r, PlayerUpdateTotalFanR, 4007, "プレイヤー総ファン数更新");
// The ids are written out, not counted: this one is 4009 although the line above is 4007.
KELM_ROOM_PUSH(player_update_battle_point_r, PlayerUpdateBattlePointR, 4009, "プレイヤーバトルポイント更新");
KELM_ROOM_PUSH(player_update_battle_point_recovery_time_r, PlayerUpdateBattlePointRecoveryTimeR, 4010,
               "プレイヤーバトルポイント最終回復時間更新");
KELM_ROOM_PUSH(currency_update_amount_r, CurrencyUpdateAmountR, 4100, "通貨個数更新");
// The `_r` is part of the name given here. It makes the catalogue class the push as a receive, not
// as a notify, though no request precedes it.
KELM_ROOM_PUSH(card_insert_r, CardInsertR, 4200, "カード追加");
KELM_ROOM_PUSH(card_update_param_r, CardUpdateParamR, 4201, "カードパラメータ更新");
KELM_ROOM_PUSH(chara_insert_r, CharaInsertR, 4202, "キャラクター追加");
KELM_ROOM_PUSH(chara_update_r, CharaUpdateR, 4203, "キャラクター更新");
KELM_ROOM_PUSH(ability_insert_r, AbilityInsertR, 4204, "アビリティ追加");
KELM_ROOM_PUSH(skill_insert_r, SkillInsertR, 4205, "スキル追加");
KELM_ROOM_PUSH(master_skill_insert_r, MasterSkillInsertR, 4206, "マスタースキル追加");
KELM_ROOM_PUSH(master_skill_update_r, MasterSkillUpdateR, 4207, "マスタースキル更新");
KELM_ROOM_PUSH(costume_insert_r, CostumeInsertR, 4300, "衣装追加");
KELM_ROOM_PUSH(costume_update_r, CostumeUpdateR, 4301, "衣装更新");
KELM_ROOM_PUSH(item_insert_r, ItemInsertR, 4400, "アイテム追加");
KELM_ROOM_PUSH(item_update_amount_r, ItemUpdateAmountR, 4401, "アイテム個数更新");
KELM_ROOM_PUSH(album_card_insert_r, AlbumCardInsertR, 4500, "カードアルバム追加");
KELM_ROOM_PUSH(album_card_memorial_insert_r, AlbumCardMemorialInsertR, 4501, "カードメモリアル追加");
KELM_ROOM_PUSH(album_card_update_r, AlbumCardUpdateR, 4502, "カードアルバム更新");
KELM_ROOM_PUSH(album_story_insert_r, AlbumStoryInsertR, 4510, "ストーリー追加");
// The last argument reaches only the catalogue's definitions; in other sources the macro that
// takes it expands to nothing.
KELM_ROOM_PUSH(mission_achieve_r, MissionAchieveR, 5000, "ミッション達成");
KELM_ROOM_PUSH(title_insert_r, TitleInsertR, 6000, "称号追加");

} // namespace kelm
