/*
 * Builds the body model of a costume from a recipe. `MakeCostume` sets up the skeleton, the
 * colliders and a table of limbs, then lets a `Workbench` walk the recipe and call back for wraps,
 * panels and hands. Limbs are stacks of elliptical sections, and a wrap samples them at its own
 * heights, pushes the surface outwards and asks the limb for bone weights. The parts all write to
 * one `Figure`, whose nodes have to exist before a skin or a child node refers to them by name.
 */
#include "idols/models.h"
#include "idols/skeleton.h"
#include "idols/workbench.h"

namespace kelm::content {
namespace {

constexpr string_view CLOTH = "Default-Costume";
constexpr string_view FLESH = "Default-Skin";

/// A section of a limb: two half ellipses round the point (0, y, z).
struct Station {
    // `front` and `back` are the depths of the two halves, and `z` moves the whole section
    // forwards or backwards, as the foot needs.
    float y, halfWidth, front, back, z = 0;
};

/// Something that a `Wrap` can cover, standing along its own y.
struct Limb {
    // `At` relies on this order and on there being at least two stations with different heights.
    List<Station> stations; ///< From the top down.
    int sides;
    bool isPaired;
    // Gives the bone weights for a point at height `y` in the limb's own space, with `azimuth` in
    // degrees from the front.
    std::function<Skin(Side, float y, float azimuth)> skin;
    Vec3 position = {};
    Quat rotation = {};

    // Interpolates between the two stations around `y`. On the torso, 0.98 lies halfway between
    // 1.02 and 0.94, so the half width is (0.077 + 0.106) / 2 = 0.0915. Beyond either end the last
    // section is kept, while the returned `y` is still the one asked for.
    Station At(float y) const {
        int below = 1;
        while (below + 1 < stations.Count() && stations[below].y > y) ++below;
        const Station &a = stations[below - 1], &b = stations[below];
        const float t = glm::clamp((a.y - y) / (a.y - b.y), 0.f, 1.f);
        const Vec4 mixed =
            glm::mix(Vec4(a.halfWidth, a.front, a.back, a.z), Vec4(b.halfWidth, b.front, b.back, b.z), t);
        return {y, mixed.x, mixed.y, mixed.z, mixed.w};
    }
};

// clang-format off
const List<Station> TORSO = {
    {1.39f, .027f, .027f, .027f, -.005f}, {1.298f, .026f, .026f, .028f, -.005f}, {1.272f, .048f, .036f, .04f, -.005f},
    {1.248f, .102f, .046f, .05f, -.004f}, {1.205f, .104f, .072f, .061f}, {1.152f, .101f, .1f, .063f},
    {1.105f, .092f, .086f, .059f}, {1.02f, .077f, .064f, .054f}, {.94f, .106f, .074f, .076f},
    {.86f, .132f, .08f, .09f}, {.79f, .125f, .06f, .07f}, {.78f, 0, 0, 0}};
// Heights here count from the shoulder, down being negative, because the limb is placed at
// `Body::SHOULDER` and turned to its resting pose. The first station has no size, which closes the
// top of the arm.
const List<Station> ARM = {
    {.026f, 0, 0, 0}, {.014f, .022f, .025f, .025f}, {-.014f, .031f, .033f, .033f}, {-.09f, .028f, .029f, .029f},
    {-.195f, .024f, .024f, .024f}, {-.225f, .023f, .023f, .025f}, {-.26f, .025f, .026f, .026f},
    {-.32f, .022f, .024f, .024f}, {-.42f, .0145f, .0165f, .0165f}, {-.44f, .008f, .01f, .01f}};
// Heights are those of the model, as for the torso; only x is shifted, by `legAxis`.
const List<Station> LEG = {
    {.86f, .06f, .064f, .068f}, {.77f, .064f, .066f, .068f}, {.66f, .056f, .059f, .057f}, {.595f, .049f, .052f, .05f}, {.53f, .041f, .044f, .042f},
    {.48f, .038f, .042f, .037f}, {.43f, .037f, .036f, .041f}, {.34f, .042f, .036f, .053f},
    {.21f, .029f, .028f, .034f}, {.12f, .022f, .024f, .025f}, {.07f, .023f, .025f, .026f}};
// The growing `z` carries the sections forward from the ankle to the toes, and the last one, of no
// size, closes the sole.
const List<Station> FOOT = {
    {.1f, .023f, .027f, .027f}, {.07f, .026f, .046f, .04f, .004f}, {.046f, .031f, .066f, .066f, .028f},
    {.028f, .035f, .078f, .08f, .042f}, {.01f, .034f, .08f, .08f, .043f}, {.001f, .034f, .08f, .079f, .043f},
    {0, 0, 0, 0, .046f}};
const List<Station> SKIRT = {
    {1.02f, .08f, .067f, .057f}, {.96f, .122f, .1f, .102f}, {.88f, .172f, .145f, .155f}, {.78f, .218f, .192f, .203f},
    {.68f, .25f, .228f, .24f}, {.5f, .285f, .265f, .28f}};

/// The areas of a costume's picture, in its 512 pixels. Each runs from the front round to the side or back.
const std::map<string, Rect, std::less<>> PAINTED_AREAS = {
    {"torso", {0, 0, 256, 256}}, {"skirt", {256, 0, 256, 256}}, {"frill", {0, 256, 256, 128}},
    {"trim", {0, 384, 256, 128}}, {"leg", {256, 256, 96, 256}}};
// clang-format on

constexpr int SKIRT_PANELS = 8;
// The heights of the two joints in each swinging panel. The cloth in `SKIRT` reaches further down
// than the lower joint and simply follows the panel.
constexpr float SKIRT_HINGE = 0.95f;
constexpr float SKIRT_HEM = 0.66f;

// Invisible spheres that the springs collide with. Each hangs from a bone that has to be in the
// figure already, and the skirt's springs refer to the thigh colliders by name.
void AddColliders(Figure& figure) {
    const auto add = [&](const string& name, string_view bone, Vec3 position, float radius, string_view tag) {
        figure.AddNode(name, bone, position);
        figure.Set(name, fmt::format(R"(tag="{}Collider" SpringCollider.radius="{}")", tag, radius));
    };
    add("FaceCollider", "BodyHead", Body::HEAD_CENTRE - 0.015f * UP, 0.1f, "Face");
    add("ChestCollider", "BodySpine2", {0, 1.16f, 0.005f}, 0.105f, "FrontBody");
    add("BackCollider", "BodySpine2", {0, 1.17f, 0.05f}, 0.135f, "BackBody");
    add("LoinCollider", "BodyPelvis", {0, 0.93f, 0.03f}, 0.18f, "BackBody");
    for (const Side side : SIDES)
        add(side.Bone("ThighCollider"), side.Bone("BodyThigh"), side(Vec3(Body::HIP.x, 0.65f, 0)), 0.11f,
            "Skirt");
}

/// Panels that swing from the hips. They also follow the nearer thigh a little, which makes room for it.
Limb MakeSkirt(Figure& figure) {
    // The skin is left empty here because it needs the panels, which are made below.
    Limb skirt{SKIRT, 24, false, {}};
    figure.AddNode("SkirtRoot", "BodyPelvis", Body::PELVIS);
    const Spring spring{
        "SkirtSpringBone", 0.06f, 0.004f, 0.17f, 0.03f, R"(colliders="ThighColliderL ThighColliderR")"};
    List<Chain> panels;
    for (int i = 0; i < SKIRT_PANELS; ++i) {
        const float azimuth = 360.f * i / SKIRT_PANELS;
        const auto joint = [&](float y) {
            return Vec3(Sin(azimuth) * skirt.At(y).halfWidth, y, Cos(azimuth) * skirt.At(y).front);
        };
        // Two joints make a chain of two nodes: the root and the upper joint, which carries the
        // spring. That is why the skin below uses `nodes[1]`. The lower joint only marks where the
        // panel ends.
        panels.push_back(figure.AddChain("SkirtRoot", {joint(SKIRT_HINGE), joint(SKIRT_HEM)}, spring));
    }
    // Has to follow the loop, since the manager lists the spring bones added so far.
    figure.SetSpringManager("SkirtRoot", "Skirt", 41);
    // The panels are copied into the function but the figure is held by reference, so the figure
    // has to outlive the limb.
    skirt.skin = [&figure, panels](Side, float y, float azimuth) {
        // Panels stand 45 degrees apart. An azimuth of 100 gives 100 / 360 * 8 = 2.22, so panel 3
        // gets 0.22 and panel 2 the rest. `fract` also takes negative angles, and the remainders
        // wrap panel 7 round to panel 0.
        const float place = glm::fract(azimuth / 360) * SKIRT_PANELS;
        const int panel = static_cast<int>(place) % SKIRT_PANELS;
        const Skin swinging =
            Skin::Mix(panels[panel].nodes[1], panels[(panel + 1) % SKIRT_PANELS].nodes[1], glm::fract(place));
        // Near the front and back the two thighs share the cloth; beyond a sine of 0.5 either way,
        // a single thigh has it.
        const Skin thighs =
            Skin::Mix(figure.Find("BodyThighL"), figure.Find("BodyThighR"), Ramp(-0.5f, 0.5f, Sin(azimuth)));
        const Skin waist =
            Skin::Mix(figure.Find("BodyPelvis"), figure.Find("BodyWaist"), Ramp(0.94f, 1.02f, y));
        // From 0.97 up the cloth belongs to the waist alone. From 0.82 down it is 65 percent
        // swinging panel and 35 percent thigh, with a gradual change between.
        return Skin::Mix(waist, Skin::Mix(swinging, thighs, 0.35f), Ramp(0.97f, 0.82f, y));
    };
    return skirt;
}

// Also adds the skirt's nodes and springs to the figure, whether or not the recipe covers the
// skirt, so it should run once per figure. The skins keep a reference to that figure.
std::map<string, Limb, std::less<>> MakeLimbs(Figure& figure) {
    // Each bone takes over from the one before between its two heights.
    struct Link {
        const char* bone;
        float from = 0, to = 0;
    };
    // Makes a skin function out of a list of bones. A name that ends in `*` stands for the bone on
    // the side being built, so one list serves both arms or both legs.
    const auto linked = [&figure](List<Link> links) {
        return [&figure, links](Side side, float y, float) {
            const auto find = [&](string_view bone) {
                return figure.Find(bone.ends_with('*') ? side.Bone(bone.substr(0, bone.size() - 1))
                                                       : string(bone));
            };
            // The first bone has no range and holds everything until the second takes over. On the
            // leg the thigh has fully replaced the pelvis at 0.78, and the shin has replaced the
            // thigh at 0.43. The order of the links matters, as each is mixed over the result so
            // far.
            Skin skin = find(links[0].bone);
            for (int i = 1; i < links.Count(); ++i)
                skin = Skin::Mix(skin, find(links[i].bone), Ramp(links[i].from, links[i].to, y));
            return skin;
        };
    };
    const Vec3 legAxis(Body::HIP.x, 0, 0);
    return {
        {"torso",
         {TORSO, 12, false,
          linked({{"BodyPelvis"},
                  {"BodyWaist", 0.94f, 1.02f},
                  {"BodySpine2", 1.03f, 1.15f},
                  {"BodyNeck", 1.27f, 1.32f}})}},
        {"arm",
         {ARM, 6, true, linked({{"BodyArm*"}, {"BodyForearm*", -0.19f, -0.26f}}), Body::SHOULDER,
          Body::ARM_AT_REST}},
        {"leg",
         {LEG, 8, true,
          linked({{"BodyPelvis"},
                  {"BodyThigh*", 0.9f, 0.78f},
                  {"BodyShin*", 0.53f, 0.43f},
                  {"BodyFoot*", 0.13f, 0.07f}}),
          legAxis}},
        {"foot", {FOOT, 8, true, linked({{"BodyShin*"}, {"BodyFoot*", 0.13f, 0.07f}}), legAxis}},
        {"skirt", MakeSkirt(figure)},
    };
}

/// The heights of a wrap's rings: one for each of three or more "grow" values, or else the limb's own.
List<float> RingHeights(const Limb& limb, float top, float bottom, int growCount) {
    // A torso span from 1 to 0.8 with one or two grow values gets rings at 1, 0.94, 0.86 and 0.8.
    // With three values the rings lie at 1, 0.9 and 0.8 instead, one for each value.
    List<float> heights{top};
    for (int i = 1; i + 1 < growCount; ++i) heights.push_back(glm::mix(top, bottom, i / (growCount - 1.f)));
    // The small margin leaves out a station that coincides with an end of the span, which would
    // give two rings in the same place.
    for (const Station& station : limb.stations)
        if (growCount < 3 && station.y < top - 1e-4f && station.y > bottom + 1e-4f)
            heights.push_back(station.y);
    heights.push_back(bottom);
    return heights;
}

/// `laps` runs to the far edge of the area and back once per unit, so that there is no seam.
Vec2 PaintedUv(const Recipe& part, float laps, float down) {
    if (!part.Has("paint")) return PLAIN_UV;
    const auto found = PAINTED_AREAS.find(part.Text("paint"));
    if (found == PAINTED_AREAS.end()) part.Fail("there is no such area to paint from");
    constexpr float margin = 2; // against filtering
    // Laps of 0, 0.25, 0.5, 0.75 and 1 give 0, 0.5, 1, 0.5 and 0 across the area.
    const Vec2 within(1 - std::abs(1 - 2 * glm::fract(laps)), down);
    return (found->second.Min() + margin + within * (found->second.Size() - 2 * margin)) / 512.f;
}

/// A length of skin or cloth round a limb: a bodice, sleeve, sock, skirt or frill.
void AddWrap(const Workbench& bench, const Recipe& part, const Limb& limb, Side side) {
    // The top comes first. The two have to differ, because `down` below is divided by their
    // distance.
    const List<float> span = part.Numbers("span");
    if (span.size() != 2) part.Fail("a span is a top and a bottom");
    const List<float> grow = part.Has("grow") ? part.Numbers("grow") : List<float>{0};
    const List<float> arc = part.Has("arc") ? part.Numbers("arc") : List<float>{0, 360};
    const List<float> heights = RingHeights(limb, span[0], span[1], grow.Count());
    const int sides = part.Count("sides", limb.sides);
    const bool isSkin = part.Flag("skin");

    bench.figure.Use(isSkin ? FLESH : CLOTH);
    // The extra column closes the ring: at 360 degrees it lies on the first one but keeps its own
    // texture coordinates.
    bench.figure.AddGrid(heights.Count(), sides + 1, [&](int row, int column) {
        const float down = (span[0] - heights[row]) / (span[0] - span[1]);
        const float around = static_cast<float>(column) / sides, azimuth = glm::mix(arc[0], arc[1], around);
        // Alternate columns go outwards and inwards, more so towards the hem. An even number of
        // sides gives the first and last columns the same sign, so that a closed ruffle meets at
        // its seam.
        const float fold = column % 2 == 0 ? down : -down;
        // Lowers the ring by nothing at the front, half the dip at the sides and all of it at the
        // back. Scaling by `down` keeps the top edge level. The limb is then sampled at the
        // lowered height, so the cloth still follows its shape.
        const float y = heights[row] - down * part.Number("dip") * (1 - Cos(azimuth)) / 2;
        const Station station = limb.At(y);
        const float extra = Along(grow, down) + fold * part.Number("ruffle");
        const Vec3 outwards(Sin(azimuth), 0, Cos(azimuth));
        // `extra` is added to y as well, but `outwards` has no y, so the product below drops it.
        const Vec3 radii = Vec3(station.halfWidth, 0, outwards.z > 0 ? station.front : station.back) + extra;
        // The scallop grows with the square of `down`: at the hem even columns drop by the full
        // amount and odd ones rise by it, while halfway down it is a quarter of that.
        const Vec3 local = outwards * radii + Vec3(0, y - fold * down * part.Number("scallop"), station.z);

        Color color = Blend(bench.color, part.Tint("fade", bench.color), down);
        if (part.Has("ruffle") && fold < 0) color = Blend(color, color * Color(0.8f, 0.76f, 0.88f), down);
        // These bands are heights in the model and suit the torso and leg. The arm's own heights,
        // from -0.44 to 0.026, lie outside both.
        if (isSkin && y > 1.29f) color = color * Color(0.95f, 0.82f, 0.82f); // the shadow of the chin
        if (isSkin && y > 0.6f && y < 0.8f) color = color * Color(0.95f, 0.82f, 0.82f); // and of the skirt
        // The limb's placement comes first and `side` last, so a paired limb is described once and
        // placed for either side.
        return Vertex{side(limb.position + limb.rotation * local), side(limb.rotation * outwards),
                      limb.skin(side, y, azimuth), color,
                      PaintedUv(part, around * part.Number("repeat", 1), down)};
    });
    // Puts the cloth back as the current surface for whatever part comes next.
    bench.figure.Use(CLOTH);
}

// Draws a square tube of four rings. The first starts 0.12 of the finger's length behind the
// knuckle, inside the palm, and the last has no radius, which closes the tip. With a length of
// 0.05 and a scale of 1 the third ring lies 0.045 down the finger.
void AddFinger(const Workbench& bench, Side side, const Body::Finger& finger, Vec3 shift, float scale) {
    Figure& figure = bench.figure;
    const int base = figure.Find(side.Bone(finger.bone)),
              tip = figure.Find(side.Bone(finger.bone + string("Tip")));
    const Node& knuckle = figure.nodes[base];
    const float reach[] = {-0.12f, 0.45f, 0.9f, 1}, radius[] = {0.0092f, 0.008f, 0.0064f, 0};
    // One entry per ring: the weight passes from the hand to the finger's base and then to its
    // tip, so the finger bends at both joints.
    const Skin skins[] = {Skin::Mix(knuckle.parent, base, 0.5f), Skin::Mix(base, tip, 0.5f), tip, tip};
    figure.AddGrid(4, 5, [&](int row, int column) {
        const Vec3 outwards = Turn(90.f * column + 45, UP) * FORWARD;
        const Vec3 local = shift + (outwards * radius[row] - UP * reach[row] * finger.length) * scale;
        return Vertex{knuckle.position + knuckle.rotation * local, knuckle.rotation * outwards, skins[row],
                      bench.color.WithAlpha(0.55f)};
    });
}

void AddHands(const Workbench& bench, const Recipe& part) {
    bench.figure.Use(part.Flag("skin") ? FLESH : CLOTH);
    for (const Side side : SIDES) {
        const int hand = bench.figure.Find(side.Bone("BodyHand"));
        const Node& wrist = bench.figure.nodes[hand];
        // Radii in x and z at five heights; the first and last are zero and close the palm.
        const Vec3 palm[] = {{0, 0.018f, 0},
                             {0.0145f, 0.004f, 0.0165f},
                             {0.015f, -0.028f, 0.027f},
                             {0.0105f, -0.06f, 0.028f},
                             {0, -0.066f, 0}};
        // Seven columns of 60 degrees make a closed six-sided ring. `outwards` has no y, so adding
        // `UP` scales x and z by the direction and leaves the height as it is.
        bench.figure.AddGrid(5, 7, [&](int row, int column) {
            const Vec3 outwards = Turn(60.f * column, UP) * FORWARD;
            return Vertex{wrist.position + wrist.rotation * (palm[row] * (outwards + UP)),
                          wrist.rotation * outwards, hand, bench.color.WithAlpha(0.7f)};
        });
        for (const Body::Finger& finger : Body::FINGERS) AddFinger(bench, side, finger, {}, 1);
        // One more finger, slightly smaller and set beside the last, which it shares its bones
        // with.
        AddFinger(bench, side, Body::FINGERS[3], {0, 0.003f, -0.013f}, 0.85f);
    }
    bench.figure.Use(CLOTH);
}

/// Stiff plates hung from the hips over the skirt, which the knees push outwards. Each covers its share of
/// `arc` from the top to the bottom of `span`, `grow` away from the skirt.
void AddPanels(const Workbench& bench, const Recipe& part, const Limb& skirt) {
    const List<float> span = part.Numbers("span");
    const List<float> grow = part.Has("grow") ? part.Numbers("grow") : List<float>{0, 0};
    const List<float> arc = part.Numbers("arc");
    if (span.size() != 2 || grow.size() != 2 || arc.size() != 2)
        part.Fail("panels take a span, a grow and an arc of two numbers each");
    const int count = part.Count("count", 1), sides = part.Count("sides", 4);
    // The same section as a wrap on the skirt uses, so equal `grow` values put a plate and a wrap
    // at the same distance.
    const auto surface = [&](float y, float azimuth, float extra) {
        const Station station = skirt.At(y);
        const float depth = Cos(azimuth) > 0 ? station.front : station.back;
        return Vec3(Sin(azimuth) * (station.halfWidth + extra), y,
                    Cos(azimuth) * (depth + extra) + station.z);
    };
    Figure& figure = bench.figure;
    for (int i = 0; i < count; ++i) {
        // With an arc from 0 to 90 and two plates, the first runs from 0 to 45 and hangs at 22.5.
        const float from = glm::mix(arc[0], arc[1], static_cast<float>(i) / count),
                    to = glm::mix(arc[0], arc[1], (i + 1.f) / count), middle = (from + to) / 2;
        const Vec3 hinge = surface(span[0], middle, grow[0]), hem = surface(span[1], middle, grow[1]);
        // Down the plate is its -x, and its +y faces the body, towards the knees that push it. It lies square
        // to the chord of its share of the skirt, so that neither side dips into the cloth beneath.
        const Vec3 x = glm::normalize(hinge - hem);
        const Vec3 chord = surface(span[0], to, grow[0]) - surface(span[0], from, grow[0]);
        const Vec3 outwards = Across(glm::cross(chord, x), x);
        // The sign of the cross product depends on which way the arc runs, so the direction is
        // compared with the radius and turned to face inwards.
        const Vec3 y = glm::dot(outwards, Vec3(Sin(middle), 0, Cos(middle))) > 0 ? -outwards : outwards;
        const Vec3 z = glm::cross(x, y);
        // Counts the panels already in the figure, so that a second set of panels in one recipe
        // carries on with the numbering and names stay unique.
        const string name =
            fmt::format("SkirtPanel{}", std::ranges::count_if(figure.nodes, [](const Node& node) {
                            return node.name.starts_with("SkirtPanel");
                        }));
        const int node = figure.AddNode(name, "BodyPelvis", hinge, glm::quat_cast(glm::mat3(x, y, z)));
        // Straight across from edge to edge, not along the curve, because the plate is flat.
        const auto width = [&](float height, float extra) {
            return glm::distance(surface(height, from, extra), surface(height, to, extra));
        };
        const float insideWidth = width(span[0], grow[0]), outsideWidth = width(span[1], grow[1]);
        figure.Set(name,
                   fmt::format(R"(with="PlaneSkirt" length="{:.4f}" inside.width="{:.4f}" )"
                               R"(inside.widthCorrect="{}" outside.width="{:.4f}" outside.widthCorrect="{}" )"
                               R"(kneeRadius="{}" knees="BodyShinL BodyShinR")",
                               glm::distance(hinge, hem), insideWidth, part.Number("band", 0.05f),
                               outsideWidth, part.Number("band", 0.05f), part.Number("knee", 0.06f)));

        // The whole plate follows its single node, so it stays stiff. It widens or narrows evenly
        // from the hinge to the hem.
        bench.figure.AddGrid(3, sides + 1, [&](int row, int column) {
            const float down = row / 2.f, across = static_cast<float>(column) / sides - 0.5f;
            const Vec3 position =
                glm::mix(hinge, hem, down) + z * across * glm::mix(insideWidth, outsideWidth, down);
            Color color = Blend(bench.color, part.Tint("fade", bench.color), down);
            // Halving takes the laps from 0 to 0.5, a single run across the painted area without
            // the way back.
            return Vertex{position, -y, node, color, PaintedUv(part, (across + 0.5f) / 2, down)};
        });
    }
}

} // namespace

// The order matters: the colliders hang from the skeleton's bones, and the limbs have to exist
// before the recipe is walked, since wraps and panels look them up.
Figure MakeCostume(const Recipe& costume, const Recipe& library, const Recipe& ornaments) {
    Figure figure = BodySkeleton();
    figure.meshName = "body_model";
    figure.Use(CLOTH);
    AddColliders(figure);
    const auto limbs = MakeLimbs(figure);
    const auto wrap = [&](const Workbench& bench, const Recipe& part) {
        const auto limb = limbs.find(part.Text("on"));
        if (limb == limbs.end()) part.Fail("a wrap goes on the torso, arm, leg, foot or skirt");
        // A torso or skirt is built once; an arm, leg or foot is built again for the other side.
        AddWrap(bench, part, limb->second, SIDES[0]);
        if (limb->second.isPaired) AddWrap(bench, part, limb->second, SIDES[1]);
    };
    const auto panels = [&](const Workbench& bench, const Recipe& part) {
        AddPanels(bench, part, limbs.at("skirt"));
    };
    const Workbench::Parts parts = {{"Wrap", wrap}, {"Panels", panels}, {"Hands", AddHands}};
    // Parts that bring no weights of their own start out on the upper spine.
    Workbench{.figure = figure,
              .parts = parts,
              .libraries = {&library, &ornaments},
              .skin = figure.Find("BodySpine2")}
        .BuildChildren(costume);
    return figure;
}

} // namespace kelm::content
