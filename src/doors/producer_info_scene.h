#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class SceneNode;

struct ProducerInfoSceneData {
    Action<> m_onBack;
};

/// The player's own profile: name, comment, favourite idol, title, records and the card lent to others.
/// Loaded by its type alone, leaving it opens the sub menu.
namespace ProducerInfoDoor {

inline SceneDoor<ProducerInfoSceneData> door{SceneType::ProducerInfoScene};

/// Loads the profile as the only screen, without opening data: it asks the server for nothing, and leaving it
/// loads the sub menu.
void Load(bool isFade = false, Action<> onCompleted = {});
/// Fetches the player's co-op and battle records, then opens over `caller`, which is inactive meanwhile.
/// `onBack` runs once the caller is back.
void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack);

} // namespace ProducerInfoDoor
} // namespace kelm
