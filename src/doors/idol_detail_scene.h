#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ptr.h"
#include "doors/scene_door.h"

namespace kelm {

class CharaData;

struct IdolDetailSceneData {
    /// Each page offers her first card and a button that makes her the favourite, in place of her rooms.
    bool m_isSelectFavorite = false;
    /// The idols to page through; at least one.
    PtrList<CharaData> m_charaList;
    /// The idol shown first.
    u32 m_charaId = 0;
    /// Unset, leaving opens the idol list.
    Action<> m_onBack = {};
};

/// The idols' profiles, a page each, in a pager that goes round.
namespace IdolDetailDoor {

inline SceneDoor<IdolDetailSceneData> door{SceneType::IdolDetailScene};

/// Over the scenes that are there; `onCompleted` runs once it is in.
inline void LoadAdditive(IdolDetailSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// The same over `caller`, which is hidden once the scene is in; back shows it again and unloads the scene
/// before the record's `m_onBack`.
inline void LoadAdditive(const Ref<SceneNode>& caller, IdolDetailSceneData data) {
    door.OpenOver(caller, std::move(data), &IdolDetailSceneData::m_onBack);
}

} // namespace IdolDetailDoor
} // namespace kelm
