/*
 * Turns the text of recipes into poses on a time line and works out the body for a beat of it.
 * Script::Read looks up each named move, has ReadMove parse its lines into keys, and joins the
 * results with Append. BodyAt asks Between for two moments, now and slightly earlier, and lays
 * bounce and breath over what comes back. Between finds its keys with KeyAt, which relies on them
 * being sorted by beat and needs at least one.
 */
#include "idols/motions/script.h"

#include "base/text_scan.h"

namespace kelm::content {
namespace {

// The longest a snap may take. With keys on beats 0 and 4, the first pose holds until 3.1 and the
// change fills the rest.
constexpr float SNAP_BEATS = 0.9f;
/// Loose parts trail the body by this many beats.
constexpr float TRAIL = 0.14f;
constexpr float BREATH_BEATS = 8;

/// A line is "beat stance right-arm left-arm [face] [spin]". A "." keeps what the line before had.
Script ReadMove(const Recipe& move, const Recipe& poses) {
    Script script{.keys = {}, .beats = move.Number("beats", 4)};
    // Lives outside the loop, so stance, arms and face carry over from line to line, while a spin
    // belongs to its own key.
    Pose pose;
    pose.face = ReadExpression(poses, "smile");
    pose.bounce = move.Number("bounce");
    for (const string_view line : Tokenize(move.Body(), "\n")) {
        const auto words = Tokenize(line);
        if (words.size() < 4) move.Fail(fmt::format("\"{}\" needs a beat, a stance and two arms", line));
        Script::Key key{move.ToNumber(words[0]), {}, 0, move.Flag("flow")};
        // Beats must rise strictly, since Between divides by the gap of two keys, and stay below
        // the length, where Append puts the next move's beat 0.
        if (key.beat >= script.beats || (!script.keys.empty() && key.beat <= script.keys.back().beat))
            move.Fail(fmt::format("the beat of \"{}\" is out of order", line));
        if (words[1] != ".") pose.stance = ReadStance(poses, words[1]);
        for (const int side : {0, 1})
            if (words[2 + side] != ".") pose.arms[side] = ReadArm(poses, words[2 + side]);
        for (size_t i = 4; i < words.size(); ++i) {
            if (words[i] == "spin")
                key.spin = 360;
            else
                pose.face = ReadExpression(poses, words[i]);
        }
        key.pose = pose;
        script.keys.push_back(key);
    }
    if (script.keys.empty()) move.Fail("a move needs a pose");
    return script;
}

/// Feet never slide: one that changes its place is lifted, and if both do they go in turn unless she jumps.
std::array<FootPose, 2> Step(const std::array<FootPose, 2>& from, const std::array<FootPose, 2>& to,
                             float t) {
    const auto stride = [&](int i) { return glm::length((to[i].place - from[i].place) * Vec3(1, 0, 1)); };
    const auto isGrounded = [&](int i) { return from[i].place.y == 0 && to[i].place.y == 0; };
    const bool inTurn = stride(0) > 0.01f && stride(1) > 0.01f && isGrounded(0) && isGrounded(1);
    std::array<FootPose, 2> feet;
    for (const int i : {0, 1}) {
        // The foot on the side that she is heading for leads, so that they do not cross.
        const float heading = to[0].place.x + to[1].place.x - from[0].place.x - from[1].place.x;
        const bool leads = (heading >= 0) == (i == 0);
        // The leading foot moves in the first 55 % of the step and the other from 45 % on, so they
        // overlap only briefly.
        const float share = !inTurn ? Ramp(0, 1, t) : leads ? Ramp(0, 0.55f, t) : Ramp(0.45f, 1, t);
        // No lift at either end and the most halfway: a stride of 0.05 rises by 0.02, one of 0.1
        // or more by 0.04, which adds 16 to the heel.
        const float arc = 2 * std::sqrt(share * (1 - share)) * std::min(stride(i) * 0.4f, 0.04f);
        feet[i] = {glm::mix(from[i].place, to[i].place, share) + arc * UP,
                   glm::mix(from[i].yaw, to[i].yaw, share),
                   glm::mix(from[i].heel, to[i].heel, share) + arc * 400};
    }
    return feet;
}

ArmPose Mix(const ArmPose& from, const ArmPose& to, float t) {
    // A snap takes t past 1. From -60 to 0, an elbow at t = 1.02 would reach 1.2, so it stops at
    // 0; curls stop at their target.
    return {glm::slerp(from.shoulder, to.shoulder, t), std::min(glm::mix(from.elbow, to.elbow, t), 0.f),
            glm::slerp(from.wrist, to.wrist, t), glm::mix(from.curls, to.curls, std::min(t, 1.f)),
            glm::mix(from.spread, to.spread, t)};
}

Pose Between(const Script& script, float beat) {
    if (script.isLooping) beat = glm::mod(beat, script.beats);
    const int index = script.KeyAt(beat);
    const Script::Key& before = script.keys[index];
    // The last pose holds, even in a loop. To move back to its start, a loop needs a closing key
    // like the one LeadInto adds.
    if (index + 1 == script.keys.Count()) return before.pose;
    const Script::Key& next = script.keys[index + 1];
    const float gap = next.beat - before.beat;
    const float duration = next.isFlowing || next.spin != 0 ? gap : std::min(gap, SNAP_BEATS);
    // Clamping at 0 holds the old pose until the change begins, and the first pose before the
    // first key.
    const float t = glm::clamp(1 - (next.beat - beat) / duration, 0.f, 1.f), smooth = Ramp(0, 1, t);
    // A snap gets there a little early, overshoots, and settles on the beat.
    const float swing =
        next.isFlowing ? smooth : Ramp(0, 0.85f, t) + 0.05f * std::pow(Sin(180 * Ramp(0.5f, 1, t)), 2.f);

    // She steps onto her pivot before she spins.
    const float stepping = next.spin != 0 ? std::min(t / 0.35f, 1.f) : t, weight = Ramp(0, 1, stepping);

    const Stance &from = before.pose.stance, &to = next.pose.stance;
    Pose pose;
    // Shift and pelvis follow the feet and do not overshoot as chest and head do. Step gets the
    // plain `stepping` because it eases by itself.
    pose.stance = {glm::mix(from.shift, to.shift, weight), glm::mix(from.pelvis, to.pelvis, weight),
                   glm::mix(from.chest, to.chest, swing), glm::mix(from.head, to.head, swing),
                   Step(from.feet, to.feet, stepping)};
    for (const int i : {0, 1}) pose.arms[i] = Mix(before.pose.arms[i], next.pose.arms[i], swing);
    pose.turn = next.spin * Ramp(0.15f, 1, t);
    pose.bounce = glm::mix(before.pose.bounce, next.pose.bounce, smooth);
    return pose;
}

} // namespace

Script Script::Read(const Recipe& user, string_view words, const Recipe& poses, const Recipe& moves) {
    Script script;
    for (string_view word : Tokenize(words)) {
        const bool isMirrored = word.starts_with('~');
        const size_t star = word.find('*');
        const float times = star == string_view::npos ? 1 : user.ToNumber(word.substr(star + 1));
        // For "~Wave*2" this cuts at the star and then drops the "~", leaving "Wave".
        Script move = ReadMove(moves.Child("Move", word.substr(0, star).substr(isMirrored)), poses);
        if (isMirrored) move.Mirror();
        // A fraction rounds up, so "*1.5" appends twice; "*0" appends nothing.
        for (int i = 0; i < times; ++i) script.Append(move);
    }
    if (script.keys.empty()) user.Fail("there are no moves");
    return script;
}

void Script::Append(const Script& more) {
    // The length grows after the loop, so all keys move by the old one: behind 4 beats, a key on 1
    // lands on 5.
    for (const Key& key : more.keys) keys.emplace_back(key).beat += beats;
    beats += more.beats;
}

void Script::LeadInto(const Script& next) {
    Key key = next.keys.front();
    key.beat = beats;
    keys.push_back(key);
}

void Script::Mirror() {
    for (Key& key : keys) {
        key.pose = key.pose.Mirrored();
        key.spin *= -1;
    }
}

void Script::Delay(float delay) {
    for (Key& key : keys) key.beat += delay;
    // The length stays. Of 8 beats, a key that lands on 7.5 is kept and one on 7.6 goes.
    std::erase_if(keys, [&](const Key& key) { return key.beat > beats - 0.5f; });
}

int Script::KeyAt(float beat) const {
    // One step back from the first key after the beat: with keys on 0 and 2, beat 1.9 gives index
    // 0 and beat 2 gives 1.
    return std::max(static_cast<int>(std::ranges::upper_bound(keys, beat, {}, &Key::beat) - keys.begin()) - 1,
                    0);
}

Pose Script::BodyAt(float beat) const {
    Pose pose = Between(*this, beat);
    const Pose trailing = Between(*this, beat - TRAIL);
    pose.stance.head = trailing.stance.head;
    for (const int i : {0, 1}) pose.arms[i].wrist = trailing.arms[i].wrist;

    const float dip = pose.bounce * (1 + Cos(360 * beat)) / 2, nod = pose.bounce * Cos(360 * (beat - TRAIL));
    // A whole number of breaths, at least one, lets the end meet the beginning: 12 beats make 1.5,
    // rounded to 2 breaths of 6 beats each.
    const float breath = Sin(360 * beat / beats * std::max(std::round(beats / BREATH_BEATS), 1.f));
    pose.stance.shift.y -= dip;
    pose.stance.chest.x += 60 * dip - 0.8f * breath;
    pose.stance.head.x += 70 * nod + 0.6f * breath;
    for (ArmPose& arm : pose.arms) arm.shoulder = Turn(0.7f * breath + 50 * nod, FORWARD) * arm.shoulder;
    return pose;
}

} // namespace kelm::content
