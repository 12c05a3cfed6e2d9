/*
 * Paints the built-in particle pictures pixel by pixel when a look is first asked for, and keeps
 * them for the rest of the run. Most looks are a signed distance, negative inside the shape, which
 * `Inside` turns into a soft edge; Glow and Sparkle compute their falloff directly.
 */
#include "platform/render/particle_system.h"

namespace kelm {
namespace {

using Look = ParticleSystem::Look;

constexpr int SIDE = 64;

/// Coverage of a shape that lies where `distance` is negative.
float Inside(float distance) {
    // The picture is 2 units wide, so `distance * SIDE / 2` is in pixels. Coverage falls from 1 to
    // 0 across one pixel, with 0.5 on the outline itself.
    return 0.5f - distance * SIDE / 2;
}

float StarDistance(Vec2 point) {
    constexpr float SECTOR = glm::two_pi<float>() / 5;
    // Measures the angle from +y and folds all five points onto half of one, so a single line
    // through the tip at 0.95 stands for all ten edges.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), SECTOR));
    const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
    return glm::dot(folded - Vec2(0, 0.95f), glm::normalize(Vec2(2, 1)));
}

float HeartDistance(Vec2 point) {
    const Vec2 folded(std::abs(point.x), point.y);
    const float lobe = glm::distance(folded, Vec2(0.39f, 0.3f)) - 0.5f;
    const float tip =
        std::max((folded.x - folded.y - 0.8f) * 0.7071f, (folded.x + folded.y - 0.69f) * 0.7071f);
    // `max` cuts the lower wedge out of two half planes, and `min` joins it to the round lobe.
    return std::min(lobe, tip);
}

/// `point` runs from -1 to 1 on both axes.
float Coverage(Look look, Vec2 point) {
    const float radius = glm::length(point), fade = std::max(0.0f, 1 - radius);
    switch (look) {
    case Look::Glow: return fade * fade * (3 - 2 * fade) * (0.4f + 0.6f * fade);
    case Look::Dot: return Inside(radius - 0.94f);
    case Look::Ring: return Inside(std::abs(radius - 0.88f) - 0.06f);
    case Look::Sparkle:
        return std::max(4 * (1 - std::sqrt(std::abs(point.x)) - std::sqrt(std::abs(point.y))), 0.0f) +
               0.6f * fade * fade * fade;
    case Look::Star: return Inside(StarDistance(point));
    case Look::Heart: return Inside(HeartDistance(point));
    case Look::Square: return Inside(std::max(std::abs(point.x), std::abs(point.y)) - 0.94f);
    }
    return 0;
}

} // namespace

const Ptr<Texture>& ParticleTexture(Look look) {
    static std::map<Look, Ptr<Texture>> textures;
    Ptr<Texture>& texture = textures[look];
    if (texture) return texture;
    Image image(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            // Samples pixel centres, and flips y because row 0 is the top of the picture.
            const Vec2 point = (Vec2(x, SIDE - 1 - y) + 0.5f) * (2.0f / SIDE) - 1.0f;
            image.At(x, y) = Rgba8::From({1, 1, 1, Coverage(look, point)});
        }
    texture = New<Texture>(image);
    texture->SetFilter(Texture::Filter::Mipmapped);
    return texture;
}

} // namespace kelm
