#include "platform/tween/shake.h"

#include "platform/scene/random.h"

namespace kelm::Tweens {

Tween Shake(Action<Vec2> setOffset, float seconds, Vec2 strength, int vibrato, float randomness) {
    // One offset per turn, the last at rest, so there is always somewhere to go.
    const int turns = std::max(1, static_cast<int>(static_cast<float>(vibrato) * std::max(seconds, 0.0f)));
    List<Vec2> points;
    points.reserve(turns + 1);
    points.push_back({});
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < turns - 1; ++i) {
        const float weaker = 1 - static_cast<float>(i) / static_cast<float>(turns);
        if (i > 0) angle += 180 + Random::Range(-randomness, randomness);
        const float radians = glm::radians(angle);
        points.push_back(Vec2(std::cos(radians), std::sin(radians)) * strength * weaker);
    }
    points.push_back({});

    const auto place = [points = std::move(points), setOffset = std::move(setOffset)](float amount) {
        const float at = std::clamp(amount, 0.0f, 1.0f) * static_cast<float>(points.Count() - 1);
        const int from = std::min(static_cast<int>(at), points.Count() - 2);
        setOffset(glm::mix(points[from], points[from + 1], at - static_cast<float>(from)));
    };
    return To(place, 0, 1, seconds);
}

} // namespace kelm::Tweens
