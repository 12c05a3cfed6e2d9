#pragma once

#include "core/dictionary.h"
#include "core/enums/timing_result.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/widgets/widget.h"
#include "ui/effects/motion_effects.h"

// Effects of the live screen that need no data. Their pieces are in Layouts/Live/banners.xml.
namespace kelm {

class AnimationPlayer;
class Animator;
class AnimeEventHandler;
class Picture;
class Renderer;
class Sprite;

/// The words that blink once the battle is decided and the song plays on. Hidden until then.
class ExtraLiveUI : public Component {
public:
    /// Hides it, the first time only.
    void Init();
    void Show();
    void OnUpdate(float alpha);

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override { m_tweener.Kill(); }

    Ref<Sprite> m_extraLiveTextUI;
    bool m_isInit = false;
    Tween m_tweener;
    KELM_FIELDS(m_extraLiveTextUI)
};

namespace ExtraLiveUIExt {
inline void ShowIfNotNull(const Ref<ExtraLiveUI>& extraLive) {
    if (extraLive) extraLive->Show();
}
} // namespace ExtraLiveUIExt

KELM_ENUM(SYNC_EFFECT_TYPE, NONE, LIVE_COUNTER_VALID);
using SyncEffectTypeComparer = EnumComparer<SYNC_EFFECT_TYPE>;

/// Keeps the looping animator on its object in step with the first enabled one of the same type.
class SyncAnimationUI : public Component {
public:
    /// Forgets all that are enabled now.
    static void Clear();

private:
    /// Without an animator on its object, it removes itself.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    /// The list of the animators of its type that are enabled now; none once the table has been cleared.
    const List<Ref<Animator>>* TypeList() const;

    /// The enabled animators of each type, in the order in which they were enabled.
    static MultiDictionary<SYNC_EFFECT_TYPE, Ref<Animator>> m_table;

    SYNC_EFFECT_TYPE m_syncEffectType = SYNC_EFFECT_TYPE::NONE;
    Ref<Animator> m_animator;
    /// The one it follows.
    Ref<Animator> m_baseAnimator;
    /// Its type's list, looked up again each time, since `Clear` may have dropped it.
    const List<Ref<Animator>>* m_list = nullptr;
    /// The list's size when the base was chosen.
    int m_animatorCount = 0;
    KELM_FIELDS(m_syncEffectType)
};

/// Scrolls a picture's texture without end.
class UVScrollUI : public Component {
    void OnUpdate() override;

    Ref<Picture> m_textureUI;
    /// Textures per second.
    Vec2 m_scrollUV;
    KELM_FIELDS(m_textureUI, m_scrollUV)
};

/// Hides the particle effect on its object with the panel it sits in: its renderer draws only while the
/// widget's alpha, with those of its parents, is above 0. Without a renderer it removes itself.
class LiveParticleUI : public Widget {
public:
    void SetEnable(bool enable);

private:
    void OnCreate() override;
    void OnEnable() override { SetEnable(m_lastFinalAlpha > 0); }
    void OnLateUpdate() override;

    Ref<Renderer> m_renderer;
    float m_lastFinalAlpha = 0;
};

/// A stun's animation, which shakes the screen at its start and a face at its first common event.
class StunUI : public Component {
public:
    void Play();
    void Stop();
    /// Ties the face's shake to the animation, once.
    void Init();

private:
    Ref<AnimeEventHandler> m_animeEventHandler;
    OptionalRef<UIRandomShake> m_screenShaker, m_charaFaceShaker;
    UIRandomShakeData m_screenShakeData, m_charaFaceShakeData;
    KELM_FIELDS(m_animeEventHandler, m_screenShaker, m_charaFaceShaker, m_screenShakeData,
                m_charaFaceShakeData)
    bool m_isInit = false;
};

/// The verdicts on calls, from pools of copies that never grow.
class CallTimingUI : public CachableBehaviour {
public:
    using Pool = List<Ref<AnimationPlayer>>;

    /// At a place in the world. `Invalid` shows nothing.
    void Play(float position_x, float position_y, TimingResult timing);
    /// The last copy that is not playing, or else the first, keeping its z.
    void Play(const Pool& pool, float position_x, float position_y);
    /// Copies under this object, each at the original's local pose.
    Pool CreateStock(const Ref<AnimationPlayer>& original, int count);

private:
    void OnCreate() override;

    Ref<AnimationPlayer> m_goodEffectUI, m_greatEffectUI, m_perfectEffectUI;
    int m_numberOfStock = 5;
    KELM_FIELDS(m_goodEffectUI, m_greatEffectUI, m_perfectEffectUI, m_numberOfStock)
    Pool m_goodEffectUIList, m_greatEffectUIList, m_perfectEffectUIList;
};

} // namespace kelm
