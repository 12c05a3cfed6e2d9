/*
 * Runs the friend scene: three tabs show one received list by status, a fourth shows the search,
 * and a tapped entry opens in the detail panel. Data goes from m_list to m_selectedList, the
 * entries of the current tab, and on to m_sortedList, which the list shows;
 * OnChangedSelectedTabType, SortList and UpdateList take these steps and must run in that order.
 * After an action in the detail, ApplyChangedStatus corrects m_list but not the other two, so the
 * row acted on stays in place, greyed, until the tab changes.
 */
#include "doors/friend_scene.h"

#include "core/selectable.h"
#include "core/sequence.h"
#include "core/task.h"
#include "doors/home_scene.h"
#include "menu_kit/slide_menu_scene.h"
#include "menus/friend/friend_detail.h"
#include "menus/friend/friend_search.h"
#include "menus/friend/friend_widgets.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/icons/notice_icon.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/requests/social_requests.h"

namespace kelm {

namespace {

/// The order of the lists, kept for the whole run.
const Ptr<FriendSortData> sortData = New<FriendSortData>();

} // namespace

// The scene never resets the order itself, so this is how code outside it can. The pointer is
// const but the object is not, and everything here changes that one object.
KELM_SCREEN_CALL(FriendDoor::resetSortData, [] { sortData->Reset(); });

namespace friends {

namespace {

using enum FRIEND_STATUS;

} // namespace

class FriendScene : public SlideMenuSceneBase {
public:
    // The order matters: the values serve as indexes into m_baseUIList, which DoAwake fills in the
    // same order.
    KELM_NESTED_ENUM(TabType, FRIEND, REQUEST, PENDING, SEARCH);
    /// The tab bar.
    class UITabButtonList : public kelm::UITabButtonList<TabType> {};

private:
    // The search tab stands for no status and falls to NONE, so callers that need a real status
    // must rule it out first.
    static FRIEND_STATUS TabTypeToFriendStatus(TabType tab) {
        switch (tab) {
        case TabType::FRIEND: return FRIEND;
        case TabType::REQUEST: return REQUEST;
        case TabType::PENDING: return PENDING;
        default: return NONE;
        }
    }

    void DoAwake() override {
        const Ref<SceneObject> list = m_friendListUI->GetSceneObject();
        m_baseUIList = {list, list, list, m_friendSearchUI->GetSceneObject()};
        // Blank until UpdateDisp can write the real count, once the list is there.
        m_friendCountUI->SetText("");
    }

    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        ThreeDBackgroundScene::Disable();
        m_ascButtonUI->SetDisp(*sortData);
        SingleTask{Weak(this, &FriendScene::ReceiveList)}.Play(Weak(this, [this, onCompleted] {
            m_slideUI->PlaySlideIn(true);
            m_topUI->SetActive(true);
            RegisterEvent();
            // Setting the starting tab raises no change event, so the steps of the tab handler are
            // run by hand for the first display.
            OnChangedSelectedTabType();
            SortList();
            UpdateDisp();
            UpdateList();
            onCompleted();
        }));
    }

    void DoUnitTest() override {}

    void ReceiveList(Action<> next) {
        // The door's data may come without a list; such a visit fetches one just like a visit
        // without data.
        if (auto data = FriendDoor::door.TryTake(); data && data->m_list) {
            m_list = *data->m_list;
            return next();
        }
        FriendDoor::Fetch(Weak(this, [this, next](const FriendSceneData& data) {
            m_list = *data.m_list;
            next();
        }));
    }

    void OnBackByDefault() override { HomeDoor::SendAndLoad(); }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // DoPreMove is handed to the door so that the panels can slide out as part of the move.
        HomeDoor::SendAndLoad(Weak(this, &FriendScene::DoPreMove), false);
        return true;
    }

    /// The main panel and the detail leave together.
    void DoPreMove(Action<> onCompleted) override {
        MultiTask task;
        task.Add([this](Action<> next) { SlideMenuSceneBase::DoPreMove(next); });
        // PlaySlideOut calls next at once when the detail is not open, so leaving from the list
        // alone is not held up.
        task.Add([this](Action<> next) { m_friendDetailUI->PlaySlideOut(next); });
        task.Play(std::move(onCompleted));
    }

    void DoOnDestroy() override { FriendDoor::door.Release(); }

    void RegisterEvent() {
        BindBackButton();
        // Tapping the tab already chosen changes nothing, so the grey marks and the list stay as
        // they are.
        m_tabButtonUIList.mReleased() =
            Weak(this, [this](TabType tab) { m_selectedTabType.SetValueIfNotEqual(tab); });
        m_selectedTabType.mChanged = Weak(this, [this] {
            OnChangedSelectedTabType();
            SortList();
            UpdateList();
            UpdateDisp();
        });
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(*sortData, Weak(this, [this](const Ptr<FriendSortData>& decided) {
                // The values are copied one by one into the shared object, since sortData itself
                // cannot be pointed at another.
                sortData->SetSortType(decided->SortType());
                sortData->SetIsDesc(decided->IsDesc());
                SortList();
                UpdateList();
                UpdateDisp();
            }));
        });
        m_ascButtonUI->mReleased = Weak(this, [this] {
            sortData->SetIsDesc(!sortData->IsDesc());
            SortList();
            // The search tab shows no friend list: it is built afresh for the tab chosen next.
            if (m_selectedTabType.Value() != TabType::SEARCH) m_friendListUI->ResetPosition(m_sortedList);
            UpdateDisp();
        });
        // An entry may have no card, and then a tap does nothing. The same action serves the icons
        // of both lists and the card image in the detail.
        const Action<Ptr<CardData>> showCard = Weak(this, [this](const Ptr<CardData>& card) {
            if (card) CardDetailUI::OpenFromCardData(card, {}, this);
        });
        m_friendListUI->mReleasedItemUI =
            Weak(this, [this](const Ptr<FriendData>& data) { OpenDetail(data, m_sortedList); });
        // The search hands over its own results, so the arrows in the detail page through the
        // people found and not through the friend list.
        m_friendSearchUI->mReleasedItemUI =
            Weak(this, [this](const Ptr<FriendData>& data) { OpenDetail(data, m_searchedList); });
        m_friendListUI->mReleasedOrHoldCardIconUI = m_friendSearchUI->mReleasedOrHoldCardIconUI = showCard;
        // The last result is kept here because both the paging and ApplyChangedStatus need it.
        m_friendSearchUI->mChangedList =
            Weak(this, [this](const PtrList<FriendData>& list) { m_searchedList = list; });
        m_friendDetailUI->mReleasedCardImageButtonUI =
            Weak(this, [showCard](const Ptr<FriendData>& data) { showCard(data->CardData()); });
    }

    void OnChangedSelectedTabType() {
        // The grey marks tell which rows were acted on since this tab was chosen. m_selectedList
        // is rebuilt from the corrected m_list below, so they have no more use.
        m_changedStatusList.clear();
        m_friendListUI->SetGrayOut({});
        m_friendSearchUI->SetGrayOut({});
        const TabType tab = m_selectedTabType.Value();
        m_tabButtonUIList.SetType(tab);
        // Everything is hidden first and the chosen one shown afterwards, because the first three
        // entries are the same object. Doing both in one loop would, for FRIEND, show the list at
        // index 0 and hide it again at index 1.
        for (const TabType each : EnumValues<TabType>())
            m_baseUIList[static_cast<int>(each)]->SetActive(false);
        m_baseUIList[static_cast<int>(tab)]->SetActive(true);
        const auto has = [this](FRIEND_STATUS status) {
            return !FriendDataExt::FindAllAtStatus(m_list, status).empty();
        };
        m_emptyListUI->SetActive(tab == TabType::FRIEND && !has(FRIEND));
        m_emptyRequestUI->SetActive(tab == TabType::REQUEST && !has(REQUEST));
        m_emptyPendingUI->SetActive(tab == TabType::PENDING && !has(PENDING));
        m_emptyListUI->SetText(SYSTEM_TEXT_ID::FRIEND_LIST_EMPTY);
        m_emptyRequestUI->SetText(SYSTEM_TEXT_ID::FRIEND_REQUEST_EMPTY);
        m_emptyPendingUI->SetText(SYSTEM_TEXT_ID::FRIEND_PENDING_EMPTY);
        // The search is left out of the test, so an empty result there does not grey the sort
        // buttons.
        const bool isEmptyTab = tab != TabType::SEARCH && !has(TabTypeToFriendStatus(tab));
        m_sortButtonUI->SetGrayOut(isEmptyTab);
        m_ascButtonUI->SetGrayOut(isEmptyTab);
        m_selectedList = FriendDataExt::FindAllAtStatus(m_list, TabTypeToFriendStatus(tab));
    }

    void SortList() { m_sortedList = FriendDataExt::SortAtData(m_selectedList, *sortData); }

    void UpdateList() {
        if (m_selectedTabType.Value() == TabType::SEARCH) return m_friendSearchUI->Clear();
        m_friendListUI->ClearAndCreate(m_sortedList);
    }

    void UpdateDisp() {
        m_ascButtonUI->SetDisp(*sortData);
        // Only entries with the status FRIEND count towards the limit shown; requests in either
        // direction do not.
        m_friendCountUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH,
                                 FriendDataExt::FindAllAtStatus(m_list, FRIEND).Count(),
                                 MngPlayerData::MaxFriend());
        m_friendSearchUI->UpdateDisp();
        m_pendingCountUI->SetDisp(FriendDataExt::FindAllAtStatus(m_list, PENDING).Count());
    }

    void OpenDetail(const Ptr<FriendData>& data, const PtrList<FriendData>& source) {
        // Entries acted on since the tab was chosen are skipped, because their status no longer
        // fits the tab. With A, B and C in the list and B acted on, the arrows go from A to C and
        // back to A.
        const PtrList<FriendData> paging = FindAll(source, [this](const Ptr<FriendData>& each) {
            return !Any(m_changedStatusList,
                        [&](const Ptr<FriendData>& changed) { return changed->UserId() == each->UserId(); });
        });
        // The base version is called by name because the override here would also slide out the
        // detail, which is about to open. The detail opens in the callback, once the main panel
        // has left.
        SlideMenuSceneBase::DoPreMove(Weak(this, [this, data, paging] {
            m_topUI->SetActive(false);
            // Counted when the detail opens, so an earlier acceptance or deletion is already taken
            // into account.
            const int friendCount = FriendDataExt::FindAllAtStatus(m_list, FRIEND).Count();
            const Action<> onBack = Weak(this, [this] {
                m_topUI->SetActive(true);
                m_slideUI->PlaySlideIn(false);
            });
            // The entry acted on, which paging may have made another than the one opened.
            m_friendDetailUI->Open(friendCount, data, paging,
                                   Weak(this,
                                        [this, onBack](const Ptr<FriendData>& actedOn) {
                                            // The main panel is brought back first, just as on
                                            // cancel; then the lists and counts are corrected.
                                            onBack();
                                            ApplyChangedStatus(actedOn);
                                        }),
                                   onBack);
        }));
    }

    // Works from the statuses as they stand now: entries that have gained one join m_list, and
    // those left with NONE drop out of it.
    void ApplyChangedStatus(const Ptr<FriendData>& actedOn) {
        m_changedStatusList.push_back(actedOn);
        // Someone found by search need not be in m_list yet. Once her status is other than NONE
        // she is added, so that the tabs and counts include her.
        for (const Ptr<FriendData>& found : m_searchedList)
            if (found->Status() != NONE) m_list.push_back(found);
        // The search can find people already listed, and each call adds them again, so doubles are
        // removed by UserId. The first one stays and the order is kept: 7, 9 followed by the found
        // 9, 12 become 7, 9, 12.
        PtrList<FriendData> unique;
        for (const Ptr<FriendData>& each : m_list)
            if (!Any(unique, [&](const Ptr<FriendData>& kept) { return kept->UserId() == each->UserId(); }))
                unique.push_back(each);
        m_list = FindAll(unique, [](const Ptr<FriendData>& each) { return each->Status() != NONE; });
        // The rows are redrawn but not chosen anew, so an entry whose status no longer fits the
        // tab is still there to be greyed.
        m_friendListUI->UpdateDisp();
        m_friendListUI->SetGrayOut(m_changedStatusList);
        m_friendSearchUI->SetGrayOut(m_changedStatusList);
        UpdateDisp();
    }

    Ref<SceneObject> m_topUI;
    Ref<Label> m_friendCountUI, m_emptyListUI, m_emptyRequestUI, m_emptyPendingUI;
    UITabButtonList m_tabButtonUIList;
    Ref<NoticeIconUI> m_pendingCountUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<FriendDetailUI> m_friendDetailUI;
    Ref<FriendListUI> m_friendListUI;
    Ref<FriendSearchUI> m_friendSearchUI;
    Ref<FriendSortDialogUI> m_sortDialogUI;
    /// By `TabType`: the list three times, then the search.
    List<Ref<SceneObject>> m_baseUIList;

    // The first two hold what was received and found. m_selectedList and m_sortedList are derived,
    // and stay out of date after a change until their own step runs again.
    PtrList<FriendData> m_list, m_searchedList, m_changedStatusList, m_selectedList, m_sortedList;
    Selectable<TabType> m_selectedTabType{TabType::FRIEND};
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_topUI, m_friendCountUI, m_emptyListUI, m_emptyRequestUI,
                     m_emptyPendingUI, m_tabButtonUIList, m_pendingCountUI, m_sortButtonUI, m_ascButtonUI,
                     m_friendDetailUI, m_friendListUI, m_friendSearchUI, m_sortDialogUI)
};
KELM_COMPONENT(FriendScene)

} // namespace friends
} // namespace kelm
