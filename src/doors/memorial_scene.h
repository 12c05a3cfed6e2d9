#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

struct CardMst;

struct MemorialSceneData {
    /// The card whose stories open at once; its idol is selected.
    Ptr<CardMst> m_selectedCardMst;
    /// The status bar may lead to other screens, and the footer shows.
    bool m_canMove = true;
    Action<> m_onBack;
};

/// The idols' cards, each plain and awakened, whose memorial stories are read again.
namespace MemorialDoor {

inline SceneDoor<MemorialSceneData> door{SceneType::MemorialScene};

/// Opens over the caller, whom `setActive` hides meanwhile; `onBack` runs once the caller is shown again.
void LoadAdditive(Action<bool> setActive, Ptr<CardMst> card, bool canMove, Action<> onBack = {});
inline ScreenCall<void()> resetSortData{"MemorialDoor::ResetSortData"};
/// Puts the grid's order, which outlasts a visit, back to ascending.
inline void ResetSortData() {
    resetSortData();
}

} // namespace MemorialDoor
} // namespace kelm
