/*
 * Lists the items that restore stamina and carries out the use of one. `Open` filters the items,
 * binds the ways out and hands a pressed row to `PlayTask`, which asks, sends the request and
 * reports, each step starting the next through `next`. When they are through, the stamina is read
 * again to choose between the two callbacks. The dialogs are reused, so the actions are set again
 * for each opening.
 */
#include "menu_kit/stamina/use_item_check_ui.h"

#include "core/task.h"
#include "menu_kit/stamina/use_check_ui.h"
#include "protocol/messages/item.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/icons/item_icon.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::stamina_recovery {

class UseItemElementUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<ItemData>> {
public:
    void SetDisp(const Ptr<ItemData>& data) override {
        m_data = data;
        UpdateDisp();
    }

    void UpdateDisp() override {
        // A row that has not been given an item yet has nothing to draw.
        if (!m_data) return;
        m_itemIconUI->SetDisp(m_data);
        m_nameLabelUI->SetText(m_data->ItemName());
        m_haveCountUI->SetText(m_data->Amount());
        m_maxCountUI->SetText(SYSTEM_TEXT_ID::ITEM_MAX_AMOUNT, ItemData::AmountMax());
        m_useButtonUI->SetGrayOut(m_data->IsRemoved() || m_data->CannotUse());
    }

    Ref<UIItemIcon> m_itemIconUI;
    Ref<Label> m_nameLabelUI, m_haveCountUI, m_maxCountUI;
    Ref<UIButtonEvent> m_useButtonUI;
    Ptr<ItemData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_itemIconUI, m_nameLabelUI, m_haveCountUI, m_maxCountUI,
                     m_useButtonUI)
};

class UseItemScrollUI : public MultilineScrollUI<UseItemElementUI> {};

class UseItemListUI : public UISimpleScrollBase<UseItemElementUI, Ptr<ItemData>, UseItemScrollUI> {
public:
    /// The use button of a row, with its item.
    Action<Ptr<ItemData>> mReleasedUseButtonUI;

protected:
    void OnInitializedItem(const Ref<UseItemElementUI>& cell, int, const Ptr<ItemData>& data) override {
        // The item is captured with the row's action, while the list's own action is looked up at
        // the press.
        cell->m_useButtonUI->mReleased = Weak(this, [this, data] { mReleasedUseButtonUI(data); });
    }
    // Drops the closure, which holds the callbacks given to `Open`.
    void OnDestroy() override { mReleasedUseButtonUI = {}; }
};

KELM_COMPONENT(UseItemElementUI)
KELM_COMPONENT(UseItemListUI)
KELM_COMPONENT(UseItemCheckUI)

void UseItemCheckUI::Open(u32 useStamina, Action<> onClosed, Action<> onCompleted) {
    // Two filters: first the items whose effect is stamina recovery, then those of which the
    // player has some left.
    const auto items =
        FindAll(FindAllAtItemEffectType(MngItemData::List(), ITEM_EFFECT_TYPE::STAMINA_RECOVERY),
                [](const Ptr<ItemData>& item) { return item->IsNotEmpty(); });
    m_uiDialog->Open();
    // The backdrop, the close button and the back key share one handler, so each way out empties
    // the list and ends in `onClosed`.
    m_uiDialog->SetBackEvent(m_fadeUI->mReleased = m_closeButtonUI->mReleased =
                                 Weak(this, [this, onClosed] { Close(onClosed); }));
    m_emptyLabelUI->SetActive(items.empty());
    m_itemListUI->mReleasedUseButtonUI =
        Weak(this, [this, useStamina, onClosed, onCompleted](const Ptr<ItemData>& item) {
            PlayTask(item, Weak(this, [this, useStamina, onClosed, onCompleted] {
                         // Compared after the use, not before. With 30 needed and 10 held, an item
                         // that gives 15 leads to `onClosed`, as 25 falls short; one that gives 20
                         // reaches 30 and leads to `onCompleted`.
                         Close(MngPlayerData::Stamina() >= useStamina ? onCompleted : onClosed);
                     }));
        });
    m_itemListUI->ClearAndCreate(items);
}

void UseItemCheckUI::PlayTask(const Ptr<ItemData>& itemData, Action<> onCompleted) {
    m_itemData = itemData;
    SingleTask task;
    task.Add(Weak(this, [this](Action<> next) {
        // Yes is what moves the task on. Declining never calls `next`, so no request is sent and
        // the list stays open.
        m_useCheckUI->mReleasedYesButtonUI = std::move(next);
        m_useCheckUI->Open(m_itemData);
    }));
    task.Add([itemData](Action<> next) {
        Protocol::send_item_use(itemData->ItemUniqId(), std::move(next), ServerErrors::OnItemError);
    });
    task.Add(Weak(this, [this](Action<> next) {
        // The question stays open during the request and closes here. The notice appears without
        // waiting for it, but the task ends only after the close.
        m_useCheckUI->Close(std::move(next));
        InfoBarUI::Open(SYSTEM_TEXT_ID::SHOP_RECOVERY_STAMINA_COMPLETE_MESSAGE);
    }));
    task.Play(std::move(onCompleted));
}

void UseItemCheckUI::Close(Action<> onCompleted) {
    m_itemListUI->ClearAndCreate({});
    m_uiDialog->Close(std::move(onCompleted));
}

} // namespace kelm::stamina_recovery
