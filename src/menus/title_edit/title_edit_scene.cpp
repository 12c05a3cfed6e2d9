/*
 * Lets the player choose a title from a detailed list or a compact grid and sends the choice to
 * the server. Both lists draw the same sorted and padded entries, and a press in either changes
 * one pending id, whose change event redraws the lists and the before and after icons. The choice
 * stays local until it is decided; leaving earlier asks for confirmation. Filter and direction
 * live in a shared sort object that outlasts the scene, so a change to it must be followed by
 * sorting and then by refreshing the lists.
 */
#include "doors/title_edit_scene.h"
#include "core/names/common_atlas.h"
#include "doors/producer_info_scene.h"

#include "core/selectable.h"
#include "core/sequence.h"
#include "master/texts/bool_string.h"
#include "menu_kit/slide_menu_scene.h"
#include "menus/title_edit/title_item_data.h"
#include "platform/widgets/widget.h"
#include "protocol/messages/title.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/title_icon.h"
#include "ui/layout/layout_helpers.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/title_condition.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_title_data.h"

namespace kelm {

namespace title_edit {
namespace {
/// The direction of the list, kept for the whole run; the filter is emptied on every visit.
const Ptr<TitleSortData> sortData = New<TitleSortData>();
} // namespace
} // namespace title_edit

// Puts the shared sort object back to ascending. It can run with no title screen open, since that
// object belongs to no scene.
KELM_SCREEN_CALL(TitleEditDoor::resetSortData, [] {
    title_edit::sortData->SetSortType({});
    title_edit::sortData->SetIsDesc(false);
});

namespace title_edit {

// One cell class serves both lists. The ribbon and the detail label are optional, so a layout may
// leave them out.
class TitleItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<TitleItemUIData> {
public:
    Action<> mReleased, mHold, mReleasedOrHoldEmptyBaseUI;

    // Only stores the id; the look changes at the next `UpdateDisp`.
    void SetSelectedTitleId(u32 id) { m_selectedTitleId = id; }
    void SetDisp(const TitleItemUIData& data) override {
        m_data = data;
        UpdateDisp();
    }
    void UpdateDisp() override {
        m_baseUI->SetActive(!m_data.IsEmpty());
        // Padding has no title master, so the method must stop before the lines that read it. This
        // also keeps padding, whose id is 0, from looking selected when the chosen id is 0.
        if (m_data.IsEmpty()) return;
        const bool isSelected = m_data.m_titleId == m_selectedTitleId;
        m_baseUI->SetSpriteName(m_data.m_isHave ? ToAbilityBase(isSelected)
                                                : string(CommonAtlas::window_frame_s_purple));
        m_emptyBaseUI->SetActive(!m_data.m_isHave);
        // For a title the player lacks, the base button's collider is off, and presses are
        // reported by `m_emptyButtonUI` through its own event.
        m_baseUI->SetColliderEnabled(m_data.m_isHave);
        m_titleIconUI->SetActive(m_data.m_isHave);
        m_titleIconUI->SetDisp(m_data.m_titleMst, MngPlayerData::FavoriteCharaId());
        if (m_detailLabelUI) m_detailLabelUI->SetText(m_data.m_titleMst->TitleDetail());
        if (m_setRibbonUI) m_setRibbonUI->SetActive(isSelected);
    }

private:
    void OnCreateCell() override {
        m_baseUI->mReleased = Weak(this, [this] { mReleased(); });
        m_baseUI->mHold = Weak(this, [this] { mHold(); });
        // Release and hold share one handler, so either gesture on a title not owned raises the
        // same event.
        m_emptyButtonUI->mReleased = m_emptyButtonUI->mHold =
            Weak(this, [this] { mReleasedOrHoldEmptyBaseUI(); });
    }

    Ref<UIButtonEvent> m_baseUI, m_emptyButtonUI;
    Ref<SceneObject> m_emptyBaseUI;
    Ref<UITitleIcon> m_titleIconUI;
    OptionalRef<SceneObject> m_setRibbonUI;
    OptionalRef<Label> m_detailLabelUI;
    u32 m_selectedTitleId = 0;
    TitleItemUIData m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_emptyButtonUI, m_emptyBaseUI, m_titleIconUI,
                     m_setRibbonUI, m_detailLabelUI)
};
KELM_COMPONENT(TitleItemUI)

/// The multi-line scroll that both title lists run on.
class TitleScrollUI : public MultilineScrollUI<TitleItemUI> {};

/// Raises its events with the title id of the cell.
class TitleListUI : public UISimpleScrollBase<TitleItemUI, TitleItemUIData, TitleScrollUI> {
public:
    Action<u32> mReleased, mHold, mReleasedOrHoldEmptyBaseUI;

    /// Given to every cell without redrawing it.
    void SetSelectedTitleId(u32 id) {
        // Kept as well as passed on, because cells initialised later take it from here in
        // `OnInitializedItem`.
        m_selectedTitleId = id;
        ForEach([id](const Ref<TitleItemUI>& cell) { cell->SetSelectedTitleId(id); });
    }

private:
    void OnInitializedItem(const Ref<TitleItemUI>& cell, int, const TitleItemUIData& data) override {
        // The id is copied into the handlers, so they do not depend on the entry staying alive.
        const u32 id = data.m_titleId;
        cell->mReleased = Weak(this, [this, id] { mReleased(id); });
        cell->mHold = Weak(this, [this, id] { mHold(id); });
        cell->mReleasedOrHoldEmptyBaseUI = Weak(this, [this, id] { mReleasedOrHoldEmptyBaseUI(id); });
        cell->SetSelectedTitleId(m_selectedTitleId);
    }
    // Dropping the handlers also frees whatever they captured.
    void OnDestroy() override { mReleased = mHold = mReleasedOrHoldEmptyBaseUI = {}; }

    u32 m_selectedTitleId = 0;
};
KELM_COMPONENT(TitleListUI)

class TitleEditScene : public SlideMenuSceneBase {
    // The order matters. The compact row is instantiated before the lists are filled, and the worn
    // title is set without its callback before `RegisterEvent`, so that `UpdateDisp` does not run
    // on lists that have no entries yet. `SortList` must precede `UpdateList`, which reads the
    // sorted entries.
    void DoLoadContent(Action<> onCompleted) override {
        m_titleListUI->SetActive(true);
        m_simpleTitleListUI->SetActive(true);
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        m_titleContainerUI.Instantiate(m_simpleTitleListUI->Lines());
        sortData->ResetFilter();
        m_ascButtonUI->SetDisp(*sortData);
        const TitleEditSceneData data = TitleEditDoor::door.Take();
        m_onBack = data.m_onBack;
        m_onDecide = data.m_onDecide;
        m_selectedTitleId.SetValueWithoutCallback(MngPlayerData::TitleId());
        CreateList();
        RegisterEvent();
        OnChangeIsSimple();
        SortList();
        UpdateList();
        UpdateDisp();
        onCompleted();
    }

    void OnBackByDefault() override { ProducerInfoDoor::Load(); }

    // Compares with the player's current title, not with a copy taken on entry. With title 12
    // worn, choosing 15 gives true, and going back to 12 gives false again.
    bool IsChange() const { return m_selectedTitleId.Value() != MngPlayerData::TitleId(); }

    /// While a choice is pending, the way out asks first and the screen stays for now.
    bool DoOnReleasedBackButtonUI() override {
        // The base runs before the pending choice is looked at, so its refusal stands whatever the
        // player has chosen.
        if (!SlideMenuSceneBase::DoOnReleasedBackButtonUI()) return false;
        return !IsChange();
    }

    /// A choice that was not sent is confirmed as dropped first.
    void DoPreMove(Action<> onCompleted) override {
        // With nothing pending the move goes straight to the base. Otherwise `onCompleted` travels
        // in the dialog's callback, and the move continues from there.
        if (!IsChange()) return SlideMenuSceneBase::DoPreMove(std::move(onCompleted));
        OpenOkCancel(DIALOG_TEXT_ID::TITLE_EDIT_DECIDE_CHECK,
                     Weak(this, [this, onCompleted] { SlideMenuSceneBase::DoPreMove(onCompleted); }));
    }

    void DoOnDestroy() override {
        TitleEditDoor::door.Release();
        m_onBack = m_onDecide = {};
        m_selectedTitleId.Dispose();
        m_isSimple.Dispose();
    }

    void CreateList() {
        // Only the ids of the owned titles are passed on; the entries themselves come from the
        // master table.
        m_list =
            title_edit::CreateList(TitleTable::List(), Select(MngTitleData::List(), &TitleData::TitleId));
    }

    /// Both lists show one padded list: whole rows of the compact grid, at least one.
    void SortList() {
        // Starts from the full `m_list` on each call, so entries dropped by an earlier filter can
        // return. Padding comes after sorting, which keeps the empty entries last in both
        // directions.
        m_sortedList = TitleItemUIDataExt::SortAtData(m_list, *sortData);
        PadToRows(m_sortedList, m_simpleTitleListUI->Lines());
    }

    void UpdateList() {
        // The chosen id goes in before the cells are created, so that new cells are drawn with the
        // right selection.
        for (const Ref<TitleListUI>& list : {m_titleListUI, m_simpleTitleListUI})
            list->SetSelectedTitleId(m_selectedTitleId.Value());
        m_titleListUI->ClearAndCreate(m_sortedList);
        m_simpleTitleListUI->ClearAndCreate(m_sortedSimpleList);
        // Nothing passed the filter: the list is its row of empty entries alone.
        m_emptyLabelUI->SetActive(
            std::ranges::all_of(m_sortedList, [](const TitleItemUIData& item) { return item.IsEmpty(); }));
        m_emptyLabelUI->SetText(SYSTEM_TEXT_ID::TITLE_EDIT_EMPTY);
    }

    // Redraws what depends on the choice, the sort settings or the owned titles. It leaves the
    // entries of the lists as they are; those are replaced by `UpdateList` or `ResetPosition`.
    void UpdateDisp() {
        const u32 favorite = MngPlayerData::FavoriteCharaId();
        m_haveCountLabelUI->SetText(MngTitleData::List().Count());
        for (const Ref<TitleListUI>& list : {m_titleListUI, m_simpleTitleListUI}) {
            list->SetSelectedTitleId(m_selectedTitleId.Value());
            list->UpdateDisp();
        }
        m_beforeTitleIconUI->SetDisp(MngPlayerData::TitleId(), favorite);
        m_afterTitleIconUI->SetDisp(m_selectedTitleId.Value(), favorite);
        m_sortButtonUI->SetDisp(*sortData);
        m_ascButtonUI->SetDisp(*sortData);
        // Deciding is greyed out while the pending title equals the worn one.
        m_decideButtonUI->SetGrayOut(!IsChange());
        // Tests the unfiltered list. A filter that lets nothing through must leave the sort button
        // usable, or the player could not undo it.
        m_sortButtonUI->SetGrayOut(m_list.empty());
        m_ascButtonUI->SetGrayOut(m_list.empty());
    }

    void OnChangeIsSimple() {
        // The lists are switched by alpha while both objects stay active, so the hidden one keeps
        // receiving updates and is ready when shown.
        m_simpleTitleListBaseUI->SetAlpha(m_isSimple.Value() ? 1 : 0);
        m_titleListBaseUI->SetAlpha(m_isSimple.Value() ? 0 : 1);
    }

    /// A player without a title, or a title the table lacks, has no condition to show.
    void OpenCondition(u32 titleId, PtrList<TitleMst> list) {
        const Ptr<TitleMst> title = TitleTable::FindAtTitleId(titleId);
        if (!title) return;
        m_titleConditionUI->Open(title, MngPlayerData::FavoriteCharaId(), false, std::move(list));
    }

    void RegisterEvent() {
        BindBackButton();
        m_selectedTitleId.mChanged = Weak(this, &TitleEditScene::UpdateDisp);
        // Both lists are given their entries again after the switch, so the one that appears does
        // not keep an old scroll position.
        m_isSimple.mChanged = Weak(this, [this] {
            OnChangeIsSimple();
            m_titleListUI->ResetPosition(m_sortedList);
            m_simpleTitleListUI->ResetPosition(m_sortedSimpleList);
        });
        m_changeDispButtonUI->mReleased = Weak(this, [this] { m_isSimple.Not(); });
        m_sortButtonUI->mReleased = Weak(this, [this] {
            // The decided settings are copied into the shared object instead of replacing the
            // pointer. The cells are then rebuilt, because a new filter can change how many
            // entries there are.
            m_sortDialogUI->Open(*sortData, Weak(this, [this](const Ptr<TitleSortData>& decided) {
                *sortData = *decided;
                SortList();
                UpdateList();
                UpdateDisp();
            }));
        });
        m_ascButtonUI->mReleased = Weak(this, [this] {
            // Reversing keeps the same number of titles, and so the same padding. Resetting the
            // lists with the reordered entries is enough, without creating them anew as the filter
            // path does.
            sortData->SetIsDesc(!sortData->IsDesc());
            SortList();
            m_titleListUI->ResetPosition(m_sortedList);
            m_simpleTitleListUI->ResetPosition(m_sortedSimpleList);
            UpdateDisp();
        });
        // One action serves both lists. Choosing the title that is already pending changes nothing
        // and so causes no redraw.
        const Action<u32> choose = Weak(this, [this](u32 id) { m_selectedTitleId.SetValueIfNotEqual(id); });
        m_titleListUI->mReleased = m_simpleTitleListUI->mReleased = choose;
        m_simpleTitleListUI->mHold = m_simpleTitleListUI->mReleasedOrHoldEmptyBaseUI =
            Weak(this, [this](u32 id) {
                // The list for the condition popup is built at the press, so it follows the
                // current filter and order. Padding is left out because it has no title master.
                PtrList<TitleMst> list;
                for (const TitleItemUIData& item : m_sortedList)
                    if (!item.IsEmpty()) list.push_back(item.m_titleMst);
                OpenCondition(id, list);
            });
        // The before and after icons open the popup for one title alone, so they pass an empty
        // list.
        m_beforeTitleButtonUI->mReleased = m_beforeTitleButtonUI->mHold =
            Weak(this, [this] { OpenCondition(MngPlayerData::TitleId(), {}); });
        m_afterTitleButtonUI->mReleased = m_afterTitleButtonUI->mHold =
            Weak(this, [this] { OpenCondition(m_selectedTitleId.Value(), {}); });
        m_decideButtonUI->mReleased = Weak(this, &TitleEditScene::OnDecide);
    }

    void OnDecide() {
        // The message and the move wait in the send's callback, so the screen does not leave while
        // the request is still running.
        MngPlayerData::SendPlayerUpdateTitle(m_selectedTitleId.Value(), Weak(this, [this] {
                                                 OpenInfoBarUI(
                                                     SYSTEM_TEXT_ID::TITLE_EDIT_EDIT_COMPLETE_MESSAGE);
                                                 // Names the base version on purpose: the override in
                                                 // this class could ask about dropping a choice that
                                                 // has just been sent.
                                                 SlideMenuSceneBase::DoPreMove(Weak(this, [this] {
                                                     if (!m_onDecide) return OnBackByDefault();
                                                     // The copy keeps the callable alive while it runs,
                                                     // even if it leads to `DoOnDestroy`, which empties
                                                     // `m_onDecide`.
                                                     const Action<> onDecide = m_onDecide;
                                                     onDecide();
                                                 }));
                                             }));
    }

    Ref<Label> m_haveCountLabelUI, m_emptyLabelUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<UIButtonEvent> m_changeDispButtonUI, m_beforeTitleButtonUI, m_afterTitleButtonUI, m_decideButtonUI;
    Ref<Widget> m_titleListBaseUI, m_simpleTitleListBaseUI;
    Ref<TitleListUI> m_titleListUI, m_simpleTitleListUI;
    Ref<UITitleIcon> m_beforeTitleIconUI, m_afterTitleIconUI;
    Ref<TitleSortDialogUI> m_sortDialogUI;
    Ref<TitleConditionUI> m_titleConditionUI;
    /// The compact grid's row: one copy of its cell for each column.
    ContainerUI m_titleContainerUI;

    List<TitleItemUIData> m_list;
    /// The detailed list's and the compact grid's: the same padded list.
    List<TitleItemUIData> m_sortedList;
    // A reference, so `SortList` fills both lists in one go. It must be declared together with
    // `m_sortedList`, and writing through either name changes both.
    List<TitleItemUIData>& m_sortedSimpleList = m_sortedList;
    Selectable<u32> m_selectedTitleId;
    // Starts as true, so the compact grid is the list shown first.
    SelectableBool m_isSimple{true};
    Action<> m_onDecide;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_haveCountLabelUI, m_emptyLabelUI, m_sortButtonUI, m_ascButtonUI,
                     m_changeDispButtonUI, m_beforeTitleButtonUI, m_afterTitleButtonUI, m_decideButtonUI,
                     m_titleListBaseUI, m_simpleTitleListBaseUI, m_titleListUI, m_simpleTitleListUI,
                     m_beforeTitleIconUI, m_afterTitleIconUI, m_sortDialogUI, m_titleConditionUI,
                     m_titleContainerUI)
};
KELM_COMPONENT(TitleEditScene)

} // namespace title_edit

} // namespace kelm
