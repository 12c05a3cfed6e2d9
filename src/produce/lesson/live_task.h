#pragma once

#include "base/action.h"
#include "base/list.h"

namespace kelm {
class LessonData;
class MasterSkillData;
} // namespace kelm

namespace kelm::lesson::LiveTask {

/// On a live turn, fades out, calls `onLeaving` and goes to the versus introduction. On any other, completes.
void Play(const Ptr<LessonData>& course, Action<> onLeaving = {}, Action<> onCompleted = {});

/// Offline only, for trying out the versus introduction: puts ten master skills in the list, each of a main
/// idol and a skill at random, at level 1.
void CreateDummyData(List<Ptr<MasterSkillData>>& masterSkills);

} // namespace kelm::lesson::LiveTask
