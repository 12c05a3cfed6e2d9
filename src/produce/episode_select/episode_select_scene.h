#pragma once

#include "core/enums/produce_type.h"
#include "produce/course_menu/chapter_info_ui.h"
#include "userdata/quests/quest_data.h"

namespace kelm {

class SupportUserData;

struct EpisodeSelectSceneData {
    PRODUCE_TYPE m_produceType = PRODUCE_TYPE::MAIN_STORY;
    /// Shared with the opener, who sees the order flipped.
    Ptr<QuestSortData> m_sortData = New<QuestSortData>();
    PtrList<SupportUserData> m_supportUserList = {};
    ChapterHeading m_heading = {};
    /// Of every difficulty.
    PtrList<QuestData> m_questList = {};
    /// One to bring into view, or 0.
    u32 m_selectedQuestId = 0;
    /// Unloads the scene. Unset, the chapter select is loaded.
    Action<> m_onBack = {};
};

/// The episodes of one chapter or event, a difficulty at a time.
namespace EpisodeSelectScene {

void LoadAdditive(EpisodeSelectSceneData data, Action<> onCompleted);

} // namespace EpisodeSelectScene
} // namespace kelm
