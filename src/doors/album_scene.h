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

/// In place of every scene.
inline void Load(AlbumSceneData data = {}, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}
/// Over the scenes that are there; `onCompleted` runs once it is in.
inline void LoadAdditive(AlbumSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// The same over `caller`, which is hidden once the page is in; back shows it again and unloads the page
/// before the record's `m_onBack`.
inline void LoadAdditive(const Ref<SceneNode>& caller, AlbumSceneData data) {
    door.OpenOver(caller, std::move(data), &AlbumSceneData::m_onBack);
}

/// The footer's button.
inline void LoadFromFooter() {
    Load();
}
} // namespace AlbumDoor
} // namespace kelm
