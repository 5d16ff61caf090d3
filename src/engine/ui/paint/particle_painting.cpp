/*
 * Turns the quads of a particle system into turned, tinted polygons that share one atlas picture.
 * `PaintParticles` collects the quads, gives the painter the placement and stops if nothing would
 * show; `PictureOf` then takes the sprite's art or, without any, rasterises the system's look.
 * Colour travels in the corners, so a rasterised look is plain white opacity.
 */
#include "engine/ui/paint/particle_painting.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/render/particle_look.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/paint/painter.hpp"
#include "engine/ui/sprite_library.hpp"

namespace engine {
namespace {

/// Particles come in every size and keep changing it, so all of a look share one picture of this many units.
constexpr float kPictureSize = 80;

AtlasRegion PictureOf(Painter& painter, const ParticleSystem& system) {
    if (const SpriteArt* art = Service<SpriteLibrary>().Find(Sprite(system.sprite))) {
        // A large sprite would show its pixels at the size that serves for specks.
        const float largest = system.size.y * system.GetObject().WorldScale().x;
        return art->Picture(painter, Vec2{std::max(kPictureSize, largest)});
    }
    // At a density of 2 the side is 160 pixels; at 4 the 320 are cut to 256. The side is part of
    // the key, so each resolution has a picture of its own.
    const int side = std::clamp(RoundToInt(kPictureSize * painter.Density()), 8, 256);
    return painter.Picture({AtlasKey::Kind::Particle, {static_cast<int>(system.look), side}}, [&] {
        const std::vector<std::uint8_t> opacity = PaintParticleLook(system.look, side);
        Bitmap bitmap(side, side);
        auto next = opacity.begin();
        // The first row of opacities goes to the highest y.
        for (int y = side - 1; y >= 0; --y) {
            for (int x = 0; x < side; ++x, ++next) bitmap.At(x, y) = {*next, *next, *next, *next};
        }
        return bitmap;
    });
}

}  // namespace

void PaintParticles(Painter& painter, const ParticleSystem& system, Placement placement) {
    std::vector<ParticleQuad> quads;
    system.AppendQuads(quads);
    placement.additive = system.additive;
    if (quads.empty() || !painter.Place(placement)) return;

    // The region holds until the next request for a picture, and the loop makes none.
    const AtlasRegion picture = PictureOf(painter, system);
    for (const ParticleQuad& quad : quads) {
        const Vec2 right{std::cos(quad.angle * kRadiansPerDegree), std::sin(quad.angle * kRadiansPerDegree)};
        const auto corner = [&](Vec2 place) {
            // Offsets run from the quad's centre. The second axis is `right` after a quarter turn:
            // at 90 degrees `right` is (0, 1) and the other is (-1, 0).
            const Vec2 offset = (place - 0.5F) * quad.size;
            return PaintCorner{Vec2(quad.position) + right * offset.x + Vec2{-right.y, right.x} * offset.y,
                               Vec2(picture.x, picture.y) + place * Vec2(picture.width, picture.height), quad.color};
        };
        painter.Polygon(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}

}  // namespace engine
