/*
 * Paints each ray as a triangle whose colour fades from the middle to two transparent corners on
 * the rim. FoldLook digests the same time that Paint turns by, so the digest changes with the
 * picture.
 */
#include "engine/ui/sunburst.hpp"

#include "engine/ui/look_digest.hpp"

#include <array>
#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/core/runtime.hpp"
#include "engine/ui/paint/painter.hpp"

namespace engine {

DESCRIBE(engine::Sunburst) { FIELDS(rays, speed, rate); }

void Sunburst::Paint(Painter& painter, const Rect& rect) const {
    const Vec2 white = painter.WhiteTexel();
    const Clock& clock = Service<Clock>();
    const double now = rate > 0 ? clock.LastBeat(rate) : clock.RealTime();
    // Wrapped while still a double, since a float would lose small steps after a long run.
    const auto turn = static_cast<float>(std::fmod(now * speed, 360));
    const auto rim = [&](int edge) {
        // With 14 rays the edges are 180 / 14, about 12.9 degrees apart, so gaps are as wide as
        // rays.
        const float angle = (turn + 180 * static_cast<float>(edge) / static_cast<float>(rays)) * kRadiansPerDegree;
        return PaintCorner{rect.Center() + Vec2{std::sin(angle), std::cos(angle)} * rect.Size() / 2.0F, white,
                           color.WithAlpha(0)};
    };
    for (int ray = 0; ray < rays; ++ray) {
        painter.Polygon(std::array{PaintCorner{rect.Center(), white, color}, rim(2 * ray), rim(2 * ray + 1)});
    }
}

void Sunburst::FoldLook(LookDigest& digest) const {
    Graphic::FoldLook(digest);
    const Clock& clock = Service<Clock>();
    digest << rays << speed << rate << (rate > 0 ? clock.LastBeat(rate) : clock.RealTime());
}

}  // namespace engine
