/*
 * Reads lines written as points and turns them into smooth cubic curves. Parse makes the knots,
 * and Span derives the control points between two of them from their neighbours. Path writes these
 * spans as SVG, while At evaluates them and Edge samples At to find the sides of a line. The width
 * travels as the third coordinate, so it is smoothed along with the position.
 */
#include "portraits/outline.h"

#include "base/text_scan.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <ranges>

namespace kelm::content {

List<float> ParseNumbers(string_view text) {
    List<float> numbers;
    for (const string_view word : Tokenize(text)) {
        float number = 0;
        // The number must use up the whole word, so "12px" is refused.
        if (std::from_chars(word.begin(), word.end(), number).ptr != word.end())
            Throw(ErrorKind::InvalidData, "\"{}\" is no number", word);
        numbers.push_back(number);
    }
    return numbers;
}

string PointText(Vec2 point) {
    return fmt::format("{:.1f},{:.1f} ", point.x, point.y);
}

string StripPath(const List<Vec2>& there, const List<Vec2>& back) {
    string path = "M";
    for (const Vec2& point : there) path += PointText(point);
    for (const Vec2& point : back | std::views::reverse) path += PointText(point);
    return path;
}

Outline Outline::Parse(string_view text) {
    Outline outline;
    // Commas do not part words here, so each word is one point.
    for (const string_view word : Tokenize(text, " \n")) {
        const bool isCorner = word.starts_with('!');
        // `isCorner` counts as 1 and so skips the "!".
        List<float> numbers = ParseNumbers(word.substr(isCorner));
        if (numbers.size() < 2) Throw(ErrorKind::InvalidData, "\"{}\" is no point", word);
        // A missing width becomes 0, and numbers after the third are dropped.
        numbers.resize(3);
        outline.m_knots.push_back({{numbers[0], numbers[1], numbers[2]}, isCorner});
    }
    if (outline.m_knots.size() < 2) Throw(ErrorKind::InvalidData, "\"{}\" is no line", text);
    return outline;
}

Outline Outline::WithMirrorImage() const {
    Outline whole = *this;
    // Both end knots are left out, as they would be doubled on the axis: knots 0 to 3 are followed
    // by the images of 2 and 1.
    for (int i = m_knots.Count() - 2; i > 0; --i)
        whole.m_knots.push_back({m_knots[i].point * Vec3(-1, 1, 1), m_knots[i].isCorner});
    return whole;
}

std::array<Vec3, 4> Outline::Span(int index, bool isClosed) const {
    const int count = m_knots.Count();
    const auto knot = [&](int i) {
        // A closed line wraps around; on an open one, an end knot stands in for its missing
        // neighbour.
        return m_knots[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    const Knot from = knot(index), to = knot(index + 1);
    const Vec3 chord = to.point - from.point;
    // A handle is a third of its own span long, so that a short span beside a long one does not loop.
    const auto handle = [&](const Knot& at, Vec3 across) {
        const float length = glm::length(Vec2(across));
        // Corners aim straight along the chord. So does a knot whose neighbours coincide, which
        // would otherwise divide by zero.
        return at.isCorner || length == 0 ? chord / 3.f : across * (glm::length(Vec2(chord)) / length / 3);
    };
    return {from.point, from.point + handle(from, to.point - knot(index - 1).point),
            to.point - handle(to, knot(index + 2).point - from.point), to.point};
}

Vec3 Outline::At(float t) const {
    const float place = std::clamp(t, 0.f, 1.f) * float(m_knots.Count() - 1);
    // With 4 knots, t = 0.5 gives place 1.5, the middle of span 1. At t = 1 the index is held at
    // the last span, and u becomes 1.
    const int index = std::min(int(place), m_knots.Count() - 2);
    const auto [a, b, c, d] = Span(index, false);
    const float u = place - float(index), v = 1 - u;
    return a * (v * v * v) + b * (3 * v * v * u) + c * (3 * v * u * u) + d * (u * u * u);
}

string Outline::Path(bool isClosed) const {
    string path = "M" + PointText(m_knots[0].point);
    // A closed line has one span more, from the last knot back to the first.
    for (int i = 0; i < m_knots.Count() - !isClosed; ++i) {
        const auto [a, b, c, d] = Span(i, isClosed);
        path += "C" + PointText(b) + PointText(c) + PointText(d);
    }
    return isClosed ? path + "Z" : path;
}

List<Vec2> Outline::Edge(float side, float from, float to) const {
    const int steps = 7 * (m_knots.Count() - 1);
    List<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = glm::mix(from, to, float(i) / float(steps));
        const Vec3 centre = At(t);
        // At clamps its argument, so at either end the direction comes from one side only.
        const Vec2 along = glm::normalize(Vec2(At(t + 0.01f) - At(t - 0.01f)));
        // Smoothing can carry a width below zero, which would swap the sides.
        points.push_back(Vec2(centre) + Vec2(along.y, -along.x) * (side * std::max(centre.z, 0.f) / 2));
    }
    return points;
}

} // namespace kelm::content
