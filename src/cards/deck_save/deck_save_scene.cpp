/*
 * Shows the saved decks as numbered slots and saves, loads, renames or deletes the chosen one. The
 * door hands over the mode, the main deck and the callbacks, and from then on the screen follows
 * one selected index. A tap on a row passes through the list to that index, and its change redraws
 * both the list and the details. Save, load and delete run as tasks whose completion refreshes the
 * screen or hands control on. Index and slot number differ by one, so the slots must stay in
 * number order without gaps.
 */
#include "doors/deck_save_scene.h"
#include "doors/deck_edit_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/services/device_helpers.h"
#include "cards/deck_save/deck_save_tasks.h"
#include "cards/name_dialog.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "core/strings.h"
#include "master/player/const.h"
#include "master/texts/bool_string.h"
#include "master/texts/dialog_text.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "net/server_errors.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text_input.h"
#include "protocol/messages/deck.h"
#include "ui/buttons/button_event.h"
#include "ui/cards/ability_rows.h"
#include "ui/cards/card_params.h"
#include "ui/cards/card_rows.h"
#include "ui/cards/costume_rows.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/icons/card_icon.h"
#include "ui/lists/select_icon_anim_data.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/skill_details.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm {

namespace deck_save {

/// A slot of the list: its name and its five main cards. The chosen one stands out to the right.
class DeckItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<SaveDeckData>> {
public:
    Action<> mReleased;

    void SetDisp(const Ptr<SaveDeckData>& data) override {
        m_data = data;
        UpdateDisp();
    }
    // Needs the mode and the selected number set beforehand: the backgrounds follow the first, the
    // tap and arrow icons the second. A row that has no data yet is left untouched.
    void UpdateDisp() override {
        if (!m_data) return;
        m_baseUI->GetComponent<Sprite>()->SetSpriteName(ToAbilityBase(m_isLoad));
        m_nameBaseUI->SetSpriteName(ToLoginBonusTitleBase(m_isLoad));
        m_validBaseUI->SetActive(m_data->IsValid());
        const bool isSelected = DeckNum() == m_selectedDeckNum;
        m_tapIconUI->SetActive(isSelected);
        m_arrowIconUI->SetActive(isSelected);
        // For an empty slot the card icons keep their last state, with m_validBaseUI already
        // switched off above.
        if (m_data->IsInvalid()) return m_nameLabelUI->SetText(SYSTEM_TEXT_ID::DECK_SAVE_EMPTY_NAME);
        m_nameLabelUI->SetText(m_data->DeckName());
        const PtrList<CardData> cards = m_data->CardList();
        // Runs over the icons, not the cards, so a short deck leaves no old icon behind: with five
        // icons and three cards, icons 3 and 4 get null and are hidden.
        for (int i = 0; i < m_cardIconUIList.Count(); ++i) {
            const Ptr<CardData> card = ElementAtOrDefault(cards, i);
            m_cardIconUIList[i]->SetActive(bool(card));
            if (card) m_cardIconUIList[i]->SetDisp(card);
        }
    }

    // Only stores the number. The slide follows at the next OnUpdate, but the tap and arrow icons
    // change only with the next UpdateDisp.
    void SetSelectedDeckNum(int deckNum) { m_selectedDeckNum = deckNum; }
    void SetIsLoad(bool isLoad) { m_isLoad = isLoad; }
    /// At once where it rests for that choice.
    void CompleteMove(int selectedDeckNum) {
        m_baseUI->SetLocalPositionX(SelectIconAnimData::Shared().GetTargetPosX(DeckNum() == selectedDeckNum));
    }
    /// 255 without data.
    int DeckNum() const { return m_data ? m_data->DeckNum() : 255; }

private:
    void OnCreateCell() override {
        // Reads the row's mReleased at the moment of release, so the list can set or replace that
        // callback after the cell has been created.
        m_baseUI->mReleased = Weak(this, [this] { mReleased(); });
    }
    void OnUpdate() override {
        if (!m_data) return;
        const float x = m_baseUI->LocalPosition().x;
        // Steps from where the row is now, so a selection that changes in mid-slide turns the row
        // round without a jump.
        const float next = SelectIconAnimData::Shared().Step(x, DeckNum() == m_selectedDeckNum);
        m_speed = next - x;
        m_baseUI->SetLocalPositionX(next);
    }

    Ref<UIButtonEvent> m_baseUI;
    Ref<Sprite> m_nameBaseUI;
    Ref<Label> m_nameLabelUI;
    Ref<SceneNode> m_validBaseUI;
    List<Ref<UICardIconSimple>> m_cardIconUIList;
    Ref<SceneNode> m_tapIconUI, m_arrowIconUI;
    Ptr<SaveDeckData> m_data;
    // 0 matches no slot, since CreateSlots numbers them from 1; no row stands out until a number
    // is set.
    int m_selectedDeckNum = 0;
    bool m_isLoad = false;
    /// The last step sideways.
    float m_speed = 0;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_nameBaseUI, m_nameLabelUI, m_validBaseUI,
                     m_cardIconUIList, m_tapIconUI, m_arrowIconUI)
};
KELM_COMPONENT(DeckItemUI)

/// The scroll that the slot list runs on.
class NewGachaScrollUI : public MultilineScrollUI<DeckItemUI> {};

// Keeps the selection and the mode for the whole list, because a row can be initialized after they
// were set; OnInitializedItem then copies both into it.
class DeckListUI : public UISimpleScrollBase<DeckItemUI, Ptr<SaveDeckData>, NewGachaScrollUI> {
public:
    /// With the row's place in the list.
    Action<int> mReleased;

    // Stored for rows still to come and passed on to those that exist. The caller has to redraw
    // the list afterwards for the icons to follow.
    void SetSelectedDeckNum(int deckNum) {
        m_selectedDeckNum = deckNum;
        ForEach([deckNum](const Ref<DeckItemUI>& row) { row->SetSelectedDeckNum(deckNum); });
    }
    // Unlike the selection, the mode is not passed to existing rows, so it has to be set before
    // the list is created.
    void SetIsLoad(bool isLoad) { m_isLoad = isLoad; }
    void CompleteMove(int deckNum) {
        ForEach([deckNum](const Ref<DeckItemUI>& row) { row->CompleteMove(deckNum); });
    }

protected:
    void OnInitializedItem(const Ref<DeckItemUI>& row, int index, const Ptr<SaveDeckData>&) override {
        row->SetSelectedDeckNum(m_selectedDeckNum);
        row->SetIsLoad(m_isLoad);
        // Turns the row's plain release into one that carries its place: the third row reports 2,
        // which the scene takes as its new selected index.
        row->mReleased = Weak(this, [this, index] { mReleased(index); });
    }
    void OnDestroy() override { mReleased = {}; }

private:
    int m_selectedDeckNum = 0;
    bool m_isLoad = false;
};
KELM_COMPONENT(DeckListUI)

/// Renames a saved unit. The name stays in the field when the server refuses it.
class DeckNameUI : public cards::NameDialogUI {
public:
    void Open(const Ptr<SaveDeckData>& slot, Action<> onCompleted) {
        NameDialogUI::Open({.name = slot->DeckName(),
                            .title = ToText(SYSTEM_TEXT_ID::DECK_SAVE_CHANGE_NAME_TITLE),
                            .maxLength = GetValue(CONST_ID::MAX_DECK_NAME),
                            .send = Weak(this,
                                         [this, slot](const string& name, const Action<>& onSent) {
                                             // The task completes only after the server has taken
                                             // the name and the slot object carries it, so onSent
                                             // must not be called from here directly.
                                             m_setDeckNameTask.Play(slot, name, onSent);
                                         }),
                            .doneText =
                                [](const string& name) {
                                    return FormatWith(SYSTEM_TEXT_ID::DECK_SAVE_CHANGE_NAME_COMPLETE_MESSAGE,
                                                      name);
                                }},
                           std::move(onCompleted));
    }

private:
    SetDeckNameTask m_setDeckNameTask;
};
KELM_COMPONENT(DeckNameUI)

class DeckSaveScene : public MenuSceneBase {
public:
    // Refers into m_saveDeckList, which Save replaces when it completes, so copy the pointer if it
    // must outlast that. The index has to lie within the list.
    const Ptr<SaveDeckData>& SelectedSaveDeckData() const { return m_saveDeckList[m_selectedIndex.Value()]; }

private:
    void DoLoadContent(Action<> onCompleted) override {
        const DeckSaveSceneData data = DeckSaveDoor::door.Take();
        m_isLoad = data.m_isLoad;
        // Without an edited deck from the caller, saving works on the player's current main deck.
        m_mainDeckData = data.m_mainDeckData ? data.m_mainDeckData : MngDeckData::MainDeckData();
        m_onBack = data.m_onBack;
        m_onSaved = data.m_onSaved;
        m_onLoaded = data.m_onLoaded;
        // Empty slots are filled in here, so the list has a row for each number and index 0 exists
        // as long as the count is at least 1.
        m_saveDeckList = CreateSlots(MngDeckData::SaveDeckList(), m_saveDeckCount);

        // Started alone, nothing lies beneath: its own camera clears the screen behind it.
        m_cameraUI->SetActive(!data.m_isPlaying);
        m_pageTitleUI->SetSpriteName(ToDeckSavePageTitleSpriteName(m_isLoad));
        // Set silently because the widgets are not filled yet; the UpdateDisp at the end of
        // loading draws this first selection.
        m_selectedIndex.SetValueWithoutCallback(0);
        m_deckListUI->SetIsLoad(m_isLoad);
        // Mode and number go in before ClearAndCreate, as rows take both when they are
        // initialized.
        m_deckListUI->SetSelectedDeckNum(SelectedSaveDeckData()->DeckNum());
        m_deckListUI->ClearAndCreate(m_saveDeckList, Weak(this, [this] {
                                         m_deckListUI->MoveRelativeYFromIndex(m_selectedIndex.Value());
                                     }));
        // Puts the rows straight at their resting places, so the first slot does not slide out
        // when the screen opens. It has to follow the creation, since it reaches only rows that
        // exist.
        m_deckListUI->CompleteMove(SelectedSaveDeckData()->DeckNum());
        RegisterEvent();
        UpdateDisp();
        onCompleted();
    }

    void RegisterEvent() {
        m_backButtonUI->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
        // Tapping the row that is already selected changes nothing and so causes no redraw.
        m_deckListUI->mReleased =
            Weak(this, [this](int index) { m_selectedIndex.SetValueIfNotEqual(index); });
        m_selectedIndex.mChanged = Weak(this, [this] { UpdateDisp(); });
        m_changeNameButtonUI->mReleased = Weak(this, [this] {
            // The rename writes the new name into this same slot object, so a redraw is enough and
            // the slots need not be rebuilt.
            m_deckNameUI->Open(SelectedSaveDeckData(), Weak(this, [this] { UpdateDisp(); }));
        });
        // Shared by the main and the under cards. The detail popup gets all cards of the slot
        // without the empty places, whichever of the two lists was pressed.
        const auto openCard = Weak(this, [this](POSITION_TYPE, const Ptr<CardData>& card) {
            CardDetailUI::OpenFromCardData(card, SelectedSaveDeckData()->AllCardListWithoutNull(),
                                           GetSceneObject(), false, true,
                                           Weak(this, [this] { UpdateDisp(); }));
        });
        m_cardIconUIList->mReleasedOrHold = openCard;
        m_underCardIconUIList->mReleasedOrHold = openCard;
        // The item's place i picks the entry of DeckCostumeList, so the table has to show its
        // items in that list's order. The ability table below relies on the same rule.
        m_costumeItemUITable->mReleasedOrHold = Weak(this, [this](const Ptr<CostumeData>& costume, int i) {
            CostumeDetailUI::Open(costume, SelectedSaveDeckData()->DeckCostumeList()[i]->ValidCostumeList());
        });
        m_abilityItemUITable->mReleasedOrHold = Weak(this, [this](const Ptr<AbilityData>& ability, int i) {
            AbilityDetailUI::Open(ability,
                                  SelectedSaveDeckData()->DeckAbilityList()[i]->AbilityListWithoutNull());
        });
        m_deleteButtonUI->mReleased = Weak(this, &DeckSaveScene::Delete);
        m_decideButtonUI->mReleased = Weak(this, [this] { m_isLoad ? Load() : Save(); });
    }

    // Slots are numbered from 1 and the index from 0: index 0 gives slot 1, index 19 gives slot
    // 20.
    u8 SelectedDeckNum() const { return static_cast<u8>(m_selectedIndex.Value() + 1); }

    void Save() {
        // Taken once and captured, so m_onSaved gets the number that was saved even if the
        // selection has moved on by the time the server answers.
        const u8 deckNum = SelectedDeckNum();
        m_saveTask.Play(deckNum, m_mainDeckData, SelectedSaveDeckData(), Weak(this, [this, deckNum] {
                            m_saveDeckList = CreateSlots(MngDeckData::SaveDeckList(), m_saveDeckCount);
                            m_deckListUI->SetList(m_saveDeckList);
                            UpdateDisp();
                            if (m_onSaved) m_onSaved(deckNum);
                        }));
    }

    void Load() {
        const u8 deckNum = SelectedDeckNum();
        m_loadTask.Play(deckNum, SelectedSaveDeckData(), Weak(this, [this, deckNum] {
                            // A copy: the callback may close the scene and so drop the field.
                            if (const Action<u8> loaded = m_onLoaded) return loaded(deckNum);
                            // Reached only without an m_onLoaded callback, as a callback decides
                            // for itself where to go next.
                            DeckEditDoor::door.LoadByType();
                        }));
    }

    void Delete() {
        // No rebuilding as after a save: the task marks this very slot object as deleted, and the
        // redraw then shows it as empty.
        m_deleteTask.Play(SelectedDeckNum(), SelectedSaveDeckData(), Weak(this, [this] { UpdateDisp(); }));
    }

    // Draws everything from the selected slot. It runs after loading, on a new selection, and
    // after a save, rename or delete, so state that depends on the slot belongs here.
    void UpdateDisp() {
        const Ptr<SaveDeckData>& slot = SelectedSaveDeckData();
        const bool isInvalid = slot->IsInvalid();
        // Comes before the list's redraw, in which the rows compare their own number with this
        // one.
        m_deckListUI->SetSelectedDeckNum(slot->DeckNum());
        m_deckListUI->UpdateDisp();
        m_changeNameButtonUI->SetActive(!m_isLoad);
        m_changeNameButtonUI->SetGrayOut(isInvalid);
        m_validBaseUI->SetActive(!isInvalid);
        m_invalidBaseUI->SetActive(isInvalid);
        m_deleteButtonUI->SetGrayOut(isInvalid);
        // An empty slot can be saved into but not loaded. With slot 3 empty, the button is gray in
        // load mode and normal in save mode, while delete is gray in both.
        m_decideButtonUI->SetGrayOut(m_isLoad && isInvalid);
        // The widgets below keep the last valid slot's content, so the switch between
        // m_validBaseUI and m_invalidBaseUI has to be made before this return.
        if (isInvalid) return;

        m_rankIconUI->SetSpriteName(ToIconSpriteName(slot->Rank()));
        m_cardParamUI->SetDisp(slot->AllCardList());
        m_cardIconUIList->SetDisp(slot->CardList());
        m_underCardBaseUIList->SetDisp(slot->UnderCardList());
        m_underCardIconUIList->SetDisp(slot->UnderCardList());
        m_costumeBaseUITable->SetDisp(Ptr<IDeckData>(slot));
        m_abilityBaseUITable->SetDisp(Ptr<IDeckData>(slot));
        m_costumeItemUITable->SetDisp(*slot);
        m_abilityItemUITable->SetDisp(*slot);
    }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // A copy for the same reason as in Load: DoOnDestroy clears m_onBack, which would
        // otherwise happen while it is being called.
        if (const Action<> back = m_onBack) {
            back();
        } else {
            DeckEditDoor::door.LoadByType();
        }
        return true;
    }

    void DoOnDestroy() override {
        DeckSaveDoor::door.Release();
        // The callbacks came from the caller and may hold its objects, so they are dropped
        // together with the scene.
        m_onBack = {};
        m_onSaved = m_onLoaded = {};
        m_selectedIndex.Dispose();
    }

    Ref<SceneNode> m_cameraUI;
    Ref<Sprite> m_pageTitleUI;
    Ref<UIButtonEvent> m_backButtonUI;
    Ref<DeckListUI> m_deckListUI;
    Ref<UIButtonEvent> m_changeNameButtonUI;
    Ref<Sprite> m_rankIconUI;
    Ref<CardParamUI> m_cardParamUI;
    Ref<CardIconUIList> m_cardIconUIList, m_underCardIconUIList;
    Ref<UnderCardBaseUIList> m_underCardBaseUIList;
    Ref<CostumeBaseUITable> m_costumeBaseUITable;
    Ref<AbilityBaseUITable> m_abilityBaseUITable;
    Ref<CostumeItemUITable> m_costumeItemUITable;
    Ref<AbilityItemUITable> m_abilityItemUITable;
    Ref<UIButtonEvent> m_deleteButtonUI, m_decideButtonUI;
    Ref<DeckNameUI> m_deckNameUI;
    Ref<SceneNode> m_validBaseUI, m_invalidBaseUI;
    // Must be at least 1, as index 0 is selected on loading, and below 255: slot numbers are u8,
    // and DeckItemUI uses 255 for a row without data.
    int m_saveDeckCount = 20;

    Selectable<int> m_selectedIndex;
    SaveTask m_saveTask;
    LoadTask m_loadTask;
    DeleteTask m_deleteTask;
    bool m_isLoad = false;
    Ptr<MainDeckData> m_mainDeckData;
    Action<> m_onBack;
    Action<u8> m_onSaved, m_onLoaded;
    PtrList<SaveDeckData> m_saveDeckList;
    KELM_FIELDS(m_cameraUI, m_pageTitleUI, m_backButtonUI, m_deckListUI, m_changeNameButtonUI, m_rankIconUI,
                m_cardParamUI, m_cardIconUIList, m_underCardIconUIList, m_underCardBaseUIList,
                m_costumeBaseUITable, m_abilityBaseUITable, m_costumeItemUITable, m_abilityItemUITable,
                m_deleteButtonUI, m_decideButtonUI, m_deckNameUI, m_validBaseUI, m_invalidBaseUI,
                m_saveDeckCount)
};
KELM_COMPONENT(DeckSaveScene)

} // namespace deck_save
} // namespace kelm
