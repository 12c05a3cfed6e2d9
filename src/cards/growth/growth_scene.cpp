/*
 * Drives the page shared by the three kinds of growth: it lists the material cards and items,
 * keeps the player's choice and shows what that choice would do to the base card. Loading takes
 * the base card, the callbacks and the tab from the door, wires the events and then builds both
 * lists. Taps change the two selections, and UpdateDisp pushes them to the widgets together with
 * the kind's Preview. The grow button hands over to the kind's Run, and AfterRun resets the page
 * when that completes. Where a selection is changed without its callback, the code calls
 * UpdateDisp itself.
 */
#include "cards/growth/growth_scene.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "core/sequence.h"
#include "core/task.h"
#include "doors/idol_scene.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/cards/card_presentation.h"
#include "ui/cards/card_sort_dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/item_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/tutorial/simple_tutorial.h"
#include "userdata/cards/card_list.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/picked_records.h"

namespace kelm {

namespace growth {

// The base card must be settled before the lists are built, because the kinds dereference it in
// CanSelectCard and Preview.
void GrowthScene::DoLoadContent(Action<> onCompleted) {
    CardSortData& sortData = SortData();
    m_ascButtonUI->SetDisp(sortData);
    // The sort data is a static that outlives the page, so filters set on an earlier visit would
    // still apply without this reset.
    sortData.ResetFilter();
    m_slideUI->ReadySlideIn();
    m_slideUI->PlaySlideIn(true);
    // The order matters: OnChangedSelectedTabType uses the tab's enum value as an index into this
    // list.
    m_baseUIList = {m_cardBaseUI, m_itemBaseUI};
    for (const Ref<Widget>& base : m_baseUIList) base->SetActive(true);
    m_checkUI->Init(m_maxFabricCount);
    m_cardContainerUI.Instantiate(m_cardListUI->Lines());

    // The data stay in the door until the scene is destroyed; loaded by its type alone, the scene leaves
    // empty data there.
    auto& door = GrowthDoors::DoorOf(Kind());
    if (!door.HasData()) door.Put({});
    const GrowthSceneData& data = *door.Pending();
    // With no card handed in, as with the empty data put above, the page grows the deck's center
    // card.
    m_baseCardData = data.m_baseCardData ? data.m_baseCardData : MngDeckData::CenterCardData();
    m_onBack = data.m_onBack;
    m_onChange = data.m_onChange;
    // Set silently, since the lists do not exist yet; the explicit OnChangedSelectedTabType below
    // applies the tab once they do.
    m_selectedTabType.SetValueWithoutCallback(data.m_tabType);
    m_selectedCardList.mChanged = Weak(this, &GrowthScene::UpdateDisp);
    m_selectedItemList.mChanged = Weak(this, &GrowthScene::UpdateDisp);

    RegisterEvent();
    UpdateFabricCardList();
    UpdateFabricItemList();
    UpdateDisp();
    OnChangedSelectedTabType();

    SingleTask task;
    task.Add([slide = m_slideUI](Action<> next) { slide->WaitCompleteSlideIn(next); });
    // The tutorial waits for both steps, so an override of BeforeTutorial that does not call
    // `next` keeps it from opening.
    task.Add(Weak(this, [this](Action<> next) { BeforeTutorial(next); }));
    task.Play(Weak(
        this, [this] { SimpleTutorialUIExt::SendAndOpenIfNotNull(m_simpleTutorialUI, TutorialFlag()); }));
    onCompleted();
}

bool GrowthScene::DoOnReleasedBackButtonUI() {
    if (m_backButtonUI->CannotTapSelf()) return false;
    DoPreMove(Weak(this, [this] {
        // The member is emptied before the call, so the callback runs at most once, and the local
        // copy keeps it alive even if leaving destroys the scene.
        if (const Action<> back = std::exchange(m_onBack, {})) return back();
        IdolDoor::door.LoadByType();
    }));
    return true;
}

void GrowthScene::DoPreMove(Action<> onCompleted) {
    m_slideUI->PlaySlideOut(std::move(onCompleted));
}

void GrowthScene::DoOnDestroy() {
    // Data left in the door would make HasData true on the next visit, and a load by type alone
    // would then reuse this visit's base card and callbacks.
    GrowthDoors::DoorOf(Kind()).Release();
    m_onBack = m_onChange = {};
    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENGINE_ANIMATION_IDOL);
    m_selectedCardList.Dispose();
    m_selectedItemList.Dispose();
    m_selectedTabType.Dispose();
}

void GrowthScene::RegisterEvent() {
    m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
    m_selectedTabType.mChanged = Weak(this, [this] {
        OnChangedSelectedTabType();
        UpdateDisp();
    });
    // Pressing the tab that is already selected changes nothing, so the panels are not refreshed
    // for it.
    m_tabButtonUIList.mReleased() =
        Weak(this, [this](MixTabType tab) { m_selectedTabType.SetValueIfNotEqual(tab); });
    m_sortButtonUI->mReleased = Weak(this, [this] {
        m_sortDialogUI->Open(SortData(), Weak(this, [this](const CardSortData& data) {
                                 // Writes through to the kind's static, so the choice made in the
                                 // dialog is still there when the page is opened again.
                                 SortData() = data;
                                 UpdateFabricCardList();
                                 UpdateList();
                                 UpdateDisp();
                             }));
    });
    m_ascButtonUI->mReleased = Weak(this, [this] {
        SortData().Reverse();
        UpdateFabricCardList();
        // Comes after the rebuild, because it takes the newly ordered list.
        m_cardListUI->ResetPosition(m_fabricCardList);
        UpdateDisp();
    });
    m_cardListUI->mReleased = Weak(this, &GrowthScene::OnReleasedCardItemUI);
    m_cardListUI->mHold =
        Weak(this, [this](const Ptr<CardData>& card) { OpenCardDetail(card, m_fabricCardList); });
    m_fabricItemListUI->mPressedPlusButtonUI = Weak(this, &GrowthScene::OnPressedPlus);
    m_fabricItemListUI->mPressedMinusButtonUI = Weak(this, &GrowthScene::OnPressedMinus);
    m_fabricItemListUI->mReleasedOrHoldItemIconUI = Weak(this, [this](const Ptr<ItemData>& item) {
        ItemDetailUI::OpenFromItemData(item, Select(m_fabricItemList, &ItemData::Mst),
                                       Weak(this, &GrowthScene::UpdateDisp));
    });
    m_infoUI->mReleasedOrHoldCardIconUI(
        Weak(this, [this](const Ptr<CardData>& card) { OpenCardDetail(card, {}); }));
    // Both selections are cleared silently and the page is refreshed once, instead of once per
    // list.
    m_infoUI->mReleasedClearButtonUI(Weak(this, [this] {
        m_selectedCardList.ClearWithoutCallback();
        m_selectedItemList.ClearWithoutCallback();
        UpdateDisp();
    }));
    m_infoUI->mReleasedGrowButtonUI(Weak(this, [this] { Run(Weak(this, &GrowthScene::AfterRun)); }));
    if (m_helpButtonUI && m_simpleTutorialUI)
        m_helpButtonUI->mReleased = Weak(this, [this] { m_simpleTutorialUI->OpenIgnoreCheck(); });
}

// Filters the player's cards by the kind's rule, sorts them and rebuilds the rows. The sort type,
// the selection and the rate base are handed to the list before ClearAndCreate, so that the new
// rows are made with current values.
void GrowthScene::UpdateFabricCardList() {
    const PtrList<CardData> fabric =
        FindAll(MngCardData::List(), [&](const Ptr<CardData>& card) { return CanSelectCard(*card); });
    m_fabricCardList = SortAtData(fabric, SortData());
    // At least 1 is passed, even if the list reports no cells per row.
    FillEmpty(m_fabricCardList, std::max(m_cardListUI->Lines(), 1));
    m_cardListUI->SetSortType(SortData().SortType());
    m_cardListUI->SetSelectedList(m_selectedCardList.Items());
    m_cardListUI->SetTalentMixBaseCardData(ShowsRates() ? m_baseCardData : nullptr);
    m_cardListUI->ClearAndCreate(m_fabricCardList);
    // The padded list can hold null entries, so testing it with empty() would not do; the notice
    // shows when no entry is a real card.
    m_fabricCardEmptyUI->SetActive(
        !Any(m_fabricCardList, [](const Ptr<CardData>& card) { return bool(card); }));
}

void GrowthScene::UpdateFabricItemList() {
    m_fabricItemList =
        FindAll(MngItemData::List(), [&](const Ptr<ItemData>& item) { return CanSelectItem(*item); });
    SortBy(m_fabricItemList, &ItemData::ItemId);
    m_fabricItemListUI->SetSelectedList(m_selectedCardList.Items(), m_selectedItemList.Items());
    m_fabricItemListUI->SetMaxFabricCount(m_maxFabricCount);
    m_fabricItemListUI->ClearAndCreate(m_fabricItemList);
    // This list is not padded, unlike the card list, so empty() is enough.
    m_fabricItemEmptyUI->SetActive(m_fabricItemList.empty());
}

void GrowthScene::UpdateList() {
    if (m_selectedTabType.Value() == MixTabType::CARD)
        UpdateFabricCardList();
    else
        UpdateFabricItemList();
}

// Refreshes what the widgets show without rebuilding the rows. Preview is computed anew on each
// call, so price and outcome follow the current selection. A change in which cards or items are
// eligible needs the list methods above.
void GrowthScene::UpdateDisp() {
    m_sortButtonUI->SetDisp(SortData());
    m_ascButtonUI->SetDisp(SortData());
    m_infoUI->SetDisp(m_baseCardData, FabricCount(), m_maxFabricCount, Preview());
    m_cardListUI->SetSelectedList(m_selectedCardList.Items());
    if (ShowsRates()) m_cardListUI->SetTalentMixBaseCardData(m_baseCardData);
    m_cardListUI->UpdateDisp();
    m_fabricItemListUI->UpdateDisp();
}

void GrowthScene::OnChangedSelectedTabType() {
    m_tabButtonUIList.SetType(m_selectedTabType.Value());
    // For example, a tab value of 0 gives the first panel alpha 1 and the second alpha 0.
    for (int tab = 0; tab < m_baseUIList.Count(); ++tab)
        m_baseUIList[tab]->SetAlpha(tab == static_cast<int>(m_selectedTabType.Value()) ? 1 : 0);
}

// Returns true when there was a reason to refuse, after showing it; callers that ask whether
// adding is allowed must negate it.
bool GrowthScene::Refuse(optional<SYSTEM_TEXT_ID> refusal) const {
    if (!refusal) return false;
    InfoBarUI::Open(*refusal);
    return true;
}

// The count is tested first, and the kind's limit only while there is room, so a single press
// shows one message at most. With a maximum of 10, 7 cards and 3 items are refused here, while 7
// and 2 go on to RefuseMore.
bool GrowthScene::CheckAddFabric(bool isAddExpFabric) const {
    if (FabricCount() >= m_maxFabricCount) return !Refuse(SYSTEM_TEXT_ID::COMMON_SELECT_LIMIT_MESSAGE);
    return !Refuse(RefuseMore(isAddExpFabric));
}

// A second tap on a chosen card takes it out again. That branch returns before CheckAddFabric, so
// a full selection can still be reduced.
void GrowthScene::OnReleasedCardItemUI(const Ptr<CardData>& card) {
    // Cards are matched by UniqId, not by pointer, so a different object for the same card still
    // counts as chosen.
    const auto isCard = [&](const Ptr<CardData>& each) { return each->UniqId() == card->UniqId(); };
    if (Any(m_selectedCardList, isCard)) {
        m_selectedCardList.RemoveWithoutCallback(isCard);
        return UpdateDisp();
    }
    if (!CheckAddFabric(true)) return;
    SelectableExtensions::AddOrRemove(m_selectedCardList, card, m_maxFabricCount);
}

void GrowthScene::OnPressedPlus(const Ptr<ItemData>& item) {
    // RefuseItem is asked only after the common check has passed, which keeps a second message
    // from replacing the first.
    if (!CheckAddFabric(IsAddExpFabric(*item)) || Refuse(RefuseItem(*item))) return;
    // The same item may be added repeatedly: three presses make three entries, which count as 3
    // toward the maximum. The list's callback refreshes the page.
    m_selectedItemList.Add(item);
}

void GrowthScene::OnPressedMinus(const Ptr<ItemData>& item) {
    // Units of one item are interchangeable, so they are matched by ItemId rather than by pointer.
    const auto isItem = [id = item->ItemId()](const Ptr<ItemData>& unit) { return unit->ItemId() == id; };
    m_selectedItemList.Remove(isItem);
}

// `pages` is the list the popup is given along with the card; the base card is opened with an
// empty one.
void GrowthScene::OpenCardDetail(const Ptr<CardData>& card, const PtrList<CardData>& pages) {
    CardDetailUI::OpenFromCardData(card, pages, this, Weak(this, [this] {
                                       if (m_onChange) m_onChange();
                                       // A card may have been locked in the popup, and a locked
                                       // card must not stay among the materials.
                                       m_selectedCardList.RemoveAllWithoutCallback(
                                           [](const Ptr<CardData>& each) { return each->IsLock(); });
                                       UpdateDisp();
                                   }));
}

// The selections are emptied first, so the rebuilt lists do not mark spent materials as chosen.
// The owner's callback comes last, when the page already shows the new state.
void GrowthScene::AfterRun() {
    m_selectedCardList.ClearWithoutCallback();
    m_selectedItemList.ClearWithoutCallback();
    // Both panels are made visible while their lists are rebuilt; OnChangedSelectedTabType below
    // hides the unselected one again.
    for (const Ref<Widget>& base : m_baseUIList) base->SetAlpha(1);
    UpdateFabricCardList();
    UpdateFabricItemList();
    OnChangedSelectedTabType();
    UpdateDisp();
    if (m_onChange) m_onChange();
}

} // namespace growth
} // namespace kelm
