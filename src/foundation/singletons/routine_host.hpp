#pragma once

#include "foundation/singletons/persistent_singleton.hpp"

/// Runs the routines of plain objects. They go on when the scene that asked for them is unloaded.
class RoutineHost : public PersistentSingleton<RoutineHost> {
public:
    REFLECT(RoutineHost, PersistentSingleton<RoutineHost>)
};
