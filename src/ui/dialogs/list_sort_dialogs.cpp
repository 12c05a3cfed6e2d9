/*
 * Applies KELM_COMPONENT to the ten list sort dialogs, whose bodies come whole from the header's
 * macro, leaving no member to define here.
 */
#include "ui/dialogs/list_sort_dialogs.h"

namespace kelm {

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
