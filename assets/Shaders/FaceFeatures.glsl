// Eyes, brows and mouths: drawings that lie on a face. See docs/models.md.
#pragma queue 2450
#pragma pass blend=Decal depthWrite=false
#pragma property _PersonalLight 1 1 1 1

VARYING vec2 v_uv;
VARYING vec3 v_light;

#ifdef VERTEX
uniform vec4 _PersonalLight;

void main() {
    mat3x4 toWorld = ToWorld();
    vec3 position = WorldPosition(toWorld);
    // Pulled along the line of sight, a drawing stays in its place but clears the skin, or even a fringe.
    vec3 toEye = normalize(u_cameraPosition - position);
    float facing = dot(normalize(vec4(0.0, 0.0, 1.0, 0.0) * toWorld), toEye);
    position += toEye * mix(0.003, a_uv2.x, smoothstep(0.2, 0.6, facing));
    v_uv = a_uv;
    v_light = _PersonalLight.rgb * min(u_lightColor, 1.0);
    // A drawing is hidden by flattening it, which from above or below would still leave a sliver.
    bool isFlat = length(vec4(0.0, 1.0, 0.0, 0.0) * toWorld) < 0.15;
    gl_Position = isFlat ? vec4(2.0, 2.0, 2.0, 1.0) : ClipPosition(position);
}

#else
uniform sampler2D _MainTex;

void main() {
    o_color = texture(_MainTex, v_uv, -0.5) * vec4(v_light, 1.0);
}
#endif
