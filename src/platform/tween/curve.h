#pragma once

#include "platform/tween/ease.h"

namespace kelm {

/// A number over time, through keys. Before the first key and after the last it keeps their values.
/// The default curve has no keys, and stands for "no curve".
///
/// In a layout: keys of "time value" or "time value inSlope outSlope", parted by commas, where a key without
/// slopes is joined by straight lines; the same after "smooth", to round the corners; or the name of an
/// `Ease`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// Throws unless the times ascend.
    explicit Curve(List<Key> keys);
    /// From (0, 0) to (1, 1).
    explicit Curve(Ease ease);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// The value clamped to 0..1.
    float Evaluate01(float time) const;

    explicit operator bool() const { return !m_keys.empty(); }
    const List<Key>& Keys() const { return m_keys; }
    float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

private:
    List<Key> m_keys;
    optional<Ease> m_ease;
};

bool ParseValue(string_view text, Curve& curve);

} // namespace kelm
