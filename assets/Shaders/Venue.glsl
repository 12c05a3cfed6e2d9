// A concert venue under the light show (see the component LightShow). Nothing here reads a texture.
// Every vertex has a_uv2 = (tone, phase): its colour, from A (0) to B (1) or warm white (2), and its turn in a chase.
//
//   solid    a_color is paint; a_uv = (glow of the show's colour, how far that follows the rhythm)
//   SCREEN   a_uv runs from -1 to 1 over the height
//   BEAM     all corners lie at the lamp, a_normal is its aim at rest; a_uv = (radius, distance);
//            a_color = (side, end, is a laser)
//   FLARE    likewise; a_uv.x is the radius; a_color = (corner x, corner y, belongs to a beam)
#pragma keywords SCREEN BEAM FLARE STAGE_LIGHTING_ON

uniform vec4 _ShowColorA, _ShowColorB;
uniform vec4 _ShowRhythm; // beat, sweep, pulse, chase
uniform vec4 _ShowBeams;  // level, swing, fan, lasers
uniform vec4 _ShowWalls;  // pattern, screen, trim

#ifdef SCREEN
VARYING vec2 v_uv;
#else
VARYING vec3 v_color;
#endif
#if defined(BEAM) || defined(FLARE)
VARYING vec3 v_shape;
#endif

#ifdef VERTEX
uniform vec4 _StageLightColor;

vec3 Tone() { return a_uv2.x > 1.5 ? vec3(1.0, 0.78, 0.45) : mix(_ShowColorA.rgb, _ShowColorB.rgb, a_uv2.x); }

float Rhythm() {
    float chase = 0.5 - 0.5 * cos(6.2832 * (_ShowRhythm.x * 0.5 - a_uv2.y));
    return (1.0 - _ShowRhythm.z * fract(_ShowRhythm.x)) * (1.0 - _ShowRhythm.w * chase);
}

// The two sides of the stage mirror each other.
vec3 Aim(vec3 lamp) {
    float turn = 6.2832 * (_ShowRhythm.y + 0.5 * a_uv2.y);
    vec3 sweep = vec3(sign(lamp.x) * sin(turn), 0.3 * cos(turn) * a_normal.z, 0.35 * cos(turn));
    return normalize(a_normal + 0.5 * _ShowBeams.y * sweep + vec3(clamp(0.1 * lamp.x, -0.6, 0.6) * _ShowBeams.z, 0.0, 0.0));
}

void main() {
    vec3 position = WorldPosition(ToWorld());
#if defined(SCREEN)
    v_uv = a_uv;
#elif defined(BEAM)
    vec3 aim = Aim(position);
    float level = mix(_ShowBeams.x * 0.62, _ShowBeams.w, a_color.b);
    float radius = level > 0.01 ? a_uv.x : 0.0; // a dark beam costs no pixels
    float across = (2.0 * a_color.r - 1.0) * radius;
    position += aim * a_uv.y + normalize(cross(aim, u_cameraPosition - position)) * across;
    v_shape = vec3(across, radius, 1.0 - a_color.g);
    v_color = (Tone() + 0.08) * level * Rhythm();
#elif defined(FLARE)
    vec3 toEye = normalize(u_cameraPosition - position);
    float dazzle = 0.75 + 0.9 * pow(max(dot(Aim(position), toEye), 0.0), 4.0);
    v_shape = vec3(2.0 * a_color.rg - 1.0, 0.0);
    position += toEye * 0.3 + (v_shape * mat3(u_view)) * a_uv.x * mix(1.0, dazzle, a_color.b);
    v_color = Tone() * mix(0.3 + 0.7 * _ShowWalls.z, _ShowBeams.x, a_color.b) * Rhythm();
#else
    v_color = a_color.rgb * _StageLightColor.rgb + Tone() * a_uv.x * _ShowWalls.z * mix(1.0, Rhythm(), a_uv.y);
#ifdef STAGE_LIGHTING_ON
    v_color += 0.3 * a_color.rgb;
#endif
#endif
    gl_Position = ClipPosition(position);
}

#else
#ifdef SCREEN
// Rises outwards; it is 1 on the outline of a five-pointed star.
float Star(vec2 p) {
    const vec2 FOLD = vec2(0.809, -0.588);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(FOLD, p), 0.0) * FOLD;
    p.x = abs(p.x);
    p -= 2.0 * max(dot(FOLD, p), 0.0) * FOLD;
    return p.y + 1.9 * abs(p.x);
}

// The picture as a phase, whose whole numbers are its stripes.
float Stripes(vec2 p, float beat) {
    float pattern = _ShowWalls.x;
    vec2 size = abs(p);
    if (pattern < 0.5) return Star(p) * 1.1 - beat * 0.5;
    if (pattern < 1.5) return (size.x + size.y) * 1.3 - beat * 0.5;
    if (pattern < 2.5) return 4.0 * p.x * sign(p.y) / (size.x + size.y + 0.001) + beat * 0.25;
    if (pattern < 3.5) return length(vec2(p.x, 1.15 * p.y + 0.15 - 0.62 * size.x)) * 1.7 - beat * 0.5;
    if (pattern < 4.5) return p.y * 1.3 + 0.6 * smoothstep(0.0, 0.5, abs(fract(p.x * 0.3 + beat * 0.06) - 0.5)) - beat * 0.125;
    // A level meter that leaps on the beat.
    float bar = floor(size.x * 6.0);
    float top = fract((bar * bar + 3.0) * (floor(beat) + 1.0) * 0.1373) * 1.3 - 0.3 - 0.5 * fract(beat);
    return p.y < top && fract(size.x * 6.0) < 0.8 ? mod(bar, 2.0) + 0.9 + 0.45 * (p.y - top) / (top + 1.01) : 0.0;
}
#endif

void main() {
#if defined(SCREEN)
    float phase = Stripes(v_uv, _ShowRhythm.x), wave = fract(phase);
    vec3 ink = fract(phase * 0.5) < 0.5 ? _ShowColorA.rgb : _ShowColorB.rgb;
    float light = wave * wave * min((1.0 - wave) * 16.0, 1.0);
    // The diodes show only where they are larger than pixels.
    vec2 cell = fract(v_uv * 28.0) - 0.5;
    float gaps = dot(cell, cell) * clamp(1.6 - fwidth(v_uv.y) * 200.0, 0.0, 1.3);
    float level = _ShowWalls.y * (1.0 - 0.4 * _ShowRhythm.z * fract(_ShowRhythm.x)) * (1.0 - gaps);
    o_color = vec4(vec3(0.03, 0.025, 0.09) + (ink * light + 0.1 * (_ShowColorA.rgb + _ShowColorB.rgb)) * level, 0.5);
#elif defined(BEAM)
    float across = v_shape.x / v_shape.y, core = max(1.0 - across * across, 0.0);
    o_color = vec4(v_color * core * core * min(3.0 * v_shape.z, 1.0) * (0.3 + v_shape.z * v_shape.z), 0.0);
#elif defined(FLARE)
    float halo = max(1.0 - length(v_shape.xy), 0.0);
    o_color = vec4((v_color + max(halo - 0.62, 0.0) * 5.0 * (v_color.r + v_color.g + v_color.b)) * halo * halo, 0.0);
#else
    o_color = vec4(v_color, 1.0);
#endif
}
#endif
