/*
 * Provides the dialogs for choosing a live and a guidance, with a detail popup for lives. Opening
 * the live dialog sorts the given lives into tabs, and the list shows the lives of the current
 * tab. A tap travels from the row through the list to the dialog, which closes before it reports
 * the live. The detail button takes the same path but opens the popup and leaves the dialog open.
 * The guidance dialog reports its choice only when submitted.
 */
#include "multiplay/coop_room_create/live_select_ui.h"

#include "core/sequence.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/label.h"
#include "ui/cards/card_params.h"
#include "ui/idols/unit_logo_ui.h"
#include "ui/lists/reward_list.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/label_ext.h"
#include "userdata/items/reward_data.h"

namespace kelm::coop_room_create {

/// One live of the choice: its name, cost, difficulty, song and rival.
class LiveItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<CoopLiveData>> {
public:
    Action<> mReleased, mReleasedDetailButtonUI;

    /// Repeats `SetDisp` for the held live, when there is one.
    void UpdateDisp() override {
        if (m_data) SetDisp(m_data);
    }
    void SetDisp(const Ptr<CoopLiveData>& live) override {
        m_data = live;
        m_liveNameLabelUI->SetText(live->LiveName());
        m_staminaLabelUI->SetText(fmt::to_string(live->UseStamina()));
        m_musicNameLabelUI->SetText(live->MusicName());
        m_rivalTrendUI->SetDisp(live->Mst());
        m_difficultyLabelUI->SetText(fmt::to_string(live->Level()));
        // A live that the tables do not know has no unit, and a recycled row shows no logo of the last one.
        const Ptr<UnitMst> unit = live->UnitMst();
        m_unitLogoUI->SetActive(unit != nullptr);
        if (unit) m_unitLogoUI->SetDefaultSize(unit);
    }

private:
    void OnCreateCell() override {
        // Bound once when the cell is made. The lambda looks up `mReleased` at the moment of the
        // tap, so a recycled row runs the action last assigned to it.
        m_itemButtonUI->mReleased = Weak(this, [this] { mReleased(); });
        m_detailButtonUI->mReleased = Weak(this, [this] { mReleasedDetailButtonUI(); });
    }

    Ref<UIButtonEvent> m_itemButtonUI, m_detailButtonUI;
    Ref<Label> m_liveNameLabelUI, m_staminaLabelUI, m_musicNameLabelUI, m_difficultyLabelUI;
    Ref<RivalTrendUI> m_rivalTrendUI;
    Ref<UnitLogoUI> m_unitLogoUI;
    Ptr<CoopLiveData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_itemButtonUI, m_detailButtonUI, m_liveNameLabelUI,
                     m_staminaLabelUI, m_musicNameLabelUI, m_difficultyLabelUI, m_rivalTrendUI, m_unitLogoUI)
};
KELM_COMPONENT(LiveItemUI)

class LiveScrollUI : public MultilineScrollUI<LiveItemUI> {};
class LiveListUI : public UISimpleScrollBase<LiveItemUI, Ptr<CoopLiveData>, LiveScrollUI> {
public:
    Action<Ptr<CoopLiveData>> mReleased, mReleasedDetailButtonUI;

private:
    void OnInitializedItem(const Ref<LiveItemUI>& item, int, const Ptr<CoopLiveData>& live) override {
        // Each action captures its live by value, so a row that is reused must pass through here
        // again to report the new one.
        item->mReleased = Weak(this, [this, live] { mReleased(live); });
        item->mReleasedDetailButtonUI = Weak(this, [this, live] { mReleasedDetailButtonUI(live); });
        item->SetDisp(live);
    }
    void OnDestroy() override {
        mReleased = {};
        mReleasedDetailButtonUI = {};
    }
};
KELM_COMPONENT(LiveListUI)

/// A live's difficulty, cost, rival and rewards, paging through the lives of its tab.
class CoopLiveDetailUI : public PagedPopup {
public:
    void Open(const Ptr<CoopLiveData>& live, PtrList<CoopLiveData> list) {
        m_coopLiveList = std::move(list);
        // The list is stored before anything is shown, because the page count and later paging
        // both depend on it.
        Show(Weak(this, [this] { Close(); }));
        SetPageCount(m_coopLiveList.size());
        SetDisp(live);
    }
    void Close(Action<> onClosed = {}) {
        Popup::Close(Weak(this, [this, onClosed] {
            // The rewards are cleared only after the popup has closed, so they do not vanish while
            // it is still visible.
            m_rewardListUI->ClearAndCreate({});
            if (onClosed) onClosed();
        }));
    }

private:
    void Paging(int offset) override {
        // The live on show is found by its id, and the one `offset` places from it is displayed.
        // The id is copied into the lambda before `SetDisp` replaces `m_coopLiveData`.
        SetDisp(Neighbour(m_coopLiveList, offset, [id = m_coopLiveData->LiveId()](const auto& live) {
            return live->LiveId() == id;
        }));
    }

    void SetDisp(const Ptr<CoopLiveData>& live) {
        m_coopLiveData = live;
        m_nameLabelUI->SetText(live->LiveName());
        m_difficultyLabelUI->SetText(fmt::to_string(live->Level()));
        m_staminaLabelUI->SetText(fmt::to_string(live->UseStamina()));
        m_rivalTrendUI->SetDisp(live->Mst());
        // A live without a master record gets an empty list, which also removes the rewards of the
        // live shown before.
        m_rewardListUI->ClearAndCreate(live->Mst() ? OrderByTypeAndId(RewardList(*live->Mst()))
                                                   : PtrList<RewardData>{});
    }

    Ref<Label> m_nameLabelUI, m_difficultyLabelUI, m_staminaLabelUI;
    Ref<RivalTrendUI> m_rivalTrendUI;
    Ref<RewardListUI> m_rewardListUI;
    Ptr<CoopLiveData> m_coopLiveData;
    PtrList<CoopLiveData> m_coopLiveList;
    KELM_MORE_FIELDS(PagedPopup, m_nameLabelUI, m_difficultyLabelUI, m_staminaLabelUI, m_rivalTrendUI,
                     m_rewardListUI)
};
KELM_COMPONENT(CoopLiveDetailUI)

LIVE_TYPE LiveSelectUI::ToLiveType(TabType tab) {
    switch (tab) {
    case TabType::NORMAL: return LIVE_TYPE::NORMAL;
    case TabType::EVENT: return LIVE_TYPE::EVENT;
    }
    return LIVE_TYPE::NONE;
}

void LiveSelectUI::OnCreate() {
    // Tapping the tab that is already selected changes nothing, so the list is not rebuilt.
    m_tabButtonUIList.mReleased() =
        Weak(this, [this](TabType tab) { m_selectableTabType.SetValueIfNotEqual(tab); });
    m_selectableTabType.mChanged = Weak(this, &LiveSelectUI::UpdateDisp);
    m_liveListUI->mReleased = Weak(this, [this](const Ptr<CoopLiveData>& live) {
        // The callback and the live are copied into the closing action, so they stay as they were
        // at the tap even if `m_onSelected` is replaced. The selection is reported after the list
        // has been cleared.
        Close([onSelected = m_onSelected, live] { onSelected(live); });
    });
    // Only the current tab's lives are passed on, so paging in the detail does not cross into the
    // other tab.
    m_liveListUI->mReleasedDetailButtonUI =
        Weak(this, [this](const Ptr<CoopLiveData>& live) { m_detailUI->Open(live, TabLives()); });
}

void LiveSelectUI::Open(const PtrList<CoopLiveData>& lives, Action<Ptr<CoopLiveData>> onSelected) {
    m_onSelected = std::move(onSelected);
    // Every tab gets its own filtered list, replacing that of the last opening. Three normal and
    // two event lives give lists of 3 and 2; a live whose type matches no tab is not offered.
    for (const TabType tab : EnumValues<TabType>())
        m_liveDataList[tab] =
            FindAll(lives, [type = ToLiveType(tab)](const auto& live) { return live->LiveType() == type; });
    // Set silently, because the `UpdateDisp` at the end draws the list; a callback here would
    // build it twice.
    m_selectableTabType.SetValueWithoutCallback(TabType::NORMAL);
    Show(Weak(this, [this] { Close(); }));
    // With no event lives the tab is grayed and its collider is turned off, so an empty list
    // cannot be reached by tapping it.
    const bool hasEvent = !m_liveDataList[TabType::EVENT].empty();
    m_eventTabButtonUI->SetGrayOut(!hasEvent);
    m_eventTabButtonUI->SetColliderEnabled(hasEvent);
    UpdateDisp();
}

void LiveSelectUI::Close(Action<> onClosed) {
    Popup::Close(Weak(this, [this, onClosed] {
        m_liveListUI->ClearAndCreate({});
        if (onClosed) onClosed();
    }));
}

void LiveSelectUI::UpdateDisp() {
    m_tabButtonUIList.SetType(m_selectableTabType.Value());
    m_liveListUI->ClearAndCreate(TabLives());
}

void GuidanceSelectUI::Open(ROOM_GUIDANCE_TYPE type, Action<ROOM_GUIDANCE_TYPE> onSubmit) {
    // Each toggle says its value as the text table words it.
    for (const ROOM_GUIDANCE_TYPE each : EnumValues<ROOM_GUIDANCE_TYPE>())
        if (const Ref<SceneObject> toggle = m_styles->FindSceneObject(
                ChoiceChildren::PathOf(RoomGuidanceUIList::PATH_FORMAT, EnumName(each))))
            toggle->GetComponentInChildren<Label>(true)->SetText(ToText(each));
    // The current choice is marked before the dialog appears, so submitting without touching a
    // toggle returns the same type.
    m_checkListUI.InitSelectedType(type);
    Show();
    // The selected type is read when the button is released and carried by value through the
    // closing, after which it is reported.
    m_submitButtonUI->mReleased = Weak(this, [this, onSubmit] {
        Close([onSubmit, type = m_checkListUI.SelectedType()] { onSubmit(type); });
    });
}

// Picks the live with the wanted id, or else the first one. With lives 11, 12 and 13, id 12
// selects 12 and id 99 selects 11; an empty list selects null, which readers of the selection must
// allow for. No change callback runs, so the caller has to redraw.
void PreselectLive(Selectable<Ptr<CoopLiveData>>& selected, const PtrList<CoopLiveData>& lives, u32 liveId) {
    Ptr<CoopLiveData> live = Find(lives, [liveId](const auto& each) { return each->LiveId() == liveId; });
    if (!live && !lives.empty()) live = lives.front();
    selected.SetValueWithoutCallback(live);
}

KELM_COMPONENT(LiveSelectUI)
KELM_COMPONENT(GuidanceSelectUI)

} // namespace kelm::coop_room_create
