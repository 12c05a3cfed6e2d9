#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/render/properties.h"
#include "platform/tween/tween.h"

namespace kelm {

class Material;
class Picture;

/// A short pop, up and back to scale 1, for a value that has changed.
class UIOnceScale : public CachableBehaviour {
public:
    KELM_NESTED_ENUM(Type, MIDDLE, SMALL);

    void Play();
    void PlayIf(bool condition) {
        if (condition) Play();
    }
    /// One step of the pop: the local x and y scale, z kept.
    void OnUpdate(float value) { SetLocalScale(value, value); }

private:
    void OnDestroy() override { m_tweener.Kill(); }

    Type m_type = Type::MIDDLE;
    Tween m_tweener;

    KELM_FIELDS(m_type)
};

struct UIRandomShakeData {
    float Duration() const { return m_duration; }
    float Power() const { return m_power; }

    /// Seconds.
    float m_duration = 1;
    /// Design units.
    float m_power = 10;

    KELM_FIELDS(m_duration, m_power)
};

/// A random shake that dies away, in game time. A new one first completes the one that is running.
class UIRandomShake : public CachableBehaviour {
public:
    void Play(Action<> onCompleted = {}) { Play(m_defaultDuration, m_defaultPower, std::move(onCompleted)); }
    void Play(const UIRandomShakeData& data, Action<> onCompleted = {}) {
        Play(data.Duration(), data.Power(), std::move(onCompleted));
    }
    void Play(float duration, float power, Action<> onCompleted = {});

private:
    /// Neither puts the object back nor calls back.
    void OnDestroy() override { m_tweener.Kill(); }

    float m_defaultDuration = 1;
    float m_defaultPower = 10;
    Tween m_tweener;
    /// Where the running shake began, and its power in design units.
    Vec3 m_startPosition{0};
    float m_power = 0;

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

/// Draws the picture on its object through a blur whose strength can be switched.
class UIBlurTexture : public CachableBehaviour {
public:
    static constexpr const char* SHADER_NAME = "Quill/Blur/SinglePassBlur";
    /// How far apart the blur's samples are, in texels at full power.
    static constexpr float BLUR_OFFSET_PARAM = 1.2175f;

    void SetActiveBlur(bool isActive) { SetBlurPower(isActive ? 1 : 0); }
    /// Clamped to 0..1; 0 draws the picture as it is.
    void SetBlurPower(float blurPower);
    float BlurPower() const { return m_blurPower; }
    /// Takes the picture's present size as the blur's step. Otherwise it keeps the size it was created with.
    void CalcTexelSize();

protected:
    void OnCreate() override;

private:
    /// Gives the picture's draw the blur's values.
    void OnRender(Material& material) const;

    /// The picture on its own object (added when missing).
    OptionalRef<Picture> m_textureUI;
    PropertyId m_blurPowerID, m_blurOffsetID, m_texelSizeID;
    float m_blurPower = 0;
    /// One over the picture's width and height in design units, twice.
    Vec4 m_calcTexelSize{1};

    KELM_FIELDS(m_textureUI)
};

} // namespace kelm
