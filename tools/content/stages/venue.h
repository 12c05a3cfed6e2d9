#pragma once

#include "idols/figure.h"

#include <memory>

// The deck is y = 0, with the centre idol at the origin and the audience towards +z. Lengths are metres.

namespace kelm::content {

class Output;

/// Which of the light show's colours something takes. Between the first two they mix.
namespace Tone {
constexpr float A = 0, B = 1, WARM = 2;
}

/// How a point of a surface looks.
struct Paint {
    u32 rgb = 0;    ///< Under a white stage light.
    float glow = 0; ///< How much of the show's colour is added.
    float tone = Tone::A;
    float phase = 0;  ///< Its turn in a chase, in laps.
    float rhythm = 0; ///< How far the glow follows pulse and chase.
    float shade = 1;  ///< Multiplies `rgb`.
};

/// A surface that is all light.
inline Paint Led(float tone, float phase = 0) {
    return {0x181820, 1.1f, tone, phase, 1};
}

struct Point {
    Vec3 position;
    Paint paint;
};

/// A line through space, for t from 0 to 1.
using Path = std::function<Vec3(float t)>;
Path Line(Vec3 from, Vec3 to);
/// Level, round `centre`. Angles are degrees from +z towards +x.
Path Arc(Vec3 centre, float radius, float from = -180, float to = 180);
/// Upright, facing the audience.
Path StarOutline(Vec3 centre, float radius);

/// A concert venue in the making. It comes out as a few meshes, one for each way of drawing, and a layout.
/// Add what is near the idols first: surfaces are drawn in this order, and hidden pixels cost less.
class Venue {
public:
    /// A surface of `columns` by `rows` quads, for u and v from 0 to 1.
    void Sheet(int columns, int rows, const std::function<Point(float u, float v)>& at);
    void Box(Vec3 centre, Vec3 size, Paint paint, float yaw = 0);
    /// A band from a path to the same path moved by `width`.
    void Band(const Path& path, int steps, Vec3 width, Paint near, Paint far);
    /// A level ring, or part of one.
    void Ring(Vec3 centre, float inner, float outer, Paint paint, float from = -180, float to = 180);
    /// A round rod. Its phase rises by `laps` along it.
    void Tube(const Path& path, int steps, float radius, Paint paint, float laps = 0);
    void Truss(const Path& path, int bays, float size = 0.4f);
    void Speakers(Vec3 bottom, int count, float yaw);
    /// A floor speaker that faces the idols.
    void Monitor(Vec3 position);

    /// A wall of LEDs in a frame, facing +z before it is turned.
    void Screen(Vec3 centre, Vec2 size, float yaw = 0);
    /// The same picture on any surface; `extent` is its half size in heights of a flat screen.
    void Screen(int columns, int rows, Vec2 extent, const std::function<Vec3(float u, float v)>& at);
    /// A moving head with its beam, which at rest passes through `aim`.
    void Spot(Vec3 position, Vec3 aim, float length, float tone, float phase);
    /// A fan of thin rays.
    void Laser(Vec3 position, Vec3 aim, float tone);
    /// A point of light with a halo.
    void Bulb(Vec3 position, float radius, float tone, float phase);

    /// A fan with a glow stick or two. From afar the sticks are enough.
    void Fan(Vec3 feet, bool hasBody);
    /// An empty node, for effects to sit on.
    void Mark(string_view name, Vec3 position);
    /// A part that turns by itself at `speed` (degrees a second about its own x, y and z), modelled round its
    /// origin.
    void Spinner(string_view name, Vec3 position, Vec3 speed, Venue part);
    /// A flat part on a post, modelled facing +z round its origin, that turns about the post to face the
    /// camera.
    void Sign(string_view name, Vec3 foot, float height, Venue part);
    /// From -1 to 1; the same series in every build.
    float Jitter();

    /// Writes `stem`.xml and its models.
    void Write(const Output& output, const string& stem) const;

private:
    /// A part that a node of the layout moves: `open` is the node's tag, and `close` what ends it.
    struct Prop {
        string name, open, close;
        std::shared_ptr<const Venue> part;
    };

    /// Writes a file for each way of drawing that has something, and gives the layout's includes of them.
    string WriteMeshes(const Output& output, const string& stem, string_view indent) const;
    void Beam(Vec3 position, Vec3 direction, float length, Vec2 radii, Vec2 toneAndPhase, bool isLaser);
    void Flare(Vec3 position, Vec3 direction, float radius, Vec2 toneAndPhase, bool isSpot);
    void Body(Vec3 feet, float group);

    Figure m_solid, m_screens, m_beams, m_flares, m_crowd, m_sticks;
    string m_marks;
    List<Prop> m_props;
    u32 m_random = 1;
};

Venue AcademyHall();
Venue StarlightArena();
Venue GrandStage();
/// Where special appeals are danced.
Venue DreamStage();

} // namespace kelm::content
