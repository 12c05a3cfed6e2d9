#pragma once

#include "core/task.h"
#include "doors/scene_door.h"

namespace kelm {

struct ElectionRankingGetInfoData;

struct ElectionRankingSceneData {
    /// Unset, the scene fetches the election itself.
    Ptr<ElectionRankingGetInfoData> m_electionRankingGetInfoData;
    /// Unloads the scene. Unset, back leads to the sub menu.
    Action<> m_onBack;
};

} // namespace kelm

/// The idols ranked by their votes, and the voting with ballots.
namespace kelm::ElectionRankingDoor {

inline SceneDoor<ElectionRankingSceneData> door{SceneType::ElectionRankingScene};

/// Fetches the election, as the scene does when its record carries none; the record has no way back.
void Fetch(Action<const ElectionRankingSceneData&> onFetched);
/// Fetches the election and loads the scene as the only one.
void Load();
/// Fetches the election and opens the scene over `caller`, which is hidden meanwhile; the way back unloads
/// the scene, shows `caller` again and then runs `onBack` when it is set.
void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack = {});

} // namespace kelm::ElectionRankingDoor
