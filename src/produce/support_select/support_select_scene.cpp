/*
 * Lets the player choose a supporter for a course, or none, and passes the choice on to the deck
 * confirmation. On load the scene takes its data from the door, then sorts and filters the
 * candidates, builds the rows and draws them. A tap travels from row to list to scene, each level
 * relaying to the action of the one above. The sort settings live outside the scene object, so
 * they survive from one visit to the next.
 */
#include "doors/support_select_scene.h"

#include "app/scene_loader.h"
#include "core/kelm_tester.h"
#include "doors/deck_confirm_scene.h"
#include "doors/episode_select_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "produce/course_menu/course_menu_scene.h"
#include "produce/support_select/support_item_ui.h"
#include "ui/buttons/button_lock.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/social/support_user_data.h"

namespace kelm::support_select {

namespace {

/// Key and direction are kept for the whole run, the filters for one visit.
SupportUserSortData sortData;

} // namespace

/// The scroll view under the rows of `SupportListUI`.
class SupportScrollUI : public MultilineScrollUI<SupportItemUI> {};

/// The candidates, each row telling the list of a tap on it or on its card.
class SupportListUI : public UISimpleScrollBase<SupportItemUI, Ptr<SupportUserData>, SupportScrollUI> {
public:
    Action<Ptr<SupportUserData>> mReleased;
    Action<Ptr<CardData>> mReleasedOrHoldCardIconUI;

    /// Given to every row, those made later too.
    void SetIsTutorial(bool isTutorial) {
        // The flag is kept as well as passed on, because `OnInitializedItem` hands it to rows made
        // afterwards. A row shows the change only when it is next drawn.
        m_isTutorial = isTutorial;
        ForEach([isTutorial](const Ref<SupportItemUI>& row) { row->SetIsTutorial(isTutorial); });
    }

private:
    void OnInitializedItem(const Ref<SupportItemUI>& row, int, const Ptr<SupportUserData>& user) override {
        // The user is captured by value, so a tap reports the candidate this row was initialised
        // with, while the list's action is looked up at the time of the tap.
        row->mReleased = Weak(this, [this, user] { mReleased(user); });
        row->mReleasedOrHoldCardIconUI =
            Weak(this, [this, user] { mReleasedOrHoldCardIconUI(user->CardData()); });
        row->SetIsTutorial(m_isTutorial);
    }
    void OnDestroy() override {
        mReleased = {};
        mReleasedOrHoldCardIconUI = {};
    }

    bool m_isTutorial = false;
};
KELM_COMPONENT(SupportListUI)

class SupportSelectScene : public CourseMenuScene {
    void DoLoadContent(Action<> onCompleted) override {
        PlaySlideIn(Weak(this, &SupportSelectScene::OnSlidIn));
        ThreeDBackgroundScene::Disable();
        m_data = SupportSelectDoor::door.Take();
        // Clears just the filters; the key and direction from the last visit stay in force.
        sortData.ResetFilter();
        m_ascButtonUI->SetDisp(sortData);
        m_list = m_data.m_supportUserList;
        // Read when the player backs out, so that a way back set meanwhile is the one taken.
        SetOnBack(Weak(this, [this] {
            if (m_data.m_onBack) return m_data.m_onBack();
            EpisodeSelectDoor::door.LoadByType();
        }));
        RegisterEvent();
        // The order matters: the sorted list must exist before the rows are made from it, and the
        // rows before `UpdateDisp` flags and redraws them.
        SortList();
        UpdateList();
        UpdateDisp();
        onCompleted();
    }

    void DoOnDestroy() override {
        SupportSelectDoor::door.Release();
        m_data.m_onBack = {};
    }

    void RegisterEvent() {
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(sortData, Weak(this, [this](const Ptr<SupportUserSortData>& decided) {
                                     // The decided settings are copied into the shared ones, and
                                     // the rows are then rebuilt, since a new filter can change
                                     // how many there are.
                                     sortData = *decided;
                                     SortList();
                                     UpdateList();
                                     UpdateDisp();
                                 }));
        });
        m_ascButtonUI->mReleased = Weak(this, [this] {
            sortData.Reverse();
            // Sorts again instead of reversing the shown list, so that the choice to go without
            // stays last: rows A, B, none become B, A, none. The set of candidates is unchanged
            // here, so the rows are not rebuilt.
            SortList();
            m_supportListUI->ResetPosition(m_sortedList);
            UpdateDisp();
        });
        m_supportListUI->mReleased = Weak(this, &SupportSelectScene::OnReleasedSupportItemUI);
        m_supportListUI->mReleasedOrHoldCardIconUI =
            Weak(this, &SupportSelectScene::OnReleasedOrHoldCardIconUI);
    }

    /// The candidates in the kept order and filter, then the choice to go without a supporter.
    void SortList() {
        // Starts from the full list each time, so candidates hidden by one filter come back when
        // it is lifted.
        m_sortedList = SortAtData(m_list, sortData);
        // A default user counts as invalid, which is what makes the row draw its other base and
        // the tap ask for confirmation. It is added after filtering, so the list offers this
        // choice even when no candidate passes.
        m_sortedList.push_back(New<SupportUserData>());
    }

    void UpdateList() { m_supportListUI->ClearAndCreate(m_sortedList); }

    void UpdateDisp() {
        UpdateFrameDisp(m_data.m_produceType);
        // Must come before the list's `UpdateDisp` below, which redraws the rows with the flag
        // they hold at that point.
        m_supportListUI->SetIsTutorial(IsTutorial());
        SetLocked(m_sortButtonUI->GetComponent<UIButtonEvent>(), IsTutorial());
        SetLocked(m_ascButtonUI->GetComponent<UIButtonEvent>(), IsTutorial());
        m_supportListUI->UpdateDisp();
        m_sortButtonUI->SetDisp(sortData);
        m_ascButtonUI->SetDisp(sortData);
        m_infoLabelUI->SetText(SYSTEM_TEXT_ID::SUPPORT_SELECT_INFO);
        m_warningLabelUI->SetText(SYSTEM_TEXT_ID::SUPPORT_SELECT_WARNING);
    }

    void OnSlidIn() {
        // Taken from the list as handed over, so the player's sorting and filtering do not affect
        // it. It is null when there are no candidates.
        const Ptr<SupportUserData> first = ElementAtOrDefault(m_list, 0);
        if (KelmTester::IsProduce()) MoveToDeckConfirmScene(first);
        if (!IsTutorial()) return;
        TutorialMessageTask task;
        using enum TUTORIAL_TEXT_ID;
        for (const auto id : {SUPPORT_SELECT_101, SUPPORT_SELECT_102, SUPPORT_SELECT_103}) task.Add(id);
        // The highlight waits for the messages, and in the tester's tutorial mode the first
        // candidate is then chosen without a tap.
        task.Play(Weak(this, [this, first] {
            Highlight(m_tutorialHighlightTargetObj, 3);
            if (KelmTester::IsTutorial()) MoveToDeckConfirmScene(first);
        }));
    }

    /// The card detail pages through the cards of the real candidates shown, in their order.
    void OnReleasedOrHoldCardIconUI(Ptr<CardData> card) {
        // Leaves out the row for going without a supporter, which has no card to page to.
        const auto supporters =
            FindAll(m_sortedList, [](const Ptr<SupportUserData>& user) { return IsValid(user); });
        CardDetailUI::OpenFromCardData(card, Select(supporters, &SupportUserData::CardData), this);
    }

    void OnReleasedSupportItemUI(const Ptr<SupportUserData>& user) {
        // A real candidate is taken at once. Going without one needs an OK first, and the invalid
        // user is then passed on as the choice.
        if (IsValid(user)) return MoveToDeckConfirmScene(user);
        OpenOkCancel(DIALOG_TEXT_ID::COURSE_SELECT_NON_SUPPORTER,
                     Weak(this, [this, user] { MoveToDeckConfirmScene(user); }));
    }

    void MoveToDeckConfirmScene(const Ptr<SupportUserData>& user) {
        // The confirmation is loaded on top of this scene, which stays alive, so going back only
        // has to slide the panel in again.
        const Action<> onBack = Weak(this, [this] { m_slideUI->PlaySlideIn(); });
        const DeckConfirmSceneData data{m_data.m_produceType, m_data.m_questData, user, onBack};
        // The data and the result of `ShowOrHide` are both captured before the move begins, so the
        // load does not read the scene later.
        DoPreMove([data, shown = ShowOrHide()] { DeckConfirmDoor::LoadAdditive(shown, data); });
    }

    Ref<Label> m_infoLabelUI, m_warningLabelUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<SupportListUI> m_supportListUI;
    Ref<SupportUserSortDialogUI> m_sortDialogUI;
    /// What the tutorial lights up over the dimming: the list, each of whose rows shows a tap icon.
    Ref<SceneNode> m_tutorialHighlightTargetObj;
    SupportSelectSceneData m_data;
    /// The candidates as handed over, and as shown.
    PtrList<SupportUserData> m_list, m_sortedList;
    KELM_MORE_FIELDS(CourseMenuScene, m_infoLabelUI, m_warningLabelUI, m_sortButtonUI, m_ascButtonUI,
                     m_supportListUI, m_sortDialogUI, m_tutorialHighlightTargetObj)
};
KELM_COMPONENT(SupportSelectScene)

} // namespace kelm::support_select

// Resets the key and direction too, unlike the filter reset done at each visit.
KELM_SCREEN_CALL(kelm::SupportSelectDoor::resetSortData, [] { kelm::support_select::sortData.Reset(); });
