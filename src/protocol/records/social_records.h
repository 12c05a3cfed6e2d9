#pragma once

#include "base/fields.h"
#include "base/list.h"
#include "base/shared_value.h"
#include "core/enums/banner_type.h"
#include "core/enums/friend_status.h"
#include "protocol/records/card_records.h"
#include "protocol/records/deck_records.h"
#include "protocol/records/player_records.h"

namespace kelm {

/// Another player and the card they show.
KELM_RECORD(UserSummaryDataP, (PlayerSummaryDataP, player_summary_data, "p"), (CardDataP, card_data, "c"),
            (u32, last_play_time, "t"));

KELM_RECORD(FriendDataP, (UserSummaryDataP, user_summary_data, "d"), (FRIEND_STATUS, status, "s"),
            (u32, request_time, "ret"), (u32, regist_time, "rgt"));

/// A player whose card can join a produce course. A copy shares the profile and the card.
KELM_RECORD(SupportUserDataP, (SharedValue<PlayerSummaryDataP>, player_summary_data, "p"),
            (SharedValue<CardDataP>, support_card_data, "c"), (u16, support_point, "s"),
            (u8, friend_flag, "f"), (u8, first_flag, "ff"), (u32, last_play_time, "t"));

/// A stored opponent. A copy shares the summary and the deck.
KELM_RECORD(FreeLiveBattleUserDataP, (SharedValue<UserSummaryDataP>, user_summary_data, "u"),
            (u8, friend_flag, "f"), (u32, friend_point, "fp"),
            (SharedValue<BattleDeckDataP>, deck_data, "d"));

KELM_RECORD(LinkDataP, (string, link_name, "ln"), (string, link_url, "lu"));

/// The meaning of the two parameters depends on the type.
KELM_RECORD(BannerDataP, (u32, banner_id, "bi"), (string, banner_sprite_name, "bsn"),
            (BANNER_TYPE, banner_type, "bt", BannerType), (string, banner_param1, "bp1"),
            (string, banner_param2, "bp2"));

} // namespace kelm
