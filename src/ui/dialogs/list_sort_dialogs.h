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

class AbilityFilterButtonUIList : public SimpleCheckBoxUIList<ABILITY_FILTER_FLAG> {};
class AbilitySortButtonUIList : public SimpleToggleButtonUIList<AbilitySortType> {};
class AbilitySortDialogUI : public SortDialogUIBase<AbilitySortData, ABILITY_FILTER_FLAG, AbilitySortType,
                                                    AbilityFilterButtonUIList, AbilitySortButtonUIList> {
protected:
    Ptr<AbilitySortData> OnDecided(const List<ABILITY_FILTER_FLAG>& filterList, AbilitySortType sortType,
                                   bool isDesc) override;
};

class FreeLiveBattleUserFilterButtonUIList : public SimpleCheckBoxUIList<FREE_LIVE_BATTLE_USER_FILTER_FLAG> {
};
class FreeLiveBattleUserSortButtonUIList : public SimpleToggleButtonUIList<FreeLiveBattleUserSortType> {};
class FreeLiveBattleUserSortDialogUI
    : public SortDialogUIBase<FreeLiveBattleUserSortData, FREE_LIVE_BATTLE_USER_FILTER_FLAG,
                              FreeLiveBattleUserSortType, FreeLiveBattleUserFilterButtonUIList,
                              FreeLiveBattleUserSortButtonUIList> {
protected:
    Ptr<FreeLiveBattleUserSortData> OnDecided(const List<FREE_LIVE_BATTLE_USER_FILTER_FLAG>& filterList,
                                              FreeLiveBattleUserSortType sortType, bool isDesc) override;
};

class FriendFilterButtonUIList : public SimpleCheckBoxUIList<FRIEND_FILTER_FLAG> {};
class FriendSortButtonUIList : public SimpleToggleButtonUIList<FriendSortType> {};
class FriendSortDialogUI : public SortDialogUIBase<FriendSortData, FRIEND_FILTER_FLAG, FriendSortType,
                                                   FriendFilterButtonUIList, FriendSortButtonUIList> {
protected:
    Ptr<FriendSortData> OnDecided(const List<FRIEND_FILTER_FLAG>& filterList, FriendSortType sortType,
                                  bool isDesc) override;
};

class ItemFilterButtonUIList : public SimpleCheckBoxUIList<ITEM_FILTER_FLAG> {};
class ItemSortButtonUIList : public SimpleToggleButtonUIList<ItemSortType> {};
class ItemSortDialogUI : public SortDialogUIBase<ItemSortData, ITEM_FILTER_FLAG, ItemSortType,
                                                 ItemFilterButtonUIList, ItemSortButtonUIList> {
protected:
    Ptr<ItemSortData> OnDecided(const List<ITEM_FILTER_FLAG>& filterList, ItemSortType sortType,
                                bool isDesc) override;
};

class MemorialFilterButtonUIList : public SimpleCheckBoxUIList<MEMORIAL_FILTER_FLAG> {};
class MemorialSortButtonUIList : public SimpleToggleButtonUIList<MemorialSortType> {};
class MemorialSortDialogUI : public SortDialogUIBase<MemorialSortData, MEMORIAL_FILTER_FLAG, MemorialSortType,
                                                     MemorialFilterButtonUIList, MemorialSortButtonUIList> {
protected:
    Ptr<MemorialSortData> OnDecided(const List<MEMORIAL_FILTER_FLAG>& filterList, MemorialSortType sortType,
                                    bool isDesc) override;
};

class PresentFilterButtonUIList : public SimpleCheckBoxUIList<PRESENT_FILTER_FLAG> {};
class PresentSortButtonUIList : public SimpleToggleButtonUIList<PresentSortType> {};
class PresentSortDialogUI : public SortDialogUIBase<PresentSortData, PRESENT_FILTER_FLAG, PresentSortType,
                                                    PresentFilterButtonUIList, PresentSortButtonUIList> {
protected:
    Ptr<PresentSortData> OnDecided(const List<PRESENT_FILTER_FLAG>& filterList, PresentSortType sortType,
                                   bool isDesc) override;
};

class RoomFilterButtonUIList : public SimpleCheckBoxUIList<ROOM_FILTER_FLAG> {};
class RoomSortButtonUIList : public SimpleToggleButtonUIList<RoomSortType> {};
class RoomSortDialogUI : public SortDialogUIBase<RoomSortData, ROOM_FILTER_FLAG, RoomSortType,
                                                 RoomFilterButtonUIList, RoomSortButtonUIList> {
protected:
    Ptr<RoomSortData> OnDecided(const List<ROOM_FILTER_FLAG>& filterList, RoomSortType sortType,
                                bool isDesc) override;
};

class ShopGoodsFilterButtonUIList : public SimpleCheckBoxUIList<SHOP_GOODS_FILTER_FLAG> {};
class ShopGoodsSortButtonUIList : public SimpleToggleButtonUIList<ShopGoodsSortType> {};
class ShopGoodsSortDialogUI
    : public SortDialogUIBase<ShopGoodsSortData, SHOP_GOODS_FILTER_FLAG, ShopGoodsSortType,
                              ShopGoodsFilterButtonUIList, ShopGoodsSortButtonUIList> {
protected:
    Ptr<ShopGoodsSortData> OnDecided(const List<SHOP_GOODS_FILTER_FLAG>& filterList,
                                     ShopGoodsSortType sortType, bool isDesc) override;
};

class SupportUserFilterButtonUIList : public SimpleCheckBoxUIList<SUPPORT_USER_FILTER_FLAG> {};
class SupportUserSortButtonUIList : public SimpleToggleButtonUIList<SupportUserSortType> {};
class SupportUserSortDialogUI
    : public SortDialogUIBase<SupportUserSortData, SUPPORT_USER_FILTER_FLAG, SupportUserSortType,
                              SupportUserFilterButtonUIList, SupportUserSortButtonUIList> {
protected:
    Ptr<SupportUserSortData> OnDecided(const List<SUPPORT_USER_FILTER_FLAG>& filterList,
                                       SupportUserSortType sortType, bool isDesc) override;
};

class TitleFilterButtonUIList : public SimpleCheckBoxUIList<TITLE_FILTER_FLAG> {};
class TitleSortButtonUIList : public SimpleToggleButtonUIList<TitleSortType> {};
class TitleSortDialogUI : public SortDialogUIBase<TitleSortData, TITLE_FILTER_FLAG, TitleSortType,
                                                  TitleFilterButtonUIList, TitleSortButtonUIList> {
protected:
    Ptr<TitleSortData> OnDecided(const List<TITLE_FILTER_FLAG>& filterList, TitleSortType sortType,
                                 bool isDesc) override;
};

} // namespace kelm
