/*
 * Bakes the face of a take at a steady rate in seconds. Each frame looks a little ahead in the
 * script, blends from the previous key's expression to the one coming, and records eyes, brows,
 * blush and mouth. Drawings not in use are scaled flat instead of being skipped, because the
 * Recorder needs the same calls in every frame.
 */
#include "idols/motions/clips.h"
#include "idols/skeleton.h"

namespace kelm::content {
namespace {

constexpr float FRAMES_PER_SECOND = 30;
/// A face changes this many beats before its pose is reached, and takes this long about it.
constexpr float LEAD = 0.45f;
constexpr float CHANGE = 0.3f;
/// Below this an open eye gives way to the drawing of a shut one.
constexpr float NARROWEST = 0.35f;
constexpr int CALM_EYE = 0;
/// Of `Face::MOUTHS`, half a beat each. The last is a breath.
constexpr int SYLLABLES[] = {2, 4, 2, 1, 2, 3, 4, 2, 1, 4, 2, 3, 2, 1, 2, 0};

/// 1 between blinks, which come at uneven times and never at the ends of a clip.
float Blink(float seconds, float length, float seed) {
    constexpr float period = 3.1f;
    const float lap = std::floor(seconds / period);
    // Falls between 0.25 and 0.85 of the lap, or 0.78 to 2.64 seconds into it. The whole blink
    // thus stays inside one lap, and no other lap need be looked at. Lap 0 with a seed of 0.5
    // blinks at 1.705 seconds.
    const float moment = (lap + 0.25f + 0.6f * glm::fract(0.618f * lap + seed)) * period;
    if (moment > length - 0.3f) return 1;
    // The lid takes 0.07 seconds to close, stays shut for 0.04 and opens in 0.13.
    return seconds < moment ? Ramp(moment - 0.02f, moment - 0.09f, seconds)
                            : Ramp(moment + 0.02f, moment + 0.15f, seconds);
}

void RecordEye(Recorder& recorder, int index, const Expression& from, const Expression& to, float t,
               float blink) {
    const Side side = SIDES[index];
    // A shut eye counts as openness 0, so blending towards it narrows the open one first.
    const auto opennessOf = [&](const Expression& face) {
        return face.shutEyes[index] < 0 ? face.openness : 0;
    };
    const float openness = glm::mix(opennessOf(from), opennessOf(to), t) * blink;
    // If the nearer face has this eye open, the other's shut drawing is used, and the calm one if
    // neither has any. From open to drawing 2, a t of 0.3 already picks 2.
    const int preferred = (t < 0.5f ? from : to).shutEyes[index];
    const int shut =
        preferred >= 0 ? preferred : std::max({from.shutEyes[index], to.shutEyes[index], CALM_EYE});
    recorder.Scale(side.Bone("FaceEyeRoot"), {1, openness < NARROWEST ? 0 : openness, 1});
    for (int i = 0; i < std::ssize(Face::SHUT_EYES); ++i)
        recorder.Scale(side.Bone(string("FaceEye") + Face::SHUT_EYES[i]),
                       {1, openness < NARROWEST && i == shut, 1});

    const Vec2 gaze = glm::mix(from.gaze, to.gaze, t), brows = glm::mix(from.brows, to.brows, t);
    // Not mirrored, since both eyes look the same way; the tilt of the brows below is.
    recorder.Rotate(side.Bone("FaceEye"), Turn({0, gaze.x, gaze.y}));
    recorder.Move(side.Bone("FaceBrow"), UP * (brows.x - 0.002f * (1 - blink)));
    recorder.Rotate(side.Bone("FaceBrow"), side(Turn(-brows.y, FORWARD)));
}

void RecordMouth(Recorder& recorder, int mouth, float openness) {
    for (int i = 0; i < std::ssize(Face::MOUTHS); ++i)
        recorder.Scale(string("FaceMouth") + Face::MOUTHS[i],
                       i == mouth ? Vec3(1, openness, 1) : Vec3(1, 0, 1));
}

} // namespace

Clip BakeFace(const Figure& skeleton, const Take& take) {
    Recorder recorder(skeleton);
    const Script& script = take.script;
    // The last character of the name and the place on stage vary the seed, so "dance1" and
    // "dance2" blink at different moments. The name must not be empty.
    const float length = take.SecondsAt(script.beats), seed = 0.37f * take.name.back() + take.place.x;
    const int frames = static_cast<int>(std::ceil(length * FRAMES_PER_SECOND));
    for (int frame = 0; frame <= frames; ++frame) {
        // Frames are stretched to end exactly on the last beat: 2.01 seconds make 61 steps. The
        // script must have some length, as this divides by their number.
        const float beat = script.beats * frame / frames;
        const int index = script.KeyAt(beat + LEAD);
        const Script::Key& key = script.keys[index];
        // The first key has none before it and blends from itself.
        const Expression &from = script.keys[std::max(index - 1, 0)].pose.face, &to = key.pose.face;
        // For a key at beat 4 the change runs from 3.55 to 3.85.
        const float t = Ramp(0, CHANGE, beat + LEAD - key.beat);

        recorder.BeginFrame(take.SecondsAt(beat));
        // Blinking is held off during a wink, which would otherwise look like both eyes closing.
        const bool isWinking = to.shutEyes[0] != to.shutEyes[1];
        const float blink = isWinking ? 1 : Blink(take.SecondsAt(beat), length, seed);
        for (const int i : {0, 1}) RecordEye(recorder, i, from, to, t, blink);
        recorder.Move("BlushLocator", RIGHT * (-0.01f * glm::mix(from.blush, to.blush, t)));

        const float syllable = beat * (to.isTalking ? 3 : 2),
                    pulse = 0.65f + 0.35f * Sin(180 * glm::fract(syllable));
        // Singing goes before talking, and talking before a plain mouth. When a plain mouth
        // changes, it narrows to half its height at the midpoint, where the drawings are swapped.
        if (key.isSinging)
            RecordMouth(recorder, SYLLABLES[static_cast<int>(syllable) % std::size(SYLLABLES)], pulse);
        else if (to.isTalking)
            RecordMouth(recorder, to.mouth, pulse);
        else
            RecordMouth(recorder, (t < 0.5f ? from : to).mouth,
                        from.mouth == to.mouth ? 1 : 0.5f + std::abs(t - 0.5f));
    }
    return recorder.Finish(take.name);
}

} // namespace kelm::content
