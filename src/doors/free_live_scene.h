#pragma once

#include "core/settings/saved_settings.h"
#include "core/task.h"
#include "doors/scene_door.h"

namespace kelm {

class CardData;
class UnitInfo;

struct FreeLiveSceneData {
    u32 m_musicId = 0;
    u32 m_stageId = 0;
    /// In position order; an empty entry is an empty position.
    List<Ptr<CardData>> m_mainCardList{}, m_underCardList{};
    FreeLiveUiType m_uiType = FreeLiveUiType::SHOW;
    /// Leaves out those who stand where the song has its back dancers.
    bool m_isHideBackDancer = false;
    /// Runs when the song has been played to its end, and not after a retire.
    Step m_onSend = {};
};

/// The player's unit performs one song, without a rival or a score. It returns to the free live's set-up.
namespace FreeLiveDoor {

inline SceneDoor<FreeLiveSceneData> door{SceneType::FreeLiveScene};

/// In place of every scene, behind a fade.
inline void Load(FreeLiveSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}
/// The data of the live on its way in and then under way, until the scene is destroyed.
inline const optional<FreeLiveSceneData>& SceneData() {
    return door.Pending();
}
} // namespace FreeLiveDoor

namespace FreeLiveUtils {
/// The unit without the positions marked in `isBackDancerList`, which may be short, if they are to be hidden.
Ptr<UnitInfo> GetUnitInfo(const Ptr<UnitInfo>& unit, const List<bool>& isBackDancerList,
                          bool isHideBackDancer);
} // namespace FreeLiveUtils

} // namespace kelm
