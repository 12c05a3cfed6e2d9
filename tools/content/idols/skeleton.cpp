/*
 * Lays out the bones of the body and the face as named nodes, and models the head's shape so that
 * the drawings of a face can lie on it. Positions are measured from the figure's own zero point
 * rather than from the parent bone, and each parent is added before its children. Limbs are worked
 * out for the right side and passed through a Side for either one. Face::Surface interpolates
 * between the sections to find the depth for eyes, brows and mouth.
 */
#include "idols/skeleton.h"

namespace kelm::content {
namespace {

/// The game turns hair and faces upright from this.
const Quat ON_ITS_SIDE = Turn(-90, FORWARD);
/// A face is flatter than an ellipse, whose exponent would be 2.
constexpr float FACE_SQUARENESS = 2.5f;
/// Behind the iris; it sets how far a gaze moves it.
constexpr float EYE_PIVOT_DEPTH = 0.036f;

void AddArm(Figure& figure, Side side) {
    using namespace Body;
    // The arm points down and outwards at 45 degrees, which puts the right elbow near (0.264,
    // 1.063) and the wrist near (0.409, 0.918).
    const Vec3 down = ARM_AT_REST * -UP, elbow = SHOULDER + down * UPPER_ARM, wrist = elbow + down * FOREARM;
    const auto add = [&](string_view name, string_view parent, Vec3 position, Quat turn = {}) {
        figure.AddNode(side.Bone(name), parent, side(position), side(ARM_AT_REST * turn));
    };
    add("BodyArm", "BodySpine2", SHOULDER);
    add("BodyForearm", side.Bone("BodyArm"), elbow);
    add("BodyHand", side.Bone("BodyForearm"), wrist);
    for (const Finger& finger : FINGERS) {
        const Quat turn = Turn(finger.angles);
        // The tip bone sits 45 % of the way along the finger, 0.027 from the knuckle for a length
        // of 0.06. This is still in the hand's space, so ARM_AT_REST is applied below.
        const Vec3 middle = finger.knuckle - turn * UP * (finger.length * 0.45f);
        add(finger.bone, side.Bone("BodyHand"), wrist + ARM_AT_REST * finger.knuckle, turn);
        add(finger.bone + string("Tip"), side.Bone(finger.bone), wrist + ARM_AT_REST * middle, turn);
    }
    // The targets hang from the root, so that moving the arm does not carry them along. The
    // elbow's lies 0.3 behind the joint.
    add("BodyIKHandTarget", "BodyRoot", wrist);
    add("BodyIKElbow", "BodyRoot", elbow - 0.3f * FORWARD);
    figure.AddNode(side.Bone("BodyIKHandWeight"), "BodyRoot", {});
}

void AddLeg(Figure& figure, Side side) {
    using namespace Body;
    figure.AddNode(side.Bone("BodyThigh"), "BodyPelvis", side(HIP));
    figure.AddNode(side.Bone("BodyShin"), side.Bone("BodyThigh"), side(Vec3(HIP.x, KNEE_HEIGHT, 0)));
    figure.AddNode(side.Bone("BodyFoot"), side.Bone("BodyShin"), side(Vec3(HIP.x, ANKLE_HEIGHT, 0)));
}

} // namespace

Figure BodySkeleton() {
    Figure figure;
    figure.AddNode("BodyRoot", "", {});
    figure.AddNode("EffectRoot", "", {});
    figure.AddNode("BodyPelvis", "BodyRoot", Body::PELVIS);
    figure.AddNode("BodySpine1", "BodyPelvis", {0, 1, 0});
    figure.AddNode("BodyWaist", "BodySpine1", {0, 1.02f, 0});
    figure.AddNode("BodySpine2", "BodySpine1", {0, 1.1f, 0});
    figure.AddNode("BodyBreastC", "BodySpine2", {0, 1.15f, 0.05f});
    figure.AddNode("BodyNeck", "BodySpine2", {0, 1.28f, -0.005f});
    figure.AddNode("BodyHead", "BodyNeck", Body::HEAD_JOINT, ON_ITS_SIDE);
    // Has to follow the spine and pelvis, which the limbs name as parents.
    for (const Side side : SIDES) {
        AddArm(figure, side);
        AddLeg(figure, side);
    }
    return figure;
}

// From the crown to the chin, as Surface searches for falling heights. A half width of 0 closes
// the shape at both ends.
const List<Face::Section> Face::SECTIONS = {
    {0.12f, 0, 0, 0},
    {0.08f, 0.083f, 0.078f, -0.085f},
    {0.035f, 0.104f, 0.099f, -0.105f},
    {0.005f, 0.106f, 0.102f, -0.105f},
    {-0.035f, 0.104f, 0.1f, -0.098f},
    {-0.066f, 0.099f, 0.101f, -0.082f},
    {-0.09f, 0.086f, 0.097f, -0.05f},
    {-0.109f, 0.064f, 0.09f, -0.008f},
    {-0.124f, 0.032f, 0.082f, 0.032f},
    {-0.132f, 0, 0.069f, 0.069f},
};

Vec3 Face::Section::At(float azimuth) const {
    // Only the front half is squared off; the back is a plain ellipse. At 45 degrees the front
    // reaches 0.76 of the half width instead of 0.71.
    const float power = Cos(azimuth) > 0 ? 2 / FACE_SQUARENESS : 1;
    const auto squared = [&](float value) {
        return std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), power), value);
    };
    return {halfWidth * squared(Sin(azimuth)), y,
            (front + back) / 2 + (front - back) / 2 * squared(Cos(azimuth))};
}

Vec3 Face::Surface(Vec2 point) {
    // Stops at the last section but one, because the chin's half width of 0 cannot be divided by.
    // The mouth's height of -0.095 falls between -0.09 and -0.109.
    int below = 1;
    while (below + 2 < SECTIONS.Count() && SECTIONS[below].y > point.y) ++below;
    const auto depthIn = [&](const Section& section) {
        const float across = std::min(std::abs(point.x) / section.halfWidth, 0.96f);
        // Undoes the power in At to get from a distance across to an angle: the exponent 0.8 there
        // becomes 1.25 here. The limit of 0.96 keeps clear of the side edge, where the surface
        // turns steeply away.
        return section.At(glm::degrees(std::asin(std::pow(across, FACE_SQUARENESS / 2)))).z;
    };
    const Section &upper = SECTIONS[below - 1], &lower = SECTIONS[below];
    return {point, glm::mix(depthIn(upper), depthIn(lower), (upper.y - point.y) / (upper.y - lower.y))};
}

Figure FaceSkeleton() {
    using namespace Face;
    Figure figure;
    // Everything in this figure is measured from the head's centre, so the joint lies at (0,
    // -0.105, -0.01).
    figure.origin = Body::HEAD_JOINT - Body::HEAD_CENTRE;
    figure.AddNode("FaceHead", "", figure.origin);
    figure.AddNode("BlushLocator", "", figure.origin);
    const Quat looking = Turn(90, UP); // an eye looks along its own -x
    for (const Side side : SIDES) {
        const Vec3 lid = side(Surface(EYE - Vec2(0, 0.012f))); // the line on which the eye shuts
        // Root and eye share this pivot behind the surface, so turning the eye swings the iris
        // across the face.
        figure.AddNode(side.Bone("FaceEyeRoot"), "FaceHead", lid - EYE_PIVOT_DEPTH * FORWARD, looking);
        figure.AddNode(side.Bone("FaceEye"), side.Bone("FaceEyeRoot"), lid - EYE_PIVOT_DEPTH * FORWARD,
                       looking);
        // These lie on the surface itself and hang from the head, so a gaze does not move them.
        for (const string shut : SHUT_EYES) figure.AddNode(side.Bone("FaceEye" + shut), "FaceHead", lid);
        figure.AddNode(side.Bone("FaceBrow"), "FaceHead", side(Surface(BROW)));
    }
    for (const string mouth : MOUTHS) figure.AddNode("FaceMouth" + mouth, "FaceHead", Surface(MOUTH));
    return figure;
}

} // namespace kelm::content
