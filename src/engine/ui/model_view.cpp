/*
 * Has the painter draw a preview of the subject, turned by its yaw and by the spin so far. The
 * angle is worked out from the clock at each painting, so no state is kept between frames.
 */
#include "engine/ui/model_view.hpp"

#include "engine/ui/look_digest.hpp"

#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/paint/painter.hpp"

namespace engine {

DESCRIBE(engine::ModelView) { FIELDS(subject, yaw, pitch, zoom, spin); }

void ModelView::Paint(Painter& painter, const Rect& rect) const {
    if (!subject) return;
    // Brought below a full turn before it becomes a float, which holds large angles coarsely.
    // After 100 seconds at 45 degrees a second, 4500 becomes 180.
    const auto turn = static_cast<float>(std::fmod(Service<Clock>().RealTime() * spin, 360));
    painter.DrawPreview(rect, {.subject = subject.Get(),
                               .yaw = yaw + turn,
                               .pitch = pitch,
                               .zoom = zoom,
                               .turning = spin != 0,
                               .tint = {color.r, color.g, color.b, color.a}});
}

void ModelView::FoldLook(LookDigest& digest) const {
    Graphic::FoldLook(digest);
    // What the subject's models show is told by the renderer, which keeps the picture while it holds.
    digest << static_cast<const void*>(subject.Get()) << yaw << pitch << zoom << spin;
    // Only a spinning view folds in the time, as otherwise a still one would force a repaint every
    // frame.
    if (spin != 0) digest << Service<Clock>().RealTime();
}

}  // namespace engine
