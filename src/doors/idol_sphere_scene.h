#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class CardData;
class SceneNode;

struct IdolSphereSceneData {
    /// Unset, the centre card of the main unit.
    Ptr<CardData> m_targetCardData;
    /// Unset, back leads to the idol hub.
    Action<> m_onBack;
    /// After each panel that the server has opened.
    Action<> m_onChange;
};

/// A card's board of panels, opened one by one for coins, stars and items.
namespace IdolSphereDoor {

inline SceneDoor<IdolSphereSceneData> door{SceneType::IdolSphereScene};

/// Over a popup's screen, which `setShown` hides once the board is in and shows again on the way back.
void OpenOver(Action<bool> setShown, Ptr<CardData> card, Action<> onBack, Action<> onUpdate);

} // namespace IdolSphereDoor

/// Lets the player pick the card in the card list over `caller`, which hides meanwhile, and opens its board
/// over the list. Back from the list shows `caller` again and calls `onBack`.
namespace MoveToIdolSphereSceneTask {
void Play(const Ref<SceneNode>& caller, bool isTutorial, Action<> onBack, Action<> onCompleted = {});
}

} // namespace kelm
