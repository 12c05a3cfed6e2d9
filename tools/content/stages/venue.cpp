/*
 * Builds the geometry of a concert venue from parametric sheets and writes it out as GLB meshes
 * with an XML layout. Solid shapes go through Sheet, while screens, beams, flares and the crowd
 * fill figures of their own; both ways end in AddQuads, which appends a grid of vertices to one
 * figure. Light and animation settings travel in the colour and texture coordinates of the
 * vertices. Write comes last: it saves the figures that hold something, then those of the moving
 * parts, and joins their includes with the marks.
 */
#include "stages/venue.h"

#include "build.h"
#include "idols/glb.h"

// What each attribute of a vertex means is told in Shaders/Venue.glsl and Shaders/Audience.glsl.

namespace kelm::content {
namespace {

const Paint CASE{0x14121e, 0.03f};
const Paint STEEL{0x4a4c66, 0.22f, 0.5f};

/// Takes the coordinates as shaders see them; a file counts v from the top.
Vertex MakeVertex(Vec3 position, Color color, Vec2 uv, Vec2 uv2, Vec3 normal = UP) {
    return {position, normal, {}, color, {uv.x, 1 - uv.y}, {uv2.x, 1 - uv2.y}};
}

/// Everything here is drawn from both sides, so the winding is free.
void AddQuads(Figure& mesh, int columns, int rows, const std::function<Vertex(float u, float v)>& at) {
    mesh.Use("");
    // Taken before any vertex is added, so that many sheets can share one figure. With 2 columns
    // and 1 row the stride is 3, and the first quad becomes the triangles 0 1 3 and 1 4 3; the
    // indices may name vertices that the next row has yet to add.
    const u32 first = mesh.vertices.size(), stride = columns + 1;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // Both u and v reach exactly 0 and 1, and callers rely on that when they compare v
            // with 0 or 1 to paint an edge.
            mesh.vertices.push_back(at(float(column) / columns, float(row) / rows));
            if (row == rows || column == columns) continue;
            const u32 a = first + row * stride + column;
            for (const u32 index : {a, a + 1, a + stride, a + 1, a + stride + 1, a + stride})
                mesh.surfaces[0].indices.push_back(index);
        }
    }
}

/// Takes +y along the path.
Quat FrameAt(const Path& path, float t) {
    // The direction is measured across a small step, so a path is also called slightly outside 0
    // to 1 and must give distinct points there. A path of no length would have no direction to
    // normalize.
    const Vec3 along = glm::normalize(path(t + 0.001f) - path(t - 0.001f));
    // The reference axis must not be parallel to the path. A path that keeps its z, such as an
    // upright pole, takes FORWARD, and one that runs in depth takes UP. The test uses fixed
    // points, so the choice is the same along the whole path.
    const bool isFlat = std::abs(path(0.3f).z - path(0).z) + std::abs(path(0.6f).z - path(0).z) < 0.01f;
    return Axes(along, isFlat ? FORWARD : UP);
}

} // namespace

Path Line(Vec3 from, Vec3 to) {
    return [=](float t) { return glm::mix(from, to, t); };
}

Path Arc(Vec3 centre, float radius, float from, float to) {
    // With `from` equal to `to`, every t gives the same point, which is a handy way to place
    // something by angle and radius.
    return [=](float t) { return centre + Turn(glm::mix(from, to, t), UP) * FORWARD * radius; };
}

Path StarOutline(Vec3 centre, float radius) {
    return [=](float t) {
        const auto corner = [&](int i) {
            return Turn(36.f * i, FORWARD) * UP * (i % 2 == 0 ? radius : 0.5f * radius);
        };
        // Ten sides join corners 36 degrees apart, alternately at the full and at half the radius.
        // For t = 0.25 this is side 2, halfway from a tip to the notch after it. At t = 1 corner
        // 10 falls on corner 0, which closes the star. A sheet needs a multiple of ten columns to
        // keep the tips sharp.
        const float side = std::floor(t * 10);
        return centre + glm::mix(corner(int(side)), corner(int(side) + 1), t * 10 - side);
    };
}

float Venue::Jitter() {
    // The state wraps at 32 bits, and its upper 24 bits are scaled to run from -1 to just below 1;
    // the first call gives about -0.527. Each call moves the series on, so an added or dropped
    // call changes whatever is scattered after it in the same venue.
    m_random = m_random * 1664525u + 1013904223u;
    return float(m_random >> 8) / (1 << 23) - 1;
}

// Structure

void Venue::Sheet(int columns, int rows, const std::function<Point(float, float)>& at) {
    AddQuads(m_solid, columns, rows, [&](float u, float v) {
        const auto [position, paint] = at(u, v);
        // A shade above 1 brightens the paint, and the clamp keeps the product within what a
        // colour can hold.
        const Vec3 color = glm::min(Vec3(Color::FromRgb(paint.rgb).ToVec4()) * paint.shade, 1.f);
        return MakeVertex(position, {color.r, color.g, color.b}, {paint.glow, paint.rhythm},
                          {paint.tone, paint.phase});
    });
}

void Venue::Box(Vec3 centre, Vec3 size, Paint paint, float yaw) {
    const auto face = [&](Vec3 normal, Vec3 across, Vec3 along, float light) {
        Paint lit = paint;
        lit.shade *= light;
        Sheet(1, 1, [&](float u, float v) {
            // The corner is on a cube of side 1, so the size applies to the box's own axes before
            // the yaw turns it.
            const Vec3 corner = 0.5f * normal + (u - 0.5f) * across + (v - 0.5f) * along;
            return Point{centre + Turn(yaw, UP) * (corner * size), lit};
        });
    };
    // The light of each face is baked into its shade and turns with the box. There is no
    // underside.
    face(FORWARD, RIGHT, UP, 1);
    face(UP, RIGHT, FORWARD, 1.4f);
    face(RIGHT, FORWARD, UP, 0.65f);
    face(-RIGHT, FORWARD, UP, 0.65f);
    face(-FORWARD, RIGHT, UP, 0.8f);
}

void Venue::Band(const Path& path, int steps, Vec3 width, Paint near, Paint far) {
    Sheet(steps, 1, [&](float u, float v) { return Point{path(u) + v * width, v == 0 ? near : far}; });
}

void Venue::Ring(Vec3 centre, float inner, float outer, Paint paint, float from, float to) {
    // One quad for about 7 degrees: a full ring has 51, and a dash of 9 degrees has one.
    Sheet(std::max(int(to - from) / 7, 1), 1, [&](float u, float v) {
        Paint here = paint;
        // The phase grows with the angle from the front on both sides alike, up to 2 laps at the
        // back, so a chase runs symmetrically.
        here.phase += std::abs(glm::mix(from, to, u)) / 90;
        return Point{Arc(centre, glm::mix(inner, outer, v), from, to)(u), here};
    });
}

void Venue::Tube(const Path& path, int steps, float radius, Paint paint, float laps) {
    // Three sides are enough for a thin rod; the ends stay open. The shade goes from 0.65 on the
    // side away from the audience to 1.35 on the side towards it.
    Sheet(steps, 3, [&](float t, float round) {
        const Vec3 out = FrameAt(path, t) * Turn(360 * round, UP) * FORWARD;
        Paint here = paint;
        here.shade *= 1 + 0.35f * out.z;
        here.phase += laps * t;
        return Point{path(t) + out * radius, here};
    });
}

void Venue::Truss(const Path& path, int bays, float size) {
    // The chords stand 120 degrees apart at 0.58 of the size from the path, which puts them about
    // one size from each other: 0.232 and 0.4 metres for a size of 0.4.
    const auto chord = [&](int corner) -> Path {
        return [=](float t) {
            return path(t) + FrameAt(path, t) * Turn(120.f * corner + 60, UP) * FORWARD * size * 0.58f;
        };
    };
    for (int corner = 0; corner < 3; ++corner) {
        Tube(chord(corner), std::max(bays / 2, 1), size * 0.08f, STEEL);
        // The braces zigzag to the next chord, as one flat strip.
        Sheet(2 * bays, 1, [&](float t, float edge) {
            // The number of the joint is rounded because t is a fraction; odd joints lie on the
            // next chord. Corner 3 is a full turn past corner 0, so the last side needs no special
            // case.
            const Vec3 joint = chord(corner + int(std::lround(t * 2 * bays)) % 2)(t);
            return Point{joint + FrameAt(path, t) * UP * (edge - 0.5f) * size * 0.16f, STEEL};
        });
    }
}

void Venue::Speakers(Vec3 bottom, int count, float yaw) {
    for (int i = 0; i < count; ++i) {
        const Vec3 centre = bottom + UP * (0.3f + 0.62f * i);
        Box(centre, {1.1f, 0.58f, 0.7f}, {0x1c1a2a, 0.05f}, yaw);
        for (const Side& side : SIDES) {
            Sheet(10, 1, [&](float u, float v) {
                // The row at v = 0 shrinks to the centre, which makes a disc of ten sides. It sits
                // 1 cm before the box's front, at 0.36 against 0.35, so that the two don't
                // flicker.
                const Vec3 rim = Turn(360 * u, FORWARD) * UP * (0.22f * v);
                return Point{centre + Turn(yaw, UP) * (side({0.26f, 0, 0.36f}) + rim),
                             v == 0 ? STEEL : Paint{0x06060c}};
            });
        }
    }
}

void Venue::Monitor(Vec3 position) {
    const List<Vec3> profile{{0, 0, -0.2f}, {0, 0.05f, -0.2f}, {0, 0.19f, 0.08f}, {0, 0, 0.18f}};
    Sheet(3, 3, [&](float u, float v) {
        // The outer columns close its ends.
        const Vec3 edge = u == 0 || u == 1 ? Vec3() : Along(profile, v);
        return Point{position + edge + RIGHT * (u < 0.5f ? -0.28f : 0.28f), {0x181626, 0.7f * edge.y, 0.5f}};
    });
}

// Light

void Venue::Screen(int columns, int rows, Vec2 extent, const std::function<Vec3(float, float)>& at) {
    AddQuads(m_screens, columns, rows, [&](float u, float v) {
        // Coordinates run from minus to plus the extent, so a 7.2 by 4 screen spans 1.8 either way
        // across and 1 up and down, and the picture isn't stretched.
        return MakeVertex(at(u, v), Color::White(), (Vec2(u, v) * 2.f - 1.f) * extent, {});
    });
}

void Venue::Screen(Vec3 centre, Vec2 size, float yaw) {
    const auto at = [=](float u, float v) {
        return centre + Turn(yaw, UP) * Vec3((Vec2(u, v) - 0.5f) * size, 0);
    };
    Screen(1, 1, {size.x / size.y, 1}, at);
    const List<Vec3> corners{at(0, 0), at(1, 0), at(1, 1), at(0, 1)};
    for (int i = 0; i < 4; ++i) Tube(Line(corners[i], corners[(i + 1) % 4]), 1, 0.1f, CASE);
}

void Venue::Beam(Vec3 position, Vec3 direction, float length, Vec2 radii, Vec2 toneAndPhase, bool isLaser) {
    AddQuads(m_beams, 1, 1, [&](float u, float v) {
        // The four vertices share one position. The colour tells the corners apart, the texture
        // coordinates hold the radius and the distance along the beam, and the normal carries the
        // direction.
        return MakeVertex(position, {u, v, isLaser ? 1.f : 0.f}, {glm::mix(radii.x, radii.y, v), v * length},
                          toneAndPhase, direction);
    });
}

void Venue::Flare(Vec3 position, Vec3 direction, float radius, Vec2 toneAndPhase, bool isSpot) {
    AddQuads(m_flares, 1, 1, [&](float u, float v) {
        return MakeVertex(position, {u, v, isSpot ? 1.f : 0.f}, {radius, 0}, toneAndPhase, direction);
    });
}

void Venue::Spot(Vec3 position, Vec3 aim, float length, float tone, float phase) {
    // The aim must differ from the position, or there is no direction.
    const Vec3 direction = glm::normalize(aim - position);
    Box(position - direction * 0.16f, Vec3(0.26f), CASE);
    Beam(position, direction, length, {0.1f, 0.085f * length}, {tone, phase}, false);
    Flare(position, direction, 0.35f + 0.03f * length, {tone, phase}, true);
}

void Venue::Laser(Vec3 position, Vec3 aim, float tone) {
    // Seven rays, 9 degrees apart, turn about the vertical and so keep the same slope.
    for (int ray = -3; ray <= 3; ++ray)
        Beam(position, Turn(9.f * ray, UP) * glm::normalize(aim - position), 30, {0.02f, 0.04f},
             {tone, 0.01f * ray}, true);
}

void Venue::Bulb(Vec3 position, float radius, float tone, float phase) {
    Flare(position, FORWARD, radius, {tone, phase}, false);
}

// Audience

void Venue::Body(Vec3 feet, float group) {
    const float height = 1.42f + 0.08f * Jitter(), tone = Jitter() * 0.5f + 0.5f;
    // As with beams, the vertices all lie at one point, the feet, and their offsets go in the
    // texture coordinates.
    const auto at = [&](Vec2 offset, float rim) {
        return MakeVertex(feet, {rim, tone, 0}, offset, {0, group});
    };
    const List<Vec2> outline{
        {0.2f, 0.3f}, {0.23f, height - 0.25f}, {0.16f, height - 0.16f}, {0.03f, height - 0.1f}};
    AddQuads(m_crowd, 1, 3,
             [&](float u, float v) { return at(Along(outline, v) * Vec2(2 * u - 1, 1), 0.5f * v * v); });
    AddQuads(m_crowd, 1, 4, [&](float u, float v) {
        // The angle runs from 18 to 162 degrees, which leaves the head open below, where it
        // overlaps the neck: it starts 0.119 under `height` and the neck ends 0.1 under it.
        const float angle = 18 + 144 * v;
        return at({0.11f * Sin(angle) * (2 * u - 1), height - 0.125f * Cos(angle)}, 0.3f + 0.7f * v * v);
    });
}

void Venue::Fan(Vec3 feet, bool hasBody) {
    feet += Vec3(Jitter(), 0, Jitter()) * 0.14f;
    // The group is 0 or 1. The slot is a whole number from 0 to 4, since the sum stays between
    // 0.01 and 4.99.
    const float group = Jitter() > 0, slot = std::floor(2.5f + 2.49f * Jitter());
    if (hasBody) Body(feet, group);
    // Level and at right angles to the line from the origin, so fans face the centre of the stage.
    // The feet must not be right above or below the origin.
    const Vec3 sideways = glm::normalize(glm::cross(UP, feet));
    for (const Side& side : SIDES) {
        const Vec3 shoulder = feet + sideways * side.sign * 0.2f + UP * (1.2f + 0.1f * Jitter());
        const float lean = 0.5f + 0.5f * Jitter();
        AddQuads(m_sticks, 1, 1, [&](float u, float v) {
            return MakeVertex(shoulder, {lean, 0, 0}, Vec2(u, v) * 2.f - 1.f, {slot, group});
        });
        // A fan without a body has one stick. Of the others about 70 percent stop here as well.
        // The number is drawn just for fans with a body, so a change of `hasBody` shifts the
        // series for those that follow.
        if (!hasBody || Jitter() > -0.4f) break;
    }
}

void Venue::Mark(string_view name, Vec3 position) {
    m_marks +=
        fmt::format("  <Object name=\"{}\" pos=\"{} {} {}\"/>\n", name, position.x, position.y, position.z);
}

// The name becomes part of the file names, so two parts of one venue must not share it.
void Venue::Spinner(string_view name, Vec3 position, Vec3 speed, Venue part) {
    m_props.push_back({string(name),
                       fmt::format("<Rotator name=\"{}\" pos=\"{} {} {}\" speed=\"{} {} {}\">", name,
                                   position.x, position.y, position.z, speed.x, speed.y, speed.z),
                       "</Rotator>", std::make_shared<const Venue>(std::move(part))});
}

void Venue::Sign(string_view name, Vec3 foot, float height, Venue part) {
    Tube(Line(foot, foot + UP * height), 1, 0.035f, STEEL);
    // The stage makes a billboard of a node by its name; it turns about the line from its parent to it.
    m_props.push_back(
        {string(name),
         fmt::format("<Object name=\"{}Post\" pos=\"{} {} {}\"><Object name=\"AxisBillboard{}\" "
                     "pos=\"0 {} 0\">",
                     name, foot.x, foot.y, foot.z, name, height),
         "</Object></Object>", std::make_shared<const Venue>(std::move(part))});
}

string Venue::WriteMeshes(const Output& output, const string& stem, string_view indent) const {
    const std::pair<const char*, const Figure&> parts[] = {{"solid", m_solid}, {"screens", m_screens},
                                                           {"beams", m_beams}, {"flares", m_flares},
                                                           {"crowd", m_crowd}, {"sticks", m_sticks}};
    string models;
    for (const auto& [name, part] : parts) {
        // A figure that AddQuads has filled has its first surface, which is given the material
        // below; an empty one is left out.
        if (part.vertices.empty()) continue;
        Figure mesh = part;
        mesh.meshName = name;
        mesh.surfaces[0].material = fmt::format("Stage/Materials/{}.mat", name);
        const string key = fmt::format("{}_{}.glb", stem, name);
        output.Write(key, EncodeGlb(mesh));
        models += fmt::format("{}<Include file=\"{}\"/>\n", indent, key);
    }
    return models;
}

void Venue::Write(const Output& output, const string& stem) const {
    string models = WriteMeshes(output, stem, "  ");
    // A part adds its meshes alone: marks and moving parts placed inside it would not reach the
    // layout. The ball of stage_1 is written under stems like Stage/stage_1_MirrorBall_solid.
    for (const Prop& prop : m_props)
        models += fmt::format("  {}\n{}  {}\n", prop.open,
                              prop.part->WriteMeshes(output, stem + "_" + prop.name, "    "), prop.close);
    output.Write(stem + ".xml",
                 fmt::format(R"(<StageModel with="FbxMaterialAnimator" charaLight="CharacterLight">
  <Light name="CharacterLight" rot="35 200 0"/>
  <StageLight/>
  <Object name="MatAnim"><Object name="Matsolid"/></Object>
{}{}</StageModel>
)",
                             models, m_marks));
}

} // namespace kelm::content
