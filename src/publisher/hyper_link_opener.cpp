/*
 * Turns a click on a label into an opened link: the screen position becomes a local point, and the
 * label is asked for the link there.
 */
#include "publisher/hyper_link_opener.hpp"

#include "engine/platform/desktop.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"

using namespace engine;

DESCRIBE(HyperLinkOpener) {}

void HyperLinkOpener::OnClick(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(GetObject(), event.position);
    if (!point) return;
    const std::string link = GetObject().Get<Label>()->LinkAt(*point);
    if (!link.empty()) Service<Browser>().Open(link);
}
