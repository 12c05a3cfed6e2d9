/*
 * Opens a card's board either straight over a popup's screen or through the card list, where a
 * picked card leads to the board and back returns to the list. On the list's route a flag shared
 * by the board's two callbacks records whether a panel was opened.
 */
#include "doors/idol_sphere_scene.h"

#include "doors/card_list_scene.h"

namespace kelm {

void IdolSphereDoor::LoadAdditive(Action<bool> setShown, Ptr<CardData> card, Action<> onBack,
                                  Action<> onUpdate) {
    // The caller hears back, and only then is the board unloaded.
    IdolSphereSceneData data{std::move(card), door.WayBackThenUnload(setShown, std::move(onBack)),
                             std::move(onUpdate)};
    // setShown is moved only here, because the way back built above needed it first.
    door.OpenOver(std::move(setShown), std::move(data));
}

void MoveToIdolSphereSceneTask::Play(const Ref<SceneNode>& caller, bool isTutorial, Action<> onBack,
                                     Action<> onCompleted) {
    const auto onReleased = [isTutorial](const Ref<SceneNode>& list, const Ptr<CardData>& card) {
        // Whether a panel was opened while the board was shown: the list then shows the cards anew.
        const auto hasChanged = New<bool>(false);
        IdolSphereSceneData board{
            .m_targetCardData = card,
            .m_onBack =
                [list, hasChanged, isTutorial] {
                    CardListDoor::PlaySlideIn(list);
                    // Without an opened panel both the reload and the tutorial's next step are
                    // skipped, even when isTutorial is set.
                    if (!*hasChanged) return;
                    CardListDoor::ReloadList(list, true);
                    if (isTutorial) CardListDoor::SetIdolSphereTutorialAfter(list);
                },
            .m_onChange = [hasChanged] { *hasChanged = true; },
        };
        // This picks the overload that takes a caller, which shows the list again before the
        // board's m_onBack runs.
        IdolSphereDoor::LoadAdditive(list, std::move(board));
    };
    CardListSceneData data =
        CardListDoor::PickOwnedCard(caller, isTutorial, CardListPageTitleType::IDOL_SPHERE, {},
                                    CardListSceneData::All, onReleased, std::move(onBack));
    CardListDoor::LoadAdditive(caller, std::move(data), std::move(onCompleted));
}

} // namespace kelm
