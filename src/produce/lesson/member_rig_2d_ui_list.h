#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"
#include "produce/lesson/lesson_menu_data.h"
#include "ui/layout/layout_helpers.h"

namespace kelm {
class LessonData;
} // namespace kelm

namespace kelm::lesson {

class MemberRig2DUI;

/// Where course position `index` (0 to 4) stands among five in a row from the left: the centre in the middle,
/// then the others to her left and right in turn, as on the stage.
constexpr int PlaceFromLeft(int index) {
    return 5 / 2 + (index + 1) / 2 * (index % 2 ? -1 : 1);
}

/// Five copies of a container's template, in the order of the course's positions.
template <class T>
List<Ref<T>> InstantiateByPosition(ContainerUI& container) {
    const List<Ref<T>> fromLeft = container.Instantiate<T>(5);
    List<Ref<T>> byPosition;
    for (int i = 0; i < 5; ++i) byPosition.push_back(fromLeft[PlaceFromLeft(i)]);
    return byPosition;
}

/// The five members' figures, in the order of the course's positions, made from the container's template on
/// first use.
class MemberRig2DUIList : public CachableBehaviour {
public:
    static constexpr int COUNT = 5;

    const kelm::List<Ref<MemberRig2DUI>>& List();

    /// Each member's idol, hidden; a place without a member is left alone.
    void SetInitDisp(const LessonData& course);
    void SetShown(bool shown);
    /// Each figure takes up the lesson that its member did in the course as it stood before the lesson.
    void PlayIdolEffect(const LessonMenuData& menuData);
    /// The member at `index` shows her result, stands, and then calls back; the one before her stops hers.
    /// The sequence follows the lesson speed.
    Tween PlayResultEffect(int index, bool isPlayStackEffect, const LessonData& course, Action<> onCompleted);
    void StopResultEffect();
    void PlayIdleAll();
    /// After a change of the time scale: the figures keep moving in real time.
    void UpdateTimeScale();

private:
    ContainerUI m_memberUIContainer;
    float m_interval = 1;    ///< Seconds for which the success or failure mark shows.
    float m_endWaitTime = 2; ///< Seconds from then to the next member.
    kelm::List<Ref<MemberRig2DUI>> m_list;
    KELM_FIELDS(m_memberUIContainer, m_interval, m_endWaitTime)
};

} // namespace kelm::lesson
