/*
 * Registers `Escape` with `Input` while enabled, and removes the same object and method when
 * disabled.
 */
#include "engine/ui/modal.hpp"

#include "engine/platform/input.hpp"

namespace engine {

DESCRIBE(engine::Modal) { FIELDS(onEscape); }

void Modal::OnEnable() { Service<Input>().AddModal({this, &Modal::Escape}); }

void Modal::OnDisable() { Service<Input>().RemoveModal({this, &Modal::Escape}); }

void Modal::Escape() { onEscape.Invoke(); }

}  // namespace engine
