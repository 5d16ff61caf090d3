/*
 * Gives a new scene an inactive root that carries its name.
 */
#include "engine/scene/scene.hpp"

namespace engine {

Scene::Scene(std::string name) : _root(new Object()) {
    _root->name = std::move(name);
    _root->_scene = this;
    _root->_active = false;
}

}  // namespace engine
