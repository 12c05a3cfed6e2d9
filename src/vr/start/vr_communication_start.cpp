/*
 * Implements the door's `makeTask` with a thin adapter that finds the two dialogs on their scene
 * nodes and hands every argument of `Play` on to the `VrCommunicationStartTask` it owns.
 */
#include "doors/vr_communication_start.h"

#include "platform/scene/scene_object.h"
#include "userdata/cards/card_data.h"
#include "vr/start/start_dialogs.h"
#include "vr/start/vr_communication_start_task.h"
#include "vr/start/vr_ready_ui.h"

namespace kelm::vr {
namespace {

// The unnamed namespace keeps this class apart from the `StartTask` that start_task.h declares in
// `kelm::vr`; without it, two different classes would share one name across the program.
class StartTask : public VrCommunicationStart::Task {
public:
    StartTask(const Ref<SceneNode>& vrModeSelectUI, const Ref<SceneNode>& vrReadyUI)
        : m_task(vrModeSelectUI->SafeGetComponent<VrModeSelectUI>(),
                 vrReadyUI->SafeGetComponent<VrReadyUI>()) {}

    void Play(const Ref<SceneNode>& sceneObject, Ptr<CardData> cardData, Ptr<VrCommunicationSceneMst> vrMst,
              Action<bool> onSetActive, Action<> onBack, Action<> onCompleted) override {
        m_task.Play(sceneObject, std::move(cardData), std::move(vrMst), std::move(onSetActive),
                    std::move(onBack), std::move(onCompleted));
    }

private:
    VrCommunicationStartTask m_task;
};

} // namespace

KELM_SCREEN_CALL(VrCommunicationStart::makeTask,
                 [](const Ref<SceneNode>& vrModeSelectUI,
                    const Ref<SceneNode>& vrReadyUI) -> std::unique_ptr<VrCommunicationStart::Task> {
                     return std::make_unique<StartTask>(vrModeSelectUI, vrReadyUI);
                 });

} // namespace kelm::vr
