// Seven texels along _Blur, read in pairs through the bilinear filter.
#pragma overlay

uniform sampler2D _MainTex;
uniform vec2 _Blur;

void main() {
    o_color = (texture(_MainTex, v_uv - 0.65 * _Blur) + texture(_MainTex, v_uv + 0.65 * _Blur)) * 0.36 +
              (texture(_MainTex, v_uv - 2.35 * _Blur) + texture(_MainTex, v_uv + 2.35 * _Blur)) * 0.14;
}
