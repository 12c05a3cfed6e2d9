#pragma once

#include "app/scene_base.h"
#include "core/enums/vr_control_mode.h"
#include "core/enums/vr_mode.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/vr_setting_scenes.h"
#include "ui/layout/page_header.h"
#include "vr/start/start_task.h"

namespace kelm {
class Label;
class SlideUIBase;
class UICardIcon;
class UIButtonEvent;
class UICostumeIcon;
} // namespace kelm

namespace kelm::vr {

class VrModeSelectUI;
class VrReadyUI;

/// The card's costume edit over a setting scene, which `setActive` hides meanwhile; `refresh` redraws the
/// scene after each change, and `onBack` runs once the scene is back.
void OpenCostumeEdit(const Ptr<CardData>& card, Action<bool> setActive, Action<> onBack, Action<> refresh);

/// A setting scene's entry: its panels slide in, after their delay, as the screen fades in.
void PlayEntry(SlideUIBase& slideUI);

/// The record that a setting scene was opened with, or a new empty one, left in the door until the scene
/// releases it as it is destroyed.
VrSettingSceneData TakeSettingData(SceneDoor<VrSettingSceneData>& door);

/// The four costume slots of a setting scene, body, head, face and back: slot i shows the icon of the card's
/// costume i, whose tap or hold opens its detail among the card's valid costumes, or the bare base widget i.
void ShowCostumeSlots(const Ptr<CardData>& card, const List<Ref<UICostumeIcon>>& icons,
                      const List<Ref<SceneObject>>& bases);

/// What the dance and karaoke setting scenes share: the card, the song's name, the tickets, OK through the
/// start chain into the lesson, and the lesson's way back here.
class VrLessonSettingSceneBase : public MenuSceneBase {
protected:
    /// Takes the card and the way back; `fallback` gives the card when none was handed over.
    void TakeData(SceneDoor<VrSettingSceneData>& door, Func<Ptr<CardData>()> fallback);
    /// The card popup refreshes this scene after a change only when `isRefreshOnCardChange`: the karaoke
    /// scene shows nothing that the popup can change, and passes false.
    void RegisterBaseEvent(bool isRefreshOnCardChange = true);
    virtual void UpdateDisp();
    /// Opens the lesson over this scene, in the control mode that the start chain chose, through its door's
    /// `OpenOver` with `ShowOrHide`, and `OnBackFromLesson` as its way back.
    virtual void MoveToLesson(VR_CONTROL_MODE mode) = 0;
    virtual VR_MODE Mode() const = 0;

    /// Once the lesson is in, the start chain's dialogs go and this scene hides under it; the way back shows
    /// it again.
    Action<bool> ShowOrHide();
    /// After the lesson has gone: the scene shown anew, faded in, with the home music.
    void OnBackFromLesson();

    bool DoOnReleasedBackButtonUI() override;
    /// The panels slide out before the scene moves on.
    void DoPreMove(Action<> onCompleted) override;
    void DoOnDestroy() override;

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<UICardIcon> m_cardIconUI;
    Ref<Label> m_musicNameUI;
    Ref<UIButtonEvent> m_okButtonUI;
    Ref<Label> m_useTicketUI, m_haveTicketUI;
    /// The start chain, with its own references to the dialogs.
    StartTask m_startTask;
    Ref<SlideUIBase> m_slideUI;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    Ref<VrModeSelectUI> m_vrModeSelectUI;
    Ref<VrReadyUI> m_vrReadyUI;
    KELM_MORE_FIELDS(MenuSceneBase, m_backButtonUI, m_cardIconUI, m_musicNameUI, m_okButtonUI, m_useTicketUI,
                     m_haveTicketUI, m_startTask, m_slideUI, m_debugPanelUI, m_vrModeSelectUI, m_vrReadyUI)

protected:
    /// The door whose record this scene holds until it is destroyed.
    SceneDoor<VrSettingSceneData>* m_door = nullptr;
    Ptr<CardData> m_cardData;
    Action<> m_onBack;
};

} // namespace kelm::vr
