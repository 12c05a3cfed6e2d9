/*
 * Keeps a single persistent root object that asks for the mission clear dialog on every frame,
 * until `SystemScene::Clear` destroys it.
 */
#include "app/frame/system/system_scene.h"

#include "platform/scene/component.h"
#include "userdata/managers/mng_mission_data.h"

namespace kelm {

namespace {

Ref<Component> instance;

} // namespace

class SystemSceneRoot : public Component {
    void OnCreate() override {
        if (instance) return DestroySceneObject();
        instance = this;
        DontDestroyOnLoad();
    }

    void OnUpdate() override { MngMissionData::OpenMissionClearDialog(); }
};
KELM_COMPONENT(SystemSceneRoot)

void SystemScene::Clear() {
    // The reference is emptied before the object is destroyed, so the next root can register.
    if (instance) std::exchange(instance, nullptr)->DestroySceneObject();
}

} // namespace kelm
