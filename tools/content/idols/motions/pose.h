#pragma once

#include "idols/geometry.h"
#include "idols/recipe.h"

#include <array>

namespace kelm::content {

/// The joints of an arm, as if it were the right one. Blending these makes a hand travel in arcs.
struct ArmPose {
    Quat shoulder; ///< Relative to the chest.
    float elbow = 0;
    Quat wrist;
    Vec4 curls;       ///< Thumb, index, middle and the last two fingers, from 0 (straight) to 1.
    float spread = 0; ///< Degrees between neighbouring fingers.
};

struct FootPose {
    Vec3 place;     ///< Of the floor below the ankle when the foot is flat; y lifts it.
    float yaw = 0;  ///< Towards her right.
    float heel = 0; ///< Degrees raised about the toes.
};

/// All of the body but the arms. The angles of each part add to those of the part below.
struct Stance {
    Vec3 shift; ///< Of the pelvis. It sinks further where the legs could not reach their feet.
    Vec3 pelvis;
    Vec3 chest;
    Vec3 head;
    std::array<FootPose, 2> feet; ///< Like everything paired, in the order of `SIDES`.
};

struct Expression {
    std::array<int, 2> shutEyes{-1, -1}; ///< Indexes of `Face::SHUT_EYES`; -1 is open.
    int mouth = 0;                       ///< An index of `Face::MOUTHS`.
    float openness = 1;
    Vec2 brows; ///< Raised by x; their inner ends by y degrees.
    Vec2 gaze;  ///< Degrees to her right and down.
    float blush = 0;
    bool isTalking = false;
};

struct Pose {
    Stance stance;
    std::array<ArmPose, 2> arms;
    Expression face;
    float turn = 0;   ///< Of the whole body, in degrees.
    float bounce = 0; ///< How far she dips on every beat.

    Pose Mirrored() const;
};

// These read a word of a move from the file of poses; see docs/idols.md.

Stance ReadStance(const Recipe& poses, string_view word);
ArmPose ReadArm(const Recipe& poses, string_view word);
Expression ReadExpression(const Recipe& poses, string_view word);

/// A limb of two bones, each along its own -y, with a hinge about x between them.
struct Reach {
    Quat upper;
    float bend; ///< Degrees.

    /// The hinge points towards `pole`. A knee (`facing` 1) is on its bones' +z side, an elbow (-1) on -z.
    static Reach To(Vec3 target, float upperLength, float lowerLength, Vec3 pole, float facing);
};

} // namespace kelm::content
