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

/// Over the scenes that are there; `onCompleted` runs once it is in.
inline void LoadAdditive(IdolSphereSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// The same over `caller`, which is hidden once the board is in; back shows it again and unloads the board
/// before the record's `m_onBack`.
inline void LoadAdditive(const Ref<SceneNode>& caller, IdolSphereSceneData data) {
    door.OpenOver(caller, std::move(data), &IdolSphereSceneData::m_onBack);
}
/// Over a popup's screen, which `setShown` hides once the board is in and shows again on the way back.
void LoadAdditive(Action<bool> setShown, Ptr<CardData> card, Action<> onBack, Action<> onUpdate);

} // namespace IdolSphereDoor

/// Lets the player pick the card in the card list over `caller`, which hides meanwhile, and opens its board
/// over the list. Back from the list shows `caller` again and calls `onBack`. It keeps no state: a screen
/// that opens the board this way holds one.
struct MoveToIdolSphereSceneTask {
    static void Play(const Ref<SceneNode>& caller, bool isTutorial, Action<> onBack,
                     Action<> onCompleted = {});
};

} // namespace kelm
