// Screens the weighted bloom levels over the picture. The levels are stored eight times too bright, which keeps
// faint glows from banding. A level that is not set has no weight.
#pragma overlay

uniform sampler2D _MainTex, _BloomTex0, _BloomTex1, _BloomTex2, _BloomTex3;
uniform float _BloomPower0, _BloomPower1, _BloomPower2, _BloomPower3;

void main() {
    vec3 color = texelFetch(_MainTex, ivec2(v_uv * vec2(textureSize(_MainTex, 0))), 0).rgb;
    vec3 glow = (texture(_BloomTex0, v_uv).rgb * _BloomPower0 + texture(_BloomTex1, v_uv).rgb * _BloomPower1 +
                 texture(_BloomTex2, v_uv).rgb * _BloomPower2 + texture(_BloomTex3, v_uv).rgb * _BloomPower3) /
                8.0;
    o_color = vec4(color + (1.0 - color) * glow, 1.0);
}
