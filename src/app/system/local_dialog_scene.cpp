#include "app/system/local_dialog_scene.h"

#include "core/enums/scene_type.h"
#include "platform/scene/scenes.h"

namespace kelm {

KELM_COMPONENT(LocalDialogScene)

void LocalDialogScene::Clear() {
    if (const auto root = Scenes::Find(EnumName(SceneType::LocalDialogScene))) root->DestroySceneObject();
    m_instance = nullptr;
}

void LocalDialogScene::OnCreate() {
    DontDestroyOnLoad();
    m_instance = this;
}

void LocalDialogScene::OnDestroy() {
    if (m_instance == this) m_instance = nullptr;
}

} // namespace kelm
