/*
 * Turns the words of a move into poses, and solves limbs of two bones. Stances are sums of named
 * parts, arms are given by where the wrist goes and solved through Reach::To, and faces name their
 * drawings. Arms are kept as if both were the right one, so mirroring a pose only swaps them,
 * while a stance has its sideways parts negated.
 */
#include "idols/motions/pose.h"

#include "base/text_scan.h"
#include "idols/skeleton.h"

namespace kelm::content {
namespace {

Stance Mirrored(Stance stance) {
    stance.shift.x *= -1;
    // In a mirror a nod stays and turns and tilts reverse: 10, 20, 5 becomes 10, -20, -5.
    for (Vec3* angles : {&stance.pelvis, &stance.chest, &stance.head}) *angles *= Vec3(1, -1, -1);
    std::swap(stance.feet[0], stance.feet[1]);
    // The feet have changed places by now, so each only needs its own position and yaw reflected.
    for (FootPose& foot : stance.feet) foot = {SIDES[1](foot.place), -foot.yaw, foot.heel};
    return stance;
}

/// "x z yaw heel lift", of which the last three may be left out.
FootPose ReadFoot(const Recipe& stance, string_view attribute) {
    List<float> numbers = stance.Numbers(attribute);
    // Numbers left out become 0: "0.1 0.05 20" is a flat foot on the floor with a yaw of 20.
    numbers.resize(5);
    return {{numbers[0], numbers[4], numbers[1]}, numbers[2], numbers[3]};
}

template <class Names>
int IndexOf(const Recipe& recipe, const Names& names, string_view name) {
    // The names are C strings; as views they are compared by their text.
    const auto found = std::ranges::find(names, name, [](const char* each) { return string_view(each); });
    if (found == names.end()) recipe.Fail(fmt::format("a face has no drawing \"{}\"", name));
    return static_cast<int>(found - names.begin());
}

} // namespace

Pose Pose::Mirrored() const {
    Pose pose = *this;
    pose.stance = content::Mirrored(stance);
    std::swap(pose.arms[0], pose.arms[1]);
    // A wink moves to the other eye. Mouth, brows and blush have no side and stay.
    std::swap(pose.face.shutEyes[0], pose.face.shutEyes[1]);
    pose.face.gaze.x *= -1;
    pose.turn *= -1;
    return pose;
}

Stance ReadStance(const Recipe& poses, string_view word) {
    Stance sum;
    for (const string_view term : Tokenize(word, "+")) {
        const bool isMirrored = term.starts_with('~');
        // The flag counts as 0 or 1 here, so it skips just the "~".
        const Recipe& recipe = poses.Child("Stance", term.substr(isMirrored));
        Stance stance{recipe.Vector("shift"),
                      recipe.Vector("pelvis"),
                      recipe.Vector("chest"),
                      recipe.Vector("head"),
                      {ReadFoot(recipe, "right"), ReadFoot(recipe, "left")}};
        if (isMirrored) stance = Mirrored(stance);
        // Shifts and angles add up, but feet are replaced: the last term that has a "right" foot
        // sets both. Summing them would put the feet where no term has them.
        sum = {sum.shift + stance.shift, sum.pelvis + stance.pelvis, sum.chest + stance.chest,
               sum.head + stance.head, recipe.Has("right") ? stance.feet : sum.feet};
    }
    return sum;
}

ArmPose ReadArm(const Recipe& poses, string_view word) {
    // "up:fist" is the arm "up" with the hand "fist". Without a colon the arm names its own hand,
    // or else "soft" is used.
    const size_t colon = word.find(':');
    const Recipe& arm = poses.Child("Arm", word.substr(0, colon));
    const Recipe& hand =
        poses.Child("Hand", colon == string_view::npos ? arm.Text("hand", "soft") : word.substr(colon + 1));
    const Reach reach = Reach::To(arm.Vector("wrist") - Body::SHOULDER, Body::UPPER_ARM, Body::FOREARM,
                                  arm.Vector("elbow"), -1);
    const Quat forearm = reach.upper * Turn(reach.bend, RIGHT);
    // By default the fingers carry on along the forearm. Both directions are in the chest's axes,
    // so the wrist below has the forearm's turn taken out.
    const Vec3 fingers = arm.Vector("fingers", forearm * -UP), palm = arm.Vector("palm", forearm * -RIGHT);
    const List<float> curls = hand.Numbers("curls");
    return {reach.upper,
            reach.bend,
            glm::conjugate(forearm) * Axes(-fingers, glm::cross(palm, fingers)),
            {curls[0], curls[1], curls[2], curls[3]},
            hand.Number("spread")};
}

Expression ReadExpression(const Recipe& poses, string_view word) {
    const Recipe& recipe = poses.Child("Face", word);
    Expression face{.mouth = IndexOf(recipe, Face::MOUTHS, recipe.Text("mouth", "Smile")),
                    .openness = recipe.Number("open", 1),
                    .brows = {recipe.Number("raise"), recipe.Number("worry")},
                    .gaze = {recipe.Number("aside"), recipe.Number("down")},
                    .blush = recipe.Number("blush"),
                    .isTalking = recipe.Flag("talk")};
    // Shuts both eyes, after which a wink opens the first again; the order matters.
    if (recipe.Has("shut")) face.shutEyes.fill(IndexOf(recipe, Face::SHUT_EYES, recipe.Text("shut")));
    if (recipe.Flag("wink")) face.shutEyes[0] = -1;
    return face;
}

Reach Reach::To(Vec3 target, float upperLength, float lowerLength, Vec3 pole, float facing) {
    // The target must not be at the joint itself, as it would have no direction.
    const Vec3 axis = glm::normalize(target), aside = Across(pole, axis);
    // A target out of reach leaves the limb straight, pointing at it.
    const float distance = glm::clamp(glm::length(target), 0.05f, upperLength + lowerLength);
    const auto angleOpposite = [](float side, float a, float b) {
        return glm::degrees(std::acos(glm::clamp((a * a + b * b - side * side) / (2 * a * b), -1.f, 1.f)));
    };
    // The law of cosines gives the angle between the upper bone and the line to the target. With
    // both bones and the distance at 0.3, it is 60 degrees, and the limb bends by 120.
    const float opening = angleOpposite(lowerLength, upperLength, distance);
    const Vec3 upper = axis * Cos(opening) + aside * Sin(opening),
               hinge = aside * Cos(opening) - axis * Sin(opening);
    return {Axes(-upper, facing * hinge), facing * (180 - angleOpposite(distance, upperLength, lowerLength))};
}

} // namespace kelm::content
