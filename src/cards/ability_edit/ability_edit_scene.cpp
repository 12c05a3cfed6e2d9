/*
 * Runs the screen where a card's abilities are chosen. Loading takes the card and the callbacks
 * from the door, fills the selection from the card and binds the widgets. From then on edits go to
 * `m_selectedAbilityList`, whose change callback redraws the screen. The rows show `m_sortedList`,
 * which SortList builds from `m_list`, so SortList has to run before UpdateList. Deciding sends
 * the choice through the setting task, while leaving asks first if the choice differs from the
 * card.
 */
#include "doors/ability_edit_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "cards/ability_edit/ability_choice.h"
#include "cards/ability_edit/ability_list_ui.h"
#include "cards/ability_edit/setting_task.h"
#include "core/selectable_list.h"
#include "core/sequence.h"
#include "doors/idol_scene.h"
#include "master/texts/system_text.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/cards/ability_rows.h"
#include "ui/cards/card_params.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/images/card_image.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/set_dialog.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm {

namespace ability_edit {
namespace {
/// Kept for the whole run: the order stays, the filter is cleared at each visit.
AbilitySortData sortData;
} // namespace
} // namespace ability_edit

// Gives callers of the door a way to the file-local `sortData`, which outlives the scene and would
// otherwise carry its order into the next visit.
KELM_SCREEN_CALL(AbilityEditDoor::resetSortData, [] { ability_edit::sortData.Reset(); });

namespace ability_edit {

class AbilityEditScene : public MenuSceneBase {
public:
    /// The choice differs from what the card holds now.
    bool IsChange() const {
        // Asks the card itself rather than `m_isChanged`, which stays true after an edit even if
        // the player then undoes it. Without a card there is nothing to lose, so the answer is
        // false.
        return m_cardData && !m_cardData->IsSameAbilityAll(m_selectedAbilityList.ToList());
    }
    void UpdateDisp() { UpdateDisp(true); }

private:
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        sortData.ResetFilter();
        m_ascButtonUI->SetDisp(sortData);

        const AbilityEditSceneData data = AbilityEditDoor::door.Take();
        // A caller that names no card gets the centre card instead. The checks on `m_cardData`
        // below cover the case where neither gives one.
        m_cardData = data.m_cardData ? data.m_cardData : MngDeckData::CenterCardData();
        const bool canMove = m_isUseDummyData ? m_dummyCanMove : data.m_canMove;
        m_playerStatusUI->SetCanMove(canMove);
        m_footerUI->SetActive(canMove);
        m_onBack = data.m_onBack;
        m_onDecide = data.m_onDecide;

        if (m_cardData) {
            // An ability of no known kind keeps its slot: it shows as an empty place until taken off.
            m_selectedAbilityList.SetWithoutCallback(ToList(NotNull(m_cardData->AbilityList())));
            m_list = FindAllAtCharaId(MngAbilityData::List(), m_cardData->CharaId());
        }
        // Bound after the selection has been filled, so loading does not count as an edit:
        // `m_isChanged` is still false and the decide button starts grey.
        RegisterEvent();
        SortList();
        UpdateList();
        UpdateDisp(false);
        onCompleted();
    }

    void RegisterEvent() {
        m_backButtonUI->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
        m_abilityListUI->mReleased = Weak(this, &AbilityEditScene::Toggle);
        // The dialog's callback keeps the id, not a position, so it removes the right ability
        // whatever the order is by then. It asks for no redraw itself; that is left to `mChanged`.
        m_abilityIconUIList->mReleasedOrHold = Weak(this, [this](const Ptr<AbilityData>& ability) {
            m_setDialogUI->Open(ability, Weak(this, [this, id = ability->Id()] {
                                    m_selectedAbilityList.Remove(
                                        [id](const Ptr<AbilityData>& chosen) { return chosen->Id() == id; });
                                }));
        });
        // The decided setting is copied over the shared `sortData`, so the next visit starts from
        // its order. The rows are created anew, as a different filter can change which abilities
        // are shown.
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(sortData, Weak(this, [this](const Ptr<AbilitySortData>& decided) {
                                     sortData = *decided;
                                     SortList();
                                     UpdateList();
                                     UpdateDisp(true);
                                 }));
        });
        // Hands the newly sorted list to the rows through ResetPosition, without the
        // ClearAndCreate and the check for an empty list that UpdateList makes.
        m_ascButtonUI->mReleased = Weak(this, [this] {
            sortData.Reverse();
            SortList();
            m_abilityListUI->ResetPosition(m_sortedList);
            UpdateDisp(true);
        });
        m_cardImageUI->Button()->mReleased = Weak(this, [this] {
            if (m_cardData) CardDetailUI::OpenFromCardData2(m_cardData, {}, GetSceneObject(), false, true);
        });
        // Only the selection on the screen is emptied, after a confirmation. Nothing is sent until
        // the player decides.
        m_clearButtonUI->mReleased = Weak(this, [this] {
            OpenOkCancel(DIALOG_TEXT_ID::ABILITY_EDIT_CLEAR_CHECK, Weak(this, [this] {
                             OpenInfoBarUI(SYSTEM_TEXT_ID::ABILITY_EDIT_CLEAR_COMPLETE_MESSAGE);
                             m_selectedAbilityList.Clear();
                         }));
        });
        m_decideButtonUI->mReleased = Weak(this, &AbilityEditScene::OnDecide);
        m_selectedAbilityList.mChanged = Weak(this, [this] {
            // Has to be set before the redraw, because UpdateDisp reads it to open the decide
            // button.
            m_isChanged = true;
            UpdateDisp(true);
        });
    }

    // Works on a copy of the selection, so a tap refused for lack of room changes nothing, and an
    // accepted one is written back in a single Set. The padding rows (null or id 0) are ignored.
    void Toggle(const Ptr<AbilityData>& ability) {
        if (!ability || ability->Id() == 0 || !m_cardData) return;
        PtrList<AbilityData> chosen = m_selectedAbilityList.ToList();
        // With 3 slots and 3 abilities chosen, a tap on another one ends here with the limit
        // message, while a tap on one of the three gives REMOVED and goes on to the Set.
        if (ToggleAbility(chosen, ability, m_cardData->AbilitySlot()) == AbilityToggle::FULL)
            return OpenInfoBarUI(SYSTEM_TEXT_ID::COMMON_SELECT_LIMIT_MESSAGE);
        m_selectedAbilityList.Set(std::move(chosen));
    }

    void SortList() {
        m_sortedList = SortAtData(m_list, sortData);
        // The padding fills up the last line, so whoever reads `m_sortedList` has to allow for
        // empty entries.
        FillEmpty(m_sortedList, m_abilityListUI->Lines());
    }

    void UpdateList() {
        m_abilityListUI->SetSelectedAbilityList(m_selectedAbilityList.ToList());
        m_abilityListUI->ClearAndCreate(m_sortedList);
        // The size cannot tell whether the list is empty, because padding counts too. The label
        // therefore shows unless at least one entry is a real ability.
        m_emptyLabelUI->SetActive(
            !Any(m_sortedList, [](const Ptr<AbilityData>& a) { return a && a->Id() != 0; }));
        m_emptyLabelUI->SetText(SYSTEM_TEXT_ID::ABILITY_EDIT_EMPTY);
    }

    // Redraws the widgets from the current state. `isPlay` reaches only the icons of the chosen
    // abilities, and loading passes false for it.
    void UpdateDisp(bool isPlay) {
        const PtrList<AbilityData>& chosen = m_selectedAbilityList.Items();
        if (m_cardData) {
            m_cardImageUI->SetDisp(m_cardData);
            m_cardParamUI->SetDisp(m_cardData);
            PtrList<AbilityMst> masters;
            // Dereferenced without a check: the selection is filled through NotNull and Toggle
            // turns null away. Another way of adding abilities has to keep null out too.
            for (const Ptr<AbilityData>& ability : chosen) masters.push_back(ability->Mst());
            m_abilityBaseUIList->SetDisp(m_cardData, masters);
        }
        m_abilityIconUIList->SetDisp(chosen, isPlay);
        m_abilityIconUIList->SetLevelActive(true);
        // The rows read the list widget's own copy of the selection, so that copy is replaced
        // before they are redrawn.
        m_abilityListUI->SetSelectedAbilityList(chosen);
        m_abilityListUI->UpdateDisp();
        m_sortButtonUI->SetDisp(sortData);
        m_ascButtonUI->SetDisp(sortData);
        m_clearButtonUI->SetGrayOut(chosen.empty());
        m_decideButtonUI->SetGrayOut(!m_isChanged);
        // Tests `m_list`, not `m_sortedList`, so a filter that hides every ability does not grey
        // the button needed to change it.
        m_sortButtonUI->SetGrayOut(m_list.empty());
        m_ascButtonUI->SetGrayOut(m_list.empty());
    }

    void OnDecide() {
        if (MngLessonData::IsSuspend()) return OpenOk(DIALOG_TEXT_ID::ABILITY_EDIT_SUSPEND);
        const PtrList<AbilityData> chosen = m_selectedAbilityList.ToList();
        // The callback captures the list that was sent, so the caller receives exactly that,
        // whatever happens to the selection in the meantime.
        m_settingTask.Play(m_cardData, chosen, Weak(this, [this, chosen] {
                               m_slideUI->PlaySlideOut(Weak(this, [this, chosen] {
                                   // Emptying the member first means that the callback runs once
                                   // at most, and that it lives in a local while it runs. Without
                                   // a callback the idol screen is loaded.
                                   if (const auto decide = std::exchange(m_onDecide, {}))
                                       return decide(chosen);
                                   IdolDoor::door.LoadByType();
                               }));
                           }));
    }

    // `onCompleted` runs after the slide-out. With an unsaved choice the slide-out itself waits
    // for the player's OK.
    void DoPreMove(Action<> onCompleted) override {
        const Action<> leave = Weak(this, [this, onCompleted] { m_slideUI->PlaySlideOut(onCompleted); });
        if (!IsChange()) return leave();
        OpenOkCancel(DIALOG_TEXT_ID::ABILITY_EDIT_BACK_CHECK, leave);
    }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // Read before DoPreMove, which may already start to leave. The result is false when the
        // check dialog opens, as the player may still stay.
        const bool isChange = IsChange();
        DoPreMove(Weak(this, [this] {
            if (const Action<> back = std::exchange(m_onBack, {})) return back();
            IdolDoor::door.LoadByType();
        }));
        return !isChange;
    }

    void DoOnDestroy() override {
        AbilityEditDoor::door.Release();
        // Dropping the callbacks lets go of whatever the caller captured in them.
        m_onBack = {};
        m_onDecide = {};
        m_selectedAbilityList.Dispose();
    }

    Ref<SimplePlayerStatusUI> m_playerStatusUI;
    Ref<FooterUI> m_footerUI;
    Ref<UIButtonEvent> m_backButtonUI;
    Ref<UICardImage> m_cardImageUI;
    Ref<CardParamUI> m_cardParamUI;
    Ref<AbilityBaseUIList> m_abilityBaseUIList;
    Ref<AbilityIconUIList> m_abilityIconUIList;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<AbilityListUI> m_abilityListUI;
    Ref<Label> m_emptyLabelUI;
    Ref<UIButtonEvent> m_clearButtonUI, m_decideButtonUI;
    Ref<SetDialogUI> m_setDialogUI;
    Ref<AbilitySortDialogUI> m_sortDialogUI;
    Ref<SlideUIBase> m_slideUI;
    /// For running the scene alone: `m_dummyCanMove` stands for the caller's word.
    bool m_isUseDummyData = false;
    bool m_dummyCanMove = true;

    Ptr<CardData> m_cardData;
    // `m_list` holds the abilities found for the card's character; `m_sortedList` is what the rows
    // show of them, padding included.
    PtrList<AbilityData> m_list, m_sortedList;
    SelectableList<Ptr<AbilityData>> m_selectedAbilityList;
    bool m_isChanged = false;
    Action<> m_onBack;
    Action<PtrList<AbilityData>> m_onDecide;
    SettingTask m_settingTask;
    KELM_FIELDS(m_playerStatusUI, m_footerUI, m_backButtonUI, m_cardImageUI, m_cardParamUI,
                m_abilityBaseUIList, m_abilityIconUIList, m_sortButtonUI, m_ascButtonUI, m_abilityListUI,
                m_emptyLabelUI, m_clearButtonUI, m_decideButtonUI, m_setDialogUI, m_sortDialogUI, m_slideUI,
                m_isUseDummyData, m_dummyCanMove)
};
KELM_COMPONENT(AbilityEditScene)

} // namespace ability_edit
} // namespace kelm
