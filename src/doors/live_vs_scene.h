#pragma once

#include "base/action.h"
#include "base/list.h"
#include "doors/scene_door.h"

namespace kelm {

class ICardData;
class MasterSkillData;
class MultiBattleData;

struct LiveVsSceneData {
    struct Side {
        string name;
        /// Up to five; an empty entry shows no face.
        List<Ptr<ICardData>> cards;
        /// Whose picture stands large. The first card if it is empty.
        Ptr<ICardData> centre;
        /// Wins, rank and points, in a battle.
        Ptr<MultiBattleData> record;
    };

    List<Ptr<MasterSkillData>> masterSkills;
    Side mine;
    Side rival;
    /// A touch fades out instead of sliding the panels out.
    bool isFadeOut = false;
    /// Seconds after which it ends by itself.
    optional<float> duration;
    /// Called once, and loads the next scene.
    Action<> onCompleted;
};

/// The short introduction before a live against a rival.
namespace LiveVsScene {

inline SceneDoor<LiveVsSceneData> door{SceneType::LiveVsScene};
inline void Load(LiveVsSceneData data) {
    door.Load(std::move(data));
}
void LoadWithFade(LiveVsSceneData data);
} // namespace LiveVsScene

} // namespace kelm
