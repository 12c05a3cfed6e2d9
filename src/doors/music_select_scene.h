#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ref.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class MusicData;
class SceneNode;

struct MusicSelectSceneData {
    List<Ptr<MusicData>> m_list{};
    /// The song to start on; may be empty.
    Ptr<MusicData> m_selectedMusicData{};
    /// Keeps the jackets loaded when the screen closes.
    bool m_isIgnoreUnloadAssetBundle = false;
    bool m_isDispHighScore = true;
    /// Runs when the screen has closed, also after a decision. The preview has replaced the caller's music.
    Action<> m_onBack{};
    Action<Ptr<MusicData>> m_onDecide{};
};

/// The carousel of songs.
namespace MusicSelectDoor {

inline SceneDoor<MusicSelectSceneData> door{SceneType::MusicSelectScene};

/// Opens it over `caller`, which is inactive meanwhile. `onBack` runs once it has closed, also after
/// `onDecide`.
inline void LoadAdditive(const Ref<SceneNode>& caller, List<Ptr<MusicData>> list, Ptr<MusicData> selected,
                         bool isIgnoreUnloadAssetBundle, bool isDispHighScore, Action<> onBack,
                         Action<Ptr<MusicData>> onDecide) {
    // The caller is in view again before the songs' objects go.
    const Action<> back = door.ShowThenWayBack(
        [caller](bool shown) {
            if (caller) caller->SetActive(shown);
        },
        std::move(onBack));
    door.OpenOver(caller, {std::move(list), std::move(selected), isIgnoreUnloadAssetBundle, isDispHighScore,
                           back, [onDecide, back](const Ptr<MusicData>& music) {
                               if (onDecide) onDecide(music);
                               back();
                           }});
}
/// Over the scenes that are there, with the ways out that `data` holds; `onCompleted` once it is in.
inline void LoadAdditive(MusicSelectSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
inline ScreenCall<void()> resetSortData{"MusicSelectDoor::ResetSortData"};
inline void ResetSortData() {
    resetSortData();
}

} // namespace MusicSelectDoor
} // namespace kelm
