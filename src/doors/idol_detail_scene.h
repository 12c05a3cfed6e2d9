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

} // namespace IdolDetailDoor
} // namespace kelm
