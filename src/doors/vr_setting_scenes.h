#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class CardData;
class SceneNode;

/// What a VR setting scene opens with: the picked card and the way back. Without a card it takes one itself,
/// and without a way back it leads to the album.
struct VrSettingSceneData {
    Ptr<CardData> m_cardData;
    Action<> m_onBack;
};
using VrDanceLessonSettingSceneData = VrSettingSceneData;
using VrKaraokeLessonSettingSceneData = VrSettingSceneData;
using VrCommunicationSettingSceneData = VrSettingSceneData;

/// The card, a song and a standing place for a VR dance lesson, and the tickets it costs.
namespace VrDanceLessonSettingDoor {
inline SceneDoor<VrDanceLessonSettingSceneData> door{SceneType::VrDanceLessonSettingScene};
} // namespace VrDanceLessonSettingDoor

/// The card and her karaoke song for a VR karaoke lesson, and the tickets it costs.
namespace VrKaraokeLessonSettingDoor {
inline SceneDoor<VrKaraokeLessonSettingSceneData> door{SceneType::VrKaraokeLessonSettingScene};
} // namespace VrKaraokeLessonSettingDoor

/// The card, in her outfit, for a VR communication.
namespace VrCommunicationSettingDoor {
inline SceneDoor<VrCommunicationSettingSceneData> door{SceneType::VrCommunicationSettingScene};
} // namespace VrCommunicationSettingDoor

// The album's VR entries: each lets the player pick a card in the card list over `caller` and then opens its
// setting scene. Back from the list shows `caller` again and calls `onBack`; `onCompleted`, when given, runs
// once the list is in and `caller` is hidden.

namespace MoveToVrDanceLessonSettingSceneTask {
void Play(const Ref<SceneNode>& caller, Action<> onBack, Action<> onCompleted = {});
}
namespace MoveToVrKaraokeLessonSettingSceneTask {
void Play(const Ref<SceneNode>& caller, Action<> onBack, Action<> onCompleted = {});
}
namespace MoveToVrCommunicationSettingSceneTask {
void Play(const Ref<SceneNode>& caller, Action<> onBack, Action<> onCompleted = {});
}

} // namespace kelm
