#pragma once

#include "core/settings/saved_settings.h"
#include "core/task.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class LiveUISceneBase;
class UnitInfo;

struct TenIdolLiveSceneData {
    u32 m_musicId = 0;
    u32 m_stageId = 0;
    /// In slot order: cards 1 to 5 are the main unit, 6 to 10 the under unit, each from the centre.
    PtrList<CardData> m_idolCardList;
    FreeLiveUiType m_uiType = FreeLiveUiType::SHOW;
    /// Runs when the song has been played to its end, and not after a retire.
    Step m_onSend = {};
    /// Runs once the live is torn down. Unset, the produce top is loaded.
    Action<> m_onFinish = {};
};

/// Ten idols on the stage at once, in the costume of the first; each appeal is danced by its card's idol.
namespace TenIdolLiveDoor {

inline SceneDoor<TenIdolLiveSceneData> door{SceneType::TenIdolLiveScene};
/// Behind a fade; `onCompleted` once the scene is in.
inline void Load(TenIdolLiveSceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), true, std::move(onCompleted));
}

} // namespace TenIdolLiveDoor

namespace ten_idol_live {

struct TenIdolLiveUISceneData {
    u32 m_musicId = 0;
    /// Main cards 1 to 5, under cards 6 to 10.
    Ptr<UnitInfo> m_unitInfo;
    FreeLiveUiType m_uiType = FreeLiveUiType::SHOW;
};

/// The screen of the ten-idol live: the free live's hand, drawn in card order.
namespace TenIdolLiveUIDoor {
inline SceneDoor<TenIdolLiveUISceneData> door{SceneType::TenIdolLiveUIScene};

/// The data that the screen was opened with (`door.LoadAdditive` beside the live scene, or `door.Load`), kept
/// until it is destroyed.
inline const optional<TenIdolLiveUISceneData>& SceneData() {
    return door.Pending();
}

inline ScreenCall<void(Action<>)> startOpening{"TenIdolLiveUIDoor::StartOpening"};
/// The screen's opening: its title and controls come in, then `onCompleted`.
inline void StartOpening(Action<> onCompleted) {
    startOpening(std::move(onCompleted));
}

/// The screen that stands, empty while none of this kind does; the screen fills it.
inline ScreenCall<LiveUISceneBase*()> instance{"TenIdolLiveUIDoor::Instance"};
inline LiveUISceneBase* Instance() {
    return instance();
}
} // namespace TenIdolLiveUIDoor

} // namespace ten_idol_live
} // namespace kelm
