#include "doors/title_scene.h"

#include "core/kelm_utils.h"
#include "core/time_scale_utils.h"

namespace kelm {

void TitleDoor::StartOver() {
    // An error may have cut short a screen that had stopped time or kept the display awake: the title would
    // stand still.
    TimeScaleUtils::SetValue(1);
    KelmUtils::SleepTimeoutToDefault();
    KelmUtils::FpsToDefault();
    KelmUtils::InitAll();
    KelmUtils::SetIsStartedFromTitle(true);
}

bool TitleDoor::Arrive() {
    const bool isIgnoreLoadLocalCommonScene = door.Take().m_isIgnoreLoadLocalCommonScene;
    if (!isIgnoreLoadLocalCommonScene) StartOver();
    return isIgnoreLoadLocalCommonScene;
}

} // namespace kelm
