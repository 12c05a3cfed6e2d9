#pragma once

#include "base/action.h"
#include "core/enums/vr_control_mode.h"
#include "doors/scene_door.h"

namespace kelm {

class CardData;
struct MusicMst;
struct VrKaraokeLessonSceneMst;
struct VrCommunicationSceneMst;

struct VrDanceLessonSceneData {
    VR_CONTROL_MODE m_ctrlMode = VR_CONTROL_MODE::NORMAL;
    /// The idol shown, in her outfit.
    Ptr<CardData> m_cardData;
    Ptr<MusicMst> m_musicMst;
    /// Her standing place in the song, 1 to 5.
    int m_positionType = 0;
    Action<> m_onBack{};
};

struct VrKaraokeLessonSceneData {
    VR_CONTROL_MODE m_ctrlMode = VR_CONTROL_MODE::NORMAL;
    Ptr<CardData> m_cardData;
    Ptr<VrKaraokeLessonSceneMst> m_vrMst;
    Action<> m_onBack{};
};

/// One idol dancing a song round the viewer, who stands at the song's teleport points.
namespace VrDanceLessonDoor {
inline SceneDoor<VrDanceLessonSceneData> door{SceneType::VrDanceLessonScene};
/// Covers the screen, then loads the scene over the caller's; `onCompleted` once it is in.
inline void LoadAdditiveWithFade(VrDanceLessonSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditiveWithFade(std::move(data), std::move(onCompleted));
}
/// The same over the caller that `setShown` hides once the scene is in (before `onCompleted`); back shows
/// it again and unloads the scene before the record's `m_onBack`.
inline void LoadAdditiveWithFade(Action<bool> setShown, VrDanceLessonSceneData data,
                                 Action<> onCompleted = {}) {
    door.OpenOver(std::move(setShown), std::move(data), &VrDanceLessonSceneData::m_onBack, true,
                  std::move(onCompleted));
}
} // namespace VrDanceLessonDoor

/// One idol singing her karaoke song, seen from a fixed place.
namespace VrKaraokeLessonDoor {
inline SceneDoor<VrKaraokeLessonSceneData> door{SceneType::VrKaraokeLessonScene};
/// Covers the screen, then loads the scene over the caller's; `onCompleted` once it is in.
inline void LoadAdditiveWithFade(VrKaraokeLessonSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditiveWithFade(std::move(data), std::move(onCompleted));
}
/// The same over the caller that `setShown` hides once the scene is in (before `onCompleted`); back shows
/// it again and unloads the scene before the record's `m_onBack`.
inline void LoadAdditiveWithFade(Action<bool> setShown, VrKaraokeLessonSceneData data,
                                 Action<> onCompleted = {}) {
    door.OpenOver(std::move(setShown), std::move(data), &VrKaraokeLessonSceneData::m_onBack, true,
                  std::move(onCompleted));
}
} // namespace VrKaraokeLessonDoor

struct VrCommunicationSceneData {
    VR_CONTROL_MODE m_ctrlMode = VR_CONTROL_MODE::NORMAL;
    /// The idol, dressed as the card is.
    Ptr<CardData> m_cardData;
    Ptr<VrCommunicationSceneMst> m_vrMst;
    Action<> m_onBack{};
};

/// One idol close up, speaking one line while she plays one motion.
namespace VrCommunicationDoor {
inline SceneDoor<VrCommunicationSceneData> door{SceneType::VrCommunicationScene};
/// Covers the screen, then loads the scene over the caller's; `onCompleted` once it is in.
inline void LoadAdditiveWithFade(VrCommunicationSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditiveWithFade(std::move(data), std::move(onCompleted));
}
/// The same over the caller that `setShown` hides once the scene is in (before `onCompleted`); back unloads
/// the scene, then shows the caller again before the record's `m_onBack`.
inline void LoadAdditiveWithFade(Action<bool> setShown, VrCommunicationSceneData data,
                                 Action<> onCompleted = {}) {
    data.m_onBack = door.WayBackAfterUnload(setShown, std::move(data.m_onBack));
    door.OpenOver(std::move(setShown), std::move(data), true, std::move(onCompleted));
}
} // namespace VrCommunicationDoor

} // namespace kelm
