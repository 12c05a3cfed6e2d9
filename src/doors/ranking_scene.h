#pragma once

#include "core/task.h"
#include "doors/scene_door.h"

namespace kelm {

class RankingGetInfoData;

struct RankingSceneData {
    /// Unset, the scene fetches the ranking itself.
    Ptr<RankingGetInfoData> m_rankingGetInfoData;
    /// Unloads the scene. Unset, back leads to the sub menu.
    Action<> m_onBack;
};

} // namespace kelm

/// The producer ranking, overall and for each idol.
namespace kelm::RankingDoor {

inline SceneDoor<RankingSceneData> door{SceneType::RankingScene};

/// Fetches the ranking, as the scene does when its record carries none; the record has no way back.
void Fetch(Action<const RankingSceneData&> onFetched);
/// Fetches the ranking and loads the scene as the only one.
void Load();
/// Fetches the ranking and opens the scene over `caller`, which is hidden meanwhile; the way back unloads the
/// scene, shows `caller` again and then runs `onBack` when it is set.
void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack = {});

} // namespace kelm::RankingDoor
