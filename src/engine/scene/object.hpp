#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Scene;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;

/// What an object keeps when it changes its parent.
enum class Keep { Local, World };
/// Whether a search takes inactive objects too.
enum class Include { Active, Inactive };

/// A node of a scene: a name, a pose, children and components. Its parent or its scene owns it; keep it by `Handle`.
///
/// Every object also has a rectangle, placed by anchors in its parent's. In the 3-D world the rectangles are empty
/// and change nothing; on a canvas they are the layout.
class Object final : public Reflected {
public:
    REFLECT(Object, Reflected)

    /// Makes an empty, active object under the parent, or at the top of the active scene.
    static Handle<Object> Create(std::string name, Handle<Object> parent = nullptr);
    /// Destroys it and all under it at the end of the frame. Until then it is there as before.
    void Destroy();
    void DestroyAfter(double scaledSeconds);
    void DestroyChildren();
    /// Whether it, or an object above it, is to be destroyed at the end of this frame.
    bool IsDoomed() const;

    /// The names from the top of its scene down to it, joined by "/".
    std::string Path() const override;
    bool IsLive() const override;

    // Activity. Activating wakes and enables components inside the call.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy.
    Scene& GetScene() const;
    /// None at the top of a scene.
    Handle<Object> Parent() const { return _parent != nullptr && _parent->_scene == nullptr ? _parent : nullptr; }
    /// Makes it the last child; with no parent, the last at the top of its scene.
    void SetParent(Handle<Object> parent, Keep keep = Keep::Local);
    void MoveToScene(Scene& scene);
    /// Moves it, with all under it, to the scene that no load replaces.
    void KeepAcrossScenes();
    /// True for the object itself too.
    bool IsUnder(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when out of range.
    Handle<Object> Child(int index) const { return _children.at(index).get(); }
    /// A snapshot, so the hierarchy may change while it is walked.
    std::vector<Handle<Object>> Children() const;
    /// The list itself, for passes that run every frame and change nothing.
    std::span<const std::unique_ptr<Object>> ChildList() const { return _children; }
    int SiblingIndex() const;
    /// Clamps the index.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }
    /// The child at a path of names ("Cab/Door"), active or not.
    Handle<Object> Find(std::string_view path) const;
    /// The first object with that name at any depth under it, active or not.
    Handle<Object> FindDescendant(std::string_view wanted) const;
    /// Visits it and all under it, parents first. The visitor must not change the hierarchy.
    void Visit(FunctionRef<void(Object&)> visit, Include include = Include::Inactive);

    // Components. A lookup takes a class, a base or an interface.
    /// Adds a component, which wakes inside the call if the object is active; `setUp` runs before that.
    template <class T>
    Handle<T> Add(FunctionRef<void(T&)> setUp = [](T&) {}) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        setUp(component);
        static_cast<Component&>(component).Synchronise();
        return &component;
    }
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    Handle<T> GetOrAdd() {
        const Handle<T> present = Get<T>();
        return present ? present : Add<T>();
    }
    template <class T>
    std::vector<Handle<T>> GetAll() const {
        std::vector<Handle<T>> matches;
        Collect(matches);
        return matches;
    }
    /// These three begin with the object itself.
    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> own = Get<T>();
        return own || _parent == nullptr ? own : _parent->GetInParents<T>();
    }
    template <class T>
    Handle<T> GetInChildren(Include include = Include::Inactive) {
        const auto matches = GetAllInChildren<T>(include);
        return matches.empty() ? nullptr : matches.front();
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Include include = Include::Inactive) {
        std::vector<Handle<T>> matches;
        Visit([&](Object& object) { object.Collect(matches); }, include);
        return matches;
    }
    std::span<const std::unique_ptr<Component>> ComponentList() const { return _components; }

    // Pose in the parent.
    Vec3 LocalPosition() const { return _position + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void ResetLocalPose();

    // Pose in the world. On a screen canvas that is the screen.
    const Mat4& WorldMatrix() const {
        if (_stale) Refresh();
        return _world;
    }
    Vec3 Position() const { return {WorldMatrix()[3]}; }
    void SetPosition(Vec3 position) { SetLocalPosition(_parent->ToLocal(position)); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales above it; exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// An axis whose scale is zero gives zero.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Rectangle. Anchors and pivot are fractions, with (0, 0) at the bottom left.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// Where the pivot is, from the anchors.
    Vec2 AnchoredPosition() const { return {_position}; }
    void SetAnchoredPosition(Vec2 position);
    /// What the rectangle adds to the span of its anchors: its size, when they are one point.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const {
        if (_stale) Refresh();
        return _size;
    }
    void SetSize(Vec2 size) { SetSizeDelta(size - (Size() - _sizeDelta)); }
    void StretchOverParent();
    /// Around the pivot, before rotation and scale.
    Rect LocalRect() const { return {-_pivot * Size(), (1.0F - _pivot) * Size()}; }
    /// The upright rectangle around it in the world's x and y.
    Rect WorldRect() const;

    std::string name;
    std::string tag;
    int layer = kDefaultLayer;

    /// Has the changes to its pose and rectangle counted in `SceneChanges` from now on, as something drawn is made
    /// from them. Others' are not, so that a turning windmill does not count as a change to the interface.
    void Watch() const { _watched = true; }

private:
    friend class ObjectLoader;
    friend class Scene;
    friend class World;
    friend class Cloner;

    Object() = default;

    /// These two build without waking anything; `Reactivate` then wakes what should be awake.
    Object& AttachChild(std::string childName);
    Component& Attach(std::unique_ptr<Component> component);
    void Reactivate();
    void UpdateActivity(std::vector<Handle<Component>>& affected);
    void MoveUnder(Object& parent, Keep keep);
    std::unique_ptr<Object> Detach();

    template <class T>
    void Collect(std::vector<Handle<T>>& matches) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }

    Vec2 AnchorPoint() const;
    /// After a change to its own pose or rectangle.
    void Moved();
    void Invalidate();
    void Refresh() const;

    Object* _parent = nullptr;
    /// Set only in the hidden object that holds a scene's top-level objects.
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;

    /// From the anchors, so that an object follows its parent's rectangle without being told.
    Vec3 _position;
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    Vec2 _anchorMin{0.5F};
    Vec2 _anchorMax{0.5F};
    Vec2 _pivot{0.5F};
    Vec2 _sizeDelta;

    /// When an object is stale, so is all under it.
    mutable bool _stale = true;
    mutable bool _watched = false;
    mutable Vec2 _size;
    mutable Mat4 _world;
};

}  // namespace engine
