/*
 * Tells whether an object may be used by walking up its parents until an enabled group forbids it;
 * with no such group, it may.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/scene/object.hpp"

namespace engine {

DESCRIBE(engine::CanvasGroup) { FIELDS(alpha, interactable, blocksRaycasts); }

bool CanvasGroup::AllowsInteraction(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        const CanvasGroup* group = at->Get<CanvasGroup>().Get();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

}  // namespace engine
