#include "doors/title_scene.h"

#include "core/kelm_utils.h"

namespace kelm {

void TitleDoor::StartOver() {
    // An error may have cut short a screen that kept the display awake.
    KelmUtils::SleepTimeoutToDefault();
    KelmUtils::FpsToDefault();
    KelmUtils::InitAll();
    KelmUtils::SetIsStartedFromTitle(true);
}

} // namespace kelm
