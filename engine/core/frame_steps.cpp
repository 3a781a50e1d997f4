/*
 * Keeps one ordered list of components for each step and walks it every frame. Sync compares what
 * a component's state calls for with its listed flags, then inserts or removes it; Run rebuilds
 * both lists first if the tree order went stale. The flags must match the lists exactly, since
 * they alone decide whether a removal takes place.
 */
#include "engine/core/frame_steps.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// The objects from the root down to `object`.
void PathOf(const GameObject* object, std::vector<const GameObject*>& path) {
    path.clear();
    for (const GameObject* o = object; o; o = o->Parent()) path.push_back(o);
    std::reverse(path.begin(), path.end());
}

std::size_t IndexOfComponent(const Component& c) {
    const auto& list = c.gameObject()->Components();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &c) return i;
    return list.size();
}

} // namespace

bool FrameSteps::Wants(const Component& c, Step step) const {
    // _enableCalled covers both the component's own switch and its object's activity, so neither
    // is tested apart.
    if (!c._started || !c._enableCalled) return false;
    if (!(step == Step::Update ? c._hasUpdate : c._hasLateUpdate)) return false;
    return _world.IsLoaded(c._owner->GetScene());
}

bool& FrameSteps::Listed(Component& c, Step step) const { return step == Step::Update ? c._inUpdates : c._inLateUpdates; }

void FrameSteps::Sync(Component& c) {
    for (const Step step : {Step::Update, Step::LateUpdate}) {
        const bool wanted = Wants(c, step);
        if (wanted == Listed(c, step)) continue;
        if (wanted) Insert(c, step);
        else Remove(c, step);
    }
}

void FrameSteps::Forget(Component& c) {
    for (const Step step : {Step::Update, Step::LateUpdate})
        if (Listed(c, step)) Remove(c, step);
}

void FrameSteps::Insert(Component& c, Step step) {
    // A stale order is rebuilt from the tree before the next walk, which lists it then.
    if (_orderStale) return;
    std::vector<Component*>& list = List(step);
    // The binary search works only on a list already in tree order, which is why a stale one is
    // never inserted into.
    const auto at = std::lower_bound(list.begin(), list.end(), &c,
                                     [this](const Component* listed, const Component* joining) { return Before(*listed, *joining); });
    list.insert(at, &c);
    Listed(c, step) = true;
}

void FrameSteps::Remove(Component& c, Step step) {
    std::vector<Component*>& list = List(step);
    // The component must be on the list: erasing at the end position is undefined, so callers
    // check the flag first.
    list.erase(std::find(list.begin(), list.end(), &c));
    Listed(c, step) = false;
}

void FrameSteps::Rebuild() {
    for (const Step step : {Step::Update, Step::LateUpdate}) {
        // Cleared before collecting, because collecting only sets flags; a component no longer
        // wanted would otherwise stay marked as listed.
        for (Component* c : List(step)) Listed(*c, step) = false;
        List(step).clear();
    }
    auto collect = [this](auto& self, GameObject& o) -> void {
        // Nothing below an inactive object can be active, so the whole branch is skipped.
        if (!o._activeInHierarchy) return;
        for (const auto& c : o._components) {
            for (const Step step : {Step::Update, Step::LateUpdate}) {
                if (!Wants(*c, step)) continue;
                List(step).push_back(c.get());
                Listed(*c, step) = true;
            }
        }
        // Children follow the object's own components, the same order that Before defines; the two
        // must agree or later inserts go astray.
        for (const auto& child : o._children) self(self, *child);
    };
    _world.ForEachRoot([&](GameObject& root) { collect(collect, root); });
    _orderStale = false;
    ++_rebuilds;
}

// Compares the two paths from the root and decides at the first object that differs. For paths A,
// B and A, C that is level 1, where the sibling indexes of B and C settle it.
bool FrameSteps::Before(const Component& a, const Component& b) const {
    if (a._owner == b._owner) return IndexOfComponent(a) < IndexOfComponent(b);
    // Kept between calls so that the many comparisons of a search do not allocate each time.
    static thread_local std::vector<const GameObject*> pathA, pathB;
    PathOf(a._owner, pathA);
    PathOf(b._owner, pathB);
    const std::size_t common = std::min(pathA.size(), pathB.size());
    std::size_t level = 0;
    while (level < common && pathA[level] == pathB[level]) ++level;
    // An object's components come before its children's.
    if (level == pathA.size()) return true;
    // Here b's object is an ancestor of a's, so b comes first.
    if (level == pathB.size()) return false;
    const GameObject* x = pathA[level];
    const GameObject* y = pathB[level];
    // Sibling indexes of roots say nothing across scenes, so the order of the scenes decides
    // there.
    if (level == 0 && x->GetScene() != y->GetScene()) return _world.SceneOrder(x->GetScene()) < _world.SceneOrder(y->GetScene());
    return x->SiblingIndex() < y->SiblingIndex();
}

void FrameSteps::Run(Step step) {
    if (_orderStale) Rebuild();
    // A copy is walked because an Update may enable or disable components, which changes the list
    // itself and would invalidate its iterators.
    _walking = List(step);
    for (Component* c : _walking) {
        // Destruction waits for the end of the frame, so the pointer is still good.
        if (!c->_enableCalled) continue;
        if (step == Step::Update) c->Update();
        else c->LateUpdate();
        // The empty default has just cleared its flag, so Sync takes the component off the list;
        // the copy being walked is not touched.
        if (!(step == Step::Update ? c->_hasUpdate : c->_hasLateUpdate)) Sync(*c);
    }
}

} // namespace engine
