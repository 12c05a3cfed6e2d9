// Idols and what they wear: two tones, a rim of light and an outline. See docs/models.md.
#pragma keywords TEXTURED FLAT BLUSH OUTLINE_CORRECT_EXTRUCTION_ON OUTLINE_CORRECT_EXTRUCTION_OFF
#pragma pass
#pragma pass define=OUTLINE cull=Front lod=300 unless=NO_OUTLINE
#pragma property _MainTexColor 1 1 1 1
#pragma property _MainTex_ST 1 1 0 0
#pragma property _ShadeColor 0.83 0.78 0.91 1
#pragma property _RimColor 0.20 0.17 0.20 1
#pragma property _OutlineColor 0.46 0.34 0.44 1
#pragma property _OutlineWidth 0.0028
#pragma property _PersonalLight 1 1 1 1
#pragma property _BlushColor 1 0.58 0.7 1
#pragma property _BlushBase 0.3
#pragma property _Blush 0
#pragma property _Glow 0.2

VARYING vec3 v_color;
#ifdef TEXTURED
VARYING vec2 v_uv;
#endif
#if !defined(OUTLINE) && !defined(FLAT)
#define SHADED
VARYING vec2 v_facing; // towards the light, towards the eye
#endif
#if !defined(OUTLINE) && defined(BLUSH)
#define BLUSHING
VARYING vec2 v_cheek;
#endif

#ifdef VERTEX
uniform vec4 _MainTexColor, _MainTex_ST, _OutlineColor, _PersonalLight;
uniform float _OutlineWidth;

void main() {
    mat3x4 toWorld = ToWorld();
    vec3 position = WorldPosition(toWorld);
    vec3 normal = WorldNormal(toWorld);
    // Merging gives a piece without colours zeros.
    vec4 paint = a_color == vec4(0.0) ? vec4(1.0) : a_color;
    v_color = paint.rgb * _MainTexColor.rgb;
#ifdef BLUSHING
    v_cheek = a_uv2;
#endif
    v_color *= _PersonalLight.rgb * min(u_lightColor, 1.0);
#ifdef TEXTURED
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif

#ifdef OUTLINE
    // Pushed back, so that it stays out of creases. Corrected, the outline is the same share of the picture
    // however far away the idol stands; else it is as wide in the world, kept between one pixel and a 250th of
    // the picture.
    float height = 2.0 * ClipPosition(position).w / u_projection[1][1];
#if defined(OUTLINE_CORRECT_EXTRUCTION_ON) && !defined(OUTLINE_CORRECT_EXTRUCTION_OFF)
    float width = paint.a * max(_OutlineWidth * height, height / u_viewportSize.y);
#else
    float width = paint.a * clamp(_OutlineWidth, height / u_viewportSize.y, height / 250.0);
#endif
    position += normal * width + normalize(position - u_cameraPosition) * (2.0 * width + 0.002);
    v_color *= _OutlineColor.rgb;
#endif
#ifdef SHADED
    // The light leans towards the viewer, who should never see a figure all in shade.
    vec3 toEye = normalize(u_cameraPosition - position);
    v_facing = vec2(dot(normal, normalize(0.7 * toEye - u_lightDirection)), abs(dot(normal, toEye)));
#endif
    gl_Position = ClipPosition(position);
}

#else
uniform sampler2D _MainTex;
uniform vec4 _ShadeColor, _RimColor, _PersonalLight, _BlushColor;
uniform float _Glow, _Blush, _BlushBase;

void main() {
    vec3 color = v_color;
#ifdef TEXTURED
    color *= texture(_MainTex, v_uv, -0.7).rgb;
#endif
#ifdef BLUSHING
    float cheek = 1.0 - smoothstep(0.15, 1.0, length(v_cheek));
    color *= mix(vec3(1.0), _BlushColor.rgb, cheek * clamp(_BlushBase + 0.7 * _Blush, 0.0, 1.0));
#endif
#ifdef SHADED
    float lit = clamp((v_facing.x - 0.42) * 9.0, 0.0, 1.0);
    float rim = clamp((0.34 - v_facing.y) * 7.0, 0.0, 1.0);
    color = color * mix(_ShadeColor.rgb, vec3(1.0), lit) + _RimColor.rgb * _PersonalLight.a * rim * (0.3 + 0.7 * lit);
#endif
    o_color = vec4(color, _Glow); // alpha is the share that blooms
}
#endif
