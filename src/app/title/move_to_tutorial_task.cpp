#include "app/title/move_to_tutorial_task.h"

#include "app/title/move_to_menu_task.h"
#include "doors/produce_scene.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::title::MoveToTutorialTask {

using enum TUTORIAL_FLAG;

TUTORIAL_FLAG NextPart() {
    for (const TUTORIAL_FLAG part : {LIVE_PLAY, ADV_AFTER_LIVE_PLAY, FAVORITE_CHARA_SELECT, DECK_EDIT_PLAY,
                                     LESSON_PLAY, IDOL_SPHERE_PLAY, GACHA_PLAY}) {
        if (MngTutorialFlag::IsNotEnded(part)) return part;
    }
    return NONE;
}

void Play() {
    switch (NextPart()) {
    case LESSON_PLAY:
    case IDOL_SPHERE_PLAY: return ProduceScene::SendAndLoadWithFade(ProduceSceneState::TOP, true, false);
    // Still to be built: the tutorial scene for the first two parts, the idol list for the favourite, the
    // idol menu for the unit, and the gacha.
    default: return MoveToMenuTask::Play();
    }
}

} // namespace kelm::title::MoveToTutorialTask
