#pragma once

#include "engine/core/reflect.hpp"

namespace Ostrel::InjectionFramework {

/// `Init` is called by an installer once everything in its queue has been injected.
class IInitializable {
public:
    INTERFACE(IInitializable)

    virtual ~IInitializable() = default;
    virtual void Init() = 0;
};

/// `Dispose` is called when the installer that bound the object is destroyed.
class IDisposable {
public:
    INTERFACE(IDisposable)

    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Ostrel::InjectionFramework
