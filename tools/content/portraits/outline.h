#pragma once

#include "base/list.h"
#include "base/math.h"

#include <array>

namespace kelm::content {

/// A smooth line through points, written "x,y x,y !x,y". A "!" marks a corner; a third number is a width.
class Outline {
public:
    static Outline Parse(string_view text);

    /// This line followed by its mirror image about x = 0. Both of its ends should lie on that axis.
    Outline WithMirrorImage() const;
    /// Position and width at `t`, which runs from 0 to 1 and spends as long between any two points.
    Vec3 At(float t) const;
    /// SVG path data.
    string Path(bool isClosed) const;
    /// Points along the line, moved sideways by `side` half widths.
    List<Vec2> Edge(float side, float from = 0, float to = 1) const;

private:
    struct Knot {
        Vec3 point;
        bool isCorner;
    };

    /// The Bézier points of the span that begins at a knot.
    std::array<Vec3, 4> Span(int index, bool isClosed) const;

    List<Knot> m_knots;
};

/// The numbers in a text, parted by spaces or commas. Throws for anything else.
List<float> ParseNumbers(string_view text);

/// "x,y" for path data.
string PointText(Vec2 point);
/// SVG path data that runs along `there` and returns along `back`, which is given in the same direction.
string StripPath(const List<Vec2>& there, const List<Vec2>& back = {});

} // namespace kelm::content
