#pragma once

#include "base/action.h"
#include "base/list.h"

namespace kelm {
class LessonData;
class MasterSkillData;
} // namespace kelm

namespace kelm::lesson {

/// Opens the live of a live turn: a fade, the versus introduction, then the live's set-up.
class LiveTask {
public:
    /// On a live turn, fades out and goes to the versus introduction, first setting the normal speed through
    /// `onSetTimeScale` (false) where one is given; the scene is left, so `onCompleted` is not called. On any
    /// other turn, completes at once.
    void Play(Ptr<LessonData> lessonData, Action<bool> onSetTimeScale = {}, Action<> onCompleted = {});

    /// Offline only, for trying out the versus introduction: puts ten master skills in the list, each of a
    /// main idol and a skill at random, at level 1.
    static void CreateDummyData(List<Ptr<MasterSkillData>>& masterSkills);

private:
    Ptr<LessonData> m_lessonData; ///< Of the run in progress.
    Action<bool> m_onSetTimeScale;
};

} // namespace kelm::lesson
