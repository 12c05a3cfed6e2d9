#pragma once

#include "core/scene/only_one_in_scene.h"
#include "platform/scene/component.h"

namespace kelm {

/// The persistent scene of the ordinary shared dialogs, which register themselves.
class LocalDialogScene : public Component, public OnlyOneInSceneAttribute {
public:
    /// Destroys the scene, for the return to the title, which loads it afresh.
    static void Clear();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline LocalDialogScene* m_instance = nullptr;
};

} // namespace kelm
