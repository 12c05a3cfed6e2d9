#pragma once

#include "base/action.h"
#include "doors/scene_door.h"
#include "live_rules/live_result_data.h"

namespace kelm {

class QuestLiveResultData;
struct ProduceLiveSceneData;

struct LiveResultDataP;

struct LiveResultSceneData {
    LiveResultSceneData() = default;
    LiveResultSceneData(Ptr<ProduceLiveSceneData> liveSceneData, LiveResultData liveResultData,
                        Ptr<QuestLiveResultData> questLiveResultData, bool isTrial = false,
                        Action<> onEnd = {});
    /// After a skipped live: the server's scores and rewards stand for the live, and the voltages decide the
    /// win with the player as host.
    LiveResultSceneData(Ptr<ProduceLiveSceneData> liveSceneData, Ptr<ILiveScoreData> myScoreData,
                        Ptr<ILiveScoreData> rivalScoreData, const VoltageRates& myVoltageData,
                        const VoltageRates& rivalVoltageData, const LiveResultDataP& questLiveResultData,
                        u32 gaugeBreak, u32 appealCount, u32 spAppealCount, u32 counterCount,
                        List<Ptr<CardData>> cardList, bool isTrial = false, Action<> onEnd = {});
    /// The same with no counts.
    LiveResultSceneData(Ptr<ProduceLiveSceneData> liveSceneData, Ptr<ILiveScoreData> myScoreData,
                        Ptr<ILiveScoreData> rivalScoreData, const VoltageRates& myVoltageData,
                        const VoltageRates& rivalVoltageData, const LiveResultDataP& questLiveResultData,
                        List<Ptr<CardData>> cardList, bool isTrial = false, Action<> onEnd = {});

    /// The set-up of the live that was played, from which a continue plays it again; empty for none.
    Ptr<ProduceLiveSceneData> m_liveSceneData{};
    LiveResultData m_liveResultData{};
    /// The quest and what the live has earned it.
    Ptr<QuestLiveResultData> m_questLiveResultData{};
    /// Carried along; the screen does not read it.
    bool m_isTrial = false;
    /// When set, leaving the screen only calls this.
    Action<> m_onEnd{};
};

/// Closes a live of a course. A win leads on to the story, the next lesson, the ending or the course's
/// result, and a loss to a continue or to giving up.
namespace LiveResultDoor {

inline SceneDoor<LiveResultSceneData> door{SceneType::LiveResultScene};
/// In place of every scene.
inline void Load(LiveResultSceneData data) {
    door.Load(std::move(data));
}
/// The same behind a fade-out; `onCompleted` once the scene is in.
inline void LoadWithFade(LiveResultSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}
} // namespace LiveResultDoor

} // namespace kelm
