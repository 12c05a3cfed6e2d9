/*
 * Shows the opponents for a free battle in a list that can be sorted and filtered, and returns the
 * tapped one to the opener. The scene takes its list and callbacks from the door, or fetches the
 * list when opened by type alone. m_list stays as received; m_sortedList is derived from it with
 * the static sort data and is what the list widget shows. Item taps travel from the item through
 * the list widget to the scene, which slides out before it calls the opener.
 */
#include "doors/free_live_battle_user_select_scene.h"
#include "doors/free_live_battle_setup_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "live/free_live_battle_user_select/user_item_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/social/free_live_battle_data.h"

namespace kelm::free_live_battle_user_select {

namespace {

// Stands in for both the decision and the back action when the opener gave none.
void LoadSetup() {
    FreeLiveBattleSetupDoor::door.LoadByType();
}

} // namespace

/// Scrolls the opponents, several to a row.
class UserScrollUI : public MultilineScrollUI<UserItemUI> {};

/// The list of opponents. Each item tells the list which opponent was tapped.
class UserListUI : public UISimpleScrollBase<UserItemUI, Ptr<FreeLiveBattleUserData>, UserScrollUI> {
public:
    // Set by the scene; a tap while this is empty does nothing.
    Action<Ptr<FreeLiveBattleUserData>> mReleasedItemUI;
    Action<Ptr<CardData>> mReleasedOrHoldCardIconUI;

protected:
    // Binds each item to the opponent it is set up with. The opponent is captured by value, so the
    // item's own action needs no argument and the list supplies it.
    void OnInitializedItem(const Ref<UserItemUI>& item, int,
                           const Ptr<FreeLiveBattleUserData>& user) override {
        item->mReleased = Weak(this, [this, user] {
            if (mReleasedItemUI) mReleasedItemUI(user);
        });
        item->mReleasedOrHoldCardIconUI = Weak(this, [this](Ptr<CardData> card) {
            if (mReleasedOrHoldCardIconUI) mReleasedOrHoldCardIconUI(std::move(card));
        });
    }

    void OnDestroy() override {
        mReleasedItemUI = nullptr;
        mReleasedOrHoldCardIconUI = nullptr;
    }
};
KELM_COMPONENT(UserListUI)

class FreeLiveBattleUserSelectScene : public MenuSceneBase {
public:
    /// Sorts by friendship again, descending; the filter stays.
    static void ResetSortData() {
        m_sortData.SetSortType(FreeLiveBattleUserSortType::FRIEND);
        m_sortData.SetIsDesc(true);
    }

private:
    // Resets the filter before anything is drawn, then shows the list at once or after the fetch.
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::Disable();
        m_sortData.ResetFilter();
        m_ascButtonUI->SetDisp(m_sortData);

        // The order counts: UpdateList builds items from m_sortedList, so sorting comes first, and
        // UpdateDisp walks the items UpdateList has made.
        const Action<> show = Weak(this, [this, onCompleted] {
            RegisterEvent();
            SortList();
            UpdateList();
            UpdateDisp();
            onCompleted();
        });
        if (optional<FreeLiveBattleUserSelectSceneData> data = FreeLiveBattleUserSelectDoor::door.TryTake()) {
            // The taken data is this scene's own, so its members are moved out rather than copied.
            m_list = std::move(data->m_userList);
            m_onDecide = std::move(data->m_onDecide);
            m_onBack = std::move(data->m_onBack);
            return show();
        }
        // Opened by its type alone: nobody has fetched the points and the opponents.
        FreeLiveBattleUserSelectDoor::Fetch(
            Weak(this, [this, show](const FreeLiveBattleUserSelectSceneData& data) {
                // Only the list is filled in here; both callbacks stay empty, and LoadSetup takes
                // their place.
                m_list = data.m_userList;
                show();
            }));
    }

    void RegisterEvent() {
        m_backButtonUI->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(m_sortData,
                                 Weak(this, [this](const Ptr<FreeLiveBattleUserSortData>& decided) {
                                     // Copied into the static data, so the decided key and
                                     // direction also serve the next visit. The filter may have
                                     // changed the number of opponents, hence the full rebuild of
                                     // the list.
                                     m_sortData = *decided;
                                     SortList();
                                     UpdateList();
                                     UpdateDisp();
                                 }));
        });
        m_ascButtonUI->mReleased = Weak(this, [this] {
            m_sortData.Reverse();
            SortList();
            // Reversing alters only the order, not which opponents are listed, so the items are
            // given the new order without ClearAndCreate, and the empty label needs no update.
            m_userListUI->ResetPosition(m_sortedList);
            UpdateDisp();
        });
        m_userListUI->mReleasedItemUI = Weak(this, &FreeLiveBattleUserSelectScene::OnReleasedFriendItemUI);
        m_userListUI->mReleasedOrHoldCardIconUI = Weak(this, [this](Ptr<CardData> card) {
            const auto leader = [](const Ptr<FreeLiveBattleUserData>& user) {
                return user->UserSummaryData()->CardData();
            };
            // Hands over the leaders of all listed opponents in display order along with the
            // tapped card.
            CardDetailUI::OpenFromCardData(card, Select(m_sortedList, leader), this);
        });
    }

    // Starts from m_list each time, not from the previous result, so opponents left out by an
    // earlier filter can come back.
    void SortList() { m_sortedList = FreeLiveBattleUserDataExt::SortAtData(m_list, m_sortData); }

    void UpdateList() {
        m_userListUI->ClearAndCreate(m_sortedList);
        // Shown only when no opponent is left to list, be it from an empty list or from the
        // filter.
        m_emptyLabelUI->SetActive(m_sortedList.empty());
        m_emptyLabelUI->SetText(SYSTEM_TEXT_ID::FREE_LIVE_BATTLE_USER_SELECT_USER_EMPTY);
    }

    void UpdateDisp() {
        const u32 points = MngPlayerData::FreeLiveBattlePoint();
        // Zero points select a separate text that takes no number.
        if (points != 0) {
            m_infoLabelUI->SetText(SYSTEM_TEXT_ID::FREE_LIVE_BATTLE_USER_SELECT_OVERVIEW, points);
        } else {
            m_infoLabelUI->SetText(SYSTEM_TEXT_ID::FREE_LIVE_BATTLE_USER_SELECT_OVERVIEW_NON_REWARD);
        }
        // Existing items are refreshed in place, without being created again.
        for (const Ref<UserItemUI>& item : m_userListUI->ItemList()) item->UpdateDisp();
        m_sortButtonUI->SetDisp(m_sortData);
        m_ascButtonUI->SetDisp(m_sortData);
    }

    void OnReleasedFriendItemUI(const Ptr<FreeLiveBattleUserData>& user) {
        // The choice between m_onDecide and LoadSetup is made after the slide-out, and the
        // captured pointer holds the opponent until then.
        DoPreMove(Weak(this, [this, user] { m_onDecide ? m_onDecide(user) : LoadSetup(); }));
    }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // Same fallback as for a decision: without an opener's action the set-up is loaded.
        DoPreMove(m_onBack ? m_onBack : LoadSetup);
        return true;
    }

    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }

    void DoUnitTest() override {}

    void DoOnDestroy() override {
        // The door and the callbacks are released together, so no closure of the opener stays
        // behind in this scene.
        FreeLiveBattleUserSelectDoor::door.Release();
        m_onDecide = nullptr;
        m_onBack = nullptr;
    }

    Ref<Label> m_infoLabelUI, m_emptyLabelUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<UIButtonEvent> m_backButtonUI;
    Ref<UserListUI> m_userListUI;
    Ref<FreeLiveBattleUserSortDialogUI> m_sortDialogUI;
    Ref<SlideUIBase> m_slideUI;

    /// Key and direction are kept for the whole run, the filter for one visit.
    static inline FreeLiveBattleUserSortData m_sortData{{}, FreeLiveBattleUserSortType::FRIEND, true};

    // As received, and as filtered and sorted for display.
    PtrList<FreeLiveBattleUserData> m_list, m_sortedList;
    // Empty when the scene was opened by type alone, like m_onBack.
    Action<Ptr<FreeLiveBattleUserData>> m_onDecide;
    Action<> m_onBack;
    KELM_FIELDS(m_infoLabelUI, m_emptyLabelUI, m_sortButtonUI, m_ascButtonUI, m_backButtonUI, m_userListUI,
                m_sortDialogUI, m_slideUI)
};
KELM_COMPONENT(FreeLiveBattleUserSelectScene)

} // namespace kelm::free_live_battle_user_select

namespace kelm {

// Ties the door's reset call to the static function, which touches only static data and so needs
// no open scene.
KELM_SCREEN_CALL(FreeLiveBattleUserSelectDoor::resetSortData,
                 free_live_battle_user_select::FreeLiveBattleUserSelectScene::ResetSortData);

} // namespace kelm
