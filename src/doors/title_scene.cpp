#include "doors/title_scene.h"

#include "core/kelm_utils.h"
#include "platform/scene/time.h"

namespace kelm {

void TitleDoor::StartOver() {
    // An error may have cut short a screen that had stopped time or kept the display awake.
    Time::SetTimeScale(1);
    KelmUtils::SleepTimeoutToDefault();
    KelmUtils::FpsToDefault();
    KelmUtils::InitAll();
    KelmUtils::SetIsStartedFromTitle(true);
}

} // namespace kelm
