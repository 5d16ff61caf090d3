/*
 * Maintains the tree of objects, in which each parent owns its children, and carries activity down
 * it. Changes to the structure come first and call no hooks; `Reactivate` then brings the
 * components into line. Walks up the tree end at the hidden root of a scene, the one object with
 * `_scene` set, which is why it has no place in paths and is never live.
 */
#include "engine/scene/object.hpp"

#include "engine/core/timers.hpp"
#include "engine/scene/scene_changes.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

DESCRIBE(engine::Object) { STATE(name, tag, layer, _active, _position, _scale); }

Handle<Object> Object::Create(std::string name, Handle<Object> parent) {
    Object& object = (parent ? *parent : Service<World>().ActiveScene().Root()).AttachChild(std::move(name));
    object.Reactivate();
    return &object;
}

void Object::Destroy() {
    // The flag lets repeated calls queue the object once.
    if (!std::exchange(_doomed, true)) Service<World>()._doomedObjects.emplace_back(this);
}

void Object::DestroyAfter(double scaledSeconds) {
    Service<Timers>().After(Seconds(scaledSeconds), {this, &Object::Destroy});
}

void Object::DestroyChildren() {
    for (const auto& child : _children) child->Destroy();
}

// Only the object that was destroyed carries the mark, so those under it have to look upwards.
bool Object::IsDoomed() const { return _doomed || (_parent != nullptr && _parent->IsDoomed()); }

std::string Object::Path() const { return Parent() ? _parent->Path() + "/" + name : name; }

bool Object::IsLive() const { return _scene == nullptr && GetScene().IsLoaded(); }

void Object::SetActive(bool active) {
    if (std::exchange(_active, active) != active) Reactivate();
}

void Object::Reactivate() {
    CountSceneChange();
    // Affected components are gathered before any hook runs, so hooks may change the hierarchy
    // without breaking the walk. They are held by handle because one hook may destroy a component
    // that is still waiting.
    std::vector<Handle<Component>> affected;
    UpdateActivity(affected);
    // Being stable, the sort keeps parents before children where the order is equal.
    std::ranges::stable_sort(affected, {}, [](const Handle<Component>& component) { return component->WakeOrder(); });
    for (const Handle<Component>& component : affected) {
        if (component) component->Synchronise();
    }
}

void Object::UpdateActivity(std::vector<Handle<Component>>& affected) {
    const bool active = _active && (_parent == nullptr || _parent->_activeInHierarchy);
    // Activity below depends on this value alone, so when it stays the same the subtree needs no
    // visit. Switching an object under an inactive parent ends here.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    Collect(affected);
    for (const auto& child : _children) child->UpdateActivity(affected);
}

Scene& Object::GetScene() const { return _scene != nullptr ? *_scene : _parent->GetScene(); }

void Object::SetParent(Handle<Object> parent, Keep keep) { MoveUnder(parent ? *parent : GetScene().Root(), keep); }

void Object::MoveToScene(Scene& scene) { MoveUnder(scene.Root(), Keep::World); }

void Object::KeepAcrossScenes() { MoveToScene(Service<World>().PersistentScene()); }

void Object::MoveUnder(Object& parent, Keep keep) {
    if (&parent == _parent) return;
    // Without this, the object would end up owned by its own descendant, and the whole branch
    // would be cut off from the scene.
    if (parent.IsUnder(*this)) throw std::logic_error(Path() + " cannot be put under itself");
    // The world pose has to be read while the old parent is still in place, as it is derived from
    // it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // `Detach` finds the object through `_parent`, so it must run before that is reassigned.
    parent._children.push_back(Detach());
    _parent = &parent;
    Moved();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 above = parent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent of 2 becomes a local 3. Where the parent's scale
            // is zero no local value could restore it, so the old one stays.
            if (above[axis] != 0) _scale[axis] = scale[axis] / above[axis];
        }
        Invalidate();
    }
    Reactivate();
}

std::unique_ptr<Object> Object::Detach() {
    CountSceneChange();
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Ownership is taken out before the slot is erased, or erasing would destroy this very object.
    // `_parent` is left as it was, and `SetSiblingIndex` relies on that to put it back.
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

Object& Object::AttachChild(std::string childName) {
    CountSceneChange();
    Object& child = *_children.emplace_back(new Object());
    child.name = std::move(childName);
    child._parent = this;
    return child;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    CountSceneChange();
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsUnder(ancestor));
}

std::vector<Handle<Object>> Object::Children() const {
    std::vector<Handle<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    auto& siblings = _parent->_children;
    // The object is already out of the list, so the count is one lower: among four siblings an
    // index of 9 becomes 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

Handle<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child with the name decides. If "Cab/Door" is not in the first "Cab", a second
        // "Cab" is not tried.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Handle<Object> Object::FindDescendant(std::string_view wanted) const {
    // Goes depth first, so a match deep under the first child wins over the second child itself.
    for (const auto& child : _children) {
        if (child->name == wanted) return child.get();
        if (const Handle<Object> deeper = child->FindDescendant(wanted)) return deeper;
    }
    return nullptr;
}

void Object::Visit(FunctionRef<void(Object&)> visit, Include include) {
    // Nothing under an inactive object can be active, so the whole branch is skipped.
    if (include == Include::Active && !_activeInHierarchy) return;
    visit(*this);
    for (const auto& child : _children) child->Visit(visit, include);
}

}  // namespace engine
