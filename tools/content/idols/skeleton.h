#pragma once

#include "idols/figure.h"

namespace kelm::content {

/// The measures of an idol who is 1.6 tall. Limbs are those of the right side; each hangs along its own -y.
namespace Body {
inline const Vec3 PELVIS(0, 0.9f, 0);
inline const Vec3 HEAD_JOINT(0, 1.35f, -0.005f);
/// Hair, faces and what is worn on them are modelled round this point.
inline const Vec3 HEAD_CENTRE(0, 1.455f, 0.005f);
inline const Vec3 SHOULDER(0.105f, 1.222f, -0.004f);
inline const Quat ARM_AT_REST = Turn(45, FORWARD);
inline constexpr float UPPER_ARM = 0.225f;
inline constexpr float FOREARM = 0.205f;
inline const Vec3 HIP(0.066f, 0.85f, 0);
inline constexpr float KNEE_HEIGHT = 0.48f;
inline constexpr float ANKLE_HEIGHT = 0.085f;
/// From the ankle forwards to where a raised foot touches the floor.
inline constexpr float TOE_REACH = 0.118f;

/// A digit with its knuckle in the hand's space, where the palm faces -x and the thumb is at +z.
struct Finger {
    const char* bone;
    Vec3 knuckle;
    float length;
    Vec3 angles;
};
/// The little finger shares the ring finger's bones.
inline const Finger FINGERS[] = {{"BodyThumb", {-0.004f, -0.018f, 0.016f}, 0.052f, {-38, 0, -14}},
                                 {"BodyIndex", {0, -0.058f, 0.0195f}, 0.06f, {-4, 0, 0}},
                                 {"BodyMiddle", {0, -0.06f, 0.0062f}, 0.065f, {0, 0, 0}},
                                 {"BodyRing", {0, -0.058f, -0.007f}, 0.06f, {4, 0, 0}}};
} // namespace Body

/// The bones that all costumes and body motions share.
Figure BodySkeleton();

/// A face has a bone for each drawing of an eye or the mouth, which shows it by its scale.
namespace Face {
inline constexpr std::array SHUT_EYES{"Calm", "Smiling", "Squeezed"};
inline constexpr std::array MOUTHS{"Smile", "Grin", "Ah", "Oh", "Ee", "Frown", "Wavy"};
/// Middles of the drawings on the right half, from the head's centre.
inline const Vec2 EYE(0.052f, -0.034f);
inline const Vec2 BROW(0.052f, 0.012f);
inline const Vec2 MOUTH(0, -0.095f);

/// The head's horizontal section at a height.
struct Section {
    float y, halfWidth, front, back;

    /// On its edge, by the angle from straight ahead.
    Vec3 At(float azimuth) const;
};
extern const List<Section> SECTIONS;
/// Where the face is behind a point of its front view.
Vec3 Surface(Vec2 point);
} // namespace Face

Figure FaceSkeleton();

} // namespace kelm::content
