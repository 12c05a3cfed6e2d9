#pragma once

#include "doors/scene_door.h"
#include "live_rules/live_match.h"
#include "live_rules/live_result_data.h"

namespace kelm {

struct ProduceLiveSceneData;

/// The first live of a new player: five cards of the academy against a rival unit, both fixed by the tables.
struct TutorialLiveSceneData {
    static constexpr std::array<u32, 5> MAIN_CARD_IDS{999999991, 999999992, 999999993, 999999994, 999999995};
    static constexpr u32 RIVAL_UNIT_ID = 999999999;

    TutorialLiveSceneData() = default;
    /// The cards and the rival are always the fixed ones.
    TutorialLiveSceneData(u32 musicId, u32 stageId, Action<LiveResultData> onFinish,
                          Action<Action<>> onRetire)
        : m_musicId(musicId), m_stageId(stageId), m_onFinish(std::move(onFinish)),
          m_onRetire(std::move(onRetire)) {}

    u32 m_musicId = 0;
    u32 m_stageId = 0;
    /// In position order, centre first.
    std::array<u32, 5> m_mainCardIdList = MAIN_CARD_IDS;
    u32 m_rivalUnitId = RIVAL_UNIT_ID;
    /// The song has ended. Unset, the live result is loaded.
    Action<LiveResultData> m_onFinish = {};
    /// The live ended without its song. Unset, the produce top is loaded.
    Action<Action<>> m_onRetire = {};

    /// This live as the result screen knows lives: a won, fixed song without a rival record or items.
    ProduceLiveSceneData ToProduceLiveData() const;
};

namespace TutorialLiveDoor {

inline SceneDoor<TutorialLiveSceneData> door{SceneType::TutorialLiveScene};
/// What the live was opened with, or made up when it was opened with nothing, until the scene is gone.
inline const optional<TutorialLiveSceneData>& SceneData() {
    return door.Pending();
}
/// Covers the screen, then loads the live over the scenes that are there; the caller unloads it.
inline void LoadAdditiveWithFade(TutorialLiveSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditiveWithFade(std::move(data), std::move(onCompleted));
}

} // namespace TutorialLiveDoor
} // namespace kelm

namespace kelm::tutorial_live {

/// What the live scene hands its screen. The screen shares these records with the live scene, which owns and
/// disposes them.
struct TutorialLiveUISceneData {
    u32 m_musicId = 0;
    Ptr<LivePlayerData> m_myPlayerData;
    Ptr<LivePlayerData> m_rivalPlayerData;
    Ptr<VoltageData> m_myVoltageData;
    Ptr<VoltageData> m_rivalVoltageData;
};

/// Loads the tutorial live's screen beside the live scene. It cannot be started on its own.
namespace TutorialLiveUIDoor {
inline SceneDoor<TutorialLiveUISceneData> door{SceneType::TutorialLiveUIScene};

/// The data that the screen was loaded with, kept until it is destroyed or the game returns to the title.
inline const optional<TutorialLiveUISceneData>& SceneData() {
    return door.Pending();
}

/// Beside the live scene, which unloads it with itself.
inline void LoadAdditive(TutorialLiveUISceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}

/// In place of every scene.
inline void Load(TutorialLiveUISceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}
} // namespace TutorialLiveUIDoor

} // namespace kelm::tutorial_live
