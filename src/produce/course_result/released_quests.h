#pragma once

#include "userdata/record.h"

namespace kelm {

class QuestData;

namespace course_result {

/// One line for each normal quest among those that a course released, with the display text of its
/// difficulty, the easiest first and quests of one
/// difficulty in the order given; a quest of a chapter names it, one outside every chapter does not.
List<string> ReleasedQuestLines(const PtrList<QuestData>& released);

} // namespace course_result
} // namespace kelm
