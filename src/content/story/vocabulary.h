#pragma once

#include "base/enum.h"
#include "base/math.h"

// The words that scripts use as parameters.

namespace kelm::adventure {

KELM_ENUM(ShowType, NONE, FADE_IN, FADE_OUT, SLIDE_IN_TOP, SLIDE_IN_UNDER, SLIDE_IN_LEFT, SLIDE_IN_RIGHT,
          SLIDE_OUT_TOP, SLIDE_OUT_UNDER, SLIDE_OUT_LEFT, SLIDE_OUT_RIGHT, SLIDE_FADE_IN_TOP,
          SLIDE_FADE_IN_UNDER, SLIDE_FADE_IN_LEFT, SLIDE_FADE_IN_RIGHT, SLIDE_FADE_OUT_TOP,
          SLIDE_FADE_OUT_UNDER, SLIDE_FADE_OUT_LEFT, SLIDE_FADE_OUT_RIGHT);
KELM_ENUM(MoveType, NONE, FADE, SLIDE);
KELM_ENUM(FlipType, NORMAL, REVERSE);
KELM_ENUM(LayerType, FRONT, BACK);
KELM_ENUM(ShakeType, RANDOM, HORAIZONTAL, VERTICAL);
KELM_ENUM(ExpressionType, NORMAL, SMILE, ANGRY, SAD, SURPRISE, SHY, GLAD, SERIOUS, OTHER_01, OTHER_02,
          OTHER_03, OTHER_04, OTHER_05);
KELM_ENUM(EmotionType, ANGRY, DISAPPOINT, ENJOY, EXCLAMATION, LOVE, PANIC, QUESTION, SHOCK, TURN);

/// What a `ShowType` is made of. The default neither moves nor fades.
struct Transition {
    enum class Way { None, In, Out };

    static Transition Of(ShowType type);
    /// The default for a type that goes the other way.
    static Transition Of(ShowType type, Way way);

    bool Slides() const { return side != Vec2(0); }
    /// Where a picture or background that stands at `position` is just out of sight; `position` itself
    /// without a slide.
    Vec2 Outside(Vec2 position) const;
    /// Of the thing that comes or goes, when the transition has run for `share` of its time.
    float AlphaAt(float share) const;

    Way way = Way::None;
    bool fades = false;
    /// Points at the edge of the screen that the slide crosses.
    Vec2 side{0};
};

} // namespace kelm::adventure

namespace kelm::ExpressionTypeExt {
/// The end of a face sprite's name: "smile", "other_1"; empty for a value that is not a member.
string ToSpriteName(adventure::ExpressionType type);
} // namespace kelm::ExpressionTypeExt

namespace kelm::EmotionTypeExt {
/// The name that scripts give a mark: "ANGRY" and so on; empty for a value that is not a member.
string ToName(adventure::EmotionType type);
} // namespace kelm::EmotionTypeExt
