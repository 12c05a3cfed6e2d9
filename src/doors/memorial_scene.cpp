/*
 * Opens the memorial screen over a caller that is hidden and shown through a callback, not a node.
 */
#include "doors/memorial_scene.h"

#include "master/cards/card.h"

namespace kelm {

void MemorialDoor::LoadAdditive(Action<bool> setActive, Ptr<CardMst> card, bool canMove, Action<> onBack) {
    door.OpenOver(std::move(setActive), {std::move(card), canMove, std::move(onBack)},
                  &MemorialSceneData::m_onBack);
}

} // namespace kelm
