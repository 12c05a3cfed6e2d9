/*
 * Draws numbers and points from a 64-bit state, in a separate generator or in the shared one
 * behind the free functions. Draws rest on NextBits, which moves the state on, so their order and
 * number decide what follows. Seed works through Replace, which also raises the generation count.
 */
#include "platform/scene/random.h"

#include <chrono>

namespace kelm {

// SplitMix64.
u64 RandomGenerator::NextBits() {
    u64 bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    const i64 span = i64{max} - min;
    if (span == 0) return min;
    // The shift keeps the number non-negative, so the offset is too, even for swapped bounds:
    // Range(5, 2) has span -3 and offsets 0 to 2, and gives 5, 4 or 3.
    const i64 offset = static_cast<i64>(NextBits() >> 1) % span;
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    const float share = Value();
    return std::clamp(min * (1 - share) + max * share, std::min(min, max), std::max(min, max));
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, and dividing by the largest such number lets 1 be reached.
    return static_cast<float>(NextBits() >> 40) / 0xFFFFFF;
}

namespace Random {

RandomGenerator& Shared() {
    static RandomGenerator shared(std::chrono::system_clock::now().time_since_epoch().count());
    return shared;
}

namespace {
u64 generation = 0;
}

void Seed(u64 seed) {
    Replace(RandomGenerator(seed));
}

void Replace(RandomGenerator generator) {
    Shared() = generator;
    ++generation;
}

u64 Generation() {
    return generation;
}

int Range(int min, int max) {
    return Shared().Range(min, max);
}

float Range(float min, float max) {
    return Shared().Range(min, max);
}

float Value() {
    return Shared().Value();
}

Vec2 InsideUnitCircle() {
    for (;;) {
        // Points outside are drawn again, so a call may use several pairs of draws; the braces fix
        // x before y.
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

} // namespace Random
} // namespace kelm
