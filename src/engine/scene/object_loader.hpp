#pragma once

#include "engine/scene/object.hpp"

namespace engine {

/// Builds the objects that a scene or template file describes. Nothing wakes.
class ObjectLoader {
public:
    /// Makes `root` the file's top object. Throws `AssetError`, naming the object at fault.
    static void Load(std::string_view address, Object& root);

private:
    struct PendingComponent {
        Component* component;
        const Json* fields;
    };

    explicit ObjectLoader(std::string_view address) : _address(address) {}

    void Build(const Json& node, Object& object);
    void ReadProperty(const JsonMember& member, Object& object);
    void AddComponent(const JsonMember& member, Object& object);
    /// Runs a step, and turns its failure into an error that names the file, the object and the key.
    void At(const Object& object, std::string_view key, FunctionRef<void()> step) const;

    std::string_view _address;
    std::vector<PendingComponent> _pending;
};

}  // namespace engine
