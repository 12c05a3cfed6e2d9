#pragma once

#include "platform/scene/component.h"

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

    Ptr<LessonData> course;
    Ref<AdventureManager> advManager;
    Ref<SceneObject> root; ///< Hidden while a story plays.
    Action<> onUpdateDisp{};
    /// True for the lesson speed, false for the normal one.
    Action<bool> onSetTimeScale{};
    /// Kept for the turn; its steps leave the automatic progress and the music to the scene.
    Action<bool> onChangeIsAuto{};
    Action<> onPlayBgm{};
    bool isAuto = false;

    /// The turn's story, then the one before its live; an absent one has id 0.
    static List<ScenarioData> ScenarioList(const LessonData& course);

    /// Calls back unless a live or the result takes the player away.
    void Play(Action<NextTaskResultData> onCompleted) const;
    /// Switches the automatic progress for the rest of the turn.
    void OnChangeIsAuto(bool value);
};

/// Of a deck of `cardCount` cards, the one that speaks after lesson `turn`: one card a turn, round the deck,
/// from the first after turn 1.
inline size_t TurnVoiceIndex(size_t cardCount, u32 turn) {
    return (cardCount + turn - 1) % cardCount;
}

/// Forgets a script that is still being looked up.
void ClearLoading();

} // namespace kelm::lesson
