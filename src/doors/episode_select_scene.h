#pragma once

#include "base/action.h"
#include "core/enums/produce_type.h"
#include "doors/scene_door.h"
#include "userdata/quests/quest_data.h"

namespace kelm {

class SupportUserData;

struct EpisodeSelectSceneData {
    EpisodeSelectSceneData() = default;
    EpisodeSelectSceneData(PRODUCE_TYPE produceType, Ptr<QuestSortData> sortData,
                           PtrList<SupportUserData> supportUserList, u32 chapterNumber, string chapterName,
                           int progress, bool isDispProgress, bool isCompleted, PtrList<QuestData> questList,
                           u32 selectedQuestId, Action<> onBack)
        : m_produceType(produceType), m_sortData(std::move(sortData)),
          m_supportUserList(std::move(supportUserList)), m_chapterNumber(chapterNumber),
          m_chapterName(std::move(chapterName)), m_progress(progress), m_isDispProgress(isDispProgress),
          m_isCompleted(isCompleted), m_questList(std::move(questList)), m_selectedQuestId(selectedQuestId),
          m_onBack(std::move(onBack)) {}

    PRODUCE_TYPE m_produceType = PRODUCE_TYPE::MAIN_STORY;
    /// Shared with the opener, who sees the order flipped.
    Ptr<QuestSortData> m_sortData = New<QuestSortData>();
    PtrList<SupportUserData> m_supportUserList;
    /// 0 for none.
    u32 m_chapterNumber = 0;
    string m_chapterName;
    /// In percent.
    int m_progress = 0;
    bool m_isDispProgress = false;
    bool m_isCompleted = false;
    /// Of every difficulty.
    PtrList<QuestData> m_questList;
    /// One to bring into view, or 0.
    u32 m_selectedQuestId = 0;
    /// Unloads the scene. Unset, the chapter select is loaded.
    Action<> m_onBack;
};

/// The episodes of one chapter or event, a difficulty at a time.
namespace EpisodeSelectDoor {

inline SceneDoor<EpisodeSelectSceneData> door{SceneType::EpisodeSelectScene};

/// Over the scenes that are there; `onCompleted` runs once it is in.
inline void LoadAdditive(EpisodeSelectSceneData data, Action<> onCompleted) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// The same over the page that `setShown` hides once the scene is in; back unloads the scene, shows the page
/// again and then runs the record's `m_onBack`.
inline void LoadAdditive(Action<bool> setShown, EpisodeSelectSceneData data) {
    door.OpenOver(std::move(setShown), std::move(data), &EpisodeSelectSceneData::m_onBack);
}
/// Or over `caller`, which is hidden once the scene is in; back unloads the scene, shows `caller` again and
/// then runs the record's `m_onBack`.
inline void LoadAdditive(const Ref<SceneNode>& caller, EpisodeSelectSceneData data) {
    door.OpenOver(caller, std::move(data), &EpisodeSelectSceneData::m_onBack);
}
/// The same, with the way back made here.
inline void LoadAdditiveUnloadingFirst(const Ref<SceneNode>& caller, EpisodeSelectSceneData data) {
    data.m_onBack = door.WayBack(caller, std::move(data.m_onBack));
    door.OpenOver(caller, std::move(data));
}

} // namespace EpisodeSelectDoor
} // namespace kelm
