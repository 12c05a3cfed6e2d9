// Hands the finished picture on as it is.
#pragma overlay

uniform sampler2D _MainTex;

void main() { o_color = texture(_MainTex, v_uv); }
