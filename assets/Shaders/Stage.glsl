// Scenery: painted colour, tinted by the stage light. See docs/models.md.
#pragma keywords TEXTURED STAGE_LIGHTING_ON
#pragma property _MainTexColor 1 1 1 1
#pragma property _MainTex_ST 1 1 0 0
#pragma property _LightResponse 1
#pragma property _AddedLight 0.35
#pragma property _Scroll 0 0

VARYING vec4 v_color;
#ifdef TEXTURED
VARYING vec2 v_uv;
#endif

#ifdef VERTEX
uniform vec4 _MainTexColor, _MainTex_ST, _StageLightColor;
uniform vec2 _Scroll;
uniform float _LightResponse, _AddedLight;

void main() {
    gl_Position = ClipPosition(WorldPosition(ToWorld()));
    vec3 light = mix(vec3(1.0), _StageLightColor.rgb, _LightResponse);
#ifdef STAGE_LIGHTING_ON
    light += _AddedLight;
#endif
    v_color = Premultiplied(a_color * _MainTexColor * vec4(light, 1.0));
#ifdef TEXTURED
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw + fract(_Scroll * u_time);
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
