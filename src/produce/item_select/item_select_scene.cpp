/*
 * Lets the player choose live items up to a limit and hands the choice to the opener's callback,
 * if one was given. One SelectableList holds the choice and is shared with the rows. A tap on a
 * row, or a confirmed removal from the strip of chosen icons, goes through OnReleasedItemIconUI,
 * which changes that list; its mChanged then leads to UpdateDisp, which redraws rows, strip, count
 * and totals. Loading has to take the door's data and build the item list before the first
 * UpdateList and UpdateDisp.
 */
#include "doors/item_select_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "core/selectable_list.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "produce/live_setup/total_param_ui.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/layout/page_header.h"
#include "ui/lists/item_element.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/item_detail.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/picked_records.h"

namespace kelm {

namespace item_select {

using live_setup::ItemIconUIList;
using live_setup::TotalParamUI;

/// The recycled rows of the offered items, several to a line.
class ItemScrollUI : public MultilineScrollUI<ItemElementUI> {};

/// The offered items. Every row is given the choice and the limit, and forwards its taps with its item.
class ItemListUI : public UISimpleScrollBase<ItemElementUI, Ptr<ItemData>, ItemScrollUI> {
public:
    /// A row was tapped.
    Action<Ptr<ItemData>> mReleased;
    /// A row's icon was tapped or held.
    Action<Ptr<ItemData>> mReleasedOrHoldItemIconUI;

    void SetSelectedItemList(Ptr<const SelectableList<Ptr<ItemData>>> items) {
        m_selectedItemList = std::move(items);
    }
    // Reaches only rows initialised afterwards, since a row is given the limit in
    // OnInitializedItem.
    void SetMaxCount(int count) { m_maxCount = count; }

protected:
    void OnInitializedItem(const Ref<ItemElementUI>& row, int, const Ptr<ItemData>& item) override {
        row->SetSelectedItemList(m_selectedItemList);
        row->SetMaxCount(m_maxCount);
        row->UpdateDisp();
        // Both handlers capture the item, so a tap names the item this row was last initialised
        // with.
        row->mReleased(Weak(this, [this, item] { mReleased(item); }));
        row->mReleasedOrHoldItemIconUI(Weak(this, [this, item] { mReleasedOrHoldItemIconUI(item); }));
    }
    void OnDestroy() override { mReleased = mReleasedOrHoldItemIconUI = {}; }

private:
    /// The screen's choice itself, handed on to every row.
    Ptr<const SelectableList<Ptr<ItemData>>> m_selectedItemList;
    int m_maxCount = 0;
};

// Asks before one chosen item is taken out. It removes nothing itself: the caller's onCompleted
// does that, and is tied to the decide button alone.
class RemoveDialogUI : public CachableBehaviour {
public:
    void Open(const Ptr<ItemData>& item, Action<> onCompleted) {
        m_uiDialog->Open();
        m_itemIconUI->SetDisp(item);
        m_nameLabelUI->SetText(item->ItemName());
        m_detailLabelUI->SetText(item->ItemDetail());
        // Cancel and the back event share a closer that carries no action, so leaving either way
        // keeps the item. The handlers are assigned afresh on each Open, which drops the action of
        // the item shown before.
        m_uiDialog->SetBackEvent(m_cancelButtonUI->mReleased = m_uiDialog->Closer());
        m_decideButtonUI->mReleased = m_uiDialog->Closer(std::move(onCompleted));
    }

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIItemIcon> m_itemIconUI;
    Ref<Label> m_nameLabelUI, m_detailLabelUI;
    Ref<UIButtonEvent> m_cancelButtonUI, m_decideButtonUI;
    KELM_FIELDS(m_uiDialog, m_itemIconUI, m_nameLabelUI, m_detailLabelUI, m_cancelButtonUI, m_decideButtonUI)
};

class ItemSelectScene : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_sceneData = ItemSelectDoor::door.Take();
        // Set silently, since the UpdateDisp below draws everything once; mChanged is not
        // connected until RegisterEvent.
        m_selectedItemList->SetWithoutCallback(m_sceneData.m_selectedItemList);
        m_onBack = m_sceneData.m_onBack;
        m_onDecide = m_sceneData.m_onDecide;
        m_list = FindAll(FindAllAtItemType(MngItemData::List(), ITEM_TYPE::LIVE),
                         [](const auto& item) { return item->IsNotRemoved(); });
        SortBy(m_list, [](const auto& item) { return item->ItemId(); });

        RegisterEvent();
        UpdateList();
        UpdateDisp();
        onCompleted();
    }

    void DoOnDestroy() override {
        m_sceneData = {};
        m_onBack = {};
        m_selectedItemList->Dispose();
    }

    // False means the press was not acted on because the button cannot be tapped now. Otherwise
    // the opener's m_onBack decides where to go, and without one the live setup is loaded.
    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        if (m_onBack) {
            m_onBack();
        } else {
            LiveSetupDoor::door.LoadByType();
        }
        return true;
    }

    void RegisterEvent() {
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        m_itemListUI->mReleased = Weak(this, &ItemSelectScene::OnReleasedItemIconUI);
        m_itemListUI->mReleasedOrHoldItemIconUI = Weak(this, [this](const Ptr<ItemData>& item) {
            ItemDetailUI::OpenFromItemData(item, ToMstList(m_list), Weak(this, &ItemSelectScene::UpdateDisp));
        });
        m_itemIconUIList->mReleasedItemIconUI = Weak(this, [this](const Ptr<ItemData>& item) {
            // Confirming sends the item through the same toggle as a row tap; being in the choice
            // already, it is taken out.
            m_removeDialogUI->Open(item, Weak(this, [this, item] { OnReleasedItemIconUI(item); }));
        });
        m_itemIconUIList->mHoldItemIconUI = Weak(this, [this](const Ptr<ItemData>& item) {
            ItemDetailUI::OpenFromItemData(item, ToMstList(m_selectedItemList->Items()));
        });
        m_clearButtonUI->mReleased = Weak(this, [this] { m_selectedItemList->Clear(); });
        m_decideButtonUI->mReleased = Weak(this, [this] {
            // Without a callback the live setup is loaded instead, and the choice is not passed on
            // from here.
            if (!m_onDecide) return LiveSetupDoor::door.LoadByType();
            m_onDecide(m_selectedItemList->Items());
        });
        m_selectedItemList->mChanged = Weak(this, &ItemSelectScene::UpdateDisp);
    }

    // Toggles the item. The limit stops additions only: with 5 of 5 chosen, a sixth item brings up
    // the message, while a tap on one of the five gets past the check and takes it out.
    void OnReleasedItemIconUI(const Ptr<ItemData>& item) {
        const u32 id = item->ItemId();
        // Matched by id rather than by pointer, so a chosen item counts even when it is another
        // object than the row's.
        const bool isChosen =
            Any(*m_selectedItemList, [id](const auto& chosen) { return chosen->ItemId() == id; });
        if (!isChosen && m_selectedItemList->Count() >= m_count)
            return InfoBarUI::Open(SYSTEM_TEXT_ID::COMMON_SELECT_LIMIT_MESSAGE);
        SelectableExtensions::AddOrRemove(*m_selectedItemList, item, m_count);
    }

    // The choice and the limit go in before ClearAndCreate because rows are given them when
    // initialised. The choice is handed over by pointer, so later changes to it need only
    // UpdateDisp, not another call here.
    void UpdateList() {
        m_itemListUI->SetSelectedItemList(m_selectedItemList);
        m_itemListUI->SetMaxCount(m_count);
        m_itemListUI->ClearAndCreate(m_list);
        m_emptyLabelUI->SetActive(m_list.empty());
    }

    void UpdateDisp() {
        m_infoLabelUI->SetText(SYSTEM_TEXT_ID::ITEM_SELECT_INFO);
        m_itemListUI->UpdateDisp();
        m_selectCountUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, m_selectedItemList->Count(), m_count);
        m_emptyLabelUI->SetText(SYSTEM_TEXT_ID::ITEM_SELECT_EMPTY);
        m_clearButtonUI->SetGrayOut(m_selectedItemList->empty());
        // Greyed by the offered items, not by the choice: an empty choice leaves the button lit as
        // long as there is an item on offer.
        m_decideButtonUI->SetGrayOut(m_list.empty());
        m_itemIconUIList->SetDisp(m_selectedItemList->Items());
        m_totalParamWarningUI->SetText(SYSTEM_TEXT_ID::ITEM_SELECT_TOTAL_PARAM_WARNING);
        m_totalParamUI->SetDisp(*MngDeckData::MainDeckData(), *MngLessonData::SupportUserData(),
                                *MngLessonData::Data(), m_selectedItemList->Items());
    }

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<ItemIconUIList> m_itemIconUIList;
    Ref<ItemListUI> m_itemListUI;
    Ref<Label> m_infoLabelUI, m_emptyLabelUI, m_selectCountUI;
    Ref<UIButtonEvent> m_clearButtonUI, m_decideButtonUI;
    Ref<RemoveDialogUI> m_removeDialogUI;
    int m_count = 5;
    Ref<TotalParamUI> m_totalParamUI;
    Ref<Label> m_totalParamWarningUI;
    PtrList<ItemData> m_list;
    Ptr<SelectableList<Ptr<ItemData>>> m_selectedItemList = New<SelectableList<Ptr<ItemData>>>();
    Action<> m_onBack;
    Action<const PtrList<ItemData>&> m_onDecide;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    /// The data handed over, kept until the scene goes.
    ItemSelectSceneData m_sceneData;
    KELM_FIELDS(m_backButtonUI, m_itemIconUIList, m_itemListUI, m_infoLabelUI, m_emptyLabelUI,
                m_selectCountUI, m_clearButtonUI, m_decideButtonUI, m_removeDialogUI, m_count, m_totalParamUI,
                m_totalParamWarningUI, m_debugPanelUI)
};

KELM_COMPONENT(ItemListUI)
KELM_COMPONENT(RemoveDialogUI)
KELM_COMPONENT(ItemSelectScene)

} // namespace item_select
} // namespace kelm
