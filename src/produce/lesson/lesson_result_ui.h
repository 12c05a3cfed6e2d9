#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {
class Label;
class LessonData;
class LessonMemberData;
struct LessonMst;
} // namespace kelm

namespace kelm::lesson {

/// The window under the studio with one member's result, four lines at most.
class LessonResultUI : public CachableBehaviour {
public:
    /// The title, and no lines.
    void SetInitDisp();
    /// `lessonMst` is the lesson that all did, if one; `addItemNum` and `addCardNum` are the turn's, for the
    /// member who shows them.
    void SetDisp(const LessonData& oldLessonData, const Ptr<LessonMst>& lessonMst,
                 const LessonMemberData& member, u32 addItemNum, u32 addCardNum);

private:
    Ref<Label> m_titleLabelUI;
    List<Ref<Label>> m_lineLabelUIList;
    KELM_FIELDS(m_titleLabelUI, m_lineLabelUIList)
};

} // namespace kelm::lesson
