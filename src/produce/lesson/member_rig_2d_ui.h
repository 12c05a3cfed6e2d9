#pragma once

#include "platform/scene/component.h"

namespace kelm {
class AnimeEventHandler;
class Label;
class LessonMemberData;
class Rig2DLoader;
class UIRig2DObject;
} // namespace kelm

namespace kelm::lesson {

/// One member's figure in the studio. It moves in real time, whatever the lesson speed.
class MemberRig2DUI : public Component {
public:
    void SetInitDisp(const LessonMemberData& member, const Rig2DLoader& loader);

    /// Takes up the lesson that the member was given, a moment out of step with the others.
    void PlayIdolEffect(const LessonMemberData& member);
    void PlayResultEffect(const LessonMemberData& member);
    void StopResultEffect();
    void PlayIdle();
    /// An empty place stays hidden.
    void SetShown(bool shown) { SetActive(shown && m_isFilled); }

private:
    Ref<UIRig2DObject> m_rigUI;
    Ref<Label> m_nameLabelUI;
    Ref<AnimeEventHandler> m_successEffect;
    Ref<AnimeEventHandler> m_failureEffect;
    bool m_isFilled = false;
    KELM_FIELDS(m_rigUI, m_nameLabelUI, m_successEffect, m_failureEffect)
};

} // namespace kelm::lesson
