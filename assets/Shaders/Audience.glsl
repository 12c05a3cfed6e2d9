// The crowd as flat figures that face the camera or, with STICKS, its glow sticks. All corners of one lie at a
// single point. a_uv2 = (colour slot, 0 for the half that leads or 1 for the half that trails).
//
//   figure   the point is the feet; a_uv is the corner's offset; a_color = (light from the stage, its tone)
//   STICKS   the point is the shoulder; a_uv runs from -1 to 1; a_color.r is the arm's own lean
#pragma keywords STICKS

VARYING vec3 v_color;
#ifdef STICKS
VARYING vec2 v_uv;
#endif

#ifdef VERTEX
uniform vec4 _AudienceHeight, _Height, _ShakeXSinCos, _ShakeZSinCos, _ColorArray[5];
uniform vec4 _ShowColorA, _ShowColorB, _ShowWalls;

const vec3 UP = vec3(0.0, 1.0, 0.0);

// The leading half's (sine, cosine): only its sine is given, and a stick never leans past a quarter turn.
vec2 Lead(vec4 shake) {
    return vec2(shake.x, sqrt(max(1.0 - shake.x * shake.x, 0.0)));
}

void main() {
    float late = a_uv2.y;
    vec3 position = WorldPosition(ToWorld()) + UP * mix(_AudienceHeight.x, _AudienceHeight.y, late);
    vec3 toEye = u_cameraPosition - position;
#ifdef STICKS
    vec2 nod = mix(Lead(_ShakeXSinCos), _ShakeXSinCos.yw, late), sway = mix(Lead(_ShakeZSinCos), _ShakeZSinCos.yw, late);
    vec3 toStage = normalize(vec3(-position.x, 0.0, -position.z));
    vec3 along = normalize((UP * nod.y + toStage * nod.x) * sway.y + cross(UP, toStage) * (sway.x + 0.5 * a_color.r - 0.25));
    // Far sticks are drawn larger than life, or they would vanish between the pixels.
    float grow = max(length(toEye) / (u_projection[1][1] * 5.0), 1.0);
    position += UP * (mix(_Height.x, _Height.y, late) + _Height.z) + along * (0.36 + 0.17 * sqrt(grow) * a_uv.y);
    position += normalize(cross(along, toEye)) * 0.05 * grow * a_uv.x;
    v_uv = a_uv;
    v_color = _ColorArray[int(a_uv2.x + 0.5)].rgb;
#else
    position += normalize(cross(UP, toEye)) * a_uv.x + UP * a_uv.y;
    v_color = vec3(0.02, 0.018, 0.05) + mix(_ShowColorA.rgb, _ShowColorB.rgb, a_color.g) * a_color.r * (0.05 + 0.11 * _ShowWalls.z);
#endif
    gl_Position = ClipPosition(position);
}

#else
void main() {
#ifdef STICKS
    float glow = max(1.0 - length(vec2(v_uv.x, max(abs(v_uv.y) - 0.68, 0.0) * 3.1)), 0.0);
    float tube = clamp((glow - 0.6) * 8.0, 0.0, 1.0);
    o_color = vec4(v_color * (0.9 * glow * glow + 0.5 * tube) + 0.15 * tube, 0.0);
#else
    o_color = vec4(v_color, 1.0);
#endif
}
#endif
