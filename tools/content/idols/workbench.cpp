/*
 * Walks a recipe's tree and adds the geometry of its parts to one shared figure. Build checks the
 * conditions, Entered makes a bench that has taken on the part's attributes, and BuildOne finds
 * what the part's kind stands for. Groups and definitions lead back through BuildChildren to
 * Build, so each level works on its own copy of the bench and cannot disturb its siblings. The
 * figure is held by reference and collects the output of them all.
 */
#include "idols/workbench.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kelm::content {
namespace {

/// A flat outline, swollen in the middle on both sides: a loop of ribbon, a petal, a star.
void AddPillow(const Workbench& bench, const Recipe& part) {
    // Pairs of x and y; an odd number at the end is ignored.
    const List<float> numbers = part.Numbers("edge");
    const int corners = numbers.Count() / 2;
    if (corners < 3) part.Fail("an edge needs three corners");
    const auto corner = [&](int i) {
        return Vec3(numbers[i % corners * 2], numbers[i % corners * 2 + 1], 0);
    };
    Vec3 middle;
    for (int i = 0; i < corners; ++i) middle += corner(i) / static_cast<float>(corners);
    middle = part.Vector("middle", middle);
    const float depth = part.Number("depth", 0.2f);
    // The tint's own alpha is replaced, so the middle keeps the outline width of the edge.
    const Color inner =
        Shaded(part.Tint("inner", bench.color).WithAlpha(bench.color.a), part.Number("hollow", 1));
    // The faces are apart, so that each is lit as if it were flat while the edge still carries an outline.
    for (const float face : {1.f, -1.f}) {
        // Two rows, the middle and the edge. The extra column repeats the first corner to close
        // the loop.
        bench.figure.AddGrid(
            2, corners + 1,
            [&](int row, int column) {
                // The sum of the directions of both adjoining sides, which makes the normal at a
                // corner lean evenly between them.
                const Vec3 along = glm::normalize(corner(column + 1) - corner(column)) +
                                   glm::normalize(corner(column) - corner(column + corners - 1));
                Vec3 outwards = glm::normalize(glm::cross(along, FORWARD));
                // Lets the corners be listed in either direction round the middle.
                if (glm::dot(outwards, corner(column) - middle) < 0) outwards = -outwards;
                if (row == 1) return bench.At(corner(column), outwards + 0.75f * face * FORWARD);
                Vertex vertex = bench.At(middle + face * depth * FORWARD, face * FORWARD);
                vertex.color = inner;
                return vertex;
            },
            Figure::Normals::AsGiven);
    }
}

/// Of radius 1.
void AddBall(const Workbench& bench, const Recipe& part) {
    const int sides = part.Count("sides", 6), rings = part.Count("rings", 3);
    bench.figure.AddGrid(rings + 1, sides + 1, [&](int row, int column) {
        // Rows run from the top pole to the bottom one: three rings tilt by 0, 60, 120 and 180
        // degrees.
        const Vec3 point = Turn({180.f * row / rings, 360.f * column / sides, 0}) * UP;
        return bench.At(point, point);
    });
}

/// A tube through "points", or round an "arc" of radius 1 from +y towards +x.
void AddCord(const Workbench& bench, const Recipe& part) {
    const int segments = part.Count("segments", 8), sides = part.Count("sides", 4);
    // An arc needs two angles: "0 90" runs a quarter circle from the top to +x. Points are only
    // required without one.
    const List<float> arc = part.Numbers("arc"), radii = part.Numbers("radius");
    const List<Vec3> points = arc.empty() ? part.Points("points") : List<Vec3>();
    const auto path = [&](float t) {
        return arc.empty() ? Spline(points, t) : Turn(-glm::mix(arc[0], arc[1], t), FORWARD) * UP;
    };
    const Vec3 flat = part.Vector("flat", FORWARD);
    const float breadth = part.Number("breadth", 1);
    bench.figure.AddGrid(segments + 1, sides + 1, [&](int row, int column) {
        const float t = static_cast<float>(row) / segments, angle = 360.f * column / sides;
        // The direction comes from two samples around t, so at the ends the path is also asked for
        // values just outside 0 to 1.
        const Vec3 round =
            Axes(path(t + 0.01f) - path(t - 0.01f), flat) * Vec3(Sin(angle), 0, breadth * Cos(angle));
        return bench.At(path(t) + round * Along(radii, t), round);
    });
}

const Workbench::Parts ORNAMENTS = {{"Pillow", AddPillow}, {"Ball", AddBall}, {"Cord", AddCord}};

Workbench Entered(Workbench bench, const Recipe& part) {
    // Size applies first, then rotation, then position, then what the parent has: with "pos" (1,
    // 0, 0) and "size" 2, the point (1, 0, 0) lands on (3, 0, 0).
    bench.transform = glm::scale(glm::translate(bench.transform, part.Vector("pos")) *
                                     glm::mat4_cast(Turn(part.Vector("rot"))),
                                 part.Vector("size", Vec3(1)));
    // Taken from the parent's alpha or the attribute, never from the new colour. Shades multiply
    // down the tree while no part sets a colour: 0.5 inside 0.5 gives 0.25.
    const float outline = part.Number("outline", bench.color.a);
    bench.color = Shaded(part.Tint("color", bench.color), part.Number("shade", 1)).WithAlpha(outline);
    // A trailing "*" stands for the current side, so one recipe serves both halves of a mirrored
    // part.
    if (const string bone = part.Text("bone"); !bone.empty())
        bench.skin =
            bench.figure.Find(bone.ends_with('*') ? bench.side.Bone(bone.substr(0, bone.size() - 1)) : bone);
    return bench;
}

void BuildOne(const Workbench& bench, const Recipe& part) {
    if (part.Kind() == "Group") return bench.BuildChildren(part);
    // The bench's own kinds come before the ornaments, and both before definitions, so a `Define`
    // named like one of them is not reached. Among libraries, the first match wins.
    for (const Workbench::Parts* parts : {&bench.parts, &ORNAMENTS})
        if (const auto found = parts->find(part.Kind()); found != parts->end())
            return found->second(bench, part);
    for (const Recipe* library : bench.libraries)
        for (const Recipe& definition : library->Children())
            if (definition.Kind() == "Define" && definition.Text("name") == part.Kind())
                return Entered(bench, definition).BuildChildren(definition);
    part.Fail(fmt::format("there is no part {}", part.Kind()));
}

} // namespace

void Workbench::Build(const Recipe& part) const {
    // Each attribute names one trait, and a part with both has to pass both.
    if ((part.Has("if") && !traits.contains(part.Text("if"))) || traits.contains(part.Text("unless"))) return;
    BuildOne(Entered(*this, part), part);
    if (!part.Flag("mirror")) return;
    Workbench mirrored = *this;
    // Flips the parent's space before the part enters it, so a part at x = 1 appears again at x =
    // -1, with its rotation mirrored too.
    mirrored.transform = glm::scale(transform, {-1, 1, 1});
    // A positive sign picks SIDES[1], any other SIDES[0].
    mirrored.side = SIDES[side.sign > 0];
    // Goes to BuildOne directly, as Build would see "mirror" again and never end.
    BuildOne(Entered(mirrored, part), part);
}

void Workbench::BuildChildren(const Recipe& group) const {
    for (const Recipe& part : group.Children()) Build(part);
}

} // namespace kelm::content
