/*
 * Connects an animation's properties to objects and component fields, and writes values to them.
 * BindAll resolves names once; after that a binding is taken, shown any number of times and
 * released. Taking remembers the rest value, which shown values are measured against and which
 * Release puts back. Raw pointers are followed only while the life token says that their owner
 * exists.
 */
#include "engine/motion/property_binding.hpp"

#include "engine/scene/object.hpp"

#include <fmt/core.h>

#include <array>

namespace engine {

/// How a field of one type is read and written as channels.
struct PropertyBinding::FieldAccess {
    const ValueType& (*type)();
    Vec4 (*read)(const void* field);
    void (*write)(void* field, Vec4 value);
};

namespace {

using Kind = AnimatedProperty::Kind;

// ToChannels has no overload for int or bool, so these are read by way of float. On the way back
// FromChannels rounds an int, and takes a flag as set above 0.5.
template <class T, class Read = T>
constexpr PropertyBinding::FieldAccess kAccess{
    &ValueTypeOf<T>, [](const void* field) { return ToChannels(static_cast<Read>(*static_cast<const T*>(field))); },
    [](void* field, Vec4 value) { *static_cast<T*>(field) = FromChannels<T>(value); }};

constexpr std::array kFieldTypes{kAccess<float>, kAccess<int, float>, kAccess<bool, float>, kAccess<Vec2>,
                                 kAccess<Vec3>,  kAccess<Vec4>,       kAccess<Color>};

/// "Head/Ear" is every Ear at any depth under any Head.
void FindObjects(Object& under, std::string_view path, std::vector<Object*>& found) {
    const std::size_t slash = path.find('/');
    for (const auto& child : under.ChildList()) {
        const bool matches = child->name == path.substr(0, slash);
        if (matches && slash == std::string_view::npos) found.push_back(child.get());
        // Below a match the search goes on for the rest of the path. At the last name slash is
        // npos, and npos + 1 wraps to 0, so the same name is sought further down.
        FindObjects(*child, matches ? path.substr(slash + 1) : path, found);
    }
}

}  // namespace

std::vector<PropertyBinding> PropertyBinding::BindAll(Object& root, const Animation& animation) {
    std::vector<PropertyBinding> bindings;
    for (std::size_t index = 0; index < animation.properties.size(); ++index) {
        const AnimatedProperty& property = animation.properties[index];
        std::vector<Object*> objects;
        if (property.object == ".") objects.push_back(&root);
        FindObjects(root, property.object, objects);
        if (objects.empty() && !property.optional) {
            throw JsonError(fmt::format("there is no object \"{}\"", property.object));
        }
        for (Object* object : objects) bindings.push_back({*object, property, index});
    }
    return bindings;
}

PropertyBinding::PropertyBinding(Object& object, const AnimatedProperty& property, std::size_t index)
    : _property(index), _kind(property.kind), _object(&object), _life(object.Life()) {
    if (_kind == Kind::Field) BindField(property);
}

void PropertyBinding::Take() {
    // Only the first call after a release reads the rest; a later one would mistake an animated
    // value for it.
    if (_taken || !_life.IsAlive()) return;
    _taken = true;
    _rest = Read();
    _restRotation = _object->LocalRotation();
    _fadeFrom = Neutral();
}

void PropertyBinding::Release() {
    Show(Neutral(), 1);
    // From here on the game may change the property, and the next Take reads its rest afresh.
    _taken = false;
    _shown.reset();
}

Vec4 PropertyBinding::Neutral() const {
    // Fields and activity are shown as absolute values, so their neutral is the rest itself. Scale
    // is a factor on the rest, and the others are offsets from it.
    if (_kind == Kind::Field || _kind == Kind::Active) return _rest;
    return Vec4(_kind == Kind::Scale ? 1.0F : 0.0F);
}

void PropertyBinding::BeginFade() {
    // If nothing was shown since the last fade began, its starting point is kept. Clearing _shown
    // makes the next Show write even an equal value.
    _fadeFrom = _shown.value_or(_fadeFrom);
    _shown.reset();
}

void PropertyBinding::Show(Vec4 value, float blend) {
    if (!_taken || !_life.IsAlive()) return;
    if (blend < 1 && _kind == Kind::Rotation) {
        // A figure that has spun round twice must not unwind both turns.
        value = Vec4(ToEuler(Slerp(FromEuler(Vec3(_fadeFrom)), FromEuler(Vec3(value)), blend)), 0);
    } else if (blend < 1 && _kind != Kind::Active) {
        value = Lerp(_fadeFrom, value, blend);
    }
    // A held pose is written once, so a state that has ended does not fight the game's tweens.
    if (value == _shown) return;
    _shown = value;
    Write(value);
}

void PropertyBinding::BindField(const AnimatedProperty& property) {
    const TypeInfo* type = FindType(property.component);
    for (const auto& component : _object->ComponentList()) {
        if (type == nullptr || !component->GetType().Is(*type)) continue;
        const FieldValue found = FindField(component->Reflect(), property.field);
        for (const FieldAccess& access : kFieldTypes) {
            if (!found || &found.field->type() != &access.type()) continue;
            // The field lies inside the component, which may go before its object does, so the
            // component's life is the one to watch.
            _life = component->Life();
            _field = found.value;
            _access = &access;
            return;
        }
    }
    // Reached when no component of that type has a field of that name in one of the supported
    // types.
    throw JsonError(fmt::format("\"{}\" has no number, vector or colour {}.{}", property.object, property.component,
                                property.field));
}

Vec4 PropertyBinding::Read() const {
    switch (_kind) {
        // From the anchors, so that the rest follows the parent's rectangle.
        case Kind::Position: return {_object->AnchoredPosition(), _object->LocalPosition().z, 0};
        // Rest rotation is kept as a quaternion in _restRotation; the channels hold only the turn
        // away from it.
        case Kind::Rotation: break;
        case Kind::Scale: return ToChannels(_object->LocalScale());
        case Kind::Size: return ToChannels(_object->SizeDelta());
        case Kind::Active: return ToChannels(_object->IsActive() ? 1.0F : 0.0F);
        case Kind::Field: return _access->read(_field);
    }
    return Vec4(0);
}

void PropertyBinding::Write(Vec4 value) {
    switch (_kind) {
        case Kind::Position:
            // This call is for z. The next sets x and y from the anchors, where Read took them,
            // and has to come last so that its values stand.
            _object->SetLocalPosition(Vec3(_rest + value));
            _object->SetAnchoredPosition(Vec2(_rest + value));
            break;
        case Kind::Rotation: _object->SetLocalRotation(_restRotation * FromEuler(Vec3(value))); break;
        // A rest scale of 2 and a value of 1.5 give 3.
        case Kind::Scale: _object->SetLocalScale(Vec3(_rest * value)); break;
        case Kind::Size: _object->SetSizeDelta(Vec2(_rest + value)); break;
        case Kind::Active: _object->SetActive(FromChannels<bool>(value)); break;
        case Kind::Field: _access->write(_field, value); break;
    }
}

}  // namespace engine
