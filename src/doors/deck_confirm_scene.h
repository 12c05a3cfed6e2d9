#pragma once

#include "base/action.h"
#include "core/enums/produce_type.h"
#include "doors/scene_door.h"

namespace kelm {

class QuestData;
class SupportUserData;

struct DeckConfirmSceneData {
    /// A scene loaded without a record shows the main story's.
    PRODUCE_TYPE m_produceType = PRODUCE_TYPE::NONE;
    /// Empty stands for the player's first quest.
    Ptr<QuestData> m_questData;
    /// Empty or invalid for no supporter.
    Ptr<SupportUserData> m_supportUserData;
    /// Unloads the scene. Unset, the support select is loaded.
    Action<> m_onBack;
};

/// The last screen before a course: the quest, the main deck, the supporter and the start button.
namespace DeckConfirmDoor {

inline SceneDoor<DeckConfirmSceneData> door{SceneType::DeckConfirmScene};

/// Over the scenes that are there; `onCompleted` runs once it is in.
inline void LoadAdditive(DeckConfirmSceneData data, Action<> onCompleted) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// The same over the page that `setShown` hides once the scene is in; back shows it again and unloads the
/// scene before the record's `m_onBack`.
inline void LoadAdditive(Action<bool> setShown, DeckConfirmSceneData data) {
    door.OpenOver(std::move(setShown), std::move(data), &DeckConfirmSceneData::m_onBack);
}

} // namespace DeckConfirmDoor
} // namespace kelm
