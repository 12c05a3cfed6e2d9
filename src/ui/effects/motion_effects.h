#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"

namespace kelm {

/// A short pop, up and back to scale 1, for a value that has changed.
class UIOnceScale : public CachableBehaviour {
public:
    KELM_NESTED_ENUM(Type, MIDDLE, SMALL);

    void Play();
    void PlayIf(bool condition) {
        if (condition) Play();
    }

private:
    void OnDestroy() override { m_tweener.Kill(); }

    Type m_type = Type::MIDDLE;
    Tween m_tweener;

    KELM_FIELDS(m_type)
};

struct UIRandomShakeData {
    float Duration = 1;
    /// Design units.
    float Power = 10;

    KELM_FIELDS(Duration, Power)
};

/// A random shake that dies away, in game time. A new one first completes the one that is running.
class UIRandomShake : public CachableBehaviour {
public:
    void Play(Action<> onCompleted = {}) { Play(m_defaultDuration, m_defaultPower, std::move(onCompleted)); }
    void Play(const UIRandomShakeData& data, Action<> onCompleted = {}) {
        Play(data.Duration, data.Power, std::move(onCompleted));
    }
    void Play(float duration, float power, Action<> onCompleted = {});

private:
    /// Neither puts the object back nor calls back.
    void OnDestroy() override { m_tweener.Kill(); }

    float m_defaultDuration = 1;
    float m_defaultPower = 10;
    Tween m_tweener;

    KELM_FIELDS(m_defaultDuration, m_defaultPower)
};

// Without a shaker, the callback runs at once.

inline void PlayIfNotNull(const Ref<UIRandomShake>& shaker, const Action<>& onCompleted = {}) {
    shaker ? shaker->Play(onCompleted) : onCompleted();
}
inline void PlayIfNotNull(const Ref<UIRandomShake>& shaker, const UIRandomShakeData& data,
                          const Action<>& onCompleted = {}) {
    shaker ? shaker->Play(data, onCompleted) : onCompleted();
}
inline void PlayIfNotNull(const Ref<UIRandomShake>& shaker, float duration, float power,
                          const Action<>& onCompleted = {}) {
    shaker ? shaker->Play(duration, power, onCompleted) : onCompleted();
}

/// Blurs the picture on its object.
class UIBlurTexture : public CachableBehaviour {
public:
    void SetActiveBlur(bool isActive) { SetBlurPower(isActive ? 1 : 0); }
    /// Clamped to 0..1.
    void SetBlurPower(float power);
    /// Takes the picture's present size as the blur's step. Otherwise it keeps the size it was created with.
    void CalcTexelSize();

protected:
    void OnCreate() override { CalcTexelSize(); }

private:
    Vec2 m_calcTexelSize{1};
};

} // namespace kelm
