#include "doors/live_result_scene.h"

#include "app/fade_manager.h"

namespace kelm {

void LiveResultDoor::LoadAfterFade(LiveResultSceneData data) {
    FadeManager::FadeOut([data] { door.Load(data); });
}

} // namespace kelm
