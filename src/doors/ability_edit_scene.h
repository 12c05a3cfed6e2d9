#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ptr.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class AbilityData;
class CardData;

struct AbilityEditSceneData {
    /// Null, the centre card of the main deck.
    Ptr<CardData> m_cardData;
    /// The footer and the status bar's plus button lead elsewhere.
    bool m_canMove = true;
    /// Leaving without deciding; unset, the idol hub opens.
    Action<> m_onBack;
    /// After the abilities have been stored; unset, the idol hub opens.
    Action<PtrList<AbilityData>> m_onDecide;
};

/// Where the player chooses the abilities that a card carries, from those that its idol has learnt.
namespace AbilityEditDoor {

inline SceneDoor<AbilityEditSceneData> door{SceneType::AbilityEditScene};

/// Opens over the caller, whom `setActive` hides meanwhile. Leaving shows the caller again, then unloads the
/// scene and runs `onBack`. Deciding tells `onUpdate` of the choice and then runs `onSend` with the way out,
/// so that the caller may send first; unset, it leaves at once.
void LoadAdditive(Action<bool> setActive, Ptr<CardData> cardData, bool canMove, Action<> onBack = {},
                  Action<PtrList<AbilityData>> onUpdate = {}, Action<Action<>> onSend = {});
inline ScreenCall<void()> resetSortData{"AbilityEditDoor::ResetSortData"};
/// Puts the list's order, which outlasts a visit, back to type and ascending.
inline void ResetSortData() {
    resetSortData();
}

} // namespace AbilityEditDoor
} // namespace kelm
