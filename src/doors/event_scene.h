#pragma once

#include "core/task.h"
#include "doors/scene_door.h"
#include "userdata/events/event_data.h"
#include "userdata/events/ranking_data.h"

namespace kelm {

struct EventSceneData {
    /// One to look for in the list, or 0.
    u32 m_selectedEventId = 0;
    /// Unset, the scene fetches the events itself.
    optional<PtrList<EventData>> m_list;
    /// Moves the background's camera at once.
    bool m_isForceMove = false;
};

/// Left for the scene; without one, the scene fetches the ranking of its sample event.
struct EventRankingSceneData {
    u32 m_eventId = 0;
    Ptr<EventData> m_eventData;
    Ptr<RankingData> m_selfRankingData;
    PtrList<RankingData> m_rankingList;
    /// Unloads the scene. Unset, back loads the event scene.
    Action<> m_onBack;
};

} // namespace kelm

/// The events on offer, each as a banner, and the way into them.
namespace kelm::EventDoor {

inline SceneDoor<EventSceneData> door{SceneType::EventScene};

/// In place of every scene.
inline void Load(EventSceneData data) {
    door.Load(std::move(data));
}

/// Fetches the events, as the scene does when its record carries none; the record names no event.
void Fetch(Action<const EventSceneData&> onFetched);
/// Fetches the events and loads the scene, then calls `onCompleted`.
void SendAndLoad(u32 selectedEventId = 0, bool isForceMove = false, Action<> onCompleted = {});
inline const DefaultWayIn wayIn{door, [](const ByType& by) { SendAndLoad(0, false, by.onCompleted); }};

} // namespace kelm::EventDoor

/// The ranking of one event.
namespace kelm::EventRankingDoor {

inline SceneDoor<EventRankingSceneData> door{SceneType::EventRankingScene};

/// Over `caller`, which is hidden once the scene is in; the way back unloads the scene, shows the caller
/// again and then runs `onBack`.
inline void LoadAdditive(const Ref<SceneNode>& caller, EventRankingSceneData data) {
    data.m_onBack = door.WayBack(caller, std::move(data.m_onBack));
    door.OpenOver(caller, std::move(data));
}

} // namespace kelm::EventRankingDoor
