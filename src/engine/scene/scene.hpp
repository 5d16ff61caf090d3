#pragma once

#include "engine/scene/object.hpp"

namespace engine {

/// A named group of objects that are loaded and unloaded together. It owns them.
class Scene : public Tracked {
public:
    /// Nothing in it wakes until the world takes it in.
    explicit Scene(std::string name);

    const std::string& Name() const { return _root->name; }
    bool IsLoaded() const { return _loaded; }
    /// The top-level objects, in order.
    std::vector<Handle<Object>> Objects() const { return _root->Children(); }
    /// The hidden object that holds them, for passes over the whole scene.
    Object& Root() const { return *_root; }

private:
    friend class World;

    std::unique_ptr<Object> _root;
    bool _loaded = false;
};

}  // namespace engine
