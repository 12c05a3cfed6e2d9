#pragma once

// The sort and filter dialogs of the game's lists, one for each kind of sort data. Each is laid out by the
// `SortDialog` piece with the filter and sort buttons of its own enums, and hands on data of its list's kind
// made from the chosen filters, key and direction (a list with nothing to filter takes the key and
// direction).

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

#include <type_traits>

namespace kelm {

template <class Data, class Filter, class Sort>
Ptr<Data> NewDecidedSortData(const List<Filter>& filterList, Sort sortType, bool isDesc) {
    if constexpr (std::is_constructible_v<Data, const List<Filter>&, Sort, bool>) {
        return New<Data>(filterList, sortType, isDesc);
    } else {
        return New<Data>(sortType, isDesc);
    }
}

/// Declares `<Name>FilterButtonUIList`, `<Name>SortButtonUIList` and `<Name>SortDialogUI` over
/// `<Name>SortData`.
#define KELM_LIST_SORT_DIALOG(Name, Filter, Sort)                                                            \
    class Name##FilterButtonUIList : public SimpleCheckBoxUIList<Filter> {};                                 \
    class Name##SortButtonUIList : public SimpleToggleButtonUIList<Sort> {};                                 \
    class Name##SortDialogUI : public SortDialogUIBase<Name##SortData, Filter, Sort,                         \
                                                       Name##FilterButtonUIList, Name##SortButtonUIList> {   \
    protected:                                                                                               \
        Ptr<Name##SortData> OnDecided(const List<Filter>& filterList, Sort sortType, bool isDesc) override { \
            return NewDecidedSortData<Name##SortData>(filterList, sortType, isDesc);                         \
        }                                                                                                    \
    }

KELM_LIST_SORT_DIALOG(Ability, ABILITY_FILTER_FLAG, AbilitySortType);
KELM_LIST_SORT_DIALOG(FreeLiveBattleUser, FREE_LIVE_BATTLE_USER_FILTER_FLAG, FreeLiveBattleUserSortType);
KELM_LIST_SORT_DIALOG(Friend, FRIEND_FILTER_FLAG, FriendSortType);
KELM_LIST_SORT_DIALOG(Item, ITEM_FILTER_FLAG, ItemSortType);
KELM_LIST_SORT_DIALOG(Memorial, MEMORIAL_FILTER_FLAG, MemorialSortType);
KELM_LIST_SORT_DIALOG(Present, PRESENT_FILTER_FLAG, PresentSortType);
KELM_LIST_SORT_DIALOG(Room, ROOM_FILTER_FLAG, RoomSortType);
KELM_LIST_SORT_DIALOG(ShopGoods, SHOP_GOODS_FILTER_FLAG, ShopGoodsSortType);
KELM_LIST_SORT_DIALOG(SupportUser, SUPPORT_USER_FILTER_FLAG, SupportUserSortType);
KELM_LIST_SORT_DIALOG(Title, TITLE_FILTER_FLAG, TitleSortType);

#undef KELM_LIST_SORT_DIALOG

} // namespace kelm
