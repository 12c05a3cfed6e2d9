#pragma once

#include "base/math.h"
#include "base/types.h"

namespace kelm {

/// A small generator whose draws depend only on its seed, on every machine. Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(u64 seed) : m_seed(seed), m_state(seed) {}

    /// What it was made with.
    u64 Seed() const { return m_seed; }

    u64 NextBits();
    /// From `min` up to but excluding `max`; `min` if they are equal. Swapped bounds draw downwards.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

private:
    u64 m_seed;
    u64 m_state;
};

/// The game's shared generator. It is seeded from the clock unless `Seed` is called.
namespace Random {

void Seed(u64 seed);
/// Puts `generator` in the shared one's place.
void Replace(RandomGenerator generator);
RandomGenerator& Shared();
/// Counts the seeds and replacements of the shared generator, so that a generator derived from it knows when
/// to start again.
u64 Generation();

int Range(int min, int max);
float Range(float min, float max);
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

} // namespace Random
} // namespace kelm
