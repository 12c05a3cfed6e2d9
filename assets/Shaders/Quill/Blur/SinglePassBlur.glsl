// Blurs a picture among the widgets in one pass: sixteen samples on a spiral that widens with _BlurPower.
#pragma queue 3000
#pragma pass blend=Alpha cull=None depthTest=false depthWrite=false
VARYING vec2 v_uv;
VARYING vec4 v_color;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition(WorldPosition(ToWorld()));
    v_uv = a_uv;
    v_color = Premultiplied(a_color);
}
#else
uniform sampler2D _MainTex;
uniform float _BlurPower;
uniform float _BlurOffset;
uniform vec4 _TexelSize;

void main() {
    const float GOLDEN_ANGLE = 2.39996;
    vec2 reach = _TexelSize.xy * _BlurOffset * _BlurPower * 1.5;
    vec4 sum = vec4(0.0);
    for (float i = 0.0; i < 16.0; ++i) {
        sum += texture(_MainTex, v_uv + reach * sqrt(i + 0.5) * vec2(cos(i * GOLDEN_ANGLE), sin(i * GOLDEN_ANGLE)));
    }
    o_color = sum / 16.0 * v_color;
}
#endif
