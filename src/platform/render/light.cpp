/*
 * Keeps the enabled lights in the order they were enabled and sends the newest one to the shader
 * globals, or fixed default values when the list is empty.
 */
#include "platform/render/light.h"

#include "platform/render/shader.h"

namespace kelm {
namespace {

std::vector<Ref<Light>> g_lights;

} // namespace

KELM_COMPONENT(Light)

void Light::OnEnable() {
    g_lights.emplace_back(this);
}

void Light::OnDisable() {
    // Also sweeps out references that test empty. The rest keep their order, which decides the
    // light that is published.
    std::erase_if(g_lights, [this](const Ref<Light>& light) { return !light || light == this; });
}

void Light::Publish() {
    static const PropertyId direction("u_lightDirection"), color("u_lightColor");
    const Light* light = g_lights.empty() ? nullptr : g_lights.back().Get();
    Shader::Globals().SetVector(direction,
                                Vec4(light ? light->ForwardAxis() : Vec3(-0.36f, -0.48f, -0.8f), 0));
    Shader::Globals().SetColor(color, light ? light->m_color * light->m_intensity : Color::White());
}

} // namespace kelm
