#pragma once

#include "model3d/graphics/locator.h"

namespace kelm {

class IdolModel;
class Light;

/// Tints one idol.
class CharacterLight : public Component, public ILight {
public:
    void SetLightRgbScalingLocator(const Ref<LightRgbScalingLocator>& locator);
    const Ref<LightRgbScalingLocator>& GetRgbLocator() const { return m_rgb; }
    void SetIdolModel(const Ref<IdolModel>& idolModel) { m_idolModel = idolModel; }
    const Ref<IdolModel>& GetIdolModel() const { return m_idolModel; }
    Color GetColorScaling() const { return m_colorScaling; }
    /// Takes nothing from the stage's light: the idol's tint comes from the locators alone. Kept so that a
    /// rig is handed its stage's lights in one place.
    void SetLight(const Ref<Light>&) {}

    void SetRgbScale(const Vec3& scale) override {
        m_colorScaling = {scale.x, scale.y, scale.z, m_colorScaling.a};
    }
    void SetAlphaScale(float scale) override { m_colorScaling.a = scale; }
    void ApplyColor() override;

protected:
    void OnCreate() override { SetLightRgbScalingLocator(m_rgb); }

private:
    Ref<LightRgbScalingLocator> m_rgb;
    Color m_colorScaling = Color::White();
    Ref<IdolModel> m_idolModel;

    KELM_FIELDS(m_rgb, m_colorScaling)
};

/// Tints everything drawn with a stage shader. The one that applied its colour last holds.
class StageLight : public Component, public ILight {
public:
    Color GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    Vec3 GetRgbScaling() const { return m_rgbScaling; }
    Color GetScalingColor() const { return m_color * Color(m_rgbScaling.x, m_rgbScaling.y, m_rgbScaling.z); }

    void SetRgbScale(const Vec3& scale) override { m_rgbScaling = scale; }
    void SetAlphaScale(float) override {}
    void ApplyColor() override;

protected:
    void OnEnable() override { ApplyColor(); }
    void OnDestroy() override;

private:
    Color m_color = Color::White();
    Vec3 m_rgbScaling{1.0f};

    KELM_FIELDS(m_color, m_rgbScaling)
};

} // namespace kelm
