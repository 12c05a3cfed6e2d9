#pragma once

#include "base/action.h"
#include "core/enums/produce_type.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"
#include "userdata/record.h"

namespace kelm {

class QuestData;
class SupportUserData;

struct SupportSelectSceneData {
    PRODUCE_TYPE m_produceType = PRODUCE_TYPE::MAIN_STORY;
    Ptr<QuestData> m_questData;
    PtrList<SupportUserData> m_supportUserList;
    /// Unloads the scene. Unset, the episode select is loaded.
    Action<> m_onBack;
};

/// The producers who can lend a card to a course.
namespace SupportSelectDoor {

inline SceneDoor<SupportSelectSceneData> door{SceneType::SupportSelectScene};

/// Over the scenes that are there; `onCompleted` once it is in.
inline void LoadAdditive(SupportSelectSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// The same over the page that `setShown` hides once the list is in; back shows it again and unloads the
/// list before the record's `m_onBack`.
inline void LoadAdditive(Action<bool> setShown, SupportSelectSceneData data) {
    door.OpenOver(std::move(setShown), std::move(data), &SupportSelectSceneData::m_onBack);
}

inline ScreenCall<void()> resetSortData{"SupportSelectDoor::ResetSortData"};
/// Back to the highest total first, which the list otherwise keeps for the whole run; the filters stay.
inline void ResetSortData() {
    resetSortData();
}

} // namespace SupportSelectDoor
} // namespace kelm
