#include "doors/item_select_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "produce/live_setup/total_param_ui.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/lists/item_element.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/item_detail.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm {

namespace item_select {

class ItemListUI : public UISimpleScrollBase<ItemElementUI, Ptr<ItemData>> {};

class RemoveDialogUI : public Component {
public:
    void Open(const Ptr<ItemData>& item, Action<> onRemove) {
        m_uiDialog->Open();
        m_itemIconUI->SetDisp(item);
        m_nameLabelUI->SetText(item->ItemName());
        m_detailLabelUI->SetText(item->ItemDetail());
        m_uiDialog->SetBackEvent(m_cancelButtonUI->mReleased = m_uiDialog->Closer());
        m_okButtonUI->mReleased = m_uiDialog->Closer(std::move(onRemove));
    }

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIItemIcon> m_itemIconUI;
    Ref<Label> m_nameLabelUI, m_detailLabelUI;
    Ref<UIButtonEvent> m_cancelButtonUI, m_okButtonUI;
    KELM_FIELDS(m_uiDialog, m_itemIconUI, m_nameLabelUI, m_detailLabelUI, m_cancelButtonUI, m_okButtonUI)
};

class ItemSelect : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_data = ItemSelectDoor::door.Take();
        auto offered = FindAll(FindAllAtItemType(MngItemData::List(), ITEM_TYPE::LIVE),
                               [](const auto& item) { return item->IsNotRemoved(); });
        SortBy(offered, [](const auto& item) { return item->ItemId(); });

        m_infoLabelUI->SetText(SYSTEM_TEXT_ID::ITEM_SELECT_INFO);
        m_totalParamWarningUI->SetText(SYSTEM_TEXT_ID::ITEM_SELECT_TOTAL_PARAM_WARNING);
        m_emptyLabelUI->SetText(SYSTEM_TEXT_ID::ITEM_SELECT_EMPTY);
        m_emptyLabelUI->SetActive(offered.empty());
        m_decideButtonUI->SetGrayOut(offered.empty());
        RegisterEvent();
        m_itemListUI->ClearAndCreate(offered);
        UpdateDisp();
        onCompleted();
    }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        m_data.onBack();
        return true;
    }

    void RegisterEvent() {
        m_backButtonUI->mReleased = m_data.onBack;
        m_itemListUI->mInitializedItem = Weak(this, &ItemSelect::BindCell);
        m_itemIconUIList->mReleasedItemIconUI = Weak(this, [this](const Ptr<ItemData>& item) {
            m_removeDialogUI->Open(item, Weak(this, [this, item] { Toggle(item); }));
        });
        m_itemIconUIList->mHoldItemIconUI = Weak(this, [this](const Ptr<ItemData>& item) {
            ItemDetailUI::OpenFromItemData(item, ToMstList(m_data.selected));
        });
        m_clearButtonUI->mReleased = Weak(this, [this] {
            m_data.selected.clear();
            UpdateDisp();
        });
        m_decideButtonUI->mReleased = Weak(this, [this] {
            m_data.onDecide(m_data.selected);
            m_data.onBack();
        });
    }

    void BindCell(const Ref<ItemElementUI>& cell, int, const Ptr<ItemData>& item) {
        cell->SetSelectedItemList(m_data.selected);
        cell->UpdateDisp();
        cell->mReleased(Weak(this, [this, item] { Toggle(item); }));
        cell->mReleasedOrHoldItemIconUI(Weak(this, [this, item] {
            ItemDetailUI::OpenFromItemData(item, ToMstList(m_itemListUI->Items()),
                                           Weak(this, &ItemSelect::UpdateDisp));
        }));
    }

    void Toggle(const Ptr<ItemData>& item) {
        if (std::erase_if(m_data.selected, [&](const auto& chosen) { return chosen->Id() == item->Id(); }) ==
            0) {
            if (m_data.selected.Count() >= m_count)
                return InfoBarUI::Open(SYSTEM_TEXT_ID::COMMON_SELECT_LIMIT_MESSAGE);
            m_data.selected.push_back(item);
        }
        UpdateDisp();
    }

    void UpdateDisp() {
        for (const auto& cell : m_itemListUI->ItemList()) cell->SetSelectedItemList(m_data.selected);
        m_itemListUI->UpdateDisp();
        m_selectCountUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, m_data.selected.Count(), m_count);
        m_clearButtonUI->SetGrayOut(m_data.selected.empty());
        m_itemIconUIList->SetDisp(m_data.selected);
        m_totalParamUI->SetDisp(*MngDeckData::MainDeckData(), *MngLessonData::SupportUserData(),
                                *MngLessonData::Data(), m_data.selected);
    }

    Ref<UIButtonEvent> m_backButtonUI, m_clearButtonUI, m_decideButtonUI;
    Ref<ItemIconUIList> m_itemIconUIList;
    Ref<ItemListUI> m_itemListUI;
    Ref<Label> m_infoLabelUI, m_emptyLabelUI, m_selectCountUI, m_totalParamWarningUI;
    Ref<RemoveDialogUI> m_removeDialogUI;
    Ref<TotalParamUI> m_totalParamUI;
    int m_count = 5;
    ItemSelectSceneData m_data;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_FIELDS(m_backButtonUI, m_clearButtonUI, m_decideButtonUI, m_itemIconUIList, m_itemListUI,
                m_infoLabelUI, m_emptyLabelUI, m_selectCountUI, m_totalParamWarningUI, m_removeDialogUI,
                m_totalParamUI, m_count, m_debugPanelUI)
};

KELM_COMPONENT(ItemListUI)
KELM_COMPONENT(RemoveDialogUI)
KELM_COMPONENT(ItemSelect)

} // namespace item_select
} // namespace kelm
