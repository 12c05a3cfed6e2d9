#pragma once

#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/random.h"

namespace kelm {

/// Emits sprites that face the camera. Lengths are in the object's own units, so among widgets they are
/// design pixels. A range is a `Vec2` of the least and the greatest value; one number alone fixes it.
///
/// Switching it off drops its particles; switching it on starts it afresh if `m_playOnActivate` is set.
class ParticleSystem : public Renderer {
public:
    /// Where particles start and which way they fly. `Circle` is flat in xy and `Disc` in xz, both
    /// outwards; `Cone` and `Box` fly along +y.
    KELM_NESTED_ENUM(Shape, Sphere, Circle, Disc, Cone, Box);
    /// The picture when there is no texture.
    KELM_NESTED_ENUM(Look, Glow, Dot, Ring, Sparkle, Star, Heart, Square);

    /// These five also act on the systems below this one, unless told not to.
    /// `Play` starts a new cycle, unless a loop is already running.
    void Play(bool withChildren = true);
    /// Ends emission; the particles in flight live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Advances by `seconds` now. A system that is simulated by hand no longer steps itself with the frame,
    /// until it is played again; so a caller that simulates it every frame decides its clock.
    void Simulate(float seconds, bool withChildren = true);
    bool IsSimulatedByHand() const { return m_byHand; }
    /// Whether it is emitting or has particles.
    bool IsAlive(bool withChildren = true) const;

    bool IsEmitting() const { return m_playing; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    void Emit(int count);
    void SetEmissionEnabled(bool enabled) { m_emissionEnabled = enabled; }
    /// A hidden system goes on running.
    void SetVisible(bool visible) { m_visible = visible; }
    void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }
    /// Multiplies the colour of every particle.
    void SetTint(const Color& tint) { m_tint = tint; }
    int Queue() const { return m_queue; }
    void SetQueue(int queue) { m_queue = queue; }
    /// A system draws with a material of its own making, whose queue is `Queue`.
    void SetMaterialQueue(int queue) override { SetQueue(queue); }

    /// For a widget that draws the system in its own order: cameras then leave the system alone, and the
    /// widget adds `BuildBatch` to the draw list.
    void SetDrawnByOwner(bool byOwner) { m_drawnByOwner = byOwner; }
    /// In world space; valid until the next call.
    QuadBatch BuildBatch(const Camera& camera, float alpha = 1);

    void Submit(DrawList& list) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float angle = 0;
        float spin = 0;
    };

    void OnLateUpdate() override;
    void ForEachSystem(bool withChildren, void (*work)(ParticleSystem&));
    void Restart();
    void Step(float seconds);
    void RunEmitter(float seconds);
    float Draw(const Vec2& range);
    Particle Spawn();

    bool m_playOnActivate = true;
    bool m_loop = false;
    bool m_unscaledTime = false;
    bool m_worldSpace = false; ///< particles stay behind when the object moves
    float m_delay = 0;         ///< seconds before the first cycle
    float m_duration = 1;      ///< seconds per cycle
    float m_prewarm = 0;       ///< seconds simulated at the start
    float m_rate = 0;          ///< particles per second
    int m_burst = 0;           ///< particles at the start of each cycle
    int m_maxParticles = 500;

    Shape m_shape = Shape::Sphere;
    float m_radius = 0;
    float m_coneAngle = 25; ///< degrees from the axis
    Vec3 m_box{1.0f};       ///< full size

    Vec2 m_lifetime{1, 0}; ///< seconds
    Vec2 m_speed{1, 0};
    Vec2 m_size{1, 0};
    Vec2 m_angle;         ///< degrees
    Vec2 m_spin;          ///< degrees per second
    Vec3 m_gravity;       ///< acceleration along the object's axes
    float m_drag = 0;     ///< speed decays by e^-drag per second
    float m_aspect = 1;   ///< width over height
    List<Color> m_colors; ///< each particle takes one at random; white when empty
    /// Factors at even steps from birth to death.
    List<float> m_sizeOverLife;
    List<float> m_alphaOverLife{1, 1, 0};

    Look m_look = Look::Glow;
    Ptr<Texture> m_texture;
    BlendMode m_blend = BlendMode::Additive;
    int m_queue = RenderQueue::TRANSPARENT;
    Color m_tint = Color::White();

    bool m_playing = false;
    bool m_emissionEnabled = true;
    bool m_visible = true;
    bool m_drawnByOwner = false;
    bool m_byHand = false;
    float m_cycleTime = 0; // negative during the delay
    float m_owed = 0;      // a fraction of a particle
    bool m_burstDone = false;
    RandomGenerator m_random{0};
    std::vector<Particle> m_particles;
    std::vector<QuadVertex> m_vertices;

    KELM_MORE_FIELDS(Renderer, m_playOnActivate, m_loop, m_unscaledTime, m_worldSpace, m_delay, m_duration,
                     m_prewarm, m_rate, m_burst, m_maxParticles, m_shape, m_radius, m_coneAngle, m_box,
                     m_lifetime, m_speed, m_size, m_angle, m_spin, m_gravity, m_drag, m_aspect, m_colors,
                     m_sizeOverLife, m_alphaOverLife, m_look, m_texture, m_blend, m_queue, m_tint)
};

/// The built-in picture of that look: white, with the shape in its alpha.
const Ptr<Texture>& ParticleTexture(ParticleSystem::Look look);

} // namespace kelm
