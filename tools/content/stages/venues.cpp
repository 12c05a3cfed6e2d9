/*
 * Lays out four concert stages by calling the drawing methods of Venue with measured positions.
 * The helpers at the top add pieces that several stages share, such as steps, light columns, stars
 * and mirror balls; below them, each stage is split into functions for its deck, its set and its
 * house. They all append to the one Venue passed to them, so the order of the calls fixes the
 * order of drawing and who gets which random number. The functions at the end run these in turn
 * and return the finished venue.
 */
#include "stages/venue.h"

namespace kelm::content {
namespace {

constexpr float PIT = -1.3f;    ///< Where the front row stands.
constexpr float INLAY = 0.004f; ///< Above the deck, and below the idols' shadows.

/// The polished deck: pools of light under the idols of the front row, and streaks where it mirrors the wall
/// at `back`.
Paint DeckPaint(Vec3 point, float back) {
    float pool = 0;
    // Five centres, from x = -2.4 to 2.4.
    for (int slot = -2; slot <= 2; ++slot)
        pool += Ramp(1, 0.1f, glm::distance(point, Vec3(1.2f * slot, 0, 0)));
    const float sheen = Ramp(back + 7, back, point.z) * (0.7f + 0.3f * Cos(point.x * 150));
    // Angles are in degrees, so the tone swings from A at the centre to B at 3.6 metres on either
    // side and back. The paint is taken at vertices and blended between them, so a deck needs a
    // grid fine enough to catch the pools.
    return {0x1e1c3a,       0.06f + 0.34f * sheen + 0.16f * pool, 0.5f - 0.5f * Cos(point.x * 50), 0, 0.4f,
            1 + 2.2f * pool};
}

/// Rings and a star of light, let into the deck round the centre.
void Inlay(Venue& venue, Vec3 centre, float radius) {
    centre.y += INLAY;
    venue.Ring(centre, radius - 0.05f, radius, Led(Tone::B));
    // There are 24 dashes, one every 15 degrees, each 9 degrees long with a gap of 6.
    for (float angle = -180; angle < 180; angle += 15)
        venue.Ring(centre, radius + 0.14f, radius + 0.26f, Led(Tone::A), angle + 3, angle + 12);
    venue.Sheet(10, 1, [&](float u, float v) {
        // The outline is upright, so it is laid flat before it is moved to the centre.
        const Vec3 flat = Turn(-90, RIGHT) * StarOutline({}, radius - 0.12f - 0.1f * v)(u);
        return Point{centre + flat, {0x30305a, 0.45f, Tone::A, 0, 0.6f}};
    });
}

/// Stairs that rise away from the audience, each with a lit edge.
void Risers(Venue& venue, float halfWidth, float front, int steps) {
    for (int i = 0; i < steps; ++i) {
        // Each step is 0.24 higher, 0.45 further back and 0.45 narrower at both ends. For a half
        // width of 5.4 and a front of -3.3, step 1 has x = 4.95, y = 0.24 and z = -3.75.
        const float x = halfWidth - 0.45f * i, y = 0.24f * i, z = front - 0.45f * i;
        venue.Sheet(24, 1, [&](float u, float v) {
            // The lit strip is 1 cm before the box and the riser's face 5 mm, so the three layers
            // don't flicker. The phase starts in the middle and runs out to both ends.
            return Point{{x * (2 * u - 1), y + 0.2f + 0.04f * v, z + 0.01f},
                         Led(i % 2, std::abs(2 * u - 1) + 0.2f * i)};
        });
        venue.Band(Line({-x, y, z + 0.005f}, {x, y, z + 0.005f}), 1, UP * 0.2f, {0x0e0c20},
                   {0x16142c, 0.35f, float(i % 2), 0, 0.5f});
        venue.Box({0, y + 0.12f, z - 1}, {2 * x, 0.24f, 2}, {0x1a1834, 0.16f, 0.5f});
    }
}

/// A column of light tiles, up which chases run.
void LedColumn(Venue& venue, Vec3 foot, int tiles, float tone) {
    for (int i = 0; i < tiles; ++i) {
        // Tiles 0.32 high repeat every 0.42, which leaves gaps of 0.1. They lie 1 cm before the
        // front of the box behind them.
        const Vec3 corner = foot + Vec3(-0.13f, 0.15f + 0.42f * i, 0.11f);
        venue.Band(Line(corner, corner + RIGHT * 0.26f), 1, UP * 0.32f, Led(tone, 0.1f * i),
                   Led(tone, 0.1f * i));
    }
    // For 12 tiles the box is 5.24 high and its centre 2.62 above the foot, so it stands on the
    // foot and reaches past the top tile, which ends at 5.09.
    venue.Box(foot + UP * (0.21f * tiles + 0.1f), {0.42f, 0.42f * tiles + 0.2f, 0.2f},
              {0x14122a, 0.1f, tone});
}

void NeonStar(Venue& venue, Vec3 centre, float radius, float tone) {
    venue.Sheet(10, 1, [&](float u, float v) {
        // The strip between the full radius and 0.84 of it leaves the star hollow. Its phase
        // follows x, so a chase passes from star to star across the stage.
        return Point{StarOutline(centre, radius * (1 - 0.16f * v))(u),
                     {0x606068, 1, tone, centre.x * 0.2f, 0.6f}};
    });
}

void Bulbs(Venue& venue, const Path& path, int count, float radius, float tone) {
    // The half step keeps bulbs off the ends, and on a closed path off each other. Phases a
    // quarter of a lap apart put every fourth bulb in step.
    for (int i = 0; i < count; ++i) venue.Bulb(path((i + 0.5f) / count), radius, tone, i / 4.f);
}

/// Moving heads in alternating colours, the same on both sides. `aim` gives each its target.
void Spots(Venue& venue, const Path& path, int count, float length, const std::function<Vec3(Vec3)>& aim) {
    for (int i = 0; i < count; ++i) {
        const Vec3 position = path((i + 0.5f) / count);
        // Counting from the nearer end mirrors the row: eight lamps get 0 1 2 3 3 2 1 0, so
        // colours and phases match left and right.
        const int fromEnd = std::min(i, count - 1 - i);
        venue.Spot(position, aim(position), length, fromEnd % 2, 0.25f * fromEnd);
    }
}

/// A ball of mirror tiles on a wire from `top`, slowly turning, some tiles catching the show's colours.
void MirrorBall(Venue& venue, Vec3 centre, float radius, float top) {
    // The wire belongs to the venue and not to the ball, so it stays still while the ball turns.
    venue.Tube(Line(centre + UP * radius, {centre.x, top, centre.z}), 1, 0.01f, {0x303040});
    // A new Venue starts its own random series, so each mirror ball has the same pattern and the
    // crowd's numbers are untouched.
    Venue ball;
    constexpr int ROUND = 18, HIGH = 9;
    for (int row = 0; row < HIGH; ++row) {
        for (int column = 0; column < ROUND; ++column) {
            // About 40 percent of the tiles are lit. Just those draw a second number, for their
            // phase.
            const bool lit = ball.Jitter() > 0.2f;
            const Paint tile =
                lit ? Led(float(column % 2), ball.Jitter())
                    : Paint{0x8a8ca8, 0.12f, Tone::WARM, 0, 0, 0.6f + 0.4f * Sin(180.f * row / HIGH)};
            // A little inside each tile's corners, so that dark seams part the tiles.
            ball.Sheet(1, 1, [&](float u, float v) {
                // The tile covers 0.08 to 0.92 of its cell in both directions.
                const float along = (column + 0.08f + 0.84f * u) / ROUND,
                            up = (row + 0.08f + 0.84f * v) / HIGH;
                return Point{Turn(360 * along, UP) * Turn(90 - 180 * up, RIGHT) * FORWARD * radius, tile};
            });
        }
    }
    // At 40 degrees a second a turn takes 9 seconds.
    venue.Spinner("MirrorBall", centre, {0, 40, 0}, std::move(ball));
}

/// A lit star on a post at each side of the stage, which turns to the audience's camera.
void StarSigns(Venue& venue, Vec3 foot, float height, float radius) {
    for (const Side& side : SIDES) {
        Venue sign;
        sign.Sheet(10, 1, [&](float u, float v) {
            // The dark star fills nearly the whole outline, and the neon goes 1 cm before it.
            return Point{StarOutline({}, radius * (1 - 0.85f * v))(u), {0x202034, 0.35f, Tone::B, 0, 0.4f}};
        });
        NeonStar(sign, {0, 0, 0.01f}, radius, side.sign > 0 ? Tone::A : Tone::B);
        // The suffix keeps the two names apart, as the files of the parts are named after them.
        venue.Sign(fmt::format("Star{}", side.suffix), side(foot), height, std::move(sign));
    }
}

void MarkJets(Venue& venue) {
    for (int i = 0; i < 4; ++i) venue.Mark(fmt::format("Jet{}", i + 1), {2.4f * i - 3.6f, 0, -2.3f});
}

// The Academy Hall: a theatre with a gilded arch, velvet curtains and a balcony.

constexpr u32 GOLD = 0xb08a3c, VELVET = 0x8c1838;

void HallDeck(Venue& venue) {
    // A curve from x = -7 to 7, with z = 1.6 at the ends and 3.3 in the middle.
    const Path edge = [](float t) { return Vec3(14 * t - 7, 0, 1.6f + 1.7f * Sin(180 * t)); };
    Inlay(venue, {0, 0, -0.2f}, 2.3f);
    for (const float t : {0.2f, 0.33f, 0.67f, 0.8f}) venue.Monitor(edge(t) - FORWARD * 0.45f);
    venue.Tube(edge, 32, 0.04f, Led(Tone::A), 4);
    Risers(venue, 5.4f, -3.3f, 3);
    // Rows run straight back from the curved edge to z = -5.4, with x kept, so the front of the
    // deck meets the edge light exactly. Columns are 0.35 apart.
    venue.Sheet(40, 22, [&](float u, float v) {
        const Vec3 point = glm::mix(edge(u), Vec3(edge(u).x, 0, -5.4f), v);
        return Point{point, DeckPaint(point, -4)};
    });
    // PIT is negative, so the band hangs from the edge down to the floor of the pit, with its near
    // paint on top.
    venue.Band(edge, 32, UP * PIT, {0x221a38, 0.3f}, {0x080610});
    Bulbs(
        venue, [=](float t) { return edge(t) + Vec3(0, -0.22f, 0.05f); }, 28, 0.17f, Tone::WARM);
    MarkJets(venue);
}

void HallSet(Venue& venue) {
    venue.Screen({0, 2.75f, -5}, {7.2f, 4});
    for (const Side& side : SIDES) {
        for (int i = 0; i < 3; ++i)
            LedColumn(venue, side({4.15f + 0.75f * i, 0, -4.8f + 0.35f * i}), 12 - 2 * i, i % 2);
        venue.Truss(Line(side({6.5f, 0, -2.6f}), side({6.5f, 6, -2.6f})), 10);
        venue.Speakers(side({6, 0, 0.6f}), 3, -20 * side.sign);
        for (const Vec3& star : {Vec3(2.9f, 4.9f, -3.4f), Vec3(4.4f, 4.2f, -2.8f), Vec3(5.5f, 4.8f, -1.8f)}) {
            NeonStar(venue, side(star), 0.36f, Tone::WARM);
            venue.Tube(Line(side(star) + UP * 0.36f, side({star.x, 7, star.z})), 1, 0.008f, {GOLD});
        }
    }
    venue.Truss(Line({-6.5f, 5.75f, -2.6f}, {6.5f, 5.75f, -2.6f}), 20);
    // These lamps point down and their aims draw together: the outermost, at x = -5.25, aims at x
    // = -3.675. The next row points up from the steps and its aims spread instead.
    Spots(venue, Line({-6, 5.35f, -2.6f}, {6, 5.35f, -2.6f}), 8, 6.5f,
          [](Vec3 at) { return Vec3(0.7f * at.x, 0, -1.4f); });
    Spots(venue, Line({-4.5f, 0.98f, -4.6f}, {4.5f, 0.98f, -4.6f}), 6, 6,
          [](Vec3 at) { return Vec3(1.7f * at.x, 6, -3); });
    // The target is on the other half of the stage, so the two fans cross.
    for (const Side& side : SIDES) venue.Laser(side({3.8f, 0.98f, -4.4f}), side({-2, 5, 12}), side.sign > 0);
    MirrorBall(venue, {0, 4, 0.2f}, 0.42f, 7.6f);
    StarSigns(venue, {4.6f, 0, 1}, 2.9f, 0.55f);
}

void HallArch(Venue& venue) {
    const auto arch = [](float grow) -> Path {
        return [=](float t) {
            const auto round = [](float value) {
                // Raising sine and cosine to 0.35 pushes the half ellipse out towards a rectangle
                // with round corners: at t = 0.25 a plain 0.707 becomes 0.886. The power takes the
                // absolute value, since a negative base has no real result, and the sign is put
                // back afterwards.
                return std::copysign(std::pow(std::abs(value), 0.35f), value);
            };
            return Vec3((7.2f + grow) * round(Cos(180 * t)), PIT + (7.9f + grow) * round(Sin(180 * t)), 1.7f);
        };
    };
    const auto moulding = [&](float from, float to, Paint inner, Paint outer) {
        venue.Sheet(60, 1, [&](float u, float v) {
            return Point{arch(glm::mix(from, to, v))(u), v == 0 ? inner : outer};
        });
    };
    NeonStar(venue, {0, 6.95f, 1.9f}, 0.75f, Tone::WARM);
    // Each strip begins where the one before ends, so the frame has no gaps. The last reaches 9
    // metres out and forms the dark wall round the arch.
    moulding(0, 0.12f, {GOLD}, {0xe8c878});
    moulding(0.12f, 0.55f, {0x4a3018, 0.1f}, {0x5c3c1c});
    moulding(0.55f, 0.7f, {0xe8c878}, {GOLD});
    moulding(0.7f, 9, {0x2a1830, 0.1f}, {0x08060e});
    // Bulbs run up both posts and then along the middle of the wide moulding, at 0.33. The second
    // path stops short of the crown at t = 0.5, and its power 0.62 takes longer steps at the start
    // than near the top.
    for (const Side& side : SIDES) {
        Bulbs(venue, Line(side({7.53f, -0.4f, 1.8f}), side({7.45f, 4.4f, 1.8f})), 9, 0.24f, Tone::WARM);
        Bulbs(
            venue,
            [=](float t) { return side(arch(0.33f)(0.13f + 0.35f * std::pow(t, 0.62f))) + FORWARD * 0.1f; },
            15, 0.24f, Tone::WARM);
        // Gathered to the side at the height of a tie.
        venue.Sheet(28, 8, [&](float u, float v) {
            // Seven folds over 28 columns give four columns to a fold, so vertices land on crests
            // and troughs. The same wave moves the cloth in depth and shades it.
            const float fold = Cos(u * 7 * 360), width = 0.75f + 1.7f * std::pow(Ramp(0.25f, 1.1f, v), 1.2f);
            return Point{side({7.3f - u * width, 6.7f * v, 1.4f + 0.1f * fold}),
                         {VELVET, 0.03f, Tone::A, 0, 0, 0.7f + 0.35f * fold}};
        });
    }
    venue.Sheet(56, 4, [](float u, float v) {
        // Seven swags of eight columns each, which hang 0.6 deep where they meet and 1.05 in the
        // middle. Only the bottom row, where v is exactly 1, is gold.
        const float swag = std::abs(Sin(u * 7 * 180));
        return Point{{14.6f * u - 7.3f, 6.8f - v * (0.6f + 0.45f * swag), 1.55f},
                     {v == 1 ? GOLD : VELVET, 0, 0, 0, 0, 0.55f + 0.3f * swag + 0.2f * Cos(v * 720)}};
    });
}

void HallHouse(Venue& venue) {
    for (int row = 0; row < 16; ++row) {
        for (int seat = -13; seat <= 13; ++seat) {
            // Odd rows shift by half a seat, 0.33 metres. The x * x term below bends a row round
            // the stage: at x = 8.58 a fan is about 1.3 metres nearer than in the middle.
            const float x = 0.66f * (seat + 0.5f * (row % 2));
            venue.Fan({x, PIT + 0.05f * row, 5.4f + 0.85f * row - 0.018f * x * x}, true);
        }
    }
    const Path balcony = [](float t) {
        // An arc of radius 1 is stretched into half an ellipse. Its centre at z = 3 goes to 43.5
        // and the shift brings it back to 3, so the rail runs from x = -9.5 to 9.5 and reaches z =
        // 17.5 in the middle.
        return Arc({0, 2.6f, 3}, 1, -90, 90)(t) * Vec3(9.5f, 1, 14.5f) - FORWARD * 40.5f;
    };
    for (int row = 0; row < 4; ++row)
        for (int seat = 0; seat < 60; ++seat)
            venue.Fan(balcony(seat / 59.f) * Vec3(1.05f + 0.06f * row, 1, 1.04f + 0.05f * row) +
                          UP * (0.55f * row),
                      row == 0);
    venue.Band(balcony, 32, UP * 0.9f, {0x1a1020}, {0x4a2c2c, 0.1f});
    venue.Tube([=](float t) { return balcony(t) + UP * 0.9f; }, 32, 0.05f, {GOLD, 0.2f});
    Bulbs(
        venue, [=](float t) { return balcony(t) * Vec3(0.99f, 1.1f, 0.99f); }, 36, 0.3f, Tone::WARM);

    // The back of the stage and its wings, washed from below.
    const List<Vec3> walls{{-7.4f, 0, 1.6f}, {-7, 0, -5.4f}, {7, 0, -5.4f}, {7.4f, 0, 1.6f}};
    venue.Sheet(72, 3, [&](float u, float v) {
        // With 72 columns for 36 folds, vertices alternate between crest and trough, and the fold
        // between 1 and 0.5. The glow falls with the square of the height.
        const float fold = 0.75f + 0.25f * Cos(u * 36 * 360);
        return Point{Along(walls, u) + UP * (8 * v),
                     {0x14102c, 0.3f * fold * (1 - v) * (1 - v), 0.5f + 0.5f * Cos(u * 1440), 0, 0.3f, fold}};
    });
}

// The Starlight Arena: a round stage before a wall of screens, in a bowl of seats.

const Vec3 ARENA_CENTRE(0, 0, -0.8f);
constexpr float ARENA_RADIUS = 4.6f;

void RoundDeck(Venue& venue, Vec3 centre, float radius, float back) {
    venue.Tube(Arc(centre, radius), 48, 0.05f, Led(Tone::A), 6);
    // A sheet in polar form: v = 0 is the centre, where a whole row of vertices meets, and v = 1
    // is the rim.
    venue.Sheet(48, 14, [&](float u, float v) {
        const Vec3 point = Arc(centre, radius * v)(u);
        return Point{point, DeckPaint(point, back)};
    });
    venue.Band(Arc(centre, radius), 48, UP * PIT, {0x181838, 0.4f}, {0x060612});
    // Opposite laps make these two lines run against the one on the rim.
    for (const float y : {-0.35f, -0.7f})
        venue.Tube(Arc(centre + UP * y, radius), 48, 0.03f, Led(Tone::B), -6);
}

void ArenaDeck(Venue& venue) {
    Inlay(venue, ARENA_CENTRE, 3.3f);
    for (const float angle : {-52.f, -26.f, 26.f, 52.f})
        venue.Monitor(Arc(ARENA_CENTRE, 4.1f, angle, angle)(0));
    Risers(venue, 7.4f, -5.5f, 3);
    RoundDeck(venue, ARENA_CENTRE, ARENA_RADIUS, -5);
    // The rear deck lies 2 cm lower, so that it doesn't flicker where the round deck overlaps it.
    const Path front = Line({-15, -0.02f, -2.6f}, {15, -0.02f, -2.6f});
    venue.Sheet(60, 6, [&](float u, float v) {
        const Vec3 point = front(u) - FORWARD * (6 * v);
        return Point{point, DeckPaint(point, -6)};
    });
    venue.Band(front, 1, UP * PIT, {0x181838, 0.3f}, {0x060612});
    // The edge light starts at x = 4.25 because the round deck's rim crosses z = -2.6 at about
    // 4.23.
    for (const Side& side : SIDES)
        venue.Tube(Line(side({4.25f, 0, -2.6f}), side({15, 0, -2.6f})), 20, 0.05f, Led(Tone::A), 3);
    MarkJets(venue);
}

void ArenaSet(Venue& venue) {
    venue.Screen({0, 3.9f, -7.6f}, {11, 6.3f});
    for (const Side& side : SIDES) {
        venue.Screen(side({11.8f, 5, -5.6f}), {5.4f, 5.4f}, -24 * side.sign);
        for (int i = 0; i < 4; ++i)
            LedColumn(venue, side({6.1f + 0.72f * i, 0, -7.4f + 0.25f * i}), 19 - 2 * i, i % 2);
        venue.Truss(Line(side({15, 0, -3.6f}), side({15, 10, -3.6f})), 10, 0.7f);
        venue.Truss(Line(side({15, 10, -3.6f}), side({0, 10, -7})), 14, 0.7f);
        venue.Speakers(side({8.6f, 6, -2.5f}), 6, -15 * side.sign);
        venue.Speakers(side({9.4f, 0, -3.4f}), 2, -15 * side.sign);
        for (int i = 0; i < 3; ++i) {
            // Upper and lower lamps of the same i take opposite colours.
            venue.Spot(side({8.5f + 2.4f * i, 0.3f, -3}), side({7 + 4.f * i, 10, -1}), 12, i % 2, 0.3f * i);
            venue.Spot(side({8 + 2.8f * i, 9.4f, -5 + 0.6f * i}), side({9 + 3.f * i, 0, 7}), 13, (i + 1) % 2,
                       0.3f * i);
        }
        venue.Laser(side({4.8f, 0.98f, -6.9f}), side({-3, 6, 14}), side.sign > 0);
        venue.Laser(side({9, 9.3f, -4.6f}), side({0, 5, 16}), side.sign < 0);
    }
    NeonStar(venue, {0, 9, -5.8f}, 1.5f, Tone::WARM);
    NeonStar(venue, {0, 9, -5.8f}, 1, Tone::A);

    const Vec3 crown = ARENA_CENTRE + UP * 7.4f;
    venue.Truss(Arc(crown, 5.2f), 36, 0.5f);
    venue.Tube(Arc(crown - UP * 0.35f, 5.3f), 48, 0.05f, Led(Tone::B), 6);
    // Angles 60 to 300 pass through the back at 180 and leave the third of the ring towards the
    // audience free.
    Spots(venue, Arc(crown - UP * 0.6f, 5.1f, 60, 300), 8, 8,
          [](Vec3 at) { return Vec3(0.6f * at.x, 0, 0.4f * at.z - 0.6f); });
    Spots(venue, Line({-5.7f, 0.98f, -7}, {5.7f, 0.98f, -7}), 6, 9,
          [](Vec3 at) { return Vec3(1.9f * at.x, 9, -4); });
    MirrorBall(venue, crown - UP * 2.2f, 0.55f, crown.y);
    StarSigns(venue, {5.4f, 0, -3}, 3.3f, 0.65f);
}

void ArenaBowl(Venue& venue) {
    const Vec3 middle(0, 0, 5);
    for (int row = 0; row < 15; ++row) {
        const float radius = 6.5f + 0.95f * row;
        // Seats fill a half circle, 0.72 metres apart near the stage and 1.1 further off: row 0
        // gives 27 steps and so 28 fans. Rows from 9 on are sticks without bodies.
        const int seats = int(radius * 3.1f / (row < 9 ? 0.72f : 1.1f));
        for (int seat = 0; seat <= seats; ++seat) {
            const Vec3 feet = Arc(ARENA_CENTRE + UP * PIT, radius, -90, 90)(float(seat) / seats);
            // The long rows reach out sideways; this cuts them off before the first tier, whose
            // rail has a radius of 18 round the same middle.
            if (glm::distance(feet, middle) < 17) venue.Fan(feet, row < 9);
        }
    }
    for (int tier = 0; tier < 2; ++tier) {
        const float radius = 18 + 6.5f * tier, height = 1 + 5.5f * tier;
        // The tiers reach 122 degrees to either side, past the wings, and stay open behind the
        // stage.
        const Path rail = Arc(middle + UP * height, radius, -122, 122);
        for (int row = 0; row < 5; ++row)
            for (int seat = 0; seat < 130; ++seat)
                venue.Fan(Arc(middle + UP * (height + 0.7f * row), radius + 0.8f + row, -122,
                              122)((seat + 0.4f * venue.Jitter()) / 129),
                          false);
        venue.Sheet(96, 1, [&](float u, float v) {
            return Point{rail(u) + UP * (0.3f * v), Led(tier, 12 * u)};
        });
        venue.Band(rail, 32, UP * -2.3f, {0x101028, 0.16f, float(tier)}, {0x060612});
    }
    for (int i = 0; i < 160; ++i) {
        // The square root spreads the bulbs evenly over the area instead of crowding them in the
        // middle. Their height falls from 24 at the centre to 12 at 30 metres out, which makes a
        // dome.
        const float angle = 180 * venue.Jitter(), out = std::sqrt(std::abs(venue.Jitter()));
        venue.Bulb(Arc(middle + UP * (24 - 12 * out * out), 30 * out, angle, angle)(0), 0.3f, i % 3,
                   venue.Jitter());
    }
    venue.Sheet(24, 3, [](float u, float v) {
        // The haze is strongest at the foot of the backdrop's middle, and it fades out towards
        // both sides and the top.
        const float haze = Sin(180 * u) * (1 - v);
        return Point{{44 * u - 22, 16 * v - 0.1f, -8.6f},
                     {0x070716, 0.26f * haze * haze, 0.5f + 0.5f * Cos(720 * u), 0, 0.3f}};
    });
}

// The Grand Stage: the arena with a second row of lit rings behind the first, for a main and an under unit.

/// Where the under unit stands; the table of standing positions holds the same places.
constexpr Vec3 UNDER_ROW[] = {
    {0, 0, -3.1f}, {1.8f, 0, -3.1f}, {-1.8f, 0, -3.1f}, {3.6f, 0, -3.1f}, {-3.6f, 0, -3.1f}};

void UnderRow(Venue& venue) {
    // A copy of the place, since it is raised above the deck before the rings are drawn. Rings 0.6
    // in radius stay clear of each other at 1.8 apart.
    for (Vec3 place : UNDER_ROW) {
        place.y += INLAY;
        venue.Ring(place, 0.4f, 0.46f, Led(Tone::B));
        venue.Ring(place, 0.56f, 0.6f, Led(Tone::A));
    }
}

} // namespace

Venue AcademyHall() {
    Venue venue;
    for (const auto build : {HallDeck, HallSet, HallArch, HallHouse}) build(venue);
    return venue;
}

Venue StarlightArena() {
    Venue venue;
    for (const auto build : {ArenaDeck, ArenaSet, ArenaBowl}) build(venue);
    return venue;
}

Venue GrandStage() {
    Venue venue;
    // UnderRow follows the deck to be drawn early. It draws no random numbers, so the crowd is the
    // same as in StarlightArena.
    for (const auto build : {ArenaDeck, UnderRow, ArenaSet, ArenaBowl}) build(venue);
    return venue;
}

Venue DreamStage() {
    Venue venue;
    Inlay(venue, {}, 1.3f);
    RoundDeck(venue, {}, 1.9f, -2);
    for (int i = 0; i < 26; ++i) {
        // The stars fill the half circle behind the stage, from about 93 to 267 degrees.
        const float angle = 90 + 180 * (i + 0.5f) / 26;
        const Vec3 place = Arc(UP * (2 + 2.4f * venue.Jitter()), 4.6f + venue.Jitter(), angle, angle)(0);
        NeonStar(venue, place, 0.24f + 0.1f * venue.Jitter(), i % 3);
    }
    Spots(venue, Arc(UP * 0.1f, 2.3f, 100, 260), 6, 6, [](Vec3 at) { return at * 1.8f + UP * 5.f; });
    // A ball round everything, with the picture's middle behind her.
    venue.Screen(32, 16, {5.6f, 2.8f}, [](float u, float v) {
        // The sphere has a radius of 9 round a point 1.3 up. Its seam, u = 0, is towards the
        // audience, so u = 0.5 falls at the back.
        return UP * 1.3f + Turn(360 * u, UP) * Turn(90 - 180 * v, RIGHT) * FORWARD * 9.f;
    });
    return venue;
}

} // namespace kelm::content
