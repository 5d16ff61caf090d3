/*
 * Simulates particles and turns them into quads for whoever draws. The service steps each enabled
 * system in the animation phase: living particles move and die first, then the emitter works out
 * which bursts and how much of the rate fall within the step. Particles are kept in the object's
 * units and scaled only when quads are made. Play, Stop and Clear act on a whole family of
 * systems, and an object may be destroyed once its family has ended.
 */
#include "engine/motion/particle_system.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/effect_random.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/motion/channels.hpp"
#include "engine/scene/object.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kShortestLoop = 0.01F;
constexpr float kSwayDegreesPerSecond = 260;
constexpr float kThinnestTumble = 0.12F;  // of its width; thinner would flicker
constexpr float kBackShade = -0.2F;

float Draw(ParticleSystem::Range range) { return Service<EffectRandom>().Range(range.x, range.y); }

/// Evenly over the cone, or the fan, of that half-angle.
Vec3 Scatter(Vec3 direction, float degrees, bool flat) {
    if (flat) return AngleAxis(Draw({-degrees, degrees}), kForward) * direction;
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the sphere; an even
    // angle would crowd them around the axis. For 180 degrees it runs from -1 to 1, for 90 from 0
    // to 1.
    const float along = Draw({std::cos(degrees * kRadiansPerDegree), 1});
    const Vec3 tilted(std::sqrt(std::max(1 - along * along, 0.0F)), 0, along);
    return LookRotation(direction) * AngleAxis(Draw({0, 360}), kForward) * tilted;
}

Vec3 Normalised(Vec3 vector, Vec3 otherwise) { return vector == Vec3(0) ? otherwise : glm::normalize(vector); }

Vec3 PointIn(EmitterShape shape, Vec3 extents) {
    if (shape == EmitterShape::Box) return Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})} * extents;
    // An axis without extent is left out, so that a sphere pressed flat is a disc with a true rim.
    const Vec3 used = glm::sign(glm::abs(extents));
    const Vec3 rim = Normalised(Scatter(kUp, 180, false) * used, Vec3(0));
    const float dimensions = std::max(used.x + used.y + used.z, 1.0F);
    // The root keeps the filling even. On a disc, with two dimensions, a draw of 0.25 gives radius
    // 0.5, the circle that holds a quarter of the area.
    return rim * extents * (shape == EmitterShape::Rim ? 1 : std::pow(Draw({0, 1}), 1 / dimensions));
}

// Curve::At gives 0 without keys, which as a factor would make the particle vanish.
Vec4 Factor(const Curve& curve, float life) { return curve.IsEmpty() ? Vec4(1) : curve.At(life); }

}  // namespace

DESCRIBE(engine::ParticleSystem) {
    FIELDS(playOnEnable, loop, delay, duration, rate, burst, bursts, maxParticles, simulationSpeed, unscaled,
           destroyWhenDone);
    FIELDS(shape, extents, direction, spread, outward, flat, follow);
    FIELDS(lifetime, speed, gravity, drag, sway, angle, spin, tumble, alignToMotion);
    FIELDS(look, sprite, additive, size, aspect, colors, sizeOverLife, opacityOverLife, colorOverLife);
    STATE(_emitting);
    OPERATIONS(Play, Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : Family()) {
        // A system that does not loop begins again even while it emits; its living particles stay.
        if (!system->loop || !system->_emitting) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : Family()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Family()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    // What the limit cuts off is dropped, not made up for later.
    for (int i = 0; i < count && Count() < maxParticles; ++i) _particles.push_back(NewParticle());
}

void ParticleSystem::AppendQuads(std::vector<ParticleQuad>& quads) const {
    if (_particles.empty()) return;
    const Vec3 position = GetObject().Position();
    const float scale = std::abs(GetObject().WorldScale().x);
    for (const Particle& particle : _particles) {
        quads.push_back(QuadOf(particle, follow ? position : particle.origin, scale));
    }
}

void ParticleSystem::OnEnable() {
    Service<ParticleSystems>()._systems.Add(this);
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Service<ParticleSystems>()._systems.Remove(this);
    _particles.clear();
    _emitting = false;
    // Otherwise destroyWhenDone could destroy the object after it is enabled again but before it
    // has played.
    _hasPlayed = false;
}

void ParticleSystem::Begin() {
    _emitting = true;
    _hasPlayed = true;
    // The delay is time below 0, during which nothing is due and the rate earns nothing.
    _time = -delay;
    _owed = 0;
}

void ParticleSystem::Step(float seconds) {
    // An exponential, so that two steps of 0.1 s lose as much speed to drag as one of 0.2 s.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept - kUp * gravity * seconds;
        particle.offset += particle.velocity * seconds;
    }
    // This keeps the order of birth, on which AppendQuads relies. Emission comes afterwards, so a
    // newborn is shown where it was born, at age 0.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    const float length = std::max(duration, kShortestLoop);
    const float from = _time;
    _time += seconds;
    // A step across the end is split. With a length of 1, going from 0.9 by 0.25 emits for 0.9 to
    // 1 and, in a loop, for 0 to 0.15. The delay is not repeated, since the time wraps to 0.
    EmitBetween(from, std::min(_time, length));
    if (_time < length) return;
    _emitting = loop;
    _time = std::fmod(_time, length);
    if (loop) EmitBetween(0, _time);
}

void ParticleSystem::EmitBetween(float from, float to) {
    // The end is left out, so a moment on the border of two steps is due in just one of them. A
    // burst timed at the very end of the duration is not due at all.
    const auto isDue = [&](float time) { return from <= time && time < to; };
    if (isDue(0)) Emit(burst);
    for (const ParticleBurst& timed : bursts) {
        if (isDue(timed.time)) Emit(timed.count);
    }
    // At a rate of 10 and steps of 0.016 s, each earns 0.16; the seventh reaches 1.12, emits one
    // and keeps 0.12.
    _owed += rate * std::max(to - std::max(from, 0.0F), 0.0F);
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(RoundToInt(whole));
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    const Vec3 plane(1, 1, flat ? 0 : 1);
    const Vec3 place = PointIn(shape, extents * plane);
    const Vec3 heading = Normalised(direction * plane, kUp);
    // A particle born at the very centre has no way outward and takes the heading instead.
    const Vec3 course = Scatter(outward ? Normalised(place, heading) : heading, spread, flat);
    const Quat rotation = GetObject().Rotation();
    return {.origin = GetObject().Position(),
            .offset = rotation * place,
            .velocity = rotation * course * Draw(speed),
            .color = colors.empty() ? Color() : Service<EffectRandom>().Pick(colors),
            .age = 0,
            .lifetime = Draw(lifetime),
            .size = Draw(size),
            .angle = Draw(angle),
            .spin = Draw(spin),
            .tumble = Draw(tumble),
            .phase = Draw({0, 360})};
}

ParticleQuad ParticleSystem::QuadOf(const Particle& particle, Vec3 origin, float scale) const {
    const auto wave = [&](float degreesPerSecond) {
        return std::cos((particle.phase + degreesPerSecond * particle.age) * kRadiansPerDegree);
    };
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    // The reach grows over the first second, so a particle starts where it was born, whatever its
    // phase.
    const Vec3 drift = kRight * sway * std::min(particle.age, 1.0F) * wave(kSwayDegreesPerSecond);
    ParticleQuad quad{.position = origin + (particle.offset + drift) * scale,
                      .size = Vec2(1, aspect) * particle.size * scale * Factor(sizeOverLife, life).x,
                      .angle = particle.angle + particle.spin * particle.age,
                      .color = particle.color * FromChannels<Color>(Factor(colorOverLife, life))};
    quad.color.a *= Factor(opacityOverLife, life).x;
    // An angle of 0 points up, so moving right adds -90 degrees, a quarter turn clockwise.
    if (alignToMotion) quad.angle += std::atan2(-particle.velocity.x, particle.velocity.y) / kRadiansPerDegree;
    if (particle.tumble != 0) {
        const float facing = wave(particle.tumble);
        quad.size.x *= std::max(std::abs(facing), kThinnestTumble);
        if (facing < 0) quad.color = quad.color.Shaded(kBackShade);
    }
    return quad;
}

std::vector<Handle<ParticleSystem>> ParticleSystem::Family() const {
    return GetObject().GetAllInChildren<ParticleSystem>();
}

ParticleSystems::ParticleSystems() { Service<FrameLoop>().Add(Phase::Animation, {this, &ParticleSystems::Step}); }

void ParticleSystems::Step() {
    const Clock& clock = Service<Clock>();
    for (ParticleSystem* system : _systems) {
        system->Step((system->unscaled ? clock.RealDelta() : clock.Delta()) * std::max(system->simulationSpeed, 0.0F));
        // A system that has not played yet is not done, and waits for its Play.
        if (!system->destroyWhenDone || !system->_hasPlayed || system->IsPlaying()) continue;
        const auto isPlaying = [](const auto& member) { return member->IsPlaying(); };
        if (std::ranges::none_of(system->Family(), isPlaying)) system->GetObject().Destroy();
    }
}

}  // namespace engine
