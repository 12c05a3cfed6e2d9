#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "doors/scene_door.h"

namespace kelm {

class SupportUserData;
struct QuestResultData;

struct CourseResultSceneData {
    /// The guide explains each page.
    bool m_isTutorial = false;
    Ptr<QuestResultData> m_questResultData{};
    /// Null or invalid if nobody helped.
    Ptr<SupportUserData> m_supportUserData{};
};

/// The screen that follows a produce course and hands out its rewards. Loaded by its type alone, it shows a
/// made-up result.
namespace CourseResultDoor {

inline SceneDoor<CourseResultSceneData> door{SceneType::CourseResultScene};

/// Unlocks the quest's achievement (0 for none), ends the course in progress as cleared, and fades to the
/// screen.
void SendQuestResultNewAndLoad(u32 achievementId, Action<> onCompleted = {});

/// From the start of `SendQuestResultNewAndLoad` until its scene is there.
bool IsLoading();
void Clear();

} // namespace CourseResultDoor
} // namespace kelm
