/*
 * Builds particle systems from short templates, advances time and checks how many particles live
 * and what quads they yield. Make wraps the given fields in a template and instantiates it, and
 * Quads reads the result as it would be drawn. The expected values follow from emission rates,
 * curves and the object's scale.
 */
#include "engine/motion/particle_system.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/templates.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static Handle<ParticleSystem> Make(const std::string& fields, const std::string& more = "") {
        Provide("Assets/effect.template.json", R"({"ParticleSystem": {)" + fields + "}" + more + "}");
        return Instantiate("Assets/effect.template.json")->Get<ParticleSystem>();
    }

    static std::vector<ParticleQuad> Quads(Handle<ParticleSystem> system) {
        std::vector<ParticleQuad> quads;
        system->AppendQuads(quads);
        return quads;
    }
};

TEST_F(ParticleSystemTest, BurstsAndRateFollowTheLoopWithoutTouchingTheGamesChance) {
    // Draws from a copy, so the game's own generator does not move. The same number must come from
    // it at the end, which shows that the particles drew nothing from it.
    const std::uint32_t nextDraw = Random(Service<Random>()).Next();
    const auto system =
        Make(R"("loop": true, "delay": 0.5, "rate": 10, "burst": 100, "lifetime": 9, "maxParticles": 300,
                                "bursts": [{"time": 0.5, "count": 20}])");
    Advance(0.4);
    EXPECT_EQ(system->Count(), 0);
    Advance(0.35);
    // A quarter second after the delay, the burst of 100 and two particles from the rate are out.
    EXPECT_EQ(system->Count(), 102);
    Advance(1.5);
    // After 1.75 seconds of a one-second loop there are two bursts of 100, two of 20 and 17 from
    // the rate. A second later the sum would be 387, so the cap of 300 holds.
    EXPECT_EQ(system->Count(), 257);
    Advance(1);
    EXPECT_EQ(system->Count(), 300);

    system->simulationSpeed = 10;
    system->Stop();
    // At tenfold speed this is ten seconds, longer than the lifetime of 9, so the last particle is
    // gone.
    Advance(1);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(Service<Random>().Next(), nextDraw);
}

TEST_F(ParticleSystemTest, AParticleFliesInItsObjectsUnitsAndAgesByItsCurves) {
    const auto system =
        Make(R"("burst": 1, "direction": [1, 0, 0], "spread": 0, "speed": 3, "gravity": 4, "lifetime": 2,
                                "size": 5, "aspect": 2, "spin": 90, "colors": ["#FF0000"],
                                "sizeOverLife": [[0, 1], [1, 0]], "opacityOverLife": [[0, 0], [0.5, 0.8]])",
             R"(, "position": [100, 0, 0], "scale": 10)");
    Step();
    system->GetObject().SetPosition(Vec3(0));
    Advance(1);
    const ParticleQuad quad = Quads(system).at(0);
    // The scale of 10 applies to motion: speed 3 carries it 30 from where it was born at 100, and
    // gravity 4 pulls it down by half of 4, times 10. Moving the object afterwards leaves it
    // behind.
    EXPECT_NEAR(glm::distance(quad.position, Vec3(130, -20, 0)), 0, 0.5);
    // At half its life the size is 5 * 10 * 0.5, and the aspect of 2 doubles the height.
    EXPECT_NEAR(glm::distance(quad.size, Vec2(25, 50)), 0, 0.01);
    EXPECT_NEAR(quad.angle, 90, 0.01);
    EXPECT_EQ(quad.color.WithAlpha(1), (Color{1, 0, 0, 1}));
    EXPECT_NEAR(quad.color.a, 0.8, 1e-3);

    system->follow = true;
    EXPECT_NEAR(Quads(system).at(0).position.x, 30, 0.01);
}

TEST_F(ParticleSystemTest, AFlatRimSendsItsParticlesOutwardInThePlane) {
    const auto system =
        Make(R"("burst": 50, "shape": "Rim", "extents": 2, "flat": true, "outward": true, "spread": 0)");
    // The first step emits and the other 30 make half a second, which adds 0.5 to the rim's radius
    // of 2.
    Step(31);
    ASSERT_EQ(system->Count(), 50);
    for (const ParticleQuad& quad : Quads(system)) {
        EXPECT_NEAR(glm::length(quad.position), 2.5, 1e-3);
        EXPECT_EQ(quad.position.z, 0);
    }
}

TEST_F(ParticleSystemTest, PlayReachesTheChildrenAndTheObjectGoesWhenTheLastHasEnded) {
    const auto system =
        Make(R"("playOnEnable": false, "destroyWhenDone": true, "burst": 1)",
             R"(, "children": [{"ParticleSystem": {"playOnEnable": false, "burst": 1, "lifetime": 3}}])");
    // A system that has not played yet must not count as done, or the object would be destroyed
    // here.
    Advance(5);
    system->Play();
    // The child does not start by itself, so its particle, which lives for 3 seconds, shows that
    // Play reached it and that the parent waits for it.
    Advance(2.9);
    EXPECT_TRUE(system);
    Advance(0.2);
    EXPECT_FALSE(system);
}

}  // namespace
}  // namespace engine
