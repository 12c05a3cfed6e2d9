#pragma once

#include "base/action.h"
#include "base/enum.h"
#include "doors/scene_door.h"

namespace kelm {

KELM_ENUM(AlbumTabType, ALBUM, VR);

struct AlbumSceneData {
    AlbumTabType m_tabType = AlbumTabType::ALBUM;
    /// Unset, the page has no back button and the back key leads home.
    Action<> m_onBack{};
};

/// The page behind the footer's album tab: the stories to read again, the memorials and the topics, and the
/// VR entries.
namespace AlbumDoor {

inline SceneDoor<AlbumSceneData> door{SceneType::AlbumScene};

/// The footer's button.
inline void LoadFromFooter() {
    door.Load({});
}
} // namespace AlbumDoor
} // namespace kelm
