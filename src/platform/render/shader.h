#pragma once

#include <deque>

#include "platform/assets/assets.h"
#include "platform/render/gpu_object.h"
#include "platform/render/properties.h"
#include "platform/render/render_state.h"

namespace kelm {

/// A GLSL ES 3.0 file with both stages, its passes and its default values; see docs/rendering.md.
/// A variant is compiled when it is first drawn with.
class Shader : public Asset {
public:
    struct Pass {
        RenderState state{};
        string define{}; ///< a macro defined in this pass alone
        int minLod = 0;  ///< the pass is left out while `MaximumLod` is lower
        u64 unless = 0;  ///< and for materials with this keyword
    };

    /// Throws, naming the file and line, at a `#pragma` it does not understand.
    Shader(string name, string_view source);
    static Ptr<Shader> Decode(const AssetFile& file);
    /// One of the built-in "Unlit", "Diffuse", "Quad" and "Copy", or else the asset of that key. A key
    /// without
    /// ".glsl", such as "Effects/Glow", names the shader "Shaders/Effects/Glow.glsl".
    static Ptr<Shader> Find(string_view name);

    /// Values and keywords seen by every shader, where the material has none of its own.
    static Properties& Globals();
    static int MaximumLod();
    static void SetMaximumLod(int lod);

    const std::vector<Pass>& Passes() const { return m_passes; }
    int Queue() const { return m_queue; }
    /// Whether a fragment may be left undrawn, so that a pass cannot be known to cover what it is drawn over.
    bool Discards() const { return m_discards; }
    const Properties& Defaults() const { return m_defaults; }

    /// Makes a pass current with these values. Throws, with the compiler's words, if it does not compile.
    void Use(int pass, const Properties& values, bool skinned);

private:
    struct Uniform {
        PropertyId id;
        int location;
        unsigned type;
        int count;
    };
    struct Variant {
        int pass;
        u64 keywords;
        bool skinned;
        GpuObject program;
        std::vector<Uniform> uniforms;
    };

    bool ReadPragma(string_view line);
    void Compile(Variant& variant) const;

    string m_name;
    string m_source;
    std::vector<Pass> m_passes;
    bool m_isOverlay = false;
    bool m_discards = false;
    int m_queue = RenderQueue::GEOMETRY;
    Properties m_defaults;
    std::vector<string> m_keywords;
    u64 m_keywordMask = 0;
    std::deque<Variant> m_variants;
};

} // namespace kelm
