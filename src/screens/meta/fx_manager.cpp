/*
 * Places copies of effect templates in the world. Most effects are timed to be destroyed, the bomb
 * is handed back through its animator, and the coin trail is laid within one call by computing the
 * flight ahead.
 */
#include "screens/meta/fx_manager.hpp"

#include "engine/motion/animator.hpp"
#include "engine/scene/templates.hpp"

using namespace engine;

namespace {

constexpr double kEffectSeconds = 2;
constexpr float kSplashDepth = -50;

constexpr float kFixedStep = 0.02F;
constexpr Vec3 kGravity{0, -9.81F, 0};
constexpr int kFlightSteps = 150;
constexpr int kFirstCoinStep = 101;
constexpr int kStepsBetweenCoins = 4;

Handle<Object> Spawn(Handle<Object> original, Vec3 position) {
    return Instantiate(original, nullptr, [position](Object& copy) { copy.SetPosition(position); });
}

}  // namespace

DESCRIBE(FXManager) { FIELDS(_deathEffect, _splash, perfect, bomb, _conf, coins3D); }

void FXManager::Die(Vec3 position) const { Spawn(_deathEffect, position)->DestroyAfter(kEffectSeconds); }

void FXManager::Splash(Vec3 position) const {
    // The caller's depth is dropped; a splash is put at `kSplashDepth`.
    Spawn(_splash, {position.x, position.y, kSplashDepth})->DestroyAfter(kEffectSeconds);
}

void FXManager::Perfect(Vec3 position) const { Spawn(perfect, position)->DestroyAfter(kEffectSeconds); }

void FXManager::Confit(Vec3 position) const { Spawn(_conf, position)->DestroyAfter(kEffectSeconds); }

Handle<Animator> FXManager::Bomb(Vec3 position) const { return Spawn(bomb, position)->GetInChildren<Animator>(); }

void FXManager::SpawnCoins(FlyingBody body) const {
    for (int step = 0; step < kFlightSteps; ++step) {
        // Velocity changes first and then moves the body. From rest and without drag, the first
        // step gives a fall of 9.81 * 0.02 = 0.1962 per second.
        body.velocity = body.velocity * (1 - kFixedStep * body.drag) + kGravity * kFixedStep;
        body.position += kFixedStep * body.velocity;
        // Step 101 is not a multiple of 4, so the coins fall on steps 104, 108 and so on to 148:
        // twelve in all.
        if (step >= kFirstCoinStep && step % kStepsBetweenCoins == 0) Spawn(coins3D, body.position);
    }
}
