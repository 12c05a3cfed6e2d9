/*
 * Runs the page on which a full set of cards, each of a different idol, is picked for a live. The
 * load takes the caller's data from the door, restores its picks, wires the buttons and then
 * sorts, builds and shows the grid, in that order. From then on a tap or the clear button changes
 * the shared selection, whose change callback redraws the page. Deciding hands the picks to the
 * caller's callback.
 */
#include "doors/ten_idol_card_select_scene.h"

#include "cards/card_box_scene.h"
#include "cards/ten_idol_card_select/card_list_ui.h"
#include "core/kelm_utils.h"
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
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/picked_records.h"

namespace kelm {

namespace {

/// The order of the grid, for the whole run; the filters are cleared at every opening.
CardSortData sortData;

} // namespace

// `sortData` is private to this file, so the door carries the means to reset it from elsewhere.
KELM_SCREEN_CALL(TenIdolCardSelectDoor::resetSortData, [] { sortData.Reset(); });

namespace ten_idol_card_select {

class TenIdolCardSelectScene : public CardPickSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        OpenPage(&m_cardContainerUI, m_cardContainerUI.MaxPerLine());
        m_ascButtonUI->SetDisp(sortData);
        m_data = TenIdolCardSelectDoor::door.Take();
        // Picks handed in that are no longer valid are dropped, so the page may open with fewer
        // than the caller passed. No callback is raised, as the grid has not been built yet.
        m_selectedCardList->SetWithoutCallback(
            FindAll(m_data.m_selectedCardList, [](const Ptr<CardData>& card) { return IsValid(card); }));
        sortData.ResetFilter();
        m_selectedCardList->mChanged = Weak(this, &TenIdolCardSelectScene::UpdateDisp);

        RegisterEvent();
        // The order matters: `UpdateList` builds cells from the list that `SortList` makes, and
        // `UpdateDisp` searches that list to decide on the empty label.
        SortList();
        UpdateList();
        UpdateDisp();
        onCompleted();
    }

    Action<> OnBack() override { return m_data.m_onBack; }

    void DoOnDestroy() override {
        m_selectedCardList->Dispose();
        // Lets go of the cards and callbacks that the caller handed over.
        m_data = {};
    }

    void RegisterEvent() {
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        BindSortButtons(m_sortButtonUI, m_ascButtonUI, m_sortDialogUI, sortData);
        m_decideButtonUI->mReleased = Weak(this, [this] {
            // The picks are read when the inner action runs, not when the button is tapped.
            DoPreMove(Weak(this, [this] { m_data.m_onDecide(m_selectedCardList->Items()); }));
        });
        // No redraw is asked for here, because the change callback set at load does it.
        m_clearButtonUI->mReleased = Weak(this, [this] { m_selectedCardList->Clear(); });
        m_cardListUI->mReleased = Weak(this, &TenIdolCardSelectScene::OnReleasedCardItemUI);
        m_cardListUI->mHold = Weak(this, [this](const Ptr<CardData>& card) {
            CardDetailUI::OpenFromCardData(card, m_sortedList, this,
                                           Weak(this, &TenIdolCardSelectScene::UpdateDisp));
        });
    }

    /// The owned cards afresh, filled up to whole rows.
    void SortList() override {
        m_list = MngCardData::List();
        m_sortedList = SortAtData(m_list, sortData);
        // At least 1, since a count of 0 would make the remainder below a division by zero. With 5
        // to a row, 12 cards get 3 nulls and make 15; no cards at all get 5 nulls, one whole row
        // of gaps.
        const int lines = std::max(m_cardListUI->Lines(), 1);
        while (m_sortedList.empty() || m_sortedList.Count() % lines != 0) m_sortedList.push_back(nullptr);
    }

    void ResetListPosition() override { m_cardListUI->ResetPosition(m_sortedList); }

    void UpdateList() override {
        // Sort type and selection go in before the cells are made, because each cell copies them
        // from the list as it is bound.
        m_cardListUI->SetSortType(sortData.SortType());
        m_cardListUI->SetSelectedList(m_selectedCardList);
        m_cardListUI->ClearAndCreate(m_sortedList);
    }

    void UpdateDisp() override {
        // Deciding needs a full selection, not just one pick: with a limit of 10, nine picks still
        // leave the button grey.
        m_decideButtonUI->SetGrayOut(m_selectedCardList->Count() < m_maxSelectCount);
        m_clearButtonUI->SetGrayOut(m_selectedCardList->empty());
        // The sorted list is never empty after the padding, so having no cards shows as a list of
        // nothing but nulls.
        m_emptyLabelUI->SetActive(!Any(m_sortedList, [](const Ptr<CardData>& card) { return bool(card); }));
        m_cardCountUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, MngCardData::Count(), MngPlayerData::MaxCard());
        m_selectCountUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, m_selectedCardList->Count(), m_maxSelectCount);
        m_cardListUI->UpdateDisp();
        m_sortButtonUI->SetDisp(sortData);
        m_ascButtonUI->SetDisp(sortData);
    }

    /// A full selection takes no more, and an idol stands on the stage once.
    void OnReleasedCardItemUI(const Ptr<CardData>& card) {
        const auto isCard = [&](const Ptr<CardData>& each) { return IsSameCard(*each, *card); };
        const PtrList<CardData>& selected = m_selectedCardList->Items();
        // A card that is already picked passes even when the selection is full, so that it can
        // still be put back. This test comes before the idol test, so a full selection is the
        // reason given when both apply.
        if (!Any(selected, isCard) && selected.Count() >= m_maxSelectCount)
            return InfoBarUI::Open(SYSTEM_TEXT_ID::TEN_IDOL_CARD_SELECT_WARNING_MAX);
        if (Any(selected, [&](const Ptr<CardData>& each) { return IsSameChara(*each, *card); }))
            return InfoBarUI::Open(SYSTEM_TEXT_ID::TEN_IDOL_CARD_SELECT_WARNING_SAME_CHARA);
        // The limit was checked above, so the result is not looked at here; the redraw follows
        // from the selection's change callback.
        SelectableExtensions::AddOrRemove(*m_selectedCardList, card, m_maxSelectCount);
    }

    Ref<Label> m_cardCountUI, m_selectCountUI, m_emptyLabelUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<UIButtonEvent> m_decideButtonUI, m_clearButtonUI;
    Ref<CardSortDialogUI> m_sortDialogUI;
    Ref<CardListUI> m_cardListUI;
    /// A full selection: the live has a main unit and an under unit.
    int m_maxSelectCount = KelmUtils::TEN_IDOL_NUM;
    /// The grid's row template, filled with a cell for each column at the load.
    ContainerUI m_cardContainerUI;

    TenIdolCardSelectSceneData m_data;
    PtrList<CardData> m_sortedList;
    /// The cells read it as it is.
    Ptr<SelectedCardList> m_selectedCardList = New<SelectedCardList>();
    KELM_MORE_FIELDS(CardBoxSceneBase, m_cardCountUI, m_selectCountUI, m_emptyLabelUI, m_sortButtonUI,
                     m_ascButtonUI, m_decideButtonUI, m_clearButtonUI, m_sortDialogUI, m_cardListUI,
                     m_maxSelectCount, m_cardContainerUI)
};
KELM_COMPONENT(TenIdolCardSelectScene)

} // namespace ten_idol_card_select
} // namespace kelm
