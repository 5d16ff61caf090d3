#pragma once

#include "engine/core/reflect.hpp"

namespace Ostrel::UIFramework {

/// Marks the parameters that a screen is opened with: a plain record that declares itself with `RECORD`.
struct IScreenProperties {
    RECORD(Ostrel::UIFramework::IScreenProperties)
};

/// A copy of some screen's properties on their way to it, or none.
class ScreenProperties {
public:
    ScreenProperties() = default;
    template <std::derived_from<IScreenProperties> T>
    ScreenProperties(T properties) : _type(&T::Type()), _value(std::make_shared<T>(std::move(properties))) {}

    explicit operator bool() const { return _value != nullptr; }
    const engine::TypeInfo& GetType() const { return *_type; }

    /// Null when they are of another type.
    template <class T>
    const T* As() const {
        const bool fits = std::is_same_v<T, IScreenProperties> || _type == &T::Type();
        return fits ? static_cast<const T*>(_value.get()) : nullptr;
    }

private:
    const engine::TypeInfo* _type = nullptr;
    std::shared_ptr<const IScreenProperties> _value;
};

}  // namespace Ostrel::UIFramework
