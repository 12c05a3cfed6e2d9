/*
 * Runs the page on which owned cards are picked and sold. Taps change the selection, and its
 * change callback refreshes the totals, the buttons and the grid. The sell button hands a copy of
 * the picks to the sell task, and once that has finished the page drops the picks, reads the owned
 * cards again and rebuilds the grid. The caller's data stays in the door throughout, where the
 * back action looks it up.
 */
#include "doors/transfer_scene.h"

#include "cards/card_box_scene.h"
#include "cards/transfer/sell_task.h"
#include "cards/transfer/transfer_list_ui.h"
#include "core/selectable_list.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/cards/card_sort_dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/layout/layout_helpers.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/card_list.h"
#include "userdata/cards/card_sale.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/picked_records.h"

namespace kelm {

namespace {

/// The order and filters of the transfer's grid, for the whole run; apart from the card list's.
CardSortData sortData;

} // namespace

// Clears the order as well as the filters; opening the page clears the filters alone, so the order
// outlives a visit.
KELM_SCREEN_CALL(TransferDoor::resetSortData, [] { sortData.Reset(); });

namespace transfer {

class TransferScene : public CardPickSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        OpenPage(&m_containerUI, m_cardListUI->Lines());
        m_ascButtonUI->SetDisp(sortData);
        // The record waits in the door until the scene is destroyed.
        if (!TransferDoor::door.HasData()) TransferDoor::door.Put({});
        sortData.ResetFilter();
        // Made here and not with the scene, because a task cannot be built without the dialog it
        // drives.
        m_sellTask.emplace(m_sellCheckUI);
        m_selectedCardList.mChanged = Weak(this, &TransferScene::UpdateDisp);

        RegisterEvent();
        // Sorting has to come first: the next two calls both work on the sorted list.
        SortList();
        UpdateList();
        UpdateDisp();
        onCompleted();
    }

    Action<> OnBack() override {
        const optional<TransferSceneData>& data = TransferDoor::door.Pending();
        // An empty action is returned when the door holds nothing.
        return data ? data->m_onBack : Action<>{};
    }

    void DoOnDestroy() override {
        m_selectedCardList.Dispose();
        TransferDoor::door.Release();
    }

    void RegisterEvent() {
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        BindSortButtons(m_sortButtonUI, m_ascButtonUI, m_cardSortDialogUI, sortData);
        m_clearButtonUI->mReleased = Weak(this, [this] { m_selectedCardList.Clear(); });
        m_sellButtonUI->mReleased = Weak(this, [this] {
            // The task takes the list by value, so clearing the selection afterwards does not
            // touch the cards it is working on.
            m_sellTask->Play(m_selectedCardList.Items(), Weak(this, [this] {
                                 // The picks go first, since `UpdateList` hands them to the grid
                                 // again. They go without the callback, which would otherwise
                                 // redraw the page over a list that still has the sold cards;
                                 // `UpdateDisp` below then shows the new state once.
                                 m_selectedCardList.ClearWithoutCallback();
                                 SortList();
                                 UpdateList();
                                 UpdateDisp();
                             }));
        });
        m_cardListUI->mReleased = Weak(this, &TransferScene::OnReleasedCardItemUI);
        m_cardListUI->mHold = Weak(this, [this](const Ptr<CardData>& card) {
            // The gaps that fill up the last row are left out, so each page of the detail view has
            // a card.
            const PtrList<CardData> pages =
                FindAll(m_sortedList, [](const auto& each) { return bool(each); });
            CardDetailUI::OpenFromCardData(card, pages, this, Weak(this, [this] {
                                               // Picks that have stopped being allowed, such as a
                                               // card locked in the meantime, are dropped when the
                                               // detail view calls back. The callback is skipped
                                               // because `UpdateDisp` follows anyway, even when
                                               // nothing was dropped.
                                               m_selectedCardList.RemoveAllWithoutCallback(
                                                   [](const auto& each) { return !CanPick(each); });
                                               UpdateDisp();
                                           }));
        });
    }

    /// Whether a card may be picked at all, apart from the limit.
    static bool CanPick(const Ptr<CardData>& card) { return card->IsNotLock() && card->IsNotSupportCard(); }

    /// The owned cards afresh, so that those transferred are gone, filled up to whole rows.
    void SortList() override {
        m_list = MngCardData::List();
        m_sortedList = SortAtData(m_list, sortData);
        // Never below 1, which keeps the remainder in the loop defined. In rows of 4, seven cards
        // get one null; with no cards the loop still runs until there are 4 nulls.
        const int lines = std::max(m_cardListUI->Lines(), 1);
        while (m_sortedList.empty() || m_sortedList.Count() % lines != 0) m_sortedList.push_back(nullptr);
    }

    void ResetListPosition() override { m_cardListUI->ResetPosition(m_sortedList); }

    void UpdateList() override {
        // Set before the rebuild, so that the new cells start out with the present sort type and
        // picks.
        m_cardListUI->SetSortType(sortData.SortType());
        m_cardListUI->SetSelectedList(m_selectedCardList.Items());
        m_cardListUI->ClearAndCreate(m_sortedList);
    }

    void UpdateDisp() override {
        const bool isEmpty = m_selectedCardList.empty();
        m_sellButtonUI->SetGrayOut(isEmpty);
        m_clearButtonUI->SetGrayOut(isEmpty);
        // Looks for a real card, because the padded list has entries even when the player owns
        // nothing.
        m_emptyLabelUI->SetActive(!Any(m_sortedList, [](const Ptr<CardData>& card) { return bool(card); }));
        m_countLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, MngCardData::Count(), MngPlayerData::MaxCard());
        m_selectedCountLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, m_selectedCardList.Count(),
                                        m_maxSellCount);
        // The same function prices the confirmation dialog, so both show the same amount for the
        // same picks.
        m_sellPriceLabelUI->SetText(std::to_string(GetTotalSellPrice(m_selectedCardList.Items())));
        // The grid's settings hold a list of their own, not a link to the selection, so the picks
        // must be passed again before the cells are redrawn or the numbers would stay as they
        // were.
        m_cardListUI->SetSelectedList(m_selectedCardList.Items());
        m_cardListUI->UpdateDisp();
        m_sortButtonUI->SetDisp(sortData);
        m_ascButtonUI->SetDisp(sortData);
    }

    /// The first rule that refuses the card says why; otherwise the card is picked or put back.
    void OnReleasedCardItemUI(const Ptr<CardData>& card) {
        // Asked at each tap, before the selection is touched, so a card that is refused leaves the
        // picks as they were.
        const optional<string> refusal = CannotSellMessage(*card);
        if (refusal) return InfoBarUI::Open(*refusal);
        // A false result is reported as the limit being reached. A change that succeeds needs no
        // redraw here, as the selection's callback is bound to `UpdateDisp`.
        if (!SelectableExtensions::AddOrRemove(m_selectedCardList, card, m_maxSellCount))
            InfoBarUI::Open(SYSTEM_TEXT_ID::TRANSFER_CANNOT_SELL_MAX);
    }

    Ref<Label> m_countLabelUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<Label> m_selectedCountLabelUI, m_sellPriceLabelUI;
    Ref<UIButtonEvent> m_sellButtonUI, m_clearButtonUI;
    Ref<Label> m_emptyLabelUI;
    Ref<CardSortDialogUI> m_cardSortDialogUI;
    Ref<CardListUI> m_cardListUI;
    Ref<SellCheckUI> m_sellCheckUI;
    /// As many as the confirmation shows.
    int m_maxSellCount = 10;
    /// A shade behind each column of the grid, made from its template at load.
    ContainerUI m_containerUI;

    PtrList<CardData> m_sortedList;
    SelectableList<Ptr<CardData>> m_selectedCardList;
    // Empty until the load; the sell button, which uses it unchecked, is wired after it has been
    // filled.
    optional<SellTask> m_sellTask;

    KELM_MORE_FIELDS(CardBoxSceneBase, m_countLabelUI, m_sortButtonUI, m_ascButtonUI, m_selectedCountLabelUI,
                     m_sellPriceLabelUI, m_sellButtonUI, m_clearButtonUI, m_emptyLabelUI, m_cardSortDialogUI,
                     m_cardListUI, m_sellCheckUI, m_maxSellCount, m_containerUI)
};
KELM_COMPONENT(TransferScene)

} // namespace transfer
} // namespace kelm
