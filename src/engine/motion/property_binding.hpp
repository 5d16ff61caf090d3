#pragma once

#include "engine/motion/animation.hpp"

namespace engine {

class Object;

/// Joins an animated property to the real thing on one figure, and remembers how that stood at rest. Position,
/// rotation, scale and size are written relative to the rest; the others as they are. Once the thing is destroyed
/// it does nothing.
class PropertyBinding {
public:
    /// One for each object that bears a name the animation uses. Throws `JsonError` for what the figure lacks.
    static std::vector<PropertyBinding> BindAll(Object& root, const Animation& animation);

    /// Its place in `Animation::properties`.
    std::size_t Property() const { return _property; }

    /// From now on the animation drives it; how it stands now is its rest.
    void Take();
    /// Puts it back to rest, and leaves it to the game.
    void Release();

    /// The value that leaves it at rest.
    Vec4 Neutral() const;
    /// Remembers what it shows now, as the start of a cross-fade.
    void BeginFade();
    /// Shows the value, or that share of the way to it from where the fade began.
    void Show(Vec4 value, float blend);

    struct FieldAccess;

private:
    PropertyBinding(Object& object, const AnimatedProperty& property, std::size_t index);

    void BindField(const AnimatedProperty& property);
    Vec4 Read() const;
    void Write(Vec4 value);

    std::size_t _property;
    AnimatedProperty::Kind _kind;
    Handle<Object> _object;
    Lifetime _life;
    void* _field = nullptr;
    const FieldAccess* _access = nullptr;

    bool _taken = false;
    Vec4 _rest{};
    Quat _restRotation = kNoRotation;
    Vec4 _fadeFrom{};
    std::optional<Vec4> _shown;
};

}  // namespace engine
