/*
 * Keeps the GLSL of the built-in shaders as text and looks it up by name. PRELUDE declares the
 * uniforms, attributes and helpers that the other texts rely on, so it has to come before them.
 * One source serves both stages: the vertex stage is what remains with VERTEX defined, the
 * fragment stage what remains without it. TEXTURED, CLIPPED and LIT switch further parts on.
 */
#include "platform/render/builtin_shaders.h"

namespace kelm::BuiltinShaders {

// `ToWorld` holds the rows of the object's matrix as the columns of a mat3x4, hence the vector
// stands on the left: `vec4 * mat3x4` is one dot product per row and gives a vec3. The 256 bones
// take 48 bytes each, 12288 in all, within the 16384 that OpenGL ES 3.0 guarantees for a uniform
// block.
const string_view PRELUDE = R"(
precision highp float;
precision highp sampler2D;

uniform mat4 u_model, u_view, u_projection, u_viewProjection;
uniform vec3 u_cameraPosition, u_lightDirection, u_lightColor;
uniform vec2 u_clipPlanes, u_viewportSize;
uniform float u_time;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_uv2;
layout(location = 4) in vec4 a_color;
#ifdef SKINNED
layout(location = 5) in uvec4 a_bones;
layout(location = 6) in vec4 a_weights;
layout(std140) uniform Skin { mat3x4 u_bones[256]; };

mat3x4 ToWorld() {
    mat3x4 rows = u_bones[a_bones.x] * a_weights.x + u_bones[a_bones.y] * a_weights.y;
    if (a_weights.z + a_weights.w > 0.0)
        rows += u_bones[a_bones.z] * a_weights.z + u_bones[a_bones.w] * a_weights.w;
    return rows;
}
#else
mat3x4 ToWorld() { return mat3x4(transpose(u_model)); }
#endif
vec3 WorldPosition(mat3x4 toWorld) { return vec4(a_position, 1.0) * toWorld; }
vec3 WorldNormal(mat3x4 toWorld) { return normalize(vec4(a_normal, 0.0) * toWorld); }
vec4 ClipPosition(vec3 world) { return u_viewProjection * vec4(world, 1.0); }
#else
#define VARYING in
out vec4 o_color;
#endif
)";

// `a_position` is taken as a world position and `u_model` is left out.
const string_view OVERLAY_STAGE = R"(
VARYING vec2 v_uv;
#ifdef VERTEX
void main() {
    gl_Position = ClipPosition(a_position);
    v_uv = a_uv;
}
#else
)";

namespace {

// `LIT` works per vertex. `u_lightDirection` is the way the light travels, hence the minus. Under
// a white light the factor runs from 0.4 on the far side to 1.0 facing it; alpha is left alone.
constexpr string_view SURFACE = R"(
#pragma keywords TEXTURED
#pragma property _MainTexColor 1 1 1 1
#pragma property _MainTex_ST 1 1 0 0
VARYING vec2 v_uv;
VARYING vec4 v_color;
#ifdef VERTEX
uniform vec4 _MainTexColor, _MainTex_ST;
void main() {
    mat3x4 toWorld = ToWorld();
    gl_Position = ClipPosition(WorldPosition(toWorld));
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = Premultiplied(a_color * _MainTexColor);
#ifdef LIT
    v_color.rgb *= 0.4 + 0.6 * u_lightColor * max(dot(WorldNormal(toWorld), -u_lightDirection), 0.0);
#endif
}
#else
uniform sampler2D _MainTex;
void main() {
    o_color = v_color;
#ifdef TEXTURED
    o_color *= texture(_MainTex, v_uv);
#endif
}
#endif
)";

// For a clip from x = 0 to 100 with a fade of 10, the sharpness is 0.1, so x = 5 gives 0.5 and the
// pixel is half faded. The nearest edge decides. All four channels are scaled because the colour
// is premultiplied.
constexpr string_view QUAD = R"(
#pragma keywords TEXTURED CLIPPED
#pragma queue 3000
#pragma pass blend=Alpha cull=None depthTest=false depthWrite=false
VARYING vec2 v_uv;
VARYING vec4 v_color;
#ifdef CLIPPED
VARYING vec4 v_inside; // distance to each edge of the clip, in widths of its fade
#endif
#ifdef VERTEX
uniform vec4 u_clipRect;
uniform vec2 u_clipSharpness;
void main() {
    gl_Position = ClipPosition(WorldPosition(ToWorld()));
    v_uv = a_uv;
    v_color = Premultiplied(a_color);
#ifdef CLIPPED
    v_inside = vec4(a_position.xy - u_clipRect.xy, u_clipRect.zw - a_position.xy) * u_clipSharpness.xyxy;
#endif
}
#else
uniform sampler2D _MainTex;
void main() {
    o_color = v_color;
#ifdef TEXTURED
    o_color *= texture(_MainTex, v_uv);
#endif
#ifdef CLIPPED
    vec2 inside = min(v_inside.xy, v_inside.zw);
    o_color *= clamp(min(inside.x, inside.y), 0.0, 1.0);
#endif
}
#endif
)";

// Fragment stage alone; `v_uv` is declared and filled by OVERLAY_STAGE.
constexpr string_view COPY = R"(
#pragma overlay
uniform sampler2D _MainTex;
void main() { o_color = texture(_MainTex, v_uv); }
)";

} // namespace

string_view Source(string_view name) {
    // SURFACE begins with a line break, which ends the `#define`. The string is static because the
    // returned view points into it.
    static const string diffuse = "#define LIT" + string(SURFACE);
    if (name == "Unlit") return SURFACE;
    if (name == "Diffuse" || name == "Legacy Shaders/Diffuse") return diffuse;
    if (name == "Quad") return QUAD;
    if (name == "Copy") return COPY;
    return {};
}

} // namespace kelm::BuiltinShaders
