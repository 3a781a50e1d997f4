/*
 * Maintains the scene tree: who owns each object, whether it counts as active, and where its
 * points lie in the world. Ownership moves as a unique_ptr, which Create and SetParent put into a
 * parent's child list or hand to a scene, and which DetachFromParent takes back out. The effective
 * active flag is cached in each object and pushed down by UpdateHierarchyActive, so searches can
 * read it directly. World transforms are not cached: they are worked out by climbing the parents
 * on each call.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Turns about z and leaves z alone; positive angles run from +x towards +y, so (1, 0, 5) turned by
// 90 degrees gives about (0, 1, 5).
Vec3 Rotate(Vec3 p, float degrees) {
    if (degrees == 0.0f) return p;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// The visits cannot be cut short, so once `found` is set the remaining callbacks do nothing and
// the first match in visiting order wins. An inactive root is skipped whole, since nothing below
// it can be active.
GameObject* FindInLoaded(const std::function<bool(const GameObject&)>& match) {
    GameObject* found = nullptr;
    World::Current().ForEachRoot([&](GameObject& root) {
        if (found || !root.ActiveInHierarchy()) return;
        root.VisitSubtree([&](GameObject& o) {
            if (!found && o.ActiveInHierarchy() && match(o)) found = &o;
        });
    });
    return found;
}

} // namespace

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // Children and components die with us; components first, as they may read children.
    _components.clear();
    _children.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        raw->_parent = parent;
        // A new object has its own flag set, so its effective state is simply the parent's.
        raw->_activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(object));
    } else {
        World::Current().BuildTarget()->AddRoot(std::move(object));
    }
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set before the world hears of the component, so code run by that call can
    // already reach it.
    component->_owner = this;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    World::Current().OnComponentAttached(raw);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Under an inactive parent only the object's own flag changes; it takes effect once the parent
    // becomes active. A root counts as having an active parent.
    UpdateHierarchyActive(_parent ? _parent->_activeInHierarchy : true);
}

void GameObject::UpdateHierarchyActive(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    // An unchanged result ends the descent, because the children depend on this object only
    // through this flag.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    World::Current().OnHierarchyActiveChanged(*this, now);
    // The callback above may change the tree or this object's state. The loop therefore rereads
    // the size, indexes instead of holding iterators, and passes the member rather than `now`.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateHierarchyActive(_activeInHierarchy);
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    // The order is scale, rotate, then move. With scale 2, rotation 90 and position (10, 0), local
    // (1, 0) becomes (2, 0), then about (0, 2), then (10, 2), which the parent maps further.
    Vec3 p = _localPosition + Rotate({local.x * _localScale.x, local.y * _localScale.y, local.z * _localScale.z}, _localRotation);
    return _parent ? _parent->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse: the ancestors first, from the root down, then this object's
// position, rotation and scale. An axis with scale 0 has no inverse and yields 0 instead of a
// division by zero.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec3 p = _parent ? _parent->InverseTransformPoint(world) : world;
    p = Rotate(p - _localPosition, -_localRotation);
    auto safe = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safe(p.x, _localScale.x), safe(p.y, _localScale.y), safe(p.z, _localScale.z)};
}

// The local position is expressed in the parent's space, so the object's own rotation and scale
// play no part.
Vec3 GameObject::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void GameObject::SetPosition(Vec3 world) { _localPosition = _parent ? _parent->InverseTransformPoint(world) : world; }

// Angles add up without wrapping: 270 under a parent at 180 reads as 450.
float GameObject::Rotation() const { return _localRotation + (_parent ? _parent->Rotation() : 0.0f); }

// Multiplies axis by axis up to the root and takes no account of rotations in between.
Vec3 GameObject::LossyScale() const {
    if (!_parent) return _localScale;
    const Vec3 p = _parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

// Hands the caller sole ownership, so dropping the result destroys the object with its subtree.
// Null means that no owner was found.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (_parent) {
        auto& siblings = _parent->_children;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() != this) continue;
            std::unique_ptr<GameObject> self = std::move(*it);
            siblings.erase(it);
            _parent = nullptr;
            return self;
        }
        return nullptr;
    }
    return _scene ? _scene->TakeRoot(this) : nullptr;
}

void GameObject::SetParent(GameObject* parent, KeepWorld keep) {
    // Moving an object under itself or one of its descendants would make a cycle that no scene
    // owns, so such calls change nothing.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    // Position and scene are both found through the old parent chain, so they must be read before
    // detaching.
    const Vec3 world = Position();
    Scene* scene = GetScene();
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) return;
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
    } else {
        (scene ? scene : World::Current().BuildTarget())->AddRoot(std::move(self));
    }
    // Only the position is preserved; local rotation and scale stay as they are and now apply
    // under the new parent.
    if (keep == KeepWorld::Yes) SetPosition(world);
    World::Current().OnHierarchyOrderChanged();
    UpdateHierarchyActive(_parent ? _parent->_activeInHierarchy : true);
}

std::size_t GameObject::SiblingIndex() const {
    if (_parent) {
        for (std::size_t i = 0; i < _parent->_children.size(); ++i)
            if (_parent->_children[i].get() == this) return i;
        return 0;
    }
    return _scene ? _scene->IndexOf(this) : 0;
}

// The index counts places after the object has been taken out: in A, B, C, moving A to 1 gives B,
// A, C. For a child, a larger index is clamped to the end.
void GameObject::SetSiblingIndex(std::size_t index) {
    World::Current().OnHierarchyOrderChanged();
    if (_parent) {
        auto& siblings = _parent->_children;
        const std::size_t from = SiblingIndex();
        std::unique_ptr<GameObject> self = std::move(siblings[from]);
        siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
        index = std::min(index, siblings.size());
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    } else if (_scene) {
        Scene* scene = _scene;
        scene->AddRoot(scene->TakeRoot(this), index);
    }
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

// Siblings may share a name, so a failed branch does not end the search: for "a/b", if the first
// "a" has no "b", the next "a" is tried. Inactive children are found too.
GameObject* GameObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : _children) {
        if (child->_name != head) continue;
        if (slash == std::string_view::npos) return child.get();
        if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Starts at the parent, so an object is not a child of itself, and a null ancestor gives false.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = _parent; o; o = o->_parent)
        if (o == ancestor) return true;
    return false;
}

Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->_parent) o = o->_parent;
    return o->_scene;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindInLoaded([&](const GameObject& o) { return o._tag == tag; });
}

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    World::Current().ForEachRoot([&](GameObject& root) {
        root.VisitSubtree([&](GameObject& o) {
            // Each object is tested on its own here, so inactive subtrees are walked but add
            // nothing.
            if (o.ActiveInHierarchy() && o._tag == tag) found.push_back(&o);
        });
    });
    return found;
}

GameObject* GameObject::Find(std::string_view name) {
    return FindInLoaded([&](const GameObject& o) { return o._name == name; });
}

// The climb to the root means the whole tree around the object moves, not just the object passed
// in, which must not be null.
void GameObject::DontDestroyOnLoad(GameObject* object) {
    while (object->_parent) object = object->_parent;
    Scene& persistent = World::Current().PersistentScene();
    if (object->_scene == &persistent || !object->_scene) return;
    persistent.AddRoot(object->_scene->TakeRoot(object));
    World::Current().OnHierarchyOrderChanged();
}

} // namespace engine
