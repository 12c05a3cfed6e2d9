#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ptr.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class CoopLiveData;
class SceneNode;

/// What the co-op room creation and search pages open with.
struct CoopRoomLiveSceneData {
    /// The co-op lives on offer, in the server's order.
    PtrList<CoopLiveData> m_list;
    /// 0, or a live that is not on offer, preselects the first.
    u32 m_selectedLiveId = 0;
    /// Unset, leaving the page loads the lobby.
    Action<> m_onBack;
};
using CoopRoomCreateSceneData = CoopRoomLiveSceneData;

/// Fetches the co-op lives on offer, for either page that chooses one; the record preselects the first and
/// has no way back.
void FetchCoopRoomLives(Action<const CoopRoomLiveSceneData&> onFetched);

/// Fetches the lives on offer into the record of a page that opens over `caller`: its way back runs `onBack`,
/// shows `caller` again and unloads `page`.
void FetchCoopRoomLivePage(SceneType page, const Ref<SceneNode>& caller, u32 selectedLiveId, Action<> onBack,
                           Action<CoopRoomLiveSceneData> onFetched);

/// Where a player opens a co-op room as its host: live, guidance, password and comment.
namespace CoopRoomCreateDoor {

inline SceneDoor<CoopRoomCreateSceneData> door{SceneType::CoopRoomCreateScene};

/// Fetches the lives on offer, then opens the page over `caller`, which is hidden meanwhile.
void LoadAdditive(const Ref<SceneNode>& caller, u32 selectedLiveId, Action<> onBack,
                  Action<> onCompleted = {});
/// As the whole scene; it fetches the lives itself, and leaving it loads the lobby.
inline void Load(Action<> onCompleted = {}) {
    door.LoadByType(std::move(onCompleted));
}

} // namespace CoopRoomCreateDoor
} // namespace kelm
