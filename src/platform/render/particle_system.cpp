/*
 * Moves particles on the CPU and turns them into camera-facing quads when a draw list asks for
 * them. Time comes from the late update, or from `Simulate`, which switches the late update off
 * until `Play`. `Step` ages, moves and removes the old particles first and then lets `RunEmitter`
 * add new ones, so a new particle first moves on the following step. The cycle clock, the owed
 * fraction and the burst flag belong together: `RunEmitter` reads all three, and `Restart` resets
 * them as one.
 */
#include "platform/render/particle_system.h"

#include "base/numeric.h"
#include "platform/render/camera.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"

namespace kelm {
namespace {

/// Systems have generators of their own, so that effects do not change the game's draws.
u64 g_nextSeed = 1;
// After a reset, systems created in the same order get the same seeds again, and so the same
// draws.
const FrameHook g_resetSeeds(FramePhase::Reset, [] { g_nextSeed = 1; });

// Blends between the two nearest entries; an empty list counts as the factor 1. With {1, 1, 0} and
// a share of 0.75 the position is 1.5, so entries 1 and 2 mix half and half to 0.5. The clamp to
// the last but one entry keeps `index + 1` in range when the share is 1.
float SampleEvenly(const List<float>& values, float share) {
    if (values.size() < 2) return values.empty() ? 1 : values.front();
    const float position = share * static_cast<float>(values.size() - 1);
    const int index = std::clamp(ToInt(position), 0, values.Count() - 2);
    return glm::mix(values[index], values[index + 1], position - static_cast<float>(index));
}

} // namespace

KELM_COMPONENT(ParticleSystem)

void ParticleSystem::OnCreate() {
    m_random = RandomGenerator(g_nextSeed++);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (m_playOnActivate) Restart();
}

// Clearing matters for the next enabling too, because `Restart` prewarms only a system without
// particles.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(false);
    Clear(false);
}

void ParticleSystem::OnLateUpdate() {
    if (m_byHand) return;
    Step(m_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::ForEachSystem(bool withChildren, void (*work)(ParticleSystem&)) {
    if (!withChildren) return work(*this);
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) work(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.m_byHand = false;
        // A loop that is running keeps its place in the cycle, while a one-shot system starts over
        // even in mid-cycle.
        if (!system.m_playing || !system.m_loop) system.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.m_playing = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.m_particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    // This lambda captures `seconds`, so it cannot become the plain function pointer that
    // `ForEachSystem` takes; hence the loop of its own below.
    const auto byHand = [seconds](ParticleSystem& system) {
        system.m_byHand = true;
        system.Step(seconds);
    };
    if (!withChildren) return byHand(*this);
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) byHand(*system);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (m_playing || !m_particles.empty()) return true;
    return withChildren && std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                                               [](const auto& system) { return system->IsAlive(false); });
}

void ParticleSystem::Restart() {
    m_playing = true;
    m_burstDone = false;
    m_cycleTime = -m_delay;
    m_owed = 0;
    // Prewarming would also age the particles still in flight, so it is left out when there are
    // some.
    if (!m_particles.empty()) return;
    constexpr float STEP = 0.1f;
    // Steps are rounded up and capped at 600, a minute of simulated time: a prewarm of 0.25 runs
    // three steps, or 0.3 seconds. The delay is counted within these steps.
    for (int i = std::min(CeilToInt(m_prewarm / STEP), 600); i > 0; --i) Step(STEP);
}

void ParticleSystem::Step(float seconds) {
    // Written as a negation to turn away NaN as well as zero and negative times. A paused clock
    // therefore releases no burst.
    if (!(seconds > 0) || !IsAlive(false)) return;
    // World-space particles keep world velocities, so gravity is turned to match; w = 0 leaves the
    // object's position out.
    const Vec3 gravity = m_worldSpace ? Vec3(LocalToWorld() * Vec4(m_gravity, 0)) : m_gravity;
    // Exponential decay does not depend on how time is cut up: two half steps slow a particle by
    // the same factor as one whole step.
    const float decay = std::exp(-m_drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * decay + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    if (m_playing) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    // A step that crosses the end of the delay counts only the part after it: from -0.1, a step of
    // 0.25 emits for 0.15 seconds.
    const float begin = std::max(m_cycleTime, 0.0f);
    m_cycleTime += seconds;
    if (m_cycleTime < 0) return;
    m_owed += m_rate * ((m_loop ? m_cycleTime : std::min(m_cycleTime, m_duration)) - begin);
    // The remainder waits for later steps, so low rates still emit at short frames: a rate of 9
    // over 0.25 seconds owes 2.25, which gives 2 now and keeps 0.25.
    const int due = ToInt(m_owed);
    m_owed -= static_cast<float>(due);
    // The debt and the burst are used up even while emission is disabled, so enabling it again
    // releases no backlog.
    if (m_emissionEnabled) Emit(due + (m_burstDone ? 0 : m_burst));
    m_burstDone = true;

    if (m_loop && m_cycleTime >= m_duration) {
        // Time past the end carries over, such as 1.2 to 0.2 for a duration of 1. It has already
        // been paid for above, and the next step begins counting from there.
        m_cycleTime = m_duration > 0 ? std::fmod(m_cycleTime, m_duration) : 0;
        m_burstDone = false;
    } else if (!m_loop && (m_cycleTime >= m_duration || m_rate <= 0)) {
        m_playing = false;
    }
}

// What exceeds the maximum is dropped, not owed.
void ParticleSystem::Emit(int count) {
    for (; count > 0 && ParticleCount() < m_maxParticles; --count) m_particles.push_back(Spawn());
}

// The upper end is raised to the lower one, so {1, 0} always gives 1.
float ParticleSystem::Draw(const Vec2& range) {
    return m_random.Range(range.x, std::max(range.x, range.y));
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    const float turn = Draw({0, glm::two_pi<float>()});
    const Vec3 flat(std::cos(turn), 0, std::sin(turn));
    // Tilts `flat` to the height `y` and keeps the length at 1: for y = 0.6 the level part shrinks
    // to 0.8. Even draws of `y` spread directions evenly over the sphere, where even angles would
    // crowd the poles.
    const auto tilted = [&](float y) { return flat * std::sqrt(std::max(0.0f, 1 - y * y)) + Vec3(0, y, 0); };
    Vec3 direction(0, 1, 0);
    switch (m_shape) {
    case Shape::Sphere: direction = tilted(Draw({-1, 1})); break;
    case Shape::Circle: direction = {flat.x, flat.z, 0}; break;
    case Shape::Disc: direction = flat; break;
    case Shape::Cone: direction = tilted(Draw({std::cos(glm::radians(m_coneAngle)), 1})); break;
    case Shape::Box: break;
    }

    Particle particle;
    // The root evens out the spread over a flat disc: a draw of 0.25 lands at half the radius,
    // which encloses a quarter of the area. A cone starts from its level base rather than along
    // its direction.
    particle.position = (m_shape == Shape::Cone ? flat : direction) * m_radius * std::sqrt(m_random.Value());
    if (m_shape == Shape::Box)
        for (int axis = 0; axis < 3; ++axis) particle.position[axis] = m_box[axis] * Draw({-0.5f, 0.5f});
    particle.velocity = direction * Draw(m_speed);
    particle.color = m_colors.empty() ? Color::White() : m_colors[m_random.Range(0, m_colors.Count())];
    particle.lifetime = Draw(m_lifetime);
    particle.size = Draw(m_size);
    particle.angle = Draw(m_angle);
    particle.spin = Draw(m_spin);
    if (m_worldSpace) {
        particle.position = TransformPoint(particle.position);
        particle.velocity = LocalToWorld() * Vec4(particle.velocity, 0);
    }
    return particle;
}

QuadBatch ParticleSystem::BuildBatch(const Camera& camera, float alpha) {
    const Mat4 toWorld = m_worldSpace ? Mat4(1.0f) : LocalToWorld();
    // Sizes follow the length of the object's y axis, also for particles that are already in world
    // space.
    const float scale = glm::length(Vec3(LocalToWorld()[1]));
    const Vec3 right = camera.RightAxis(), up = camera.UpAxis();
    m_vertices.clear();
    if (!m_visible) return {};
    for (const Particle& particle : m_particles) {
        const float share = particle.age / particle.lifetime;
        const float half = particle.size * SampleEvenly(m_sizeOverLife, share) * scale / 2;
        const float sine = std::sin(glm::radians(particle.angle)),
                    cosine = std::cos(glm::radians(particle.angle));
        const Vec3 across = (right * cosine + up * sine) * half * m_aspect;
        const Vec3 along = (up * cosine - right * sine) * half;
        const Vec3 centre = toWorld * Vec4(particle.position, 1);
        const Rgba8 color = Rgba8::From(particle.color * m_tint *
                                        Color(1, 1, 1, alpha * SampleEvenly(m_alphaOverLife, share)));
        // Four corners for each particle, in order around the quad; `uv * 2 - 1` maps 0 and 1 to
        // the two opposite edges.
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            m_vertices.push_back({centre + across * (uv.x * 2 - 1) + along * (uv.y * 2 - 1), uv, color});
    }
    return {.vertices = m_vertices,
            .texture = (m_texture ? m_texture : ParticleTexture(m_look)).Get(),
            .blend = m_blend,
            .order = {SortingOrder(), m_queue}};
}

void ParticleSystem::Submit(DrawList& list) {
    if (!m_visible || m_drawnByOwner || m_particles.empty() || !list.Shows(GetLayer())) return;
    QuadBatch batch = BuildBatch(list.GetCamera());
    batch.depthTest = !list.GetCamera().IsOrthographic();
    list.Add(batch, Position());
}

} // namespace kelm
