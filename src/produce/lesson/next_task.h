#pragma once

#include "core/task.h"
#include "platform/scene/component.h"
#include "produce/lesson/live_task.h"

namespace kelm {
class AdventureManager;
class LessonData;
class LessonEventData;
} // namespace kelm

namespace kelm::lesson {

/// What a follow-up leaves behind. Only `IsOccurredEvent` is ever set: the turn had a story to play.
struct NextTaskResultData {
    Ptr<kelm::LessonEventData> LessonEventData = {};
    bool IsOccurredEvent = false;
    bool IsOccurredCharaEvent = false;
    bool IsOccurredGuestEvent = false;
};

/// What follows a lesson: the tutorial's last words, the turn's stories, its live, or the course's end.
struct NextTask {
    /// One story that a turn may play.
    struct ScenarioData {
        string m_name;
        int m_pageTitleType = 0;
        u32 m_storyId = 0;
        bool m_isValid = false; ///< There is a story: its id is not 0.
        bool m_isForceSkip = false;
        /// Played as a course's stories are: its voice is checked and downloaded first.
        bool m_isCheck = true;
        bool m_isAutoChoice = false;
        Func<int(int)> m_onChoice{};
        bool m_canSkip = true;
        /// Given the choice taken, and what to do after it has been sent.
        Action<int, Action<>> m_onSend{};
        Action<int, Action<bool>> m_onSendGuestCharaEventChoice{};
        Action<> m_onEnded{};
    };

    /// What the run in progress keeps while it plays. The chain's steps share it, so that a change made
    /// while they run reaches them.
    struct Run {
        Ref<SceneObject> m_root; ///< Hidden while a story plays.
        Ptr<LessonData> m_lessonData;
        Ref<AdventureManager> m_advManager;
        Action<> m_onUpdateDisp{};
        /// True for the lesson speed, false for the normal one.
        Action<bool> m_onSetTimeScale{};
        /// Kept for the turn; its steps leave the automatic progress and the music to the scene.
        Action<bool> m_onChangeIsAuto{};
        Action<> m_onPlayBgm{};
        bool m_isAuto = false;
        bool m_isOccurredEvent = false; ///< The run went into its stories.
        LiveTask m_liveTask{};
    };

    /// The turn's story, then the one before its live; an absent one has id 0.
    static List<ScenarioData> ScenarioList(const LessonData& lessonData);

    /// Calls back unless a live or the result takes the player away.
    void Play(Ref<SceneObject> root, Ptr<LessonData> lessonData, Ref<AdventureManager> advManager,
              Action<> onUpdateDisp, Action<bool> onSetTimeScale, Action<bool> onChangeIsAuto,
              Action<> onPlayBgm, bool isAuto, Action<NextTaskResultData> onCompleted);
    /// Switches the automatic progress for the rest of the run in progress, and tells the scene.
    void OnChangeIsAuto(bool value);

private:
    Ptr<Run> m_run;            ///< Made with the chain, on the first run.
    SingleTaskReusable m_task; ///< Its steps, built once.
    KELM_FIELDS()
};

/// Of a deck of `cardCount` cards, the one that speaks after lesson `turn`: one card a turn, round the deck,
/// from the first after turn 1.
inline size_t TurnVoiceIndex(size_t cardCount, u32 turn) {
    return (cardCount + turn - 1) % cardCount;
}

/// For the connecting indicator: a story script is being looked up.
bool IsLoading();
/// Forgets a script that is still being looked up.
void ClearLoading();

} // namespace kelm::lesson
