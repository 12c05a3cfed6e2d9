#pragma once

// The crowd and its glow sticks are static meshes of the stage. Shaders/Audience.glsl moves them by the
// global values that these two components set after each frame's updates.

#include "core/enums/cyalume_behavior_type.h"
#include "live_kit/stage/audience/cyalume_animator.h"
#include "live_rules/beat_event_scheduler.h"
#include "live_rules/call_info.h"
#include "model3d/idol/idol_model_create_parameter.h"
#include "platform/render/properties.h"
#include "platform/scene/component.h"

namespace kelm {

class IdolModel;

/// Makes the crowd jump on every second beat, half of it a little late.
class AudienceController : public Component {
public:
    void Init(u32 bpm, float height);
    void SetHeight(float height) { m_height = height; }
    /// Sets the crowd's global shader value for the music time; after every frame's updates.
    void UpdateShaderProperty() const;

private:
    void OnCreate() override;
    void OnLateUpdate() override { UpdateShaderProperty(); }

    u32 m_bpm = 140;
    float m_height = 0.25f;
    PropertyId m_propertyHeight{}; ///< `_AudienceHeight`, looked up on create.
};

/// Waves and colours the glow sticks as the song's call chart says. Half of them trail the others.
class CyalumeController : public Component {
public:
    using ColorArray = CallInfo::CyalumeColor::ColorArray;

    /// The performers' colours (neither supporters nor enemies), repeated in order to fill the five slots.
    static ColorArray IdolColors(IdolParameterList idols);
    static ColorArray IdolColors(const List<Ref<IdolModel>>& idols);
    /// The beats of one cycle of each pattern, in the order of `CYALUME_BEHAVIOR_TYPE`.
    static constexpr std::array<int, 9> m_animationsBeatList{2, 4, 1, 4, 2, 4, 2, 2, 2};
    /// 2 for a type out of the table.
    static int GetAnimationsBeat(CYALUME_BEHAVIOR_TYPE type);
    /// The colours that stand in for a placed list that does not hold five.
    static List<Color> CreateDummyColors();

    /// `HIGHER_FAST` keeps 150 beats a minute, whatever the song.
    void SetBpm(u32 bpm);
    /// The first colours apply at once. With empty lists the sticks go on as they are.
    /// Without idol colours the ones set before stay.
    void SetCallInfo(u32 bpm, const optional<ColorArray>& idolColors,
                     const Ptr<const List<CallInfo::CyalumeState>>& states,
                     const Ptr<const List<CallInfo::CyalumeColor>>& colors);
    void SetIdolColors(const ColorArray& colors) { m_idolColorArray = colors; }
    /// The first half of the audience changes now, the second a moment later.
    void PlayAnimation(CYALUME_BEHAVIOR_TYPE type);
    void PlayHigherFast() { PlayAnimation(CYALUME_BEHAVIOR_TYPE::HIGHER_FAST); }
    void PlayHigherSlow() { PlayAnimation(CYALUME_BEHAVIOR_TYPE::HIGHER_SLOW); }
    void PlayRollingFast() { PlayAnimation(CYALUME_BEHAVIOR_TYPE::ROLLING_FAST); }
    void PlayKecak() { PlayAnimation(CYALUME_BEHAVIOR_TYPE::KECAK); }
    void PlayHi() { PlayAnimation(CYALUME_BEHAVIOR_TYPE::HI); }
    void PlayPPPH() { PlayAnimation(CYALUME_BEHAVIOR_TYPE::PPPH); }
    void PlayWho2() { PlayAnimation(CYALUME_BEHAVIOR_TYPE::WHO2); }
    void PlayNormal() { PlayAnimation(CYALUME_BEHAVIOR_TYPE::NORMAL); }
    void PlayEndKecak() { PlayAnimation(CYALUME_BEHAVIOR_TYPE::ENDKECAK); }
    void PlayAnimation1(CYALUME_BEHAVIOR_TYPE type, float startingTime);
    void PlayAnimation2(CYALUME_BEHAVIOR_TYPE type, float startingTime);
    /// A chart's state: a type out of the patterns changes nothing.
    void ChangeState(const CallInfo::CyalumeState& state);
    /// Each slot takes the colour of the idol named, or else the colour given, or else keeps its own.
    void ChangeColors(const CallInfo::CyalumeColor& entry);
    /// Copies the five colours to the values the shader reads.
    void UpdateColorArray();
    /// Moves both halves to the call chart's time and writes the shader's values.
    void UpdateAnimation();
    /// The call chart's time, which the first half follows.
    static float GetTime();
    float GetDelayedTime() const { return GetTime() + m_animator2Delay; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    u32 m_bpm = 140;    ///< The tempo the patterns' cycles were last set for.
    float m_height = 0; ///< Added to every stick's.
    /// Five, or the standard ones stand in.
    List<Color> m_colorList;
    CyalumeAnimation m_higherFast;
    CyalumeAnimation m_higherSlow;
    CyalumeAnimation m_rollingFast;
    CyalumeAnimation m_kecak;
    CyalumeAnimation m_hi;
    CyalumeAnimation m_ppph;
    CyalumeAnimation m_who2;
    CyalumeAnimation m_normal;
    CyalumeAnimation m_endKecak;
    float m_animator2Delay = 0.1f;
    float m_animatorTransitionTime = 0.1f;

    /// The nine above, in the order of `CYALUME_BEHAVIOR_TYPE`.
    CyalumeAnimations m_animations{&m_higherFast, &m_higherSlow, &m_rollingFast, &m_kecak,   &m_hi,
                                   &m_ppph,       &m_who2,       &m_normal,      &m_endKecak};
    CyalumeAnimator m_animator1;
    CyalumeAnimator m_animator2;
    /// Waits for the time below; `SIZEOF` for none.
    CYALUME_BEHAVIOR_TYPE m_animator2BehaviorType = CYALUME_BEHAVIOR_TYPE::SIZEOF;
    float m_animator2ChangeTiming = 0;
    ColorArray m_idolColorArray{};
    std::array<Vec4, CallInfo::CyalumeColor::COLOR_COUNT>
        m_colorArray{}; ///< `m_colorList` as the shader reads it.
    PropertyId m_heightId{}, m_shakeXSinCosId{}, m_shakeZSinCosId{}, m_colorArrayId{};
    optional<BeatEventScheduler<CallInfo::CyalumeState>> m_stateScheduler;
    optional<BeatEventScheduler<CallInfo::CyalumeColor>> m_colorScheduler;

    KELM_FIELDS(m_height, m_colorList, m_higherFast, m_higherSlow, m_rollingFast, m_kecak, m_hi, m_ppph,
                m_who2, m_normal, m_endKecak, m_animator2Delay, m_animatorTransitionTime)
};

} // namespace kelm
