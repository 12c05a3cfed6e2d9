// Blends towards the blurred picture with the distance from the focus. Depths are shares of the far clip.
#pragma overlay
#pragma keywords DOF_FRONT DOF_BACK

uniform sampler2D _MainTex, _BlurTex, _CameraDepthTexture;
uniform float _FocalDepth, _FocalLength, _BokehPower;

void main() {
    float near = u_clipPlanes.x, far = u_clipPlanes.y;
    float behind = near / (far - texture(_CameraDepthTexture, v_uv).r * (far - near)) - _FocalDepth;
#if defined(DOF_BACK)
    float away = behind;
#elif defined(DOF_FRONT)
    float away = -behind;
#else
    float away = abs(behind);
#endif
    float blur = clamp((away - _FocalLength) * _BokehPower, 0.0, 1.0);
    o_color = vec4(mix(texture(_MainTex, v_uv).rgb, texture(_BlurTex, v_uv).rgb, blur), 1.0);
}
