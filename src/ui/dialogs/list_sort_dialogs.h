#pragma once

// The sort and filter dialogs of the game's lists, one for each kind of sort data. Each is laid out by the
// `SortDialog` piece with the filter and sort buttons of its own enums.

#include "ui/dialogs/sort_dialog.h"
#include "userdata/album/card_album_data.h"
#include "userdata/cards/ability_data.h"
#include "userdata/items/item_data.h"
#include "userdata/items/present_data.h"
#include "userdata/player/title_data.h"
#include "userdata/rooms/room_data.h"
#include "userdata/shop/shop_data.h"
#include "userdata/social/free_live_battle_data.h"
#include "userdata/social/friend_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm {

class AbilitySortDialogUI : public SortDialogUIBase<AbilitySortData> {};
class FreeLiveBattleUserSortDialogUI : public SortDialogUIBase<FreeLiveBattleUserSortData> {};
class FriendSortDialogUI : public SortDialogUIBase<FriendSortData> {};
class ItemSortDialogUI : public SortDialogUIBase<ItemSortData> {};
class MemorialSortDialogUI : public SortDialogUIBase<MemorialSortData> {};
class PresentSortDialogUI : public SortDialogUIBase<PresentSortData> {};
class RoomSortDialogUI : public SortDialogUIBase<RoomSortData> {};
class ShopGoodsSortDialogUI : public SortDialogUIBase<ShopGoodsSortData> {};
class SupportUserSortDialogUI : public SortDialogUIBase<SupportUserSortData> {};
class TitleSortDialogUI : public SortDialogUIBase<TitleSortData> {};

} // namespace kelm
