// Screens the weighted bloom levels over the picture. They are stored eight times too bright, which
// keeps faint glows from banding in eight bits.
#pragma overlay
#pragma keywords FOUR_LEVELS

uniform sampler2D _MainTex, _BloomTex0, _BloomTex1, _BloomTex2, _BloomTex3;
uniform float _BloomPower0, _BloomPower1, _BloomPower2, _BloomPower3;

void main() {
    vec3 glow = texture(_BloomTex0, v_uv).rgb * _BloomPower0 + texture(_BloomTex1, v_uv).rgb * _BloomPower1 +
                texture(_BloomTex2, v_uv).rgb * _BloomPower2;
#ifdef FOUR_LEVELS
    glow += texture(_BloomTex3, v_uv).rgb * _BloomPower3;
#endif
    vec3 color = texture(_MainTex, v_uv).rgb;
    o_color = vec4(color + (1.0 - color) * min(glow / 8.0, 1.0), 1.0);
}
