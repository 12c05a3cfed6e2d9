/*
 * Runs the card list: it reads the caller's record from CardListDoor, shows the cards that pass
 * the filters, and hands a tapped one to the caller or opens its details. Cards flow from m_list
 * through SortList into m_sortedList, then through UpdateList into the grid, and UpdateDisp
 * redraws what stands there; a new sort choice needs that order. The order and filters live in
 * sortData, outside the scene, and so outlast it. In a tutorial the buttons are locked and at most
 * one chosen card takes taps. The calls at the end reach a list scene through its node.
 */
#include "doors/card_list_scene.h"

#include "app/scene_loader.h"
#include "cards/card_box_scene.h"
#include "cards/card_list/card_list_ui.h"
#include "cards/card_list/member_change_ui.h"
#include "core/kelm_tester.h"
#include "core/strings.h"
#include "core/task.h"
#include "menu_kit/gems/gem_actions.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "ui/buttons/button_lock.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/cards/card_sort_dialog.h"
#include "ui/layout/layout_helpers.h"
#include "ui/popups/billing_dialogs.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/cards/card_list.h"
#include "userdata/decks/deck_edit.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

namespace {

/// The order and filters of the list, kept from visit to visit for the whole run.
CardSortData sortData;

} // namespace

KELM_SCREEN_CALL(CardListDoor::resetSortData, [] { sortData.Reset(); });

namespace card_list {

class CardListScene : public CardBoxSceneBase {
public:
    /// For a flow that chose a card here and comes back: sorts and shows the cards anew.
    void ReloadList(bool isBack) {
        // The grid is built from m_sortedList, so the sort must come first; the redraw comes last
        // because it also refreshes the buttons and the count.
        SortList();
        UpdateList(isBack);
        UpdateDisp();
    }

    /// Without the delay of the first entrance.
    void PlaySlideIn() { m_slideUI->PlaySlideIn(); }

    /// Shows the cards and counts again where they stand, the list kept at its place.
    void UpdateDisp() {
        const bool isTutorial = IsTutorial();
        m_playerStatusUI->SetButtonGrayOut(isTutorial);
        m_footerUI->SetButtonGrayOutAll(isTutorial);
        // The back button is locked with the others, which is why SetIdolSphereTutorialAfter has
        // to turn its collider on again.
        for (const Ref<UIButtonEvent>& button :
             {m_backButtonUI->GetComponent<UIButtonEvent>(), m_addMaxCartButtonUI,
              m_sortButtonUI->GetComponent<UIButtonEvent>(), m_ascButtonUI->GetComponent<UIButtonEvent>()})
            SetLocked(button, isTutorial);
        m_cardListUI->SetIsEnable(!isTutorial);

        m_countLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, MngCardData::Count(), MngPlayerData::MaxCard());
        m_cardListUI->UpdateDisp();
        m_memberChangeUI->UpdateDisp();
        m_sortButtonUI->SetDisp(sortData);
        m_ascButtonUI->SetDisp(sortData);
    }

    /// Once the idol sphere's part of the tutorial is done: no card takes taps, and back is the way on.
    void SetIdolSphereTutorialAfter() {
        // An empty list is not the same as no list: the setting still has a value, so the cells
        // stay in tutorial mode, but no card is found in it and each icon's collider goes off.
        m_cardListUI->SetCanTapCardUniqIdList(List<u64>{});
        // Setting the list only hands it to the cells; their colliders change when they are shown
        // again.
        m_cardListUI->UpdateDisp();
        m_backButtonTapIconUI->SetActive(true);
        m_backButtonUI->SetColliderEnabled(true);
        TutorialHighlightUI::Play(m_backButtonUI, 3);
        if (KelmTester::IsTutorial()) OnReleasedBackButtonUI();
    }

private:
    void DoLoadContent(Action<> onCompleted) override {
        // The number of columns comes from the grid's own Lines(), the same number to which
        // SortList fills up the rows.
        OpenPage(&m_cardContainerUI, m_cardListUI->Lines());
        m_ascButtonUI->SetDisp(sortData);

        // Opened without a record, the scene puts a default one in the door, so that the code
        // below runs the same way in both cases.
        if (!CardListDoor::door.HasData()) CardListDoor::door.Put({});
        const CardListSceneData& data = SceneData();
        m_isTutorialDeckEdit = data.m_isTutorialDeckEdit;
        m_isTutorialIdolSphere = data.m_isTutorialIdolSphere;
        m_deckList = data.m_deckList ? *data.m_deckList : PtrList<IDeckData>{MngDeckData::MainDeckData()};
        m_positionType = data.m_positionType;
        m_isDispBestPositionIcon = data.m_isDispBestPositionIcon;
        m_isSkipMemberChangeUI = data.m_isSkipMemberChangeUI;
        m_condition = data.m_condition;
        m_isGrayOut = data.m_isGrayOut;
        m_onReleased = data.m_onReleased;
        m_onBack = data.m_onBack;
        // The filters are reset before SortList runs below, or the first list would still be cut
        // down by those of the last visit. This call leaves the rest of sortData to ResetFilter.
        if (data.m_isResetFilter) sortData.ResetFilter();

        m_canMove = m_isUseDummyData ? m_dummyCanMove : data.m_canMove;
        m_playerStatusUI->SetCanMove(m_canMove);
        m_footerUI->SetActive(m_canMove);
        for (const CardListPageTitleType type : EnumValues<CardListPageTitleType>())
            m_pageTitleUIList[static_cast<int>(type)]->SetActive(type == data.m_pageTitleType);
        if (!IsNullOrWhiteSpace(data.m_emptyText)) m_emptyLabelUI->SetText(data.m_emptyText);
        // m_list keeps the cards before filtering, and SortList starts from it each time, so a
        // filter that is loosened later brings cards back. It is also the list that DoPreMove
        // works on when the scene is left.
        m_list = data.m_cardList ? *data.m_cardList : MngCardData::List();

        // The tap icon waits until the page stands still. With KelmTester's tutorial run on, the
        // first card of m_list is then chosen without a tap.
        m_slideUI->WaitCompleteSlideIn(Weak(this, [this] {
            m_isSlideInCompleted = true;
            m_editCardTapIconUI->SetActive(IsTutorial());
            if (IsTutorial() && KelmTester::IsTutorial() && !m_list.empty()) OnReleasedCardIconUI(m_list[0]);
        }));

        RegisterEvent();
        SortList();
        UpdateList(false);
        UpdateDisp();
        onCompleted();
    }

    /// The record that the list was opened with: it waits in the door until the list is destroyed.
    static const CardListSceneData& SceneData() {
        // The defaults are static because a reference is returned, and it must stay valid when the
        // door holds nothing.
        static const CardListSceneData defaults;
        const optional<CardListSceneData>& pending = CardListDoor::door.Pending();
        return pending ? *pending : defaults;
    }

    // The target's place is looked up anew at each update, since cells move and are recycled. With
    // no target cell the base goes to (9999, 9999), which takes the icon out of view.
    void DoUpdate() override {
        if (!IsTutorial()) return;
        m_editCardTapIconBaseUI->SetPosition(m_cardListUI->GetCanTapCardItemUIGlobalPos());
        m_editCardTapIconBaseUI->AddLocalPosition(m_editCardTapIconOffset.x, m_editCardTapIconOffset.y);
    }

    // An empty result is what tells the base class to load the hub, so the callback is wrapped
    // only when there is one.
    Action<> OnBack() override {
        if (!m_onBack) return {};
        return Weak(this, [this] { m_onBack(this); });
    }

    // The callbacks came from the caller and may hold its objects, so they are dropped together
    // with the record. SceneData() gives the defaults once the door is empty.
    void DoOnDestroy() override {
        CardListDoor::door.Release();
        m_condition = {};
        m_isGrayOut = {};
        m_onReleased = {};
        m_onBack = {};
    }

    bool IsTutorial() const { return m_isTutorialDeckEdit || m_isTutorialIdolSphere; }

    void RegisterEvent() {
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        m_sortButtonUI->mReleased = Weak(this, [this] {
            // The choice is written to the sortData shared by all visits, not to a copy in the
            // scene.
            m_cardSortDialogUI->Open(sortData, Weak(this, [this](const CardSortData& data) {
                                         sortData = data;
                                         ReloadList(false);
                                     }));
        });
        m_ascButtonUI->mReleased = Weak(this, [this] {
            sortData.Reverse();
            SortList();
            // Turning the order round keeps the same cards, so the grid only takes the new order
            // from its start and UpdateList's settings need not be sent again.
            m_cardListUI->ResetPosition(m_sortedList);
            UpdateDisp();
        });
        // The largest count may have changed once the task is done, and UpdateDisp reads it afresh
        // for the label.
        m_addMaxCartButtonUI->mReleased =
            Weak(this, [this] { m_addMaxCardTask.Play(Weak(this, &CardListScene::UpdateDisp)); });
        m_cardListUI->mReleased = Weak(this, &CardListScene::OnReleasedCardIconUI);
        m_cardListUI->mHold =
            Weak(this, [this](const Ptr<CardData>& card) { OpenCardDetailUI(card, m_sortedList); });
        // The remove entry answers the caller with CardData::DUMMY() in place of a card, after the
        // same leaving steps as a normal choice.
        m_cardListUI->mReleasedRemoveButtonUI =
            Weak(this, [this] { DoPreMove(Weak(this, [this] { m_onReleased(this, CardData::DUMMY()); })); });
        const auto openDetail = Weak(this, [this](const Ptr<CardData>& card) { OpenCardDetailUI(card, {}); });
        m_memberChangeUI->mReleasedOrHoldBeforeCardIconUI(openDetail);
        m_memberChangeUI->mReleasedOrHoldAfterCardIconUI(openDetail);
    }

    /// The owned cards in the order and with the filters of the sort data, then those that the caller lists,
    /// filled up to whole rows.
    void SortList() {
        // Sorting and the sort data's filters come first, then removed cards and those that fail
        // the caller's test are dropped.
        m_sortedList = FindAll(SortAtData(m_list, sortData), [this](const Ptr<CardData>& card) {
            return card->IsNotRemoved() && m_condition(card);
        });
        // The remove entry goes in after the filtering, so no filter can drop it, and before the
        // filling up, so it counts towards the first row. It needs a valid card in the slot, as
        // there is nothing to take out of an empty one.
        if (SceneData().m_canRemove && IsValid(SceneData().m_beforeCardData))
            m_sortedList.insert(m_sortedList.begin(), CardData::DUMMY());
        // The lower bound of 1 keeps the remainder below from dividing by zero. With 5 columns, 7
        // entries get 3 gaps to make 10, 10 entries get none, and an empty list gets 5, so the
        // grid has at least one row.
        const int lines = std::max(m_cardListUI->Lines(), 1);
        while (m_sortedList.empty() || m_sortedList.Count() % lines != 0) m_sortedList.push_back(nullptr);
    }

    // Sends all settings before ClearAndCreate, so that the new cells are drawn with them. With
    // `isBack`, the idol sphere's tutorial neither picks its target again nor highlights it, while
    // the unit's tutorial does both each time.
    void UpdateList(bool isBack) {
        m_cardListUI->SetSortType(sortData.SortType());
        m_cardListUI->SetDeckList(m_deckList);
        m_cardListUI->SetCannotSelectedCardUniqIdList(SceneData().m_cannotSelectedCardUniqIdList);
        m_cardListUI->SetIsDispBestPositionIcon(m_isDispBestPositionIcon);
        m_cardListUI->SetPositionType(m_positionType);
        m_cardListUI->SetIsGrayOut(m_isGrayOut);
        const bool isTutorialTarget = m_isTutorialDeckEdit || (m_isTutorialIdolSphere && !isBack);
        if (isTutorialTarget) m_cardListUI->SetCanTapCardUniqIdList(List<u64>{TutorialTargetId()});
        m_cardListUI->ClearAndCreate(m_sortedList);
        // The list is never empty after the filling up, so the test is for an entry that is not a
        // gap. The remove entry counts as one and keeps the label hidden.
        m_emptyLabelUI->SetActive(!Any(m_sortedList, [](const Ptr<CardData>& card) { return bool(card); }));

        if (!isTutorialTarget) return;
        MultiTask task;
        // The highlight needs a cell that is built and at rest, so it waits for the slide and the
        // end of the frame. On a reload after the slide has ended, the flag lets this step pass at
        // once.
        task.Add(Weak(this, [this](Action<> next) {
            m_isSlideInCompleted ? next() : m_slideUI->WaitCompleteSlideIn(next);
        }));
        task.Add(Weak(this, [this](Action<> next) { CallWaitForEndOfFrame(next); }));
        task.Play(Weak(this, [this] {
            if (const Ref<CardItemUI> cell = m_cardListUI->GetCanTapCardItemUI())
                m_tutorialHighlightUI = TutorialHighlightUI::Play(cell, 2);
        }));
    }

    /// The one card that a tutorial lets the player tap: in the unit's, the first outside the five main
    /// places; in the idol sphere's, the centre. 0 when there is no such card.
    u64 TutorialTargetId() const {
        // A result of 0 still goes into the list of tappable cards, so the grid stays in tutorial
        // mode even without a target.
        if (m_isTutorialDeckEdit) {
            const Ptr<CardData> target = TutorialDeckEditCard(m_sortedList);
            return target ? target->UniqId() : 0;
        }
        const Ptr<CardData> centre = MngDeckData::CenterCardData();
        // Gaps and the remove entry are ruled out before an id is read. Without a centre card
        // nothing matches.
        const Ptr<CardData> target = kelm::Find(m_sortedList, [&](const Ptr<CardData>& card) {
            return !IsInvalid(card) && centre && card->UniqId() == centre->UniqId();
        });
        return target ? target->UniqId() : 0;
    }

    // Ends in one of three ways: a member change asks in the comparison dialog unless the record
    // skips it, a list without a callback opens the details, and any other list leaves with the
    // card.
    void OnReleasedCardIconUI(const Ptr<CardData>& card) {
        m_editCardTapIconUI->SetActive(false);
        if (m_tutorialHighlightUI) m_tutorialHighlightUI->Stop();
        // The caller hears of the card only after DoPreMove is done, and gets this scene as the
        // node that it can pass back to reloadList or playSlideIn.
        const Action<> choose =
            Weak(this, [this, card] { DoPreMove(Weak(this, [this, card] { m_onReleased(this, card); })); });
        if (SceneData().m_isChangeMember) {
            if (m_isSkipMemberChangeUI) return choose();
            // Only the unit's tutorial is passed on, so the idol sphere's does not lock the
            // dialog.
            return m_memberChangeUI->Open(m_isTutorialDeckEdit, m_positionType, SceneData().m_beforeCardData,
                                          card, m_deckList, choose);
        }
        if (!m_onReleased) return OpenCardDetailUI(card, m_sortedList);
        choose();
    }

    /// Pages over the cards of `list`, without the gaps and the remove entry.
    void OpenCardDetailUI(const Ptr<CardData>& card, const PtrList<CardData>& list) {
        const PtrList<CardData> pages =
            FindAll(list, [](const Ptr<CardData>& each) { return IsValid(each); });
        CardDetailUI::OpenFromCardData(card, pages, this, m_canMove, true,
                                       Weak(this, &CardListScene::UpdateDisp));
    }

    Ref<SimplePlayerStatusUI> m_playerStatusUI;
    Ref<FooterUI> m_footerUI;
    /// One per `CardListPageTitleType`, in its order.
    List<Ref<SceneObject>> m_pageTitleUIList;
    Ref<Label> m_countLabelUI;
    /// Makes the box larger for gems, as the shop does.
    Ref<UIButtonEvent> m_addMaxCartButtonUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<CardListUI> m_cardListUI;
    Ref<CardSortDialogUI> m_cardSortDialogUI;
    Ref<MemberChangeUI> m_memberChangeUI;
    AddMaxCardTask m_addMaxCardTask;
    Ref<Label> m_emptyLabelUI;
    Ref<TutorialTapIconUI> m_backButtonTapIconUI, m_editCardTapIconUI;
    Ref<SceneNode> m_editCardTapIconBaseUI;
    /// A shade behind each column of the grid, made from its template at load.
    ContainerUI m_cardContainerUI;
    Vec2 m_editCardTapIconOffset{0, 40};
    /// For laying the scene out on its own: `m_dummyCanMove` stands for the data's `m_canMove`.
    bool m_isUseDummyData = false;
    bool m_dummyCanMove = true;

    // What the grid shows: cards, perhaps the remove entry in front, and null gaps at the end.
    // Code that reads a card from it must test the entry first.
    PtrList<CardData> m_sortedList;
    PtrList<IDeckData> m_deckList;
    POSITION_TYPE m_positionType = POSITION_TYPE::NONE;
    bool m_canMove = true;
    bool m_isDispBestPositionIcon = false;
    bool m_isSkipMemberChangeUI = false;
    CardListSceneData::CardTest m_condition;
    CardListSceneData::CardTest m_isGrayOut;
    Action<Ref<SceneNode>, Ptr<CardData>> m_onReleased;
    Action<Ref<SceneNode>> m_onBack;
    bool m_isTutorialDeckEdit = false;
    bool m_isTutorialIdolSphere = false;
    // Tells a later UpdateList that it need not wait for the slide.
    bool m_isSlideInCompleted = false;
    Ref<TutorialHighlightUI> m_tutorialHighlightUI;

    KELM_MORE_FIELDS(CardBoxSceneBase, m_playerStatusUI, m_footerUI, m_pageTitleUIList, m_countLabelUI,
                     m_addMaxCartButtonUI, m_sortButtonUI, m_ascButtonUI, m_cardListUI, m_cardSortDialogUI,
                     m_memberChangeUI, m_addMaxCardTask, m_emptyLabelUI, m_backButtonTapIconUI,
                     m_editCardTapIconUI, m_editCardTapIconBaseUI, m_cardContainerUI, m_editCardTapIconOffset,
                     m_isUseDummyData, m_dummyCanMove)
};
KELM_COMPONENT(CardListScene)

} // namespace card_list

namespace {

/// Runs `call` on the list scene of `list`, when there is one still.
void WithList(const Ref<SceneNode>& list, void (card_list::CardListScene::*call)()) {
    if (const Ref<card_list::CardListScene> scene = list ? list.As<card_list::CardListScene>() : nullptr)
        ((*scene).*call)();
}

} // namespace

// WithList takes only methods without arguments, so this call does the same check itself to pass
// `isBack` on.
KELM_SCREEN_CALL(CardListDoor::reloadList, [](const Ref<SceneNode>& list, bool isBack) {
    if (const Ref<card_list::CardListScene> scene = list ? list.As<card_list::CardListScene>() : nullptr)
        scene->ReloadList(isBack);
});
KELM_SCREEN_CALL(CardListDoor::playSlideIn,
                 [](const Ref<SceneNode>& list) { WithList(list, &card_list::CardListScene::PlaySlideIn); });
KELM_SCREEN_CALL(CardListDoor::updateDisp,
                 [](const Ref<SceneNode>& list) { WithList(list, &card_list::CardListScene::UpdateDisp); });
KELM_SCREEN_CALL(CardListDoor::setIdolSphereTutorialAfter, [](const Ref<SceneNode>& list) {
    WithList(list, &card_list::CardListScene::SetIdolSphereTutorialAfter);
});

} // namespace kelm
