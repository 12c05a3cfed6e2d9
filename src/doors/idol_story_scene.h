#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class SceneNode;
struct CharaMst;

struct IdolStorySceneData {
    /// Selected first; unset, the idol with the lowest id.
    Ptr<CharaMst> m_selectedCharaMst;
    /// Unset, the back button leads to the album.
    Action<> m_onBack;
};

/// Each idol's stories, owned or still locked by the fans they need, to read again.
namespace IdolStoryDoor {

inline SceneDoor<IdolStorySceneData> door{SceneType::IdolStoryScene};

/// Opens over `caller`, which is inactive meanwhile; `onBack` runs once the caller is back.
inline void LoadAdditive(const Ref<SceneNode>& caller, Ptr<CharaMst> chara, Action<> onBack = {}) {
    door.OpenOver(caller, {std::move(chara), std::move(onBack)}, &IdolStorySceneData::m_onBack);
}

} // namespace IdolStoryDoor
} // namespace kelm
