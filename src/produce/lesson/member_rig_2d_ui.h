#pragma once

#include "core/scene/cachable_behaviour.h"
#include "produce/lesson/lesson_menu_data.h"

namespace kelm {
class AnimeEventHandler;
class LessonData;
class LessonMemberData;
class Rig2DLoader;
class UIRig2DObject;
} // namespace kelm

namespace kelm::lesson {

class AcquireEffectUI;

/// One member's figure in the studio. It moves in real time, whatever the lesson speed.
class MemberRig2DUI : public CachableBehaviour {
public:
    /// The three lessons that a mixed lesson draws from, plain and hard.
    static const std::array<string_view, 3> MIX_ANIMATION_NAME_LIST;
    static const std::array<string_view, 3> HARD_MIX_ANIMATION_NAME_LIST;

    /// Gives the figure the member's idol, hidden until the scene shows it. A place without a card keeps no
    /// idol: shown, it holds only the success or failure mark.
    void SetInitDisp(const LessonMemberData& member);
    void SetShown(bool shown) { SetActive(shown); }

    /// Takes up the lesson that the member was given, a moment out of step with the others.
    void PlayIdolEffect(const LessonMenuData& menuData, const LessonMemberData& member);
    /// Empty for a member without a lesson. A mixed lesson is any of its three, drawn at each call.
    string GetAnimationName(const LessonMenuData& menuData, const LessonMemberData& member) const;
    /// Her stars (and, for the member who shows them, the turn's cards and items) fly off; she shows how the
    /// lesson went.
    void PlayResultEffect(const LessonData& course, const LessonMemberData& member, bool isPlayStackEffect);
    void StopResultEffect();
    void PlayIdle();
    void UpdateTimeScale();

private:
    Ref<Rig2DLoader> m_loader;
    Ref<UIRig2DObject> m_rigUI;
    Ref<AnimeEventHandler> m_successEffect;
    Ref<AnimeEventHandler> m_failureEffect;
    Ref<AcquireEffectUI> m_acquireEffectUI;
    LessonMenuData m_lessonMenuData;
    KELM_FIELDS(m_loader, m_rigUI, m_successEffect, m_failureEffect, m_acquireEffectUI)
};

} // namespace kelm::lesson
