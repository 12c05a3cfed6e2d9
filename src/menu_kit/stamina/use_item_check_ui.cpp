#include "menu_kit/stamina/use_item_check_ui.h"

#include "menu_kit/stamina/use_check_ui.h"
#include "protocol/messages/item.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/icons/item_icon.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_item_data.h"

namespace kelm {

class UseItemElementUI : public ScrollItemBehaviour {
public:
    void SetDisp(const Ptr<ItemData>& item) {
        m_itemIconUI->SetDisp(item);
        m_nameLabelUI->SetText(item->ItemName());
        m_haveCountUI->SetText(item->Amount());
        m_maxCountUI->SetText(SYSTEM_TEXT_ID::ITEM_MAX_AMOUNT, ItemData::AmountMax());
        m_useButtonUI->SetGrayOut(item->IsRemoved() || item->CannotUse());
    }

    Ref<UIItemIcon> m_itemIconUI;
    Ref<Label> m_nameLabelUI, m_haveCountUI, m_maxCountUI;
    Ref<UIButtonEvent> m_useButtonUI;
    KELM_FIELDS(m_itemIconUI, m_nameLabelUI, m_haveCountUI, m_maxCountUI, m_useButtonUI)
};

class UseItemListUI : public UISimpleScrollBase<UseItemElementUI, Ptr<ItemData>> {};

KELM_COMPONENT(UseItemElementUI)
KELM_COMPONENT(UseItemListUI)
KELM_COMPONENT(UseItemCheckUI)

void UseItemCheckUI::Open(Action<> onUsed) {
    const auto items =
        FindAll(FindAllAtItemEffectType(MngItemData::List(), ITEM_EFFECT_TYPE::STAMINA_RECOVERY),
                [](const Ptr<ItemData>& item) { return item->IsNotEmpty(); });
    m_uiDialog->Open();
    m_uiDialog->SetBackEvent(m_fadeUI->mReleased = m_closeButtonUI->mReleased =
                                 Weak(this, [this] { Close(); }));
    m_emptyLabelUI->SetActive(items.empty());
    m_itemListUI->mInitializedItem =
        Weak(this, [this, onUsed](const Ref<UseItemElementUI>& cell, int, const Ptr<ItemData>& item) {
            cell->m_useButtonUI->mReleased = Weak(this, [=, this] { Use(item, onUsed); });
        });
    m_itemListUI->ClearAndCreate(items);
}

void UseItemCheckUI::Use(const Ptr<ItemData>& item, const Action<>& onUsed) {
    const Action<> onSuccess = Weak(this, [this, onUsed] {
        m_useCheckUI->Close(Weak(this, [this, onUsed] { Close(onUsed); }));
        InfoBarUI::Open(SYSTEM_TEXT_ID::SHOP_RECOVERY_STAMINA_COMPLETE_MESSAGE);
    });
    m_useCheckUI->mReleasedYesButtonUI = [item, onSuccess] {
        Protocol::send_item_use(item->ItemUniqId(), onSuccess, ServerErrors::OnItemError);
    };
    m_useCheckUI->Open(item);
}

void UseItemCheckUI::Close(Action<> onClosed) {
    m_itemListUI->ClearAndCreate({});
    m_uiDialog->Close(std::move(onClosed));
}

} // namespace kelm
