#pragma once

#include "base/action.h"
#include "base/enum.h"
#include "core/enums/live_type.h"
#include "core/enums/room_guidance_type.h"
#include "core/selectable.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/buttons/toggle_button.h"
#include "ui/popups/popup.h"
#include "userdata/rooms/room_data.h"

#include <unordered_map>

// The two choices that the co-op room creation and search pages share.
namespace kelm::coop_room_create {

class LiveListUI;
class CoopLiveDetailUI;

/// Picks one of the co-op lives on offer, from a tab of normal lives and one of event lives.
class LiveSelectUI : public Popup {
public:
    KELM_NESTED_ENUM(TabType, NORMAL, EVENT);
    using TabTypeComparer = EnumComparer<TabType>;
    static LIVE_TYPE ToLiveType(TabType tab);

    /// `onSelected` runs once the dialog has closed.
    void Open(const PtrList<CoopLiveData>& lives, Action<Ptr<CoopLiveData>> onSelected);
    void Close(Action<> onClosed = {});

private:
    void OnCreate() override;
    void OnDestroy() override { m_selectableTabType.Dispose(); }
    void UpdateDisp();
    const PtrList<CoopLiveData>& TabLives() const { return m_liveDataList.at(m_selectableTabType.Value()); }

    UITabButtonList<TabType> m_tabButtonUIList;
    Ref<UIButtonEvent> m_eventTabButtonUI;
    Ref<LiveListUI> m_liveListUI;
    Ref<CoopLiveDetailUI> m_detailUI;
    Selectable<TabType> m_selectableTabType{TabType::NORMAL};
    /// The lives of each tab.
    std::unordered_map<TabType, PtrList<CoopLiveData>, TabTypeComparer, TabTypeComparer> m_liveDataList;
    Action<Ptr<CoopLiveData>> m_onSelected;
    KELM_MORE_FIELDS(Popup, m_tabButtonUIList, m_eventTabButtonUI, m_liveListUI, m_detailUI)
};

/// Picks the play style that a room asks for.
class GuidanceSelectUI : public Popup {
public:
    class RoomGuidanceUIList : public SimpleToggleButtonUIList<ROOM_GUIDANCE_TYPE> {};

    /// `onSubmit` runs only when the player submits, once the dialog has closed.
    void Open(ROOM_GUIDANCE_TYPE type, Action<ROOM_GUIDANCE_TYPE> onSubmit);

private:
    /// The root of the toggles, which the dialog words itself.
    Ref<SceneObject> m_styles;
    RoomGuidanceUIList m_checkListUI;
    Ref<UIButtonEvent> m_submitButtonUI;
    KELM_MORE_FIELDS(Popup, m_styles, m_checkListUI, m_submitButtonUI)
};

/// Selects, without its callback, the live of that id, else the first on offer, else none.
void PreselectLive(Selectable<Ptr<CoopLiveData>>& selected, const PtrList<CoopLiveData>& lives, u32 liveId);

} // namespace kelm::coop_room_create
