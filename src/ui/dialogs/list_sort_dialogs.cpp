#include "ui/dialogs/list_sort_dialogs.h"

namespace kelm {

Ptr<AbilitySortData> AbilitySortDialogUI::OnDecided(const List<ABILITY_FILTER_FLAG>& filterList,
                                                    AbilitySortType sortType, bool isDesc) {
    return New<AbilitySortData>(filterList, sortType, isDesc);
}

Ptr<FreeLiveBattleUserSortData>
FreeLiveBattleUserSortDialogUI::OnDecided(const List<FREE_LIVE_BATTLE_USER_FILTER_FLAG>& filterList,
                                          FreeLiveBattleUserSortType sortType, bool isDesc) {
    return New<FreeLiveBattleUserSortData>(filterList, sortType, isDesc);
}

/// Friends have nothing to filter: the decided data is the key and the direction.
Ptr<FriendSortData> FriendSortDialogUI::OnDecided(const List<FRIEND_FILTER_FLAG>&, FriendSortType sortType,
                                                  bool isDesc) {
    return New<FriendSortData>(List<FRIEND_FILTER_FLAG>(), sortType, isDesc);
}

Ptr<ItemSortData> ItemSortDialogUI::OnDecided(const List<ITEM_FILTER_FLAG>& filterList, ItemSortType sortType,
                                              bool isDesc) {
    return New<ItemSortData>(filterList, sortType, isDesc);
}

Ptr<MemorialSortData> MemorialSortDialogUI::OnDecided(const List<MEMORIAL_FILTER_FLAG>& filterList,
                                                      MemorialSortType sortType, bool isDesc) {
    return New<MemorialSortData>(filterList, sortType, isDesc);
}

Ptr<PresentSortData> PresentSortDialogUI::OnDecided(const List<PRESENT_FILTER_FLAG>& filterList,
                                                    PresentSortType sortType, bool isDesc) {
    return New<PresentSortData>(filterList, sortType, isDesc);
}

/// The rooms have nothing to filter: the decided data is the key and the direction.
Ptr<RoomSortData> RoomSortDialogUI::OnDecided(const List<ROOM_FILTER_FLAG>&, RoomSortType sortType,
                                              bool isDesc) {
    return New<RoomSortData>(sortType, isDesc);
}

Ptr<ShopGoodsSortData> ShopGoodsSortDialogUI::OnDecided(const List<SHOP_GOODS_FILTER_FLAG>& filterList,
                                                        ShopGoodsSortType sortType, bool isDesc) {
    return New<ShopGoodsSortData>(filterList, sortType, isDesc);
}

Ptr<SupportUserSortData> SupportUserSortDialogUI::OnDecided(const List<SUPPORT_USER_FILTER_FLAG>& filterList,
                                                            SupportUserSortType sortType, bool isDesc) {
    return New<SupportUserSortData>(filterList, sortType, isDesc);
}

Ptr<TitleSortData> TitleSortDialogUI::OnDecided(const List<TITLE_FILTER_FLAG>& filterList,
                                                TitleSortType sortType, bool isDesc) {
    return New<TitleSortData>(filterList, sortType, isDesc);
}

KELM_COMPONENT(AbilitySortDialogUI)
KELM_COMPONENT(FreeLiveBattleUserSortDialogUI)
KELM_COMPONENT(FriendSortDialogUI)
KELM_COMPONENT(ItemSortDialogUI)
KELM_COMPONENT(MemorialSortDialogUI)
KELM_COMPONENT(PresentSortDialogUI)
KELM_COMPONENT(RoomSortDialogUI)
KELM_COMPONENT(ShopGoodsSortDialogUI)
KELM_COMPONENT(SupportUserSortDialogUI)
KELM_COMPONENT(TitleSortDialogUI)

} // namespace kelm
