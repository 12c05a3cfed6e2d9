/*
 * Gives a number over time, either from a named ease or from cubic pieces between keys, and reads
 * both forms from text. An ease takes precedence over the keys in `Evaluate`. Keys must strictly
 * ascend in time, since slopes and pieces divide by the time between neighbours.
 */
#include "platform/tween/curve.h"

#include "base/text_scan.h"
#include "base/type_info.h"

#include <algorithm>

namespace kelm {
namespace {

using Key = Curve::Key;

// Looks for a neighbouring pair that does not rise. The negated test also catches equal times and
// NaN.
bool Ascend(const List<Key>& keys) {
    return std::ranges::adjacent_find(keys, [](const Key& a, const Key& b) { return !(a.time < b.time); }) ==
           keys.end();
}

float Slope(const Key& from, const Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

// Works only from times and values, so the order in which keys are filled in does not matter.
// Slopes of 1 before and 3 after give 1 and 3 as a corner, or 1.5 on both sides when smooth.
void FillInSlopes(List<Key>& keys, size_t index, bool smooth) {
    Key& key = keys[index];
    const float in = index > 0 ? Slope(keys[index - 1], key) : 0;
    const float out = index + 1 < keys.size() ? Slope(key, keys[index + 1]) : 0;
    // The harmonic mean is flat at peaks and ends, so a smooth curve never swings past its keys.
    const float shared = in * out > 0 ? 2 * in * out / (in + out) : 0;
    key.inSlope = smooth ? shared : in;
    key.outSlope = smooth ? shared : out;
}

} // namespace

Curve::Curve(List<Key> keys) : m_keys(std::move(keys)) {
    if (!Ascend(m_keys)) Throw(ErrorKind::Argument, "The keys of a curve must ascend in time");
}

// The two keys make the curve count as non-empty and end at 1; `Evaluate` does not read them.
Curve::Curve(Ease ease) : m_keys{{0, 0}, {1, 1}}, m_ease(ease) {}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

// Slopes stay 0 at both ends. From (0, 0) to (1, 1), time 0.25 gives 0.15625.
Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (m_ease) return EvaluateEase(*m_ease, time);
    if (m_keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so a time exactly on a key starts the piece
    // after it.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == m_keys.end()) return from.value;
    const float span = next->time - from.time, t = (time - from.time) / span, rest = 1 - t;
    // The first part eases between the values; the second bends it to the slopes and vanishes at
    // both keys. From (0, 0) to (1, 1) with slopes of 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25,
    // a straight line.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

float Curve::Evaluate01(float time) const {
    return std::clamp(Evaluate(time), 0.f, 1.f);
}

bool ParseValue(string_view text, Curve& curve) {
    constexpr string_view SMOOTH = "smooth";
    text = TrimAscii(text);
    if (const optional<Ease> ease = ParseEnum<Ease>(text)) return curve = Curve(*ease), true;
    const bool smooth = text.starts_with(SMOOTH);
    if (smooth) text.remove_prefix(SMOOTH.size());

    List<Key> keys;
    List<size_t> withoutSlopes;
    for (const string_view item : Tokenize(text, ",")) {
        const size_t count = Tokenize(item).size();
        Vec4 numbers;
        if ((count != 2 && count != 4) || !ParseText(TypeOf<Vec4>(), item, &numbers)) return false;
        // Noted by index, because the slopes need the next key, which is not read yet.
        if (count == 2) withoutSlopes.push_back(keys.size());
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    // Checked before the slopes divide by time differences, and so that bad text returns false
    // instead of making the constructor throw. `curve` is still untouched.
    if (!Ascend(keys)) return false;
    for (const size_t index : withoutSlopes) FillInSlopes(keys, index, smooth);
    curve = Curve(std::move(keys));
    return true;
}

} // namespace kelm
