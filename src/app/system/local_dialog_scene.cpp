#include "platform/scene/component.h"

namespace kelm {

/// The persistent scene of the ordinary shared dialogs, which register themselves.
class LocalDialogScene : public Component {
    void OnCreate() override { DontDestroyOnLoad(); }
};
KELM_COMPONENT(LocalDialogScene)

} // namespace kelm
