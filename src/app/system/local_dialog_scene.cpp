/*
 * Keeps one set of shared dialogs alive across scene changes and registers each with its class on
 * waking, until `Clear` removes the scene.
 */
#include "app/system/local_dialog_scene.h"

#include "core/enums/scene_type.h"
#include "platform/scene/scenes.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm {

KELM_COMPONENT(LocalDialogScene)

void LocalDialogScene::Clear() {
    // Emptying `m_instance` here lets a freshly loaded copy register even if the old one's
    // `OnDestroy` is still to come.
    if (const auto root = Scenes::Find(EnumName(SceneType::LocalDialogScene))) root->DestroySceneObject();
    m_instance = nullptr;
}

void LocalDialogScene::OnCreate() {
    // A second copy leaves the dialogs to the first.
    if (m_instance) return DestroySceneObject();
    m_instance = this;
    DontDestroyOnLoad();
    m_activeObjectList.Active();
    m_deactiveObjectList.Deactive();
    OkDialogUI::SetInstance(m_okDialogUI);
    OkDialogAlphaUI::SetInstance(m_okDialogAlphaUI);
    OkDialogFrontFadeUI::SetInstance(m_okDialogFrontFadeUI);
    OkCancelDialogUI::SetInstance(m_okCancelDialogUI);
    if (m_debugOkCancelDialogUI) SetDebugOkCancelDialog(m_debugOkCancelDialogUI);
}

void LocalDialogScene::OnDestroy() {
    // A departing second copy must not unregister the first.
    if (m_instance == this) m_instance = nullptr;
}

} // namespace kelm
