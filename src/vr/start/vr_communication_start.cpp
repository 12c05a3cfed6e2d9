#include "doors/vr_communication_start.h"

#include "platform/scene/scene_object.h"
#include "userdata/cards/card_data.h"
#include "vr/start/start_dialogs.h"
#include "vr/start/vr_communication_start_task.h"
#include "vr/start/vr_ready_ui.h"

namespace kelm {

struct VrCommunicationStart::Task {
    vr::VrCommunicationStartTask task;
};

VrCommunicationStart::VrCommunicationStart(const Ref<SceneNode>& vrModeSelectUI,
                                           const Ref<SceneNode>& vrReadyUI)
    : m_task(std::make_unique<Task>(
          Task{vr::VrCommunicationStartTask(vrModeSelectUI->SafeGetComponent<vr::VrModeSelectUI>(),
                                            vrReadyUI->SafeGetComponent<vr::VrReadyUI>())})) {}

VrCommunicationStart::~VrCommunicationStart() = default;

void VrCommunicationStart::Play(const Ref<SceneNode>& sceneObject, Ptr<CardData> cardData,
                                Ptr<VrCommunicationSceneMst> vrMst, Action<bool> onSetActive, Action<> onBack,
                                Action<> onCompleted) {
    m_task->task.Play(sceneObject, std::move(cardData), std::move(vrMst), std::move(onSetActive),
                      std::move(onBack), std::move(onCompleted));
}

} // namespace kelm
