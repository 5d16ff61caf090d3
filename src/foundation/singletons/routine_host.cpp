/*
 * Describes the routine host to reflection, with no fields or state.
 */
#include "foundation/singletons/routine_host.hpp"

DESCRIBE(RoutineHost) {}
