#pragma once
// A scene object: a node of the scene tree with a name, tag, layer, active flag, a local 2D
// transform (position, rotation about z in degrees, scale) and components. Parents own their
// children; roots are owned by their scene.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
public:
    // Creates an active object under `parent`, or as a root of the active scene (of the scene
    // being built while a scene builder runs).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Runs OnEnable/OnDisable (and first Awake) down the tree where the hierarchy state changes.
    void SetActive(bool active);

    // Transform.
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) { _localPosition = p; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    Vec3 LossyScale() const;
    // World point of a local point of this object.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Hierarchy.
    GameObject* Parent() const { return _parent; }
    // Moves under `parent` (nullptr: root of its scene). Keeps the world position when asked.
    enum class KeepWorld { No, Yes };
    void SetParent(GameObject* parent, KeepWorld keep = KeepWorld::No);
    std::size_t ChildCount() const { return _children.size(); }
    GameObject* Child(std::size_t index) const { return _children[index].get(); }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    // Child by name, or by a path of names separated by '/'.
    GameObject* FindChild(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;
    Scene* GetScene() const;

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T> T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The first active object with the tag in the loaded scenes (null when none).
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);
    // The first active object with the name in the loaded scenes.
    static GameObject* Find(std::string_view name);
    // Moves a root object (or the root of this object) to the scene that survives loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Depth-first, parent before children, in child order.
    template <typename Fn> void VisitSubtree(Fn&& fn) {
        fn(*this);
        for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->VisitSubtree(fn);
    }

private:
    friend class World;
    friend class Scene;
    friend class FrameSteps;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void UpdateHierarchyActive(bool parentActive);
    std::unique_ptr<GameObject> DetachFromParent();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    Vec3 _localPosition;
    float _localRotation = 0;
    Vec3 _localScale = Vec3::One();
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr; // set on roots only
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : _children)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<GameObject*>(this)->VisitSubtree([&](GameObject& o) {
        if (!includeInactive && !o._activeInHierarchy) return;
        for (const auto& c : o._components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    });
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace engine
