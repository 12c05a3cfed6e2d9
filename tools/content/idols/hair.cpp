/*
 * Models a head of hair from a recipe, as a cap, locks, tails, braids and buns in one mesh.
 * MakeHair sets up the nodes and hands the recipe to a workbench, which is given the builders in
 * HAIR_PARTS. The builders of swinging hair first lay bones along a curve with AddSwing, then
 * sample that curve again for the mesh and take each skin from the chain, so that hair and bones
 * stay together. Locks and tails end in AddLock, braids and buns in AddKnot. Places on the head
 * are an azimuth and a fall, which OnScalp turns into a point.
 */
#include "idols/models.h"
#include "idols/skeleton.h"
#include "idols/workbench.h"

namespace kelm::content {
namespace {

/// The egg that hair lies on, from the head's centre.
const Vec3 SCALP_CENTRE(0, 0.012f, -0.006f);
const Vec3 SCALP_RADII(0.124f, 0.133f, 0.124f);

/// Idol/Recipes/hair.svg is one lock, from the crown at the top. The band of light is at v = 0.3.
Vec2 LockUv(float across, float v) {
    // For `across` from 0 to 1, u runs from 0.03 to 0.87. With v held to 0.92 as well, hair stays
    // clear of the white corner at 0.985.
    return {0.03f + 0.84f * across, glm::clamp(v, 0.01f, 0.92f)};
}

/// Steady noise from -1 to 1, so that no two locks are alike.
float Jitter(int index) {
    // Depends on the index alone, so the same recipe gives the same hair each time. Index 1 gives
    // fract(0.928) and so 0.856, index 2 gives 0.712.
    return 2 * glm::fract(0.618034f * index + 0.31f * (index % 3)) - 1;
}

/// `fall` is the angle from the crown. Below the widest part it goes on straight down at the same pace.
Vec3 OnScalp(float azimuth, float fall, float lift) {
    // Past 90 the ring stays at its widest and the height drops by one radius per radian, the
    // slope that the cosine has there, so the join is smooth. A fall of 180 without lift ends
    // 1.571 radii below the centre, at y = -0.197.
    const float ring = Sin(std::min(fall, 90.f)), height = fall < 90 ? Cos(fall) : glm::radians(90 - fall);
    return SCALP_CENTRE + Vec3(Sin(azimuth) * ring, height, Cos(azimuth) * ring) * (SCALP_RADII + lift);
}

// The inverse of OnScalp's height without lift: y = -0.197 gives back 180. Heights above the crown
// count as the crown, 0.
float FallAt(float y) {
    const float height = (y - SCALP_CENTRE.y) / SCALP_RADII.y;
    return height > 0 ? glm::degrees(std::acos(std::min(height, 1.f))) : 90 - glm::degrees(height);
}

/// One cross-section of a lock.
struct Rib {
    Vec3 centre;
    // Need be neither of unit length nor square to the lock, since Axes sees to both. It must not
    // run along the lock.
    Vec3 outwards;
    float halfWidth;
    float ridge; ///< How far its middle stands above its edges.
    float v;
    Skin skin;
};

/// A lock is a triangle in section. Its underside is left out until the rib `firstFree`, where it leaves the
/// head.
void AddLock(const Workbench& bench, const List<Rib>& ribs, float brightness, int firstFree = 0) {
    const auto vertex = [&](int row, float across, float facing) {
        const Rib& rib = ribs[row];
        // From the rib before to the rib after, or one-sided at the two ends. A lock needs at
        // least two ribs.
        const Vec3 along =
            ribs[std::min(row + 1, ribs.Count() - 1)].centre - ribs[std::max(row - 1, 0)].centre;
        const Quat axes = Axes(along, rib.outwards);
        const bool isTip = row + 1 == ribs.Count();
        // The middle stands 0.4 of the ridge above the centre and the edges 0.6 below it, so the
        // path runs inside the lock.
        const Vec3 offset(across * rib.halfWidth, 0, rib.ridge * (0.4f - std::abs(across)));
        Vertex corner =
            bench.At(rib.centre + axes * offset, axes * Vec3(0.75f * across, isTip ? 0.6f : 0, facing));
        corner.skin = rib.skin;
        // The outline starts thin at the root, where the lock meets the others, and is wider from
        // the second rib on.
        corner.color =
            Shaded(corner.color, facing > 0 ? brightness : 0.86f).WithAlpha(row == 0 ? 0.3f : 0.8f);
        corner.uv = LockUv((across + 1) / 2, facing > 0 ? rib.v : 0.6f);
        return corner;
    };
    const auto top = [&](int row, int column) { return vertex(row, column - 1.f, 1); };
    const auto underside = [&](int row, int column) {
        // Two columns, at -1 and 1, join the edges with a flat strip and close the triangle.
        return vertex(row + firstFree, 2.f * column - 1, -0.6f);
    };
    bench.figure.AddGrid(ribs.Count(), 3, top, Figure::Normals::AsGiven);
    bench.figure.AddGrid(ribs.Count() - firstFree, 2, underside, Figure::Normals::AsGiven);
}

/// Bones along a path for a part with "bones"; "avoid" names the colliders that they keep out of.
Chain AddSwing(const Workbench& bench, const Recipe& part, const std::function<Vec3(float)>& path) {
    const int bones = part.Count("bones", 0);
    // Without bones the chain is the bench's own node twice, so callers can ask it for skins
    // without a special case.
    if (bones == 0) return {{bench.skin.nodes[0], bench.skin.nodes[0]}};
    List<Vec3> joints;
    // One joint more than there are bones: three bones take the path at 0, 1/3, 2/3 and 1.
    for (int i = 0; i <= bones; ++i) joints.push_back(bench.Point(path(static_cast<float>(i) / bones)));
    string colliders;
    for (const char* kind : {"face", "frontBody", "backBody"})
        if (part.Text("avoid").find(kind) != string::npos)
            colliders += fmt::format(R"({}CollisionEnabled="true" )", kind);
    return bench.figure.AddChain("HairHead", joints,
                                 {"HairSpringBone", part.Number("stiffness", 0.05f),
                                  part.Number("gravity", 0.02f), 0.18f, 0.015f, colliders});
}

/// Hair that lies flat, from the crown to the hairline.
void AddCap(const Workbench& bench, const Recipe&) {
    constexpr int rows = 6, sides = 16;
    // How far the cap falls at each sixteenth of a turn, from the middle of the forehead round to
    // the back. The other half reads the same list backwards, so column 12 falls to 112 like
    // column 4.
    const List<float> hairline = {58, 60, 72, 104, 112, 138, 150, 154, 154};
    bench.figure.AddGrid(rows + 1, sides + 1, [&](int row, int column) {
        const float fall = hairline[std::min(column, sides - column)] * row / rows;
        const Vec3 outwards = Turn({fall, 360.f * column / sides, 0}) * UP;
        // Below a fall of 95 the cap draws in towards the neck, mostly from the sides.
        const Vec3 nape = Vec3(-0.02f, 0.006f, -0.004f) * Ramp(95, 140, fall);
        Vertex vertex = bench.At(SCALP_CENTRE + outwards * (SCALP_RADII - 0.003f + nape), outwards);
        // Runs 0.04, 0.5, 0.96, 0.5 and back to 0.04, so the picture goes to and fro without a
        // jump, also where column 16 meets column 0.
        vertex.uv = LockUv(column % 4 == 0 ? 0.04f : column % 2 == 0 ? 0.96f : 0.5f, fall / 180);
        return vertex;
    });
}

/// A row of locks that grow from the crown and hang to the heights in "ends".
void AddLocks(const Workbench& bench, const Recipe& part) {
    const List<float> azimuths = part.Numbers("azimuth"), ends = part.Numbers("ends");
    const List<float> sweeps = part.Has("sweep") ? part.Numbers("sweep") : List<float>{0};
    const float lift = part.Number("lift", 0.004f), width = part.Number("width", 0.03f);
    const float taper = part.Number("taper", 45), bluntness = part.Number("blunt");
    const int rows = part.Count("rows", 3);
    constexpr float swingStart = 70; // in degrees of fall

    // For the lock at `share` of the row.
    const auto path = [&](float share, float fall, float extraLift) {
        // `progress` covers the whole lock, `hanging` just the part past 70 degrees. The divisor
        // of at least 25 spares short locks the full effect: one that ends at 80 reaches 0.4.
        const float end = FallAt(Along(ends, share)), progress = fall / end;
        const float hanging = glm::clamp((fall - swingStart) / std::max(end - swingStart, 25.f), 0.f, 1.f);
        const float wave = part.Number("wave") * Sin((fall - 100) * 2.6f) * Ramp(85, 130, fall);
        // Flare grows evenly and curl with the cube, so a lock first swings out and then turns in
        // at the tip. With flare 0.02 and curl 0.03 it stands out by 0.006 halfway and is 0.01
        // inside at the end.
        const float swell =
            part.Number("flare") * hanging - part.Number("curl") * std::pow(hanging, 3.f) + wave;
        const float azimuth = Along(azimuths, share) + Along(sweeps, share) * progress * progress;
        return OnScalp(azimuth, fall, lift * Ramp(0, 35, fall) + extraLift + swell) +
               part.Vector("drift") * Ramp(0, 1, hanging);
    };

    const int chainCount = part.Count("chains", 1);
    List<Chain> chains;
    for (int i = 0; i < chainCount; ++i) {
        const float share = chainCount == 1 ? 0.5f : i / (chainCount - 1.f), end = FallAt(Along(ends, share));
        // Leaves the bones at least 35 degrees of fall: a row that ends at 90 starts to swing at
        // 55. The locks below use the same rule, so that t means the same place on both.
        const float start = std::min(swingStart, end - 35);
        chains.push_back(
            AddSwing(bench, part, [&](float t) { return path(share, glm::mix(start, end, t), 0); }));
    }

    for (int i = 0; i < ends.Count(); ++i) {
        const float share = ends.size() == 1 ? 0.5f : i / (ends.Count() - 1.f), end = FallAt(ends[i]);
        // `chainPlace` blends the two nearest chains. With 3 chains and 5 locks, the second lock
        // has share 0.25 and place 0.5, half of chain 0 and half of chain 1.
        const float start = std::min(swingStart, end - 35), chainPlace = share * (chainCount - 1);
        const int chain = static_cast<int>(chainPlace);
        List<float> falls = {3, 22, 41, 60};
        // The last rib before the tip. With three rows, an end at 150 and a taper of 45, the ribs
        // after 60 come at 96, 132 and 150.
        const float lastFull = std::max(end - taper * 0.4f, 68.f);
        for (int row = 1; row < rows; ++row)
            falls.push_back(glm::mix(60.f, lastFull, std::pow(row / (rows - 1.f), rows > 3 ? 1.25f : 1)));
        falls.push_back(end);

        List<Rib> ribs;
        for (const float fall : falls) {
            // 1 until the taper begins, then rounding off to 0 at the end; halfway through the
            // taper it is still 0.75. Full bluntness cancels it.
            const float narrowing = 1 - std::pow(1 - std::min((end - fall) / taper, 1.f), 2.f);
            const float breadth =
                width * (0.12f + 0.88f * Sin(std::min(fall, 90.f))) * glm::mix(narrowing, 1.f, bluntness);
            // Every second lock lies a little higher, so that overlapping neighbours do not share
            // a surface.
            const float t = (fall - start) / (end - start), layer = i % 2 * 0.004f;
            const Vec3 centre = path(share, fall, layer);
            // Lifting the same point a little further shows which way is outwards there.
            ribs.push_back({centre, path(share, fall, layer + 0.01f) - centre, breadth, breadth * 0.36f,
                            (fall + 2.5f * Jitter(i)) / std::max(180.f, fall > 90 ? end : 0),
                            Skin::Mix(chains[chain].At(t), chains[std::min(chain + 1, chainCount - 1)].At(t),
                                      chainPlace - chain)});
            // Past 90 the rest of the picture stretches over whatever length hangs. For an end at
            // 240, v goes from 0.5 to 0.92 and is 0.71 at a fall of 165; a plain fall / 180 would
            // run into LockUv's limit and smear.
            if (fall > 90)
                ribs.back().v = glm::mix(0.5f, std::min(end / 180, 0.92f), (fall - 90) / (end - 90));
        }
        // Rib 4 is the first one past 60 degrees. A lock that ends by 110 passes its last rib
        // instead, and a single row makes no quads, so it gets no underside.
        AddLock(bench, ribs, 0.975f + 0.025f * Jitter(i + 1), end > 110 ? 4 : ribs.Count() - 1);
    }
}

/// Locks bundled round a curve, as thick as "radius" says along it. With one lock it is a loose strand.
void AddTail(const Workbench& bench, const Recipe& part) {
    const List<Vec3> points = part.Points("points");
    const List<float> radii = part.Numbers("radius");
    const int count = part.Count("locks", 4), rows = part.Count("rows", 7);
    const Chain chain = AddSwing(bench, part, [&](float t) { return Spline(points, t); });
    for (int i = 0; i < count; ++i) {
        // The first lock reaches the tip, the others stop between 0.78 and 0.98 of the way.
        const float reach = i == 0 ? 1 : 0.88f + 0.1f * Jitter(i);
        List<Rib> ribs;
        for (int row = 0; row <= rows; ++row) {
            const float progress = static_cast<float>(row) / rows, t = std::pow(progress, 1.35f) * reach;
            // Spline limits the segment but not the place within it, so the two samples also give
            // a direction at the very ends. "flat" must not run along the curve.
            const Quat axes =
                Axes(Spline(points, t + 0.01f) - Spline(points, t - 0.01f), part.Vector("flat", FORWARD));
            const Vec3 outwards = axes * (Turn(360.f * i / count + part.Number("twist") * t, UP) * FORWARD);
            // Each lock's edges tuck in under its neighbours' ridges.
            const float radius = Along(radii, t);
            // Half the width: with 4 locks 0.69 of the radius, with one or two the whole of it.
            // The last rib closes to a point.
            const float breadth = row == rows ? 0 : radius * std::min(2.75f / count, 1.f);
            const float fray = part.Number("fray", 0.012f) * std::pow(progress, 4.f);
            const float spread = count == 1 ? 0 : 0.78f * radius + fray;
            ribs.push_back({Spline(points, t) + outwards * spread, outwards, breadth, 0.7f * breadth,
                            0.08f + 0.84f * t + 0.02f * Jitter(i), chain.At(t)});
        }
        // A single strand shows its underside all along. In a bundle the last three ribs have one,
        // so `rows` must be at least 2.
        AddLock(bench, ribs, 0.975f + 0.025f * Jitter(i), count == 1 ? 0 : rows - 2);
    }
}

/// A ball of hair of radius 1, wound round its y axis.
void AddKnot(const Workbench& bench, int sides, int rings, Vec2 vRange) {
    bench.figure.AddGrid(rings + 1, sides + 1, [&](int row, int column) {
        // Each ring is turned 14 degrees further than the one above, which winds the strands round
        // the ball.
        const Vec3 outwards = Turn({180.f * row / rings, 360.f * column / sides + 14 * row, 0}) * UP;
        Vertex vertex = bench.At(outwards, outwards);
        // The picture's two edges alternate, so `sides` must be even for the last column to match
        // the first, with which it coincides.
        vertex.uv = LockUv(column % 2, glm::mix(vRange.x, vRange.y, static_cast<float>(row) / rings));
        return vertex;
    });
}

/// Knots that lean left and right in turn, and a tuft. Its children are put on the end.
void AddBraid(const Workbench& bench, const Recipe& part) {
    const List<Vec3> points = part.Points("points");
    const Chain chain = AddSwing(bench, part, [&](float t) { return Spline(points, t); });
    const int knots = part.Count("knots", 7);
    for (int i = 0; i <= knots; ++i) {
        const float t = static_cast<float>(i) / knots, radius = part.Number("radius") * (1 - 0.3f * t);
        const float lean = i == knots ? 0 : i % 2 == 0 ? 1 : -1;
        // +y points back towards the root here, against the direction of the curve, so what is put
        // on the end of a hanging braid stands upright.
        const Quat axes =
            Axes(Spline(points, t - 0.01f) - Spline(points, t + 0.01f), FORWARD) * Turn(28 * lean, FORWARD);
        // A copy, so that one knot's skin and transform do not reach the next. The figure behind
        // it is shared.
        Workbench knot = bench;
        knot.skin = chain.At(t);
        Mat4 place = glm::mat4_cast(axes);
        place[3] = Vec4(Spline(points, t) - axes * RIGHT * (0.3f * radius * lean), 1);
        knot.transform = bench.transform * place;
        // Before the scaling below, so that children get the place and turn of the end but not a
        // knot's size. No knot is made here.
        if (i == knots) return knot.BuildChildren(part);
        // The first three columns are the axes: the unit ball becomes a knot 1.6 times as long as
        // it is wide.
        for (int axis = 0; axis < 3; ++axis) knot.transform[axis] *= radius * (axis == 1 ? 1.6f : 1);
        AddKnot(knot, 6, 3, {0.42f, 0.8f});
    }
}

// The v ranges differ on purpose of the picture: a bun's takes in the band of light at 0.3, while
// a braid's knots start below it at 0.42.
const Workbench::Parts HAIR_PARTS = {{"Cap", AddCap},
                                     {"Locks", AddLocks},
                                     {"Tail", AddTail},
                                     {"Braid", AddBraid},
                                     {"Bun", [](const Workbench& bench, const Recipe&) {
                                          AddKnot(bench, 10, 5, {0.05f, 0.75f});
                                      }}};

} // namespace

Figure MakeHair(const Recipe& library, const Recipe& ornaments, const Traits& traits, string_view material) {
    Figure figure;
    figure.meshName = "hair_model";
    // The hair is modelled from the head's centre. This is the joint as seen from there, so the
    // file's origin comes to lie on the joint.
    figure.origin = Body::HEAD_JOINT - Body::HEAD_CENTRE;
    figure.AddNode("HairRoot", "", figure.origin);
    const int head = figure.AddNode("HairHead", "HairRoot", {});
    // Bones that individual_accessory_stg shrinks away when an accessory takes their place.
    figure.AddNode("HairOrnament", "HairHead", {});
    figure.AddNode("HairGlasses", "HairHead", {});
    // Has to come before the parts are built, as it applies to what is added afterwards.
    figure.Use(material);
    Workbench{.figure = figure,
              .parts = HAIR_PARTS,
              .libraries = {&library, &ornaments},
              .traits = traits,
              .skin = head}
        .BuildChildren(library.Child("Hair", "all"));
    figure.SetSpringManager("HairHead", "Hair", 40);
    return figure;
}

} // namespace kelm::content
