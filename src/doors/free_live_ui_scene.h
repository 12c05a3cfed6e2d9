#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {
class LiveUISceneBase;
class UnitInfo;
} // namespace kelm

namespace kelm::free_live {

struct FreeLiveUISceneData {
    u32 m_musicId = 0;
    Ptr<UnitInfo> m_unitInfo;
    FreeLiveUiType m_uiType = FreeLiveUiType::SHOW;
};

/// The free live's screen: a hand of appeals that cost nothing, and the call pads.
namespace FreeLiveUIDoor {
inline SceneDoor<FreeLiveUISceneData> door{SceneType::FreeLiveUIScene};

/// The data that the screen was opened with (`door.LoadAdditive` beside the live scene, or `door.Load`), kept
/// until it is destroyed.
inline const optional<FreeLiveUISceneData>& SceneData() {
    return door.Pending();
}

/// The screen that stands, empty while none of this kind does; the screen fills it.
inline ScreenCall<LiveUISceneBase*()> instance{"FreeLiveUIDoor::Instance"};
inline LiveUISceneBase* Instance() {
    return instance();
}
} // namespace FreeLiveUIDoor

} // namespace kelm::free_live
