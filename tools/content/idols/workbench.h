#pragma once

#include "idols/figure.h"
#include "idols/recipe.h"

#include <set>

namespace kelm::content {

/// Builds the parts of a recipe into a figure. A part gets a copy that has taken on its attributes "pos",
/// "rot", "size", "color", "shade", "outline" and "bone", which so reach everything inside it. See
/// docs/idols.md.
struct Workbench {
    using Part = std::function<void(const Workbench&, const Recipe&)>;
    using Parts = std::map<string, Part, std::less<>>;

    Figure& figure;
    /// The kinds of part, besides `Group` and the ornaments.
    const Parts& parts;
    /// Their `Define`s can be used like parts.
    List<const Recipe*> libraries;
    /// What "if" and "unless" ask for.
    std::set<string, std::less<>> traits = {};

    Mat4 transform{1};
    Color color = Color::White();
    Skin skin = {};
    Side side = SIDES[0]; ///< The left for the second of a part that has "mirror".

    void Build(const Recipe& part) const;
    void BuildChildren(const Recipe& group) const;

    Vec3 Point(Vec3 local) const { return transform * Vec4(local, 1); }
    Vec3 Direction(Vec3 local) const { return glm::normalize(Vec3(transform * Vec4(local, 0))); }
    Vertex At(Vec3 position, Vec3 outwards) const {
        return {Point(position), Direction(outwards), skin, color};
    }
};

/// The colour without its outline width changed.
inline Color Shaded(Color color, float brightness) {
    return (color * brightness).WithAlpha(color.a);
}
inline Color Blend(Color from, Color to, float t) {
    return (from * (1 - t) + to * t).WithAlpha(from.a);
}

} // namespace kelm::content
