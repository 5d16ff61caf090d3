#pragma once

#include "engine/core/math.hpp"
#include "foundation/singletons/singleton_mb.hpp"

namespace engine {
class Animator;
}

/// A thrown body, as far as its flight can be foretold.
struct FlyingBody {
    engine::Vec3 position{0};
    engine::Vec3 velocity{0};
    float drag = 0;
};

/// Puts copies of a few effects into the world. No scene of the game holds one at present.
class FXManager : public SingletonMB<FXManager> {
public:
    REFLECT(FXManager, SingletonMB<FXManager>)
    using ObjectHandle = engine::Handle<engine::Object>;

    /// These four last two seconds.
    void Die(engine::Vec3 position) const;
    void Splash(engine::Vec3 position) const;
    void Perfect(engine::Vec3 position) const;
    void Confit(engine::Vec3 position) const;
    /// The copy stays.
    engine::Handle<engine::Animator> Bomb(engine::Vec3 position) const;
    /// Lays a trail of coins along the third second of the body's flight.
    void SpawnCoins(FlyingBody body) const;

    ObjectHandle _deathEffect;
    ObjectHandle _splash;
    ObjectHandle perfect;
    ObjectHandle bomb;
    /// Confetti.
    ObjectHandle _conf;
    ObjectHandle coins3D;
};
