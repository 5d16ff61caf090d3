#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/motion/curve.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/roster.hpp"

#include <string>
#include <vector>

namespace engine {

/// What a particle is drawn as, unless the system names a sprite.
enum class ParticleLook { Square, Circle, Soft, Star, Sparkle, Ring };
ENUM_NAMES(ParticleLook, Square, Circle, Soft, Star, Sparkle, Ring)

/// Where particles are born: anywhere inside a box or an ellipsoid, or on the ellipsoid's rim.
enum class EmitterShape { Sphere, Box, Rim };
ENUM_NAMES(EmitterShape, Sphere, Box, Rim)

struct ParticleBurst {
    float time = 0;
    int count = 0;
    RECORD(ParticleBurst, time, count)
};

/// One particle as it is to be drawn: a rectangle that faces the viewer.
struct ParticleQuad {
    Vec3 position;  ///< in the world, which under a screen canvas is the screen
    Vec2 size;      ///< full width and height, in world units
    float angle;    ///< degrees, anticlockwise
    Color color;
};

/// Confetti, sparkles and dust. It only simulates: the renderer draws it, or the canvas that it lies under.
/// Lengths are in the object's own units. Disabling it removes its particles. See docs/motion.md.
class ParticleSystem : public Component {
public:
    REFLECT(ParticleSystem, Component)

    /// Each particle draws its value between x and y. In JSON one number stands for both.
    using Range = Vec2;

    /// These three also reach the systems on the object's descendants. A loop that is playing is not restarted.
    void Play();
    /// Ends the emission; living particles live on.
    void Stop();
    void Clear();

    void Emit(int count);
    /// Emitting, or some particle still lives.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int Count() const { return static_cast<int>(_particles.size()); }

    /// Appends the living particles, oldest first.
    void AppendQuads(std::vector<ParticleQuad>& quads) const;

    // When.
    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    float duration = 1;
    float rate = 0;  ///< a second, for the duration
    int burst = 0;   ///< at the start
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    float simulationSpeed = 1;
    bool unscaled = false;
    bool destroyWhenDone = false;  ///< the object, once its descendants' systems have ended too

    // Where and whither.
    EmitterShape shape = EmitterShape::Sphere;
    Vec3 extents{0};  ///< half the shape's size
    Vec3 direction = kUp;
    float spread = 180;    ///< degrees off the direction; 180 is every way
    bool outward = false;  ///< the direction is away from the shape's centre
    bool flat = false;     ///< keeps to the object's x and y, as on a canvas
    bool follow = false;   ///< living particles move with the object

    // How they move.
    Range lifetime{1};
    Range speed{1};
    float gravity = 0;
    float drag = 0;  ///< the rate at which speed is lost: after 1 / drag seconds, about two thirds
    float sway = 0;  ///< the reach of a falling leaf's side-to-side
    Range angle{0};
    Range spin{0};    ///< degrees a second
    Range tumble{0};  ///< degrees a second of turning over, as paper does
    bool alignToMotion = false;

    // How they look.
    ParticleLook look = ParticleLook::Square;
    std::string sprite;
    bool additive = false;
    Range size{0.1F};           ///< the width
    float aspect = 1;           ///< height over width
    std::vector<Color> colors;  ///< each takes one; white when there is none
    /// Factors, over a life that runs from 0 to 1. An empty curve is 1.
    Curve sizeOverLife;
    Curve opacityOverLife;
    Curve colorOverLife;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSystems;

    struct Particle {
        Vec3 origin;  ///< the object's world position at its birth
        Vec3 offset;  ///< from there: along the world's axes, in the object's units
        Vec3 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
        float tumble;
        float phase;  ///< keeps the sway and tumble of neighbours out of step
    };

    void Begin();
    void Step(float seconds);
    void RunEmitter(float seconds);
    void EmitBetween(float from, float to);
    Particle NewParticle() const;
    ParticleQuad QuadOf(const Particle& particle, Vec3 origin, float scale) const;
    std::vector<Handle<ParticleSystem>> Family() const;

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _hasPlayed = false;
    float _time = 0;
    float _owed = 0;  ///< the fraction of a particle that the rate has earned
};

/// The service that steps the enabled systems and lists them for whoever draws.
class ParticleSystems : public Tracked {
public:
    ParticleSystems();

    const Roster<ParticleSystem>& All() const { return _systems; }

private:
    friend class ParticleSystem;

    void Step();

    Roster<ParticleSystem> _systems;
};

}  // namespace engine
