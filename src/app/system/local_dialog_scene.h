#pragma once

#include "base/action.h"
#include "core/scene/object_lists.h"
#include "core/scene/only_one_in_scene.h"
#include "platform/scene/component.h"

namespace kelm {

/// The persistent scene of the ordinary shared dialogs, which register themselves.
class LocalDialogScene : public Component, public OnlyOneInSceneAttribute {
public:
    /// Destroys the scene, for the return to the title, which loads it afresh.
    static void Clear();

    /// Hands the developers' question dialog under `root` to its class, last of the five: that class lives
    /// above this layer, so the start-up sets this.
    static inline Action<Ref<SceneNode>> SetDebugOkCancelDialog;

private:
    void OnCreate() override;
    void OnDestroy() override;

    ActiveObjectList m_activeObjectList;
    DeactiveObjectList m_deactiveObjectList;
    KELM_FIELDS(m_activeObjectList, m_deactiveObjectList)

    static inline Ref<LocalDialogScene> m_instance;
};

} // namespace kelm
