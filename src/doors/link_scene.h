#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class LinkData;
class SceneNode;

struct LinkSceneData {
    PtrList<LinkData> m_list;
    Action<> m_onBack;
};

/// The outside pages that the server names, each opened in the browser once the player has confirmed.
/// Loaded by its type alone, its door asks the server for the list first.
namespace LinkDoor {

inline SceneDoor<LinkSceneData> door{SceneType::LinkScene};

/// Opens over `caller`, which is inactive meanwhile; `onBack` runs once the caller is back.
inline void OpenOver(const Ref<SceneNode>& caller, PtrList<LinkData> list, Action<> onBack) {
    door.OpenOver(caller, {std::move(list), std::move(onBack)}, &LinkSceneData::m_onBack);
}

} // namespace LinkDoor
} // namespace kelm
