#pragma once

#include "app/scene_base.h"
#include "core/enums/system_text_id.h"
#include "doors/coop_room_create_scene.h"
#include "multiplay/coop_room_create/live_select_ui.h"

namespace kelm {

class Label;
class SlideUIBase;

namespace coop_room_create {

/// A page that chooses a co-op live and a guidance, and slides: the room creation and the room search.
/// Leaving it runs the return action of its door, or loads the lobby.
class LiveChoicePage : public MenuSceneBase {
protected:
    /// Takes the door's data, or fetches the lives when there are none, and binds the two choices. The page
    /// has put its slide at the start already.
    void LoadChoices(const optional<CoopRoomLiveSceneData>& data, Action<> onCompleted);
    virtual SYSTEM_TEXT_ID TitleText() const = 0;
    void UpdateDisp();

    void DoOnDestroy() override;
    bool DoOnReleasedBackButtonUI() override;
    void DoPreMove(Action<> onCompleted) override;

    const Ptr<CoopLiveData>& SelectedLive() const { return m_selectedLiveData.Value(); }
    ROOM_GUIDANCE_TYPE SelectedGuidance() const { return m_selectedRoomGuidanceType.Value(); }

    Ref<SlideUIBase> m_slideUI;

private:
    void RegisterEvent();
    /// Binds the page's own button once the choices are in place.
    virtual void RegisterActionEvent() = 0;

    Ref<UIButtonEvent> m_backButtonUI, m_liveButtonUI, m_guidanceButtonUI;
    Ref<Label> m_titleLabelUI, m_liveNameLabelUI, m_musicNameLabelUI, m_guidanceNameLabelUI;
    Ref<GuidanceSelectUI> m_guidanceSelectUI;
    Ref<LiveSelectUI> m_liveSelectUI;
    Selectable<ROOM_GUIDANCE_TYPE> m_selectedRoomGuidanceType{ROOM_GUIDANCE_TYPE::ENJOY};
    Selectable<Ptr<CoopLiveData>> m_selectedLiveData;
    PtrList<CoopLiveData> m_liveList;
    Action<> m_onBack;
    KELM_MORE_FIELDS(MenuSceneBase, m_slideUI, m_backButtonUI, m_liveButtonUI, m_guidanceButtonUI,
                     m_titleLabelUI, m_liveNameLabelUI, m_musicNameLabelUI, m_guidanceNameLabelUI,
                     m_guidanceSelectUI, m_liveSelectUI)
};

} // namespace coop_room_create
} // namespace kelm
