#include "app/system/local_dialog_scene.h"

#include "core/enums/scene_type.h"
#include "platform/scene/scenes.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm {

KELM_COMPONENT(LocalDialogScene)

void LocalDialogScene::Clear() {
    if (const auto root = Scenes::Find(EnumName(SceneType::LocalDialogScene))) root->DestroySceneObject();
    m_instance = nullptr;
}

void LocalDialogScene::OnCreate() {
    DontDestroyOnLoad();
    m_instance = this;
    OkDialogUI::SetInstance(GetComponentInChildren<OkDialogUI>(true));
    OkCancelDialogUI::SetInstance(GetComponentInChildren<OkCancelDialogUI>(true));
    OkDialogAlphaUI::SetInstance(GetComponentInChildren<OkDialogAlphaUI>(true));
    OkDialogFrontFadeUI::SetInstance(GetComponentInChildren<OkDialogFrontFadeUI>(true));
}

void LocalDialogScene::OnDestroy() {
    if (m_instance == this) m_instance = nullptr;
}

} // namespace kelm
