/*
 * Describes the screens port to reflection, with no fields or state.
 */
#include "puzzle/screens_port.hpp"

DESCRIBE(ScreensPort) {}
