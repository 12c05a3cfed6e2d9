#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kelm {
class Label;
class LessonData;
class Rig2DLoader;
} // namespace kelm

namespace kelm::lesson {

class AcquireUI;
class MemberRig2DUI;

/// Presents a lesson's results member by member: her figure, her gains flying off, her lines in the report.
class LessonProcessController : public Component {
public:
    void SetInitDisp(const LessonData& course, const Rig2DLoader& loader);

    /// Sets all five to work and begins with the first. `before` and `after` are the course around the
    /// lesson.
    void PlayAll(const Ptr<LessonData>& before, const Ptr<LessonData>& after, Action<> onCompleted);

    bool HasMembersLeft() const;
    /// Cuts the present member short.
    void PlayMemberEffect();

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
    int m_index = 0;            ///< The next member.
    int m_stackEffectIndex = 0; ///< The member who also shows the turn's cards and items.
    Tween m_tween;
    Action<> m_onCompleted;
    KELM_FIELDS(m_members, m_acquireUI, m_resultTitleUI, m_resultLines, m_interval, m_endWaitTime)
};

} // namespace kelm::lesson
