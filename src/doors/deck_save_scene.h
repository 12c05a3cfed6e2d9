#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "doors/scene_door.h"

namespace kelm {

class MainDeckData;

struct DeckSaveSceneData {
    DeckSaveSceneData() = default;
    /// A caller's record.
    DeckSaveSceneData(bool isLoad, Ptr<MainDeckData> mainDeckData, Action<> onBack, Action<u8> onSaved,
                      Action<u8> onLoaded)
        : m_isPlaying(true), m_isLoad(isLoad), m_mainDeckData(std::move(mainDeckData)),
          m_onBack(std::move(onBack)), m_onSaved(std::move(onSaved)), m_onLoaded(std::move(onLoaded)) {}

    /// A caller opened it; a scene started by itself shows its own camera.
    bool m_isPlaying = false;
    /// Loads a saved unit into the main unit; otherwise saves, renames and deletes.
    bool m_isLoad = false;
    /// What a save keeps; null, the main unit.
    Ptr<MainDeckData> m_mainDeckData{};
    /// Unset, the back button opens the unit's edit.
    Action<> m_onBack{};
    Action<u8> m_onSaved{};
    /// Unset, a load ends in the unit's edit.
    Action<u8> m_onLoaded{};
};

/// The saved units, in numbered slots: save the unit into one, load one back, rename or delete one.
namespace DeckSaveDoor {

inline SceneDoor<DeckSaveSceneData> door{SceneType::DeckSaveScene};

/// The record as given: the empty one shows the scene's own camera.
inline void LoadAdditive(DeckSaveSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// Picks a saved unit and loads it, then closes and tells `onDecided` of its slot.
void LoadAdditive(Action<u8> onDecided);

} // namespace DeckSaveDoor
} // namespace kelm
