#pragma once

#include "base/action.h"
#include "core/scene/cachable_behaviour.h"
#include "core/scene/object_lists.h"
#include "core/scene/only_one_in_scene.h"
#include "platform/scene/component.h"

namespace kelm {

class OkCancelDialogUI;
class OkDialogAlphaUI;
class OkDialogFrontFadeUI;
class OkDialogUI;
class SceneObject;

/// The persistent scene of the ordinary shared dialogs, which it hands to their classes as it wakes.
class LocalDialogScene : public CachableBehaviour, public OnlyOneInSceneAttribute {
public:
    /// Destroys the scene, for the return to the title, which loads it afresh.
    static void Clear();

    /// Hands the developers' question dialog, this object or one under it, to its class, last of the five:
    /// that class lives above this layer, so the start-up sets this.
    static inline Action<Ref<SceneNode>> SetDebugOkCancelDialog;

private:
    void OnCreate() override;
    void OnDestroy() override;

    ActiveObjectList m_activeObjectList;
    DeactiveObjectList m_deactiveObjectList;
    // A scene of the tests may hold only some of them.
    OptionalRef<OkDialogUI> m_okDialogUI;
    OptionalRef<OkDialogAlphaUI> m_okDialogAlphaUI;
    OptionalRef<OkDialogFrontFadeUI> m_okDialogFrontFadeUI;
    OptionalRef<OkCancelDialogUI> m_okCancelDialogUI;
    OptionalRef<SceneObject> m_debugOkCancelDialogUI;
    KELM_FIELDS(m_activeObjectList, m_deactiveObjectList, m_okDialogUI, m_okDialogAlphaUI,
                m_okDialogFrontFadeUI, m_okCancelDialogUI, m_debugOkCancelDialogUI)

    static inline Ref<LocalDialogScene> m_instance;
};

} // namespace kelm
