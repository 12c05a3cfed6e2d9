#pragma once

#include "core/enums/system_text_id.h"
#include "core/scene/cachable_behaviour.h"
#include "debug_kit/debug_panel/debug_panel_ui_data.h"
#include "model3d/idol/idol_bone.h"

namespace kelm {
class InfoBarUI;
class UIButtonEvent;
} // namespace kelm

namespace kelm::costume_edit {

/// The panel of the full-screen view: the way back and its own info bar, which stays while the rest of the
/// screen is hidden. Its camera events (the reset, the bone that the camera follows, the switch that leaves
/// only the idol on screen) come from its developer's entries alone.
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
    OptionalRef<SceneObject> m_debugUI;
    KELM_FIELDS(m_backButtonUI, m_infoBarUI, m_debugUI)
};

} // namespace kelm::costume_edit
