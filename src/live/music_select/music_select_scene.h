#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ref.h"

namespace kelm {

class MusicData;
class SceneNode;

struct MusicSelectSceneData {
    List<Ptr<MusicData>> m_list;
    /// The song to start on; may be empty.
    Ptr<MusicData> m_selectedMusicData;
    /// Keeps the jackets loaded when the screen closes.
    bool m_isIgnoreUnloadAssetBundle = false;
    bool m_isDispHighScore = true;
    /// Runs when the screen has closed, also after a decision. The preview has replaced the caller's music.
    Action<> m_onBack;
    Action<Ptr<MusicData>> m_onDecide;
};

/// The carousel of songs.
namespace MusicSelectScene {

/// Opens it over `caller`, which is inactive meanwhile.
void LoadAdditive(const Ref<SceneNode>& caller, MusicSelectSceneData data);
void ResetSortData();

} // namespace MusicSelectScene
} // namespace kelm
