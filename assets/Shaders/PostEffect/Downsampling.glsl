// Drawn into a target of half the size, the bilinear filter averages four texels.
#pragma overlay

uniform sampler2D _MainTex;

void main() { o_color = texture(_MainTex, v_uv); }
