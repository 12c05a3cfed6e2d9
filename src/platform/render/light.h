#pragma once

#include "platform/scene/component.h"

namespace kelm {

/// A directional light that shines along its object's +z. Shaders see the one enabled last, or a white
/// light from above and in front when there is none.
class Light : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float Intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    /// Sets the shader globals "u_lightDirection" and "u_lightColor"; cameras call it before they draw.
    static void Publish();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_color = Color::White();
    float m_intensity = 1;

    KELM_FIELDS(m_color, m_intensity)
};

} // namespace kelm
