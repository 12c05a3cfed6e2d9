/*
 * Keeps the player's coins, currencies, item stacks and quest buffs in step with the server. The
 * load-data reply replaces each namespace's state, and pushes then change it. Currency amounts are
 * read through one function that also covers paid coins, which live in the point details and not
 * in the currency list. Changes of currency amounts are announced through `PlayerEvents`.
 */
#include "protocol/messages/item.h"
#include "protocol/messages/player.h"
#include "protocol/messages/quest.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_item_buff_quest_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_point_details_data.h"
#include "userdata/managers/subscribe.h"

namespace kelm {

namespace MngPointDetailsData {

// Never null: it starts with an empty record, and both `Clear` and the load put a new one in its
// place. The push handler relies on this when it dereferences it.
static Ptr<PointDetailsData> g_data = New<PointDetailsData>();

const Ptr<PointDetailsData>& Data() {
    return g_data;
}

void Clear() {
    g_data = New<PointDetailsData>();
}

void RegisterNotify() {
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        // Points at a member inside the load message but is built from the message's own pointer,
        // which keeps the message alive as long as the record needs it.
        g_data = New<PointDetailsData>(Ptr<PointDetailsDataP>(data, &data->point_details_data));
    });
    Protocol::recv_billing_update_point_details_r +=
        [](const auto& push) { g_data->Set(*push.point_details_data); };
}

} // namespace MngPointDetailsData

namespace MngCurrencyData {

static PtrList<CurrencyData> g_list;

void OnChange() {
    PlayerEvents::OnSimpleStatusChanged();
    PlayerEvents::OnCurrencyDataChanged();
}

const PtrList<CurrencyData>& List() {
    return g_list;
}

u32 GetAmount(CONSUME_TYPE type) {
    // Must come before the conversion to a currency, because paid coins are counted in the point
    // details.
    if (type == CONSUME_TYPE::BILLING_PAY) return MngPointDetailsData::Data()->HasPaidCoins();
    const CURRENCY_TYPE currency = ToCurrencyType(type);
    // A consume type that stands for no currency has a balance of 0.
    return currency == CURRENCY_TYPE::NONE ? 0 : GetAmountIfNotNull(g_list, currency);
}

void UpdateData(CURRENCY_TYPE type, u32 amount) {
    const Ptr<CurrencyData> balance = FindAtCurrencyType(g_list, type);
    // A currency that is not held is ignored, and no event is raised for it.
    if (!balance) return;
    balance->SetAmount(amount);
    OnChange();
}

void Clear() {
    g_list.clear();
}

void RegisterNotify() {
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        g_list = CurrencyDataExt::ToWithMst(PartsOf(data, data->currency_list));
        OnChange();
    });
    KELM_ON_BOTH_LINKS(recv_currency_update_amount_r,
                       [](const auto& push) { UpdateData(push.currency_type, push.amount); });
}

} // namespace MngCurrencyData

namespace MngItemData {

static PtrList<ItemData> g_list;

void OnRecvItemInsertR(const kelm::List<ItemDataP>& items) {
    AddRange(g_list, ItemDataExt::ToWithMst(items));
}

// The amount is the new total, not a difference: an update of 5 on a stack of 8 leaves 5. Stacks
// are matched by unique id, since one item id can have several.
void OnRecvItemUpdateR(const kelm::List<ItemUpdateDataP>& updates) {
    for (const ItemUpdateDataP& update : updates)
        SetAmountIfNotNull(FindAtUniqId(g_list, update.item_uniqid), update.amount);
}

static void OnRemove(const RecvItemRemoveR& push) {
    const auto isGone = [&](const Ptr<ItemData>& stack) {
        return Contains(push.item_uniqid_list, stack->UniqId());
    };
    // Each stack is told of its removal while the list still has it; other code may go on holding
    // the pointer after the list lets go.
    for (const Ptr<ItemData>& stack : FindAll(g_list, isGone)) stack->Remove();
    RemoveWhere(g_list, isGone);
}

const PtrList<ItemData>& List() {
    return g_list;
}

// Adds up all stacks of the item: two of 40 and 25 give 65, and none gives 0.
u32 GetAmount(u32 itemId) {
    return SumOf(FindAllAtId(g_list, itemId), &ItemData::Amount);
}

int GetFreeSpace(u32 itemId) {
    // Empty stacks are passed over, and the first one with something in it decides. Without such a
    // stack the room is that of a whole new one.
    const auto stack = Find(FindAllAtId(g_list, itemId), &ItemData::IsNotEmpty);
    return stack ? stack->FreeSpace() : static_cast<int>(ItemData::AmountMax());
}

void Clear() {
    g_list.clear();
}

void RegisterNotify() {
    OnLoadDataShared(
        [](const Ptr<LoadDataP>& data) { g_list = ToWithMst<ItemData>(PartsOf(data, data->item_list)); });
    KELM_ON_BOTH_LINKS(recv_item_insert_r, [](const auto& push) { OnRecvItemInsertR(push.item_list); });
    KELM_ON_BOTH_LINKS(recv_item_update_amount_r,
                       [](const auto& push) { OnRecvItemUpdateR(push.item_list); });
    Protocol::recv_item_remove_r += OnRemove;
}

} // namespace MngItemData

namespace MngItemBuffQuestData {

static PtrList<ItemBuffQuestData> g_list;

const PtrList<ItemBuffQuestData>& List() {
    return g_list;
}

void Clear() {
    g_list.clear();
}

void OnRecvLoadDataR(const kelm::List<u32>& questBuffIds) {
    g_list = ToWithMst<ItemBuffQuestData>(questBuffIds);
}

void OnRecvQuestBuffInsertR(const kelm::List<u32>& questBuffIds) {
    AddRange(g_list, ToWithMst<ItemBuffQuestData>(questBuffIds));
}

void RegisterNotify() {
    // Quest buffs arrive as bare ids, so this handler needs only a reference to the message and
    // not a shared pointer to it.
    OnLoadData([](const LoadDataP& data) { OnRecvLoadDataR(data.quest_buff_list); });
    Protocol::recv_quest_buff_insert_r +=
        [](const auto& push) { OnRecvQuestBuffInsertR(push.quest_buff_id_list); };
    Protocol::recv_quest_buff_remove_r +=
        [](const auto& push) { RemoveEach(g_list, push.quest_buff_id_list); };
}

} // namespace MngItemBuffQuestData

} // namespace kelm
