#pragma once

#include "core/enums/system_text_id.h"
#include "core/scene/cachable_behaviour.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "model3d/idol/idol_bone.h"

namespace kelm {
class InfoBarUI;
class UIButtonEvent;
} // namespace kelm

namespace kelm::costume_edit {

/// The panel of the full-screen view: the way back, its own info bar, which stays while the rest of the
/// screen is hidden, and the camera's buttons: the reset, the bones that the camera follows (the face, the
/// chest, the waist, and none), and the switch that leaves only the idol on screen. A developer's run also
/// offers them on the panel's debug entries.
class ZoomUI : public CachableBehaviour {
public:
    Action<> mReleasedCameraResetButtonUI;
    /// The bone to follow; `SizeOf` follows nothing.
    Action<IdolBone::Type> mReleasedTargetButtonUI;
    Action<> mReleasedThreeDOnlyButtonUI;

    void SetReleasedBackButtonUI(Action<> action);
    void OpenInfoBarUI(SYSTEM_TEXT_ID id);
    /// The panel's events as a developer's panel entries: the camera reset, the three bones, following
    /// nothing, and hiding the screen.
    PtrList<DebugPanelUIData> RegisterEventForDebug();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<UIButtonEvent> m_backButtonUI;
    Ref<InfoBarUI> m_infoBarUI;
    OptionalRef<DebugPanelUI> m_debugUI;
    Ref<UIButtonEvent> m_cameraResetButtonUI;
    /// One per bone that the camera may follow, in the order of the debug entries: the face, the chest, the
    /// waist, and following nothing.
    List<Ref<UIButtonEvent>> m_targetButtonUIList;
    Ref<UIButtonEvent> m_threeDOnlyButtonUI;
    KELM_FIELDS(m_backButtonUI, m_infoBarUI, m_debugUI, m_cameraResetButtonUI, m_targetButtonUIList,
                m_threeDOnlyButtonUI)
};

} // namespace kelm::costume_edit
