#pragma once

#include "base/fields.h"
#include "base/ref.h"
#include "core/enums/vr_control_mode.h"
#include "core/task.h"

#include <memory>

namespace kelm {
class CardData;
class SceneNode;
struct VrCommunicationSceneMst;
} // namespace kelm

namespace kelm::vr {

class VrModeSelectUI;
class VrReadyUI;

/// From a VR button to a VR communication: the choice of control, the ready screen, the start request (which
/// costs nothing), and the scene over the caller, who is hidden until it ends.
class VrCommunicationStartTask {
public:
    /// The dialogs are set by the scene that holds the task.
    VrCommunicationStartTask() = default;
    VrCommunicationStartTask(Ref<VrModeSelectUI> vrModeSelectUI, Ref<VrReadyUI> vrReadyUI);

    /// Without `vrMst` a row released for the card's idol is picked at random; when she has none, the VR
    /// scene is started without one. `onCompleted` runs once the scene is in.
    void Play(const Ref<SceneNode>& sceneObject, Ptr<CardData> cardData, Ptr<VrCommunicationSceneMst> vrMst,
              Action<bool> onSetActive, Action<> onBack = {}, Action<> onCompleted = {});

    struct State {
        Ref<VrModeSelectUI> m_vrModeSelectUI{};
        Ref<VrReadyUI> m_vrReadyUI{};
        Ref<SceneNode> m_sceneObject{};
        VR_CONTROL_MODE m_vrCtrlMode = VR_CONTROL_MODE::NORMAL;
        Ptr<CardData> m_cardData{};
        Ptr<VrCommunicationSceneMst> m_vrMst{};
        Action<bool> m_onSetActive{};
        Action<> m_onBack{};
    };

private:
    void Init();

    Ref<VrModeSelectUI> m_vrModeSelectUI;
    Ref<VrReadyUI> m_vrReadyUI;
    /// What the chain's steps read; it outlives the task while a step is pending.
    std::shared_ptr<State> m_state = std::make_shared<State>();
    optional<SingleTaskReusable> m_task;
    KELM_FIELDS(m_vrModeSelectUI, m_vrReadyUI)
};

} // namespace kelm::vr
