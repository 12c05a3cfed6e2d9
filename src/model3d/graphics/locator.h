#pragma once

#include "platform/scene/component.h"

namespace kelm {

/// Hands a marker node to a callback each frame, after animation. Model files carry animated values as the
/// local position of such nodes: a hundredth of the value, with x mirrored.
class Locator : public Component {
public:
    /// From a marker's local x to the value it stands for, and the factor of the other two axes.
    static constexpr float m_mayaScale = -100;
    static constexpr float m_mayaScaleAbs = 100;

    /// From a marker's local position to the vector that it stands for, and back.
    static Vec3 MayaToEngine(const Vec3& v) { return v * Vec3(m_mayaScale, m_mayaScaleAbs, m_mayaScaleAbs); }
    static Vec3 EngineToMaya(const Vec3& v) { return v / Vec3(m_mayaScale, m_mayaScaleAbs, m_mayaScaleAbs); }

    void SetTargetTrasform(const Ref<Transform>& target) { m_target = target; }

protected:
    OptionalRef<Transform> m_target;

public:
    Action<Transform&> m_onUpdate;

protected:
    void OnCreate() override { SetUpdateOrder(UpdateOrder::LOCATORS); }
    void OnDestroy() override { m_onUpdate = nullptr; }

private:
    void OnLateUpdate() override;

    KELM_FIELDS(m_target)
};

/// A light whose colour a locator can scale.
class ILight {
public:
    virtual ~ILight() = default;

    /// These two take effect at `ApplyColor`.
    virtual void SetRgbScale(const Vec3& scale) = 0;
    virtual void SetAlphaScale(float scale) = 0;
    virtual void ApplyColor() = 0;
};

/// A locator that drives a light from the position of its target, which the layout sets, as it may the light.
class LightLocatorBase : public Locator {
public:
    void SetLight(const Ref<ILight>& light) { m_light = light; }

protected:
    void OnBegin() override { Setup(); }
    /// From then on the target reaches `UpdateLight` every frame.
    void Setup();
    virtual void UpdateLight(const Transform&) {}

    OptionalRef<ILight> m_light;

    KELM_MORE_FIELDS(Locator, m_light)
};

/// Scales the light's alpha by the marker's x.
class LightAlphaScalingLocator : public LightLocatorBase {
    void UpdateLight(const Transform& locator) override;
};

/// Scales the light's colour by the marker's position.
class LightRgbScalingLocator : public LightLocatorBase {
public:
    /// Holds the light at this scale, whatever the animation does.
    void EnalbeFixedScaling(float x, float y, float z) {
        m_useFixedScaling = true;
        m_fixedScale = {x, y, z};
    }
    void DisableFixedScaling() { m_useFixedScaling = false; }
    void ApplayScaleing(float x, float y, float z);

private:
    void UpdateLight(const Transform& locator) override;

    bool m_useFixedScaling = false;
    Vec3 m_fixedScale = Vec3(1);
};

} // namespace kelm
