// The second pass sums the weighted bloom levels, and the first screens that sum (_BloomTex0) over the
// picture. The levels are stored eight times too bright, which keeps faint glows from banding.
#pragma overlay
#pragma pass define=SUM cull=None depthTest=false depthWrite=false

uniform sampler2D _MainTex, _BloomTex0, _BloomTex1, _BloomTex2, _BloomTex3;
uniform float _BloomPower0, _BloomPower1, _BloomPower2, _BloomPower3;

void main() {
#ifdef SUM
    o_color = (texture(_BloomTex0, v_uv) * _BloomPower0 + texture(_BloomTex1, v_uv) * _BloomPower1 +
               texture(_BloomTex2, v_uv) * _BloomPower2 + texture(_BloomTex3, v_uv) * _BloomPower3) / 8.0;
#else
    vec3 color = texelFetch(_MainTex, ivec2(v_uv * vec2(textureSize(_MainTex, 0))), 0).rgb;
    o_color = vec4(color + (1.0 - color) * texture(_BloomTex0, v_uv).rgb, 1.0);
#endif
}
