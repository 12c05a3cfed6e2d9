#pragma once

#include "platform/render/shader.h"

namespace kelm {

/// A shader with the values to draw it with. Loaded materials are shared: change a `Copy`.
/// It starts with the shader's default values. See docs/rendering.md for the file format.
class Material : public Asset, public Properties {
public:
    /// Settings that replace those of the shader's first pass.
    struct Overrides {
        optional<BlendMode> blend{};
        optional<CullMode> cull{};
        optional<bool> depthTest{};
        optional<bool> depthWrite{};
    };

    explicit Material(Ptr<Shader> shader, string name = "");
    /// Throws, naming the file, at anything it does not understand.
    static Ptr<Material> Decode(const AssetFile& file);
    /// An independent material of the same name.
    Ptr<Material> Copy() const;

    const string& Name() const { return m_name; }
    void SetName(string name) { m_name = std::move(name); }
    const Ptr<Shader>& GetShader() const { return m_shader; }
    int Queue() const { return m_queue; }
    void SetQueue(int queue) { m_queue = queue; }
    /// Any mode but `Opaque` also stops depth writes and moves an opaque queue to the transparent one.
    void SetBlend(BlendMode blend);
    Ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    /// Of "_MainTexColor".
    void SetAlpha(float alpha) { SetColor("_MainTexColor", GetColor("_MainTexColor").WithAlpha(alpha)); }

    /// Applies one of the settings "queue", "keywords", "blend", "cull", "depthTest" and "depthWrite" from
    /// its text, or returns false.
    bool Configure(string_view setting, string_view text);
    RenderState State(int pass) const;

    Overrides overrides;

private:
    Ptr<Shader> m_shader;
    string m_name;
    int m_queue;
};

} // namespace kelm
