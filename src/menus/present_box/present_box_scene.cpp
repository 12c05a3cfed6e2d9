/*
 * Runs the present box with its two pages, the waiting presents and the history. A list is
 * fetched, sorted with m_sortData into m_sortedList, put into the cells and then matched by the
 * labels and buttons; Refresh does the steps after the fetch in that order. A tab change empties
 * the page and fetches again, while a sort or a receive-all works on the list in hand. Leaving
 * goes through DoPreMove, which reports the presents as read before the slide.
 */
#include "doors/present_box_scene.h"

#include "app/scene_base.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "doors/home_scene.h"
#include "master/player/const.h"
#include "menus/present_box/present_item_ui.h"
#include "menus/present_box/receive_task.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/layout/page_header.h"
#include "ui/slides/slide_ui.h"
#include "userdata/requests/home_requests.h"

namespace kelm {
namespace {

PtrList<PresentData> Waiting(const PtrList<PresentData>& list) {
    return FindAll(list, [](const Ptr<PresentData>& present) {
        return present->IsNotRemoved() && present->IsNotReceive();
    });
}

} // namespace

namespace present_box {

class PresentBoxScene : public MenuSceneBase {
public:
    KELM_NESTED_ENUM(TabType, TOP, HISTORY);

    /// The next visit sorts by the newest again, ascending; the filter is left as it is.
    static void ResetSortData() {
        // The sort data is static, so this needs no scene to be alive.
        m_sortData.SetSortType(PresentSortType::NEW);
        m_sortData.SetIsDesc(false);
    }

private:
    /// The sort key and direction are kept for the whole run, the filter for one visit.
    static inline PresentSortData m_sortData{{}, PresentSortType::NEW, false};

    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        ThreeDBackgroundScene::Disable();
        // m_sortData outlives the scene, so the last visit's filter is cleared before the first
        // sort.
        m_sortData.ResetFilter();
        m_ascButtonUI->SetDisp(m_sortData);
        // Set silently, as the load below fetches the list itself; the change callback would fetch
        // it a second time.
        m_selectedTab.SetValueWithoutCallback(TabType::TOP);

        SingleTask task;
        task.Add("list", Weak(this, &PresentBoxScene::FetchList));
        task.Play("PresentBoxScene.DoLoadContent", Weak(this, [this, onCompleted] {
                      m_slideUI->PlaySlideIn(true);
                      // In the order of TabType, as ShowTab picks the page by index.
                      m_baseUIList = {m_topPageUI, m_historyPageUI};
                      for (const auto& [list, isHistory] :
                           {std::pair{m_presentListUI, false}, {m_historyListUI, true}}) {
                          list->SetRoot(GetRoot());
                          list->SetIsHistory(isHistory);
                      }
                      RegisterEvents();
                      // ShowTab needs m_baseUIList, UpdateList needs the sorted list, and
                      // UpdateDisp reads the lists to set the labels.
                      ShowTab();
                      SortList();
                      UpdateList();
                      UpdateDisp();
                      onCompleted();
                  }));
    }

    void DoOnDestroy() override {
        PresentBoxDoor::door.Release();
        m_onBack = {};
        m_selectedTab.Dispose();
    }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // The hand-over record may carry a way back, which then replaces the move to home. It is
        // moved out of the member, so it is given out once.
        if (m_onBack) {
            DoPreMove(std::exchange(m_onBack, {}));
        } else {
            HomeDoor::SendAndLoad(Weak(this, &PresentBoxScene::DoPreMove));
        }
        return true;
    }

    /// Marks as read what was shown, and slides out.
    void DoPreMove(Action<> next) override {
        // Removal alone rules a present out here, so a received one that is still in the list and
        // not removed is reported too. With none to report, the request is skipped and the slide
        // starts at once.
        const PtrList<PresentData> shown = FindAll(m_presentList, &PresentData::IsNotRemoved);
        const Action<> slideOut = Weak(this, [this, next] { m_slideUI->PlaySlideOut(next); });
        if (shown.empty()) return slideOut();
        // The slide is the request's callback, so the screen does not leave before the request has
        // completed.
        Protocol::SendPresentRead(shown, slideOut);
    }

    void FetchList(Action<> next) {
        // Taken out of the slot, so its list serves the first load; coming back to the first tab
        // finds none and asks the server. That fetch leaves m_onBack as it was.
        if (auto data = PresentBoxDoor::door.TryTake()) {
            m_presentList = Waiting(data->m_list);
            m_onBack = std::move(data->m_onBack);
            return next();
        }
        PresentBoxDoor::Fetch(Weak(this, [this, next](const PresentBoxSceneData& data) {
            m_presentList = Waiting(data.m_list);
            next();
        }));
    }

    void FetchHistory(Action<> next) {
        Protocol::SendPresentGetHistory(Weak(this, [this, next](PtrList<PresentData> list) {
            // Latest first; presents received at the same time keep the server's order.
            std::ranges::stable_sort(list, std::greater{}, &PresentData::ReceivedTimeUt);
            m_historyList = std::move(list);
            next();
        }));
    }

    void RegisterEvents() {
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        m_tabButtonUIList.mReleased() =
            Weak(this, [this](TabType type) { m_selectedTab.SetValueIfNotEqual(type); });
        m_selectedTab.mChanged = Weak(this, &PresentBoxScene::OnChangedSelectedTabType);
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(m_sortData, Weak(this, [this](const Ptr<PresentSortData>& decided) {
                                     m_sortData.Set(*decided);
                                     Refresh();
                                 }));
        });
        m_ascButtonUI->mReleased = Weak(this, [this] {
            m_sortData.Reverse();
            SortList();
            // Reversing keeps the same presents, so the new order is given through ResetPosition
            // and the list is not cleared and created again.
            m_presentListUI->ResetPosition(m_sortedList);
            UpdateDisp();
        });
        m_presentListUI->mReleased = Weak(this, [this](Ptr<PresentData> present) {
            // Only the display is updated after a single receive: the list is neither filtered nor
            // sorted again here.
            m_receiveTask->Play(present, Weak(this, &PresentBoxScene::UpdateDisp));
        });
        m_allReceiveButtonUI->mReleased = Weak(this, &PresentBoxScene::ReceiveAll);
    }

    void ReceiveAll() {
        m_receiveTask->Play(AllReceiveList(m_sortedList, m_allReceiveLimit), Weak(this, [this] {
                                // Filtering the list in hand again takes out the presents just
                                // received, without another fetch.
                                m_presentList = Waiting(m_presentList);
                                ShowTab();
                                Refresh();
                            }));
    }

    void OnChangedSelectedTabType() {
        ShowTab();
        const Action<> refresh = Weak(this, &PresentBoxScene::Refresh);
        if (m_selectedTab.Value() == TabType::HISTORY) {
            // The page is emptied and its label hidden while the reply is awaited; otherwise old
            // entries, or a claim that there are none, would show. UpdateDisp sets the label
            // again.
            m_historyListUI->ClearAndCreate({});
            m_historyListUI->ResetPosition({});
            m_historyEmptyLabelUI->SetActive(false);
            return FetchHistory(refresh);
        }
        m_presentListUI->ClearAndCreate({});
        FetchList(refresh);
    }

    void ShowTab() {
        const TabType shown = m_selectedTab.Value();
        m_tabButtonUIList.SetType(shown);
        for (size_t i = 0; i < m_baseUIList.size(); ++i)
            m_baseUIList[i]->SetActive(i == static_cast<size_t>(shown));
    }

    void Refresh() {
        SortList();
        UpdateList();
        UpdateDisp();
    }

    void SortList() { m_sortedList = SortAtData(m_presentList, m_sortData); }

    void UpdateList() {
        if (m_selectedTab.Value() == TabType::TOP) {
            m_presentListUI->ClearAndCreate(m_sortedList);
        } else {
            m_historyListUI->ClearAndCreate(m_historyList);
        }
    }

    void UpdateDisp() {
        using enum SYSTEM_TEXT_ID;
        m_topWarningLabelUI->SetText(PRESENT_BOX_TOP_WARNING, m_allReceiveLimit);
        m_historyWarningLabelUI->SetText(PRESENT_BOX_HISTORY_WARNING,
                                         GetValue(CONST_ID::MAX_PRESENT_HISTORY));
        m_presentListUI->UpdateDisp();
        // These two buttons go by the full list, the empty label below by the sorted one: if the
        // filter leaves nothing, the label shows but the sort dialog can still be opened to change
        // it.
        m_sortButtonUI->SetGrayOut(m_presentList.empty());
        m_ascButtonUI->SetGrayOut(m_presentList.empty());
        // The list can still hold received presents, so testing it for emptiness would not be
        // enough.
        m_allReceiveButtonUI->SetGrayOut(!Any(m_presentList, &PresentData::IsNotReceive));
        m_topEmptyLabelUI->SetActive(m_sortedList.empty());
        m_historyEmptyLabelUI->SetActive(m_historyList.empty());
        m_sortButtonUI->SetDisp(m_sortData);
        m_ascButtonUI->SetDisp(m_sortData);
    }

    UITabButtonList<TabType> m_tabButtonUIList;
    Ref<UIPageBackButton> m_backButtonUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<PresentListUI> m_presentListUI, m_historyListUI;
    Ref<SceneObject> m_topPageUI, m_historyPageUI;
    Ref<Label> m_topWarningLabelUI, m_historyWarningLabelUI;
    Ref<SceneObject> m_topEmptyLabelUI, m_historyEmptyLabelUI;
    Ref<UIButtonEvent> m_allReceiveButtonUI;
    Ref<PresentSortDialogUI> m_sortDialogUI;
    Ref<ReceiveTask> m_receiveTask;
    Ref<SlideUIBase> m_slideUI;
    /// The most presents that one tap of Receive All takes.
    size_t m_allReceiveLimit = 100;

    Selectable<TabType> m_selectedTab{TabType::TOP};
    // m_presentList holds the presents in hand, m_sortedList what SortList last made of them;
    // after a change to the first, SortList must run before the cells are filled.
    PtrList<PresentData> m_presentList, m_historyList, m_sortedList;
    List<Ref<SceneObject>> m_baseUIList;
    Action<> m_onBack;

    KELM_FIELDS(m_tabButtonUIList, m_backButtonUI, m_sortButtonUI, m_ascButtonUI, m_presentListUI,
                m_historyListUI, m_topPageUI, m_historyPageUI, m_topWarningLabelUI, m_historyWarningLabelUI,
                m_topEmptyLabelUI, m_historyEmptyLabelUI, m_allReceiveButtonUI, m_sortDialogUI, m_receiveTask,
                m_slideUI, m_allReceiveLimit)
};
KELM_COMPONENT(PresentBoxScene)

} // namespace present_box

KELM_SCREEN_CALL(PresentBoxDoor::resetSortData, present_box::PresentBoxScene::ResetSortData);
} // namespace kelm
