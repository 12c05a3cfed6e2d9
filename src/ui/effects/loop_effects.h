#pragma once

// Endless decorations. Every effect of one kind reads one shared value, moved by one endless tween that its
// class's `Play` starts once for the run, so all of that kind are in step on every screen, whenever each
// was shown. The local system scene starts them all when it is made.

#include "core/enums/param_change_type.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/tween/curve.h"
#include "platform/tween/tween.h"

namespace kelm {

class Picture;
class Sprite;
class Widget;

/// Applies its class's shared value once a frame.
class LoopEffect : public CachableBehaviour {
protected:
    virtual void Apply() = 0;

private:
    void OnUpdate() override { Apply(); }
};

/// One that sets the alpha of the widget on its object, found when it is created; an object without a
/// widget stays as it is.
class AlphaLoopEffect : public LoopEffect {
protected:
    void OnCreate() override;
    void SetWidgetAlpha(float alpha);

    OptionalRef<Widget> m_uiWidget;
};

/// Applies it after every update, so that it wins over one that places the object.
class LateLoopEffect : public CachableBehaviour {
protected:
    virtual void Apply() = 0;

private:
    void OnLateUpdate() override { Apply(); }
};

/// One that a screen may stop; a stopped one stays as it was.
class SwitchableLoopEffect : public LoopEffect {
public:
    void SetIsEnabled(bool isEnabled) { m_isEnabled = isEnabled; }

protected:
    bool m_isEnabled = true;
};

#define KELM_LOOP_EFFECT(Name, Base)                                                                         \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        static void Play();                                                                                  \
                                                                                                             \
    private:                                                                                                 \
        void Apply() override;                                                                               \
                                                                                                             \
        static inline bool m_isPlaying = false;                                                              \
        static inline float m_value = 0;                                                                     \
    }

/// Blinks between half and full alpha.
KELM_LOOP_EFFECT(UILoopAlpha, AlphaLoopEffect);
/// Blinks between none and full alpha.
KELM_LOOP_EFFECT(UILoopAlphaBestPosition, AlphaLoopEffect);
/// Swells by three tenths and starts over; with `UILoopAlphaQuick`, a ripple.
KELM_LOOP_EFFECT(UILoopScaleQuick, LoopEffect);
/// Pulses by a tenth, while enabled.
KELM_LOOP_EFFECT(UILoopScale, SwitchableLoopEffect);

#undef KELM_LOOP_EFFECT

/// The fading of a "touch the screen" prompt, while enabled.
class UIScreenTouch : public SwitchableLoopEffect {
public:
    static void Play();

private:
    void OnCreate() override;
    void Apply() override;

    /// The widget on its object, found when created.
    OptionalRef<Widget> m_baseUI;

    static inline bool m_isPlaying = false;
    static inline float m_value = 0;
};

/// Shows and hides by `AnimationCurve` over four seconds.
class UILoopAlphaSlow : public AlphaLoopEffect {
public:
    static void Play();
    /// Alpha over the loop's time, both 0..1. The local system scene hands its own over before `Play`.
    static inline Curve AnimationCurve;

private:
    void Apply() override;

    static inline bool m_isPlaying = false;
    static inline float m_value = 0;
};

/// Fades from half the widget's own alpha to nothing, every second.
class UILoopAlphaQuick : public AlphaLoopEffect {
public:
    static void Play();

private:
    void OnCreate() override;
    void Apply() override;

    float m_defaultAlpha = 1;

    static inline bool m_isPlaying = false;
    static inline float m_value = 0;
};

/// Swings to either side of its rest position, easing out at each end: a bouncing arrow.
class UILoopMove : public LateLoopEffect {
public:
    KELM_NESTED_ENUM(DirectionType, LeftToRight, RightToLeft, BottomToTop, TopToBottom);
    /// Design units from one end of the swing to the other, and seconds from one end to the other.
    static constexpr float DISTANCE = 7.5f;
    static constexpr float DISTANCE_HALF = 3.75f;
    static constexpr float DURATION = 0.5f;

    static void Play();

    void SetDirectionType(DirectionType type) { mDirectionType = type; }
    /// Write-only: where it swings about; at first where it stood when made.
    void defaultPos(Vec2 position) { m_defaultPos = position; }

    // For the sprite on its object.
    void SetSpriteName(string_view name);
    void SetSpriteNameAndSnap(string_view name);
    void SetSpriteNameOrEnabled(string_view name);
    void SetFillAmount(float fillAmount);

private:
    void OnCreate() override;
    void Apply() override;
    const Ref<Sprite>& spriteUI();

    DirectionType mDirectionType = DirectionType::LeftToRight;
    Vec2 m_defaultPos;
    Ref<Sprite> m_spriteUI;

    KELM_FIELDS(mDirectionType)

    static inline bool m_isPlaying = false;
    static inline float m_value = 0;
};

/// Runs the sprite through the 32 frames of the best-position light, once a second of game time.
class UIBestPositionEffect : public LoopEffect {
public:
    static void Play();

private:
    void Apply() override;

    Ref<Sprite> m_spriteUI;
    KELM_FIELDS(m_spriteUI)

    static inline bool m_isPlaying = false;
    /// Where the shared tween is in the second, 0..1.
    static inline float m_value = 0;
    /// The frame last shown, and its sprite: none until the first frame has passed.
    static inline int m_number = 0;
    static inline string m_spriteName;
};

/// Scrolls the repeating texture of its picture diagonally, a texture repeat every two seconds. The picture's
/// UV rectangle keeps the width and height that its layout gives, which say how often the texture repeats.
class UIBackground : public LoopEffect {
public:
    static void Play();
    /// Moves the UV rectangle's origin to the shared offsets.
    void UpdateUvRect();

private:
    void OnCreate() override { UpdateUvRect(); }
    void OnEnable() override { UpdateUvRect(); }
    void Apply() override { UpdateUvRect(); }

    Ref<Picture> m_backUI;
    KELM_FIELDS(m_backUI)

    static inline bool m_isPlaying = false;
    static inline float m_x = 0;
    static inline float m_y = 0;
};

/// Turns the three rings of a background.
class UIBackgroundCircle : public LateLoopEffect {
public:
    // Seconds to a turn of each circle.
    static constexpr float DURATION_01 = 30;
    static constexpr float DURATION_02 = 20;
    static constexpr float DURATION_03 = 20;

    static void Play();

private:
    void OnEnable() override { Apply(); }
    void Apply() override;

    Ref<SceneObject> m_circleUI1;
    Ref<SceneObject> m_circleUI2;
    Ref<SceneObject> m_circleUI3;
    KELM_FIELDS(m_circleUI1, m_circleUI2, m_circleUI3)

    static inline bool m_isPlaying = false;
    static inline float m_value1 = 0;
    static inline float m_value2 = 0;
    static inline float m_value3 = 0;
};

/// Bobs sideways, to point at a place to tap.
class UITapArrowAnim : public CachableBehaviour {
public:
    static void Play();

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool m_isRightToLeft = false;
    float m_defaultX = 0;
    KELM_FIELDS(m_isRightToLeft)

    static inline bool m_isPlaying = false;
    /// Design units to the side.
    static inline float m_value = 0;
};

/// Blinks a tap cue.
class UITapIconAnim : public CachableBehaviour {
public:
    static void Play();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Widget> m_baseUI;

    static inline bool m_isPlaying = false;
    static inline float m_value = 1;
};

/// Turns without end about its z axis, anticlockwise unless reversed.
class CircleUI : public CachableBehaviour {
    void OnCreate() override;
    void OnDestroy() override { m_tween.Kill(); }
    void SetTurn(float turn);

    bool m_isReverse = false;
    /// Seconds a turn.
    float m_duration = 10;
    Tween m_tween;

    KELM_FIELDS(m_isReverse, m_duration)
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
