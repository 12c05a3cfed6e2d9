/*
 * Splits a `ShowType` into way, fade and side by looking for parts of its name, so
 * `SLIDE_FADE_IN_LEFT` gives `Way::In`, a fade and the side (-1, 0). `Outside` and `AlphaAt` then
 * work from those fields alone, so renaming an enum member changes what it does.
 */
#include "content/story/vocabulary.h"

#include "core/strings.h"

namespace kelm::adventure {
namespace {

const Vec2 OFF_SCREEN(1150, 700);

const std::pair<string_view, Vec2> SIDES[] = {
    {"_TOP", {0, 1}}, {"_UNDER", {0, -1}}, {"_LEFT", {-1, 0}}, {"_RIGHT", {1, 0}}};

} // namespace

// A type's name says all there is to it.
Transition Transition::Of(ShowType type) {
    const string_view name = EnumName(type);
    Transition transition;
    if (Contains(name, "_IN")) transition.way = Way::In;
    if (Contains(name, "_OUT")) transition.way = Way::Out;
    transition.fades = Contains(name, "FADE");
    for (const auto& [suffix, side] : SIDES)
        if (name.ends_with(suffix)) transition.side = side;
    return transition;
}

Transition Transition::Of(ShowType type, Way way) {
    const Transition transition = Of(type);
    return transition.way == way ? transition : Transition();
}

Vec2 Transition::Outside(Vec2 position) const {
    // Mixes each axis by itself: with side (-1, 0), position (200, 50) gives (-1150, 50), so the
    // slide runs straight along x.
    return glm::mix(position, side * OFF_SCREEN, glm::abs(side));
}

float Transition::AlphaAt(float share) const {
    if (!fades) return 1;
    return way == Way::In ? share : 1 - share;
}

} // namespace kelm::adventure

namespace kelm::ExpressionTypeExt {

string ToSpriteName(adventure::ExpressionType type) {
    return Replace(ToLower(EnumName(type)), "_0", "_");
}

} // namespace kelm::ExpressionTypeExt

namespace kelm::EmotionTypeExt {

string ToName(adventure::EmotionType type) {
    return string(EnumName(type));
}

} // namespace kelm::EmotionTypeExt
