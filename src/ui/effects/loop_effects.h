#pragma once

// Endless decorations. Each is a function of the unscaled clock, so all of one kind are in step on every
// screen.

#include "core/enums/param_change_type.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Sprite;

class LoopEffect : public CachableBehaviour {
public:
    /// A stopped effect stays as it was.
    void SetIsEnabled(bool isEnabled) { SetEnabled(isEnabled); }

protected:
    void OnEnable() override { Apply(); }
    virtual void Apply() = 0;
    void SetWidgetAlpha(float alpha);

private:
    void OnLateUpdate() override { Apply(); }
};

#define KELM_LOOP_EFFECT(Name)                                                                               \
    class Name : public LoopEffect {                                                                         \
        void Apply() override;                                                                               \
    }

/// Blinks between half and full alpha.
KELM_LOOP_EFFECT(UILoopAlpha);
/// Blinks between none and full alpha.
KELM_LOOP_EFFECT(UILoopAlphaBestPosition);
/// Shows for a while and hides for a while, every four seconds.
KELM_LOOP_EFFECT(UILoopAlphaSlow);
/// Pulses by a tenth.
KELM_LOOP_EFFECT(UILoopScale);
/// Swells by three tenths and starts over; with `UILoopAlphaQuick`, a ripple.
KELM_LOOP_EFFECT(UILoopScaleQuick);
/// The fading of a "touch the screen" prompt.
KELM_LOOP_EFFECT(UIScreenTouch);
/// The fading of a tap cue.
KELM_LOOP_EFFECT(UITapIconAnim);
/// Runs its sprite through the 32 frames of the best-position light, in game time.
KELM_LOOP_EFFECT(UIBestPositionEffect);
/// Scrolls the repeating texture of the picture on its object diagonally, a design unit to the texel.
KELM_LOOP_EFFECT(UIBackground);

#undef KELM_LOOP_EFFECT

/// Fades from half the widget's own alpha to nothing, every second.
class UILoopAlphaQuick : public LoopEffect {
    void Apply() override;

    optional<float> m_defaultAlpha;
};

/// Swings to either side of where it stands: a bouncing arrow.
class UILoopMove : public LoopEffect {
public:
    KELM_NESTED_ENUM(DirectionType, LeftToRight, RightToLeft, BottomToTop, TopToBottom);
    static constexpr float DISTANCE = 7.5f;

    void SetDirectionType(DirectionType type) { m_directionType = type; }
    void SetDefaultPos(Vec2 position) { SetLocalPosition(position + m_offset); }
    Ref<Sprite> GetSprite() const;

protected:
    /// Moves the object by the change since the last call, which leaves anchors and other moves undisturbed.
    void SetOffset(Vec2 offset) { AddLocalPosition(offset - std::exchange(m_offset, offset)); }

private:
    void Apply() override;

    DirectionType m_directionType = DirectionType::LeftToRight;
    Vec2 m_offset;

    KELM_FIELDS(m_directionType, m_offset)
};

/// Bobs sideways, to point at a place to tap.
class UITapArrowAnim : public UILoopMove {
    void Apply() override;

    bool m_isRightToLeft = false;

    KELM_MORE_FIELDS(UILoopMove, m_isRightToLeft)
};

/// Turns anticlockwise without end.
class CircleUI : public LoopEffect {
    void Apply() override;

    bool m_isReverse = false;
    /// Seconds a turn.
    float m_duration = 10;

    KELM_FIELDS(m_isReverse, m_duration)
};

/// Turns the three rings of a background.
class UIBackgroundCircle : public LoopEffect {
public:
    // Seconds to a turn of each circle.
    static constexpr float DURATION_01 = 30;
    static constexpr float DURATION_02 = 20;
    static constexpr float DURATION_03 = 20;

private:
    void Apply() override;

    Ref<SceneObject> m_circleUI1;
    Ref<SceneObject> m_circleUI2;
    Ref<SceneObject> m_circleUI3;

    KELM_FIELDS(m_circleUI1, m_circleUI2, m_circleUI3)
};

namespace KelmUtils {

/// Which way a value's arrow bounces: up for a rise, down for a fall, sideways otherwise.
constexpr UILoopMove::DirectionType ToDirectionType(ParamChangeType change) {
    using enum UILoopMove::DirectionType;
    return change == ParamChangeType::UP     ? BottomToTop
           : change == ParamChangeType::DOWN ? TopToBottom
                                             : LeftToRight;
}

} // namespace KelmUtils

} // namespace kelm
