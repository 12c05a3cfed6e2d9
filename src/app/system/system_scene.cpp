#include "app/system/system_scene.h"

#include "core/scene/object_lists.h"
#include "platform/scene/component.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "ui/tutorial/tutorial_message.h"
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
        m_activeObjectList.Active();
        m_deactiveObjectList.Deactive();
        // Screens may have these too.
        TutorialMessageUI::SetInstance(GetComponentInChildren<TutorialMessageUI>(true));
        TutorialHighlightUI::SetInstance(GetComponentInChildren<TutorialHighlightUI>(true));
    }

    void OnUpdate() override { MngMissionData::OpenMissionClearDialog(); }

    ActiveObjectList m_activeObjectList;
    DeactiveObjectList m_deactiveObjectList;
    KELM_FIELDS(m_activeObjectList, m_deactiveObjectList)
};
KELM_COMPONENT(SystemSceneRoot)

void SystemScene::Clear() {
    if (instance) std::exchange(instance, nullptr)->DestroySceneObject();
}

} // namespace kelm
