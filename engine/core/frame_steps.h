#pragma once
// The components the frame walk visits: those with an Update (and, apart, a LateUpdate) that
// are started, enabled and in a loaded scene, in tree order (the persistent scene first, an
// object's components before its children's). The lists change when a component starts, is
// enabled, disabled or destroyed; a component whose step is the empty default leaves its list
// the first time it runs. Moving objects in the tree only marks the order stale: the next walk
// rebuilds both lists from the tree once.
#include <vector>

namespace engine {

class Component;
class World;

class FrameSteps {
public:
    enum class Step { Update, LateUpdate };

    explicit FrameSteps(World& world) : _world(world) {}

    // Runs the step of every listed component, in order. A component that joins during the
    // walk is visited from the next walk on; one disabled during it is skipped.
    void Run(Step step);

    // Puts the component on or off the lists after a change of its state.
    void Sync(Component& component);
    // Takes a component that is going away off both lists.
    void Forget(Component& component);
    // Objects were moved in the tree (reparented, reordered, moved between scenes).
    void OrderChanged() { _orderStale = true; }

    // The walk's cost: how often the lists were rebuilt from the tree.
    long long Rebuilds() const { return _rebuilds; }
    std::size_t Size(Step step) const { return List(step).size(); }

private:
    std::vector<Component*>& List(Step step) { return step == Step::Update ? _updates : _lateUpdates; }
    const std::vector<Component*>& List(Step step) const { return step == Step::Update ? _updates : _lateUpdates; }
    bool Wants(const Component& c, Step step) const;
    bool& Listed(Component& c, Step step) const;
    void Insert(Component& c, Step step);
    void Remove(Component& c, Step step);
    void Rebuild();
    // Tree order of two listed components.
    bool Before(const Component& a, const Component& b) const;

    World& _world;
    std::vector<Component*> _updates;
    std::vector<Component*> _lateUpdates;
    std::vector<Component*> _walking; // the list being walked, copied so it may change meanwhile
    bool _orderStale = false;
    long long _rebuilds = 0;
};

} // namespace engine
