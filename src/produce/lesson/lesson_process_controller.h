#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"
#include "produce/lesson/lesson_menu_data.h"

namespace kelm {
class LessonData;
class LessonMemberData;
} // namespace kelm

namespace kelm::lesson {

class LessonResultUI;
class MemberRig2DUIList;

/// Presents a lesson's results member by member: her figure, her gains flying off, her lines in the report.
class LessonProcessController : public CachableBehaviour {
public:
    /// Stops the members' marks and empties the report.
    void Ready();
    /// Begins with the first member of the course that `MngLessonData` holds now. With `isAuto` each member
    /// follows the one before; without, the next waits for `PlayMemberEffect`.
    void PlayAll(const LessonMenuData& menuData, bool isAuto, Action<> onCompleted);

    bool IsCompleted() const { return m_index > 4; }
    bool IsNotCompleted() const { return m_index < 5; }
    /// Cuts the present member short. Past the fifth it completes the presentation.
    void PlayMemberEffect();
    /// Drops what is left of the presentation, completion included.
    void Stop();
    /// Calls the completion, once.
    void OnComplete();

private:
    void OnDestroy() override { m_tween.Kill(); }

    Ref<MemberRig2DUIList> m_memberRig2DUIList;
    Ref<LessonResultUI> m_lessonResultUI;

    Ptr<LessonData> m_lessonData, m_oldLessonData;
    Ptr<LessonMst> m_allLessonMst;
    List<Ptr<LessonMemberData>> m_memberList;
    int m_index = 5;            ///< The next member; before any presentation none is left to show.
    int m_stackEffectIndex = 0; ///< The member who also shows the turn's cards and items.
    Tween m_tween;
    bool m_isAuto = false;
    bool m_isCompleted = false;
    Action<> m_onCompleted;
    KELM_FIELDS(m_memberRig2DUIList, m_lessonResultUI)
};

} // namespace kelm::lesson
