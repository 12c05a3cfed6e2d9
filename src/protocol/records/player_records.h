#pragma once

#include "base/fields.h"
#include "base/list.h"
#include "core/enums/currency_type.h"
#include "core/enums/tutorial_flag.h"

namespace kelm {

/// The identity of a device's account.
KELM_RECORD(AuthenticationP, (string, uuid, "u"), (u32, device_type, "d"), (string, ios_device_token, "idt"),
            (string, android_registration_id, "ari"), (string, fcm_registration_id, "fri"),
            (string, terminal_id, "ti"));

/// The account behind a player.
KELM_RECORD(UserDataP, (u64, native_user_id, "n"));

/// Stars, spent on sphere panels.
KELM_RECORD(StarDataP, (u32, vocal_star, "v"), (u32, dance_star, "d"), (u32, style_star, "s"));

/// The record of co-op lives.
KELM_RECORD(MultiCoopDataP, (u32, win, "w"));

/// The record of battle lives.
KELM_RECORD(MultiBattleDataP, (u32, win, "w"), (u32, rank, "r"), (u32, point, "p"));

/// The producer. Recovery times are the Unix times at which a point was last regained.
KELM_RECORD(PlayerDataP, (u64, user_id, "u"), (string, player_id, "p"), (string, name, "n"),
            (u16, level, "l"), (u32, exp, "e"), (u16, stamina, "s"), (u32, stamina_recovery_time, "su"),
            (u16, battle_point, "bp"), (u32, battle_point_recovery_time, "bpu"), (StarDataP, star_data, "sd"),
            (u64, support_card_uniqid, "sc"), (MultiCoopDataP, multi_coop_data, "mcd"),
            (MultiBattleDataP, multi_battle_data, "mbd"), (u64, total_fan, "tf"), (u32, title_id, "ti"),
            (u32, favorite_chara_id, "fci"), (u64, favorite_card_uniqid, "fcu"), (string, free_comment, "f"),
            (u32, max_card, "mc"), (u32, total_param, "tp"),
            (List<TUTORIAL_FLAG>, tutorial_flag_list, "tfil"), (u32, billing_buff_id, "bbi"),
            (u32, premium_box_expire_time, "pbet"));

/// What other players see of a producer.
KELM_RECORD(PlayerSummaryDataP, (u64, user_id, "u"), (string, player_id, "p"), (string, name, "n"),
            (u16, level, "l"), (u32, title_id, "ti"), (u32, favorite_chara_id, "fci"),
            (string, free_comment, "f"), (MultiCoopDataP, multi_coop_data, "mcd"),
            (MultiBattleDataP, multi_battle_data, "mbd"), (u64, total_fan, "tf"), (u32, total_param, "tp"));

/// The one place a producer's summary is made from her record, field by field, so that a field added to both
/// reaches the others who see her.
PlayerSummaryDataP PlayerSummaryOf(const PlayerDataP& player);

/// One balance.
KELM_RECORD(CurrencyDataP, (CURRENCY_TYPE, currency_type, "c", CurrencyType), (u32, amount, "a"));

/// The paid currency, split by how it was got.
KELM_RECORD(PointDetailsDataP, (u32, has_coins, "c"), (u32, has_paid_coins, "p"), (u32, has_free_coins, "f"));

/// An owned stack of items.
KELM_RECORD(ItemDataP, (u64, item_uniqid, "iu"), (u32, item_id, "ii"), (u32, amount, "a"),
            (u32, created, "c"));

/// The new amount of a stack.
KELM_RECORD(ItemUpdateDataP, (u64, item_uniqid, "iu"), (u32, amount, "a"));

} // namespace kelm
