#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kelm {
class Label;
class LessonData;
class Rig2DLoader;
struct LessonMst;
} // namespace kelm

namespace kelm::lesson {

class AcquireUI;
class MemberRig2DUI;

/// What a presentation is of: the course as it stood before the lesson, and the lesson that all did, if one.
struct LessonMenuData {
    Ptr<LessonData> m_oldLessonData = {};
    /// None from the lesson scene: each member has her own.
    Ptr<LessonMst> m_allLessonMst = {};
};

/// Presents a lesson's results member by member: her figure, her gains flying off, her lines in the report.
class LessonProcessController : public Component {
public:
    void SetInitDisp(const LessonData& course, const Rig2DLoader& loader);

    /// Begins with the first member of the course that `MngLessonData` holds now. With `isAuto` each member
    /// follows the one before; without, the next waits for `PlayMemberEffect`.
    void PlayAll(const LessonMenuData& menuData, bool isAuto, Action<> onCompleted);

    bool HasMembersLeft() const;
    bool IsCompleted() const { return m_index > 4; }
    bool IsNotCompleted() const { return m_index < 5; }
    /// Cuts the present member short. Past the fifth it completes the presentation.
    void PlayMemberEffect();
    /// Calls the completion, once.
    void OnComplete();

    /// Drops what is left of the presentation, completion included.
    void Stop();
    void StopResultEffect();
    void PlayIdleAll();
    /// The figures of the members who are there.
    void SetFiguresShown(bool shown);

private:
    void OnDestroy() override { m_tween.Kill(); }
    void PresentMember(int index);

    List<Ref<MemberRig2DUI>> m_members;
    Ref<AcquireUI> m_acquireUI;
    Ref<Label> m_resultTitleUI;
    List<Ref<Label>> m_resultLines;
    float m_interval = 1;    ///< Seconds for which the success or failure mark shows.
    float m_endWaitTime = 2; ///< Seconds from then to the next member.

    Ptr<LessonData> m_before, m_after;
    Ptr<LessonMst> m_allLessonMst;
    int m_index = 0;            ///< The next member.
    int m_stackEffectIndex = 0; ///< The member who also shows the turn's cards and items.
    Tween m_tween;
    bool m_isAuto = false;
    bool m_isCompleted = false;
    Action<> m_onCompleted;
    KELM_FIELDS(m_members, m_acquireUI, m_resultTitleUI, m_resultLines, m_interval, m_endWaitTime)
};

} // namespace kelm::lesson
