// The album's ways into the VR setting scenes, through the card list.

#include "doors/vr_setting_scenes.h"

#include "doors/card_list_scene.h"
#include "platform/scene/scene_object.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm {
namespace {

/// Opens the card list over `caller` with every owned card, those of idols not seen in VR greyed; a pick
/// opens `door`'s setting scene over the list, and its back shows the list again, sliding in.
void PickCardThenOpen(SceneDoor<VrSettingSceneData>& door, CardListPageTitleType title,
                      const Ref<SceneNode>& caller, Action<> onBack, Action<> onCompleted) {
    const auto onReleased = [&door](const Ref<SceneNode>& listScene, const Ptr<CardData>& card) {
        const auto onBack = [listScene] {
            CardListDoor::UpdateDisp(listScene);
            CardListDoor::PlaySlideIn(listScene);
        };
        door.OpenOver(listScene, {card, onBack}, &VrSettingSceneData::m_onBack);
    };
    CardListSceneData list(
        false, false, title, MngCardData::List(), string(), CardListSceneData::All, true, true, false, false,
        [](const Ptr<CardData>& card) { return card->CannotViewVr(); }, onReleased,
        CardListDoor::WayBack(caller, std::move(onBack)));
    CardListDoor::LoadAdditive(caller, std::move(list), std::move(onCompleted));
}

} // namespace

void MoveToVrDanceLessonSettingSceneTask::Play(const Ref<SceneNode>& caller, Action<> onBack,
                                               Action<> onCompleted) {
    PickCardThenOpen(VrDanceLessonSettingDoor::door, CardListPageTitleType::VR_LIVE_LESSON_SETTING, caller,
                     std::move(onBack), std::move(onCompleted));
}

void MoveToVrKaraokeLessonSettingSceneTask::Play(const Ref<SceneNode>& caller, Action<> onBack,
                                                 Action<> onCompleted) {
    PickCardThenOpen(VrKaraokeLessonSettingDoor::door, CardListPageTitleType::VR_KARAOKE_LESSON_SETTING,
                     caller, std::move(onBack), std::move(onCompleted));
}

void MoveToVrCommunicationSettingSceneTask::Play(const Ref<SceneNode>& caller, Action<> onBack,
                                                 Action<> onCompleted) {
    PickCardThenOpen(VrCommunicationSettingDoor::door, CardListPageTitleType::VR_COMMUNICATION_SETTING,
                     caller, std::move(onBack), std::move(onCompleted));
}

} // namespace kelm
