// Keeps what is bright enough to bloom, weighted by the picture's alpha; or copies the picture as it is.
#pragma overlay
#pragma keywords BRIGHTNESS_DIRECT_DRAW_ON
#pragma property _Threshold 0.72
#pragma property _Brightness 0.32

uniform sampler2D _MainTex;
uniform float _Threshold, _Brightness;

void main() {
    vec4 color = texture(_MainTex, v_uv);
#ifndef BRIGHTNESS_DIRECT_DRAW_ON
    float peak = max(color.r, max(color.g, color.b));
    color.rgb *= max(peak - _Threshold, 0.0) * color.a * _Brightness * 8.0; // see BloomMerge for the 8
#endif
    o_color = vec4(color.rgb, 1.0);
}
