#include "platform/tween/shake.h"

#include "platform/scene/random.h"

namespace kelm::Tweens {
namespace {

/// One offset per turn, in the direction that `turn` gives for it (a unit vector, scaled by `strength` and
/// ever less), at rest before the first and after the last, so there is always somewhere to go.
template <typename V, typename Turn>
Tween ShakeAlong(Action<V> setOffset, float seconds, V strength, int vibrato, Turn turn) {
    const int turns = std::max(1, static_cast<int>(static_cast<float>(vibrato) * std::max(seconds, 0.0f)));
    List<V> points;
    points.reserve(turns + 1);
    points.push_back(V(0));
    for (int i = 0; i < turns - 1; ++i) {
        const float weaker = 1 - static_cast<float>(i) / static_cast<float>(turns);
        points.push_back(turn(i) * strength * weaker);
    }
    points.push_back(V(0));

    const auto place = [points = std::move(points), setOffset = std::move(setOffset)](float amount) {
        const float at = std::clamp(amount, 0.0f, 1.0f) * static_cast<float>(points.Count() - 1);
        const int from = std::min(static_cast<int>(at), points.Count() - 2);
        setOffset(glm::mix(points[from], points[from + 1], at - static_cast<float>(from)));
    };
    return To(place, 0, 1, seconds);
}

/// Any direction, each as likely.
Vec3 RandomDirection() {
    const float z = Random::Range(-1.0f, 1.0f);
    const float angle = glm::radians(Random::Range(0.0f, 360.0f));
    const float across = std::sqrt(std::max(0.0f, 1 - z * z));
    return {across * std::cos(angle), across * std::sin(angle), z};
}

/// `direction` turned by up to `degrees` either way, about an axis across it that is chosen at random.
Vec3 TurnedAtRandom(Vec3 direction, float degrees) {
    const Vec3 other = std::abs(direction.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    const Vec3 across = glm::normalize(glm::cross(direction, other));
    const Vec3 axis = glm::angleAxis(glm::radians(Random::Range(0.0f, 360.0f)), direction) * across;
    return glm::angleAxis(glm::radians(Random::Range(-degrees, degrees)), axis) * direction;
}

} // namespace

Tween Shake(Action<Vec2> setOffset, float seconds, Vec2 strength, int vibrato, float randomness) {
    float angle = Random::Range(0.0f, 360.0f);
    return ShakeAlong(std::move(setOffset), seconds, strength, vibrato, [&](int i) {
        if (i > 0) angle += 180 + Random::Range(-randomness, randomness);
        const float radians = glm::radians(angle);
        return Vec2(std::cos(radians), std::sin(radians));
    });
}

Tween Shake(Action<Vec3> setOffset, float seconds, Vec3 strength, int vibrato, float randomness) {
    Vec3 direction = RandomDirection();
    return ShakeAlong(std::move(setOffset), seconds, strength, vibrato, [&](int i) {
        if (i > 0) direction = TurnedAtRandom(-direction, randomness);
        return direction;
    });
}

} // namespace kelm::Tweens
