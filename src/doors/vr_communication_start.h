#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/screen_call.h"

#include <memory>

namespace kelm {

class CardData;
class SceneNode;
struct VrCommunicationSceneMst;

/// What a screen's VR button starts: the choice of control, the ready screen, the start request (which costs
/// nothing) and the VR communication over the caller, who is hidden until it ends. The screen's layout holds
/// the two dialogs, the pieces `VrModeSelectUI` and `VrReadyUI` of the VR start layouts; the screen keeps
/// this as a member, and its chain is built once.
class VrCommunicationStart {
public:
    /// The VR screen's chain behind a start.
    class Task {
    public:
        virtual ~Task() = default;
        virtual void Play(const Ref<SceneNode>& sceneObject, Ptr<CardData> cardData,
                          Ptr<VrCommunicationSceneMst> vrMst, Action<bool> onSetActive, Action<> onBack,
                          Action<> onCompleted) = 0;
    };
    /// Builds the chain over the two dialogs; the VR screen fills it.
    static inline ScreenCall<std::unique_ptr<Task>(const Ref<SceneNode>&, const Ref<SceneNode>&)> makeTask{
        "VrCommunicationStart"};

    VrCommunicationStart(const Ref<SceneNode>& vrModeSelectUI, const Ref<SceneNode>& vrReadyUI)
        : m_task(makeTask(vrModeSelectUI, vrReadyUI)) {}

    /// Without `vrMst` a row released for the card's idol is picked at random; when she has none, the VR
    /// scene is started without one. `onCompleted` runs once the VR scene is in.
    void Play(const Ref<SceneNode>& sceneObject, Ptr<CardData> cardData, Ptr<VrCommunicationSceneMst> vrMst,
              Action<bool> onSetActive, Action<> onBack = {}, Action<> onCompleted = {}) {
        m_task->Play(sceneObject, std::move(cardData), std::move(vrMst), std::move(onSetActive),
                     std::move(onBack), std::move(onCompleted));
    }

private:
    std::unique_ptr<Task> m_task;
};

} // namespace kelm
