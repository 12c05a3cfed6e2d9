#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "doors/scene_door.h"

namespace kelm {

class GachaData;
class GachaResultData;

struct GachaEffectSceneData {
    Ptr<GachaData> m_gachaData;        ///< Null: a premium draw.
    Ptr<GachaResultData> m_resultData; ///< Null: one reward of a random rarity, for a look at the staging.
    /// Unloads the scene and shows the caller again; empty when the scene was loaded by its type alone.
    Action<> m_onCompleted;
};

} // namespace kelm

/// The staging of one draw, over the gacha screen.
namespace kelm::GachaEffectDoor {

inline SceneDoor<GachaEffectSceneData> door{SceneType::GachaEffectScene};

/// Opens over `caller`, which is hidden while the draw is staged and shown again before `onCompleted`.
inline void LoadAdditive(const Ref<SceneNode>& caller, Ptr<GachaData> gachaData,
                         Ptr<GachaResultData> resultData, Action<> onCompleted) {
    GachaEffectSceneData data{std::move(gachaData), std::move(resultData), std::move(onCompleted)};
    door.OpenOver(caller, std::move(data), &GachaEffectSceneData::m_onCompleted);
}

} // namespace kelm::GachaEffectDoor
