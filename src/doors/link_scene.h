#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ref.h"
#include "core/task.h"
#include "doors/scene_door.h"

namespace kelm {

class LinkData;
class SceneNode;

struct LinkSceneData {
    PtrList<LinkData> m_list;
    Action<> m_onBack;
};

/// The outside pages that the server names, each opened in the browser once the player has confirmed.
/// Loaded by its type alone, it asks the server for the list itself.
namespace LinkDoor {

inline SceneDoor<LinkSceneData> door{SceneType::LinkScene};

/// Asks for the links, as the sub menu does before it opens the page; the record has no way back.
void Fetch(Action<const LinkSceneData&> onFetched);
/// Asks for the links, runs `onPreLoad` (the caller's slide-out) and then opens over `caller` as
/// `LoadAdditive`.
void SendAndLoadAdditive(const Ref<SceneNode>& caller, Step onPreLoad, Action<> onBack);
/// Opens over `caller`, which is inactive meanwhile; `onBack` runs once the caller is back.
inline void LoadAdditive(const Ref<SceneNode>& caller, PtrList<LinkData> list, Action<> onBack) {
    door.OpenOver(caller, {std::move(list), std::move(onBack)}, &LinkSceneData::m_onBack);
}

} // namespace LinkDoor
} // namespace kelm
