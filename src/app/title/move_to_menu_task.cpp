/*
 * Leaves the title by loading the home scene with a fade.
 */
#include "app/title/move_to_menu_task.h"

#include "app/frame/scene_loader.h"

namespace kelm::title {

void MoveToMenuTask::Play() {
    SceneTypeExt::LoadWithFade(SceneType::HomeScene);
}

} // namespace kelm::title
