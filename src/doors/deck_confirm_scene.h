#pragma once

#include "base/action.h"
#include "core/enums/produce_type.h"
#include "doors/scene_door.h"

namespace kelm {

class QuestData;
class SupportUserData;

struct DeckConfirmSceneData {
    PRODUCE_TYPE m_produceType = PRODUCE_TYPE::MAIN_STORY;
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

} // namespace DeckConfirmDoor
} // namespace kelm
