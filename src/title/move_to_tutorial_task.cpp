#include "title/move_to_tutorial_task.h"

#include "app/fade_manager.h"
#include "doors/gacha_scene.h"
#include "doors/idol_list_scene.h"
#include "doors/idol_scene.h"
#include "doors/produce_scene.h"
#include "doors/tutorial_scene.h"
#include "title/move_to_menu_task.h"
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

void Play(Action<> onLoaded) {
    switch (NextPart()) {
    case LIVE_PLAY:
    case ADV_AFTER_LIVE_PLAY: return TutorialDoor::LoadWithFade({}, std::move(onLoaded));
    case FAVORITE_CHARA_SELECT: return IdolListDoor::LoadSelectFavoriteMode();
    case DECK_EDIT_PLAY: return IdolDoor::LoadWithFade({}, std::move(onLoaded));
    case LESSON_PLAY:
    case IDOL_SPHERE_PLAY:
        return ProduceDoor::SendAndLoadWithFade(ProduceSceneState::TOP, true, false, std::move(onLoaded));
    case GACHA_PLAY: return FadeManager::FadeOut([onLoaded] { GachaDoor::SendAndLoad(0, {}, onLoaded); });
    default: return MoveToMenuTask::Play(std::move(onLoaded));
    }
}

} // namespace kelm::title::MoveToTutorialTask
