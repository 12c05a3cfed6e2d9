#pragma once

#include "base/fields.h"
#include "base/object.h"
#include "base/ref.h"
#include "core/enums/vr_control_mode.h"
#include "core/enums/vr_mode.h"
#include "core/task.h"

namespace kelm::vr {

class LastConfirmUI;
class VrModeSelectUI;
class VrReadyUI;

/// From OK in a lesson's setting scene to the lesson: the ticket check, the ticket confirmation, the choice
/// of control, the ready screen and the start request, which spends the tickets on the server. A step that
/// stops at a dialog ends the run, and the next `Play` starts again from the ticket check. A run left
/// pending when the task goes is dropped.
class StartTask : public Object {
public:
    /// The dialogs are set by the scene that holds the task.
    StartTask() = default;
    StartTask(Ref<LastConfirmUI> lastConfirmUI, Ref<VrModeSelectUI> vrModeSelectUI, Ref<VrReadyUI> vrReadyUI);

    void Play(u32 charaId, VR_MODE vrMode, Action<VR_CONTROL_MODE> onCompleted);
    /// Closes the control choice and the ready screen, once the VR scene has loaded.
    void Close();
    /// Offline only: takes the mode's tickets from the first stack of them, since no server does.
    void Use() const;

private:
    void Init();

    Ref<LastConfirmUI> m_lastConfirmUI;
    Ref<VrModeSelectUI> m_vrModeSelectUI;
    Ref<VrReadyUI> m_vrReadyUI;
    u32 m_charaId = 0;
    VR_MODE m_vrMode = VR_MODE::NONE;
    VR_CONTROL_MODE m_vrCtrlMode = VR_CONTROL_MODE::NORMAL;
    /// Built on the first `Play`, and kept.
    optional<SingleTaskReusable> m_task;
    KELM_FIELDS(m_lastConfirmUI, m_vrModeSelectUI, m_vrReadyUI)
};

} // namespace kelm::vr
