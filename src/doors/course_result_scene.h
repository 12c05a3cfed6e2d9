#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "doors/scene_door.h"

namespace kelm {

class SupportUserData;
struct QuestResultData;
struct QuestResultDummyData;

struct CourseResultSceneData {
    /// Nothing to show: the scene was loaded by its type alone.
    CourseResultSceneData() = default;
    CourseResultSceneData(bool isTutorial, Ptr<QuestResultData> questResultData,
                          Ptr<SupportUserData> supportUserData);
    /// A made-up result of a main story course, with so many reward cards and items and the mission clears
    /// of `dummyData`.
    CourseResultSceneData(bool isTutorial, int dummyCardCount, int dummyItemCount,
                          const QuestResultDummyData& dummyData, Ptr<SupportUserData> supportUserData);

    /// The guide explains each page.
    bool m_isTutorial = false;
    /// Only for the made-up result.
    bool m_isFirst = false;
    Ptr<QuestResultData> m_questResultData{};
    /// Invalid if nobody helped.
    Ptr<SupportUserData> m_supportUserData{};
};

/// The screen that follows a produce course and hands out its rewards. Loaded by its type alone, it shows a
/// made-up result.
namespace CourseResultDoor {

inline SceneDoor<CourseResultSceneData> door{SceneType::CourseResultScene};

/// Unlocks the quest's achievement (0 for none), ends the course in progress as cleared, and fades to the
/// screen.
void SendQuestResultNewAndLoad(u32 achievementId, Action<> onCompleted = {});
/// For a result that is already at hand: in place of every scene, behind a fade when `isFade`.
inline void LoadImpl(CourseResultSceneData data, bool isFade, Action<> onCompleted = {}) {
    door.Load(std::move(data), isFade, std::move(onCompleted));
}
inline void Load(CourseResultSceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}
inline void LoadWithFade(CourseResultSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}

/// From the start of `SendQuestResultNewAndLoad` until its scene is there.
bool IsLoading();
void Clear();

} // namespace CourseResultDoor
} // namespace kelm
