// The frame walk visits only components with a frame step, in tree order, and keeps today's
// rules for components that change while it runs.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes "u:name" and "l:name" for its steps; `onUpdate` runs inside its Update.
class Stepper : public Component {
public:
    // The journal is borrowed and must outlive the stepper. The name is the only thing that tells
    // two steppers apart in it, so the tests give each one its own.
    Stepper(Journal* journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
    bool started = false;
    const std::string& Name() const { return _name; }

protected:
    void Start() override { started = true; }
    void Update() override {
        // The line is written before the hook runs, so whatever the hook changes in the tree comes
        // after this stepper's own entry.
        _journal->push_back("u:" + _name);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { _journal->push_back("l:" + _name); }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }

private:
    Journal* _journal;
    std::string _name;
};

// Only an Update.
class UpdateOnly : public Component {
public:
    // It leaves LateUpdate as the base class has it, which lets a test count how many components
    // are listed for each of the two steps.
    explicit UpdateOnly(Journal* journal) : _journal(journal) {}

protected:
    void Update() override { _journal->push_back("u:only"); }

private:
    Journal* _journal;
};

// No frame step at all.
class Quiet : public Component {};

// The journal is declared before the world, so it is destroyed after it and the pointers held by
// the components stay valid during teardown.
struct FrameStepsTest : ::testing::Test {
    Journal journal;
    World world;

    Stepper* Add(GameObject* object, const std::string& name) { return object->AddComponent<Stepper>(&journal, name); }
    // Runs one frame on an empty journal and returns a copy, so a result that a test keeps is not
    // overwritten by the next frame.
    Journal Frame() {
        journal.clear();
        world.Step(0.016);
        return journal;
    }
    // Reduces a frame to the names that got an Update: "u:a1" becomes "a1" and "l:a1" is dropped.
    // Searching backwards from position 0 can match only at the very start of a line.
    static Journal Updates(const Journal& frame) {
        Journal out;
        for (const std::string& line : frame)
            if (line.rfind("u:", 0) == 0) out.push_back(line.substr(2));
        return out;
    }
};

// The components are added in an order that differs from the tree (a2 before a1, a' after b), so a
// list kept in order of creation would fail the first check.
TEST_F(FrameStepsTest, VisitsInTreeOrderAndFollowsEveryMoveInTheTree) {
    auto* a = GameObject::Create("A");
    auto* a1 = GameObject::Create("A1", a);
    auto* a2 = GameObject::Create("A2", a);
    auto* b = GameObject::Create("B");
    Add(a2, "a2");
    Add(a1, "a1");
    a->AddComponent<Quiet>();
    Add(a, "a");
    Add(b, "b");
    Add(a, "a'");
    auto* kept = GameObject::Create("Kept");
    Add(kept, "kept");
    GameObject::DontDestroyOnLoad(kept);

    EXPECT_EQ(Frame(), (Journal{"u:kept", "u:a", "u:a'", "u:a1", "u:a2", "u:b", "l:kept", "l:a", "l:a'", "l:a1", "l:a2", "l:b"}))
        << "the persistent scene first; an object's components in order, before its children's";

    // Each move works on the tree left by the ones before it, so the entries cannot be reordered
    // or removed singly. For example, switching A off leaves a1 in the list only because a1 was
    // made a root two moves earlier.
    const std::vector<std::pair<std::function<void()>, Journal>> moves = {
        {[&] { a2->SetSiblingIndex(0); }, {"kept", "a", "a'", "a2", "a1", "b"}},
        {[&] { b->SetSiblingIndex(0); }, {"kept", "b", "a", "a'", "a2", "a1"}},
        {[&] { a1->SetParent(b); }, {"kept", "b", "a1", "a", "a'", "a2"}},
        {[&] { a1->SetParent(nullptr); }, {"kept", "b", "a", "a'", "a2", "a1"}},
        {[&] { b->SetParent(kept); }, {"kept", "b", "a", "a'", "a2", "a1"}},
        {[&] { a->SetActive(false); }, {"kept", "b", "a1"}},
        {[&] { a->SetActive(true); }, {"kept", "b", "a", "a'", "a2", "a1"}},
    };
    for (const auto& [move, expected] : moves) {
        move();
        EXPECT_EQ(Updates(Frame()), expected);
    }
}

// Fifty quiet objects stand between the two components that do have a step. The lists are expected
// to hold two and one entries, however many objects the tree has.
TEST_F(FrameStepsTest, ComponentsWithoutAFrameStepAreLeftOutAndTheTreeIsNotWalkedEveryFrame) {
    auto* root = GameObject::Create("Root");
    for (int i = 0; i < 50; ++i) GameObject::Create("Quiet" + std::to_string(i), root)->AddComponent<Quiet>();
    root->AddComponent<UpdateOnly>(&journal);
    Add(GameObject::Create("Last", root), "last");
    Frame();
    EXPECT_EQ(world.Steps().Size(FrameSteps::Step::Update), 2u);
    EXPECT_EQ(world.Steps().Size(FrameSteps::Step::LateUpdate), 1u) << "UpdateOnly keeps the empty LateUpdate";

    // The count is taken after the first frame, so work done to set up the lists is not held
    // against the later frames.
    const long long rebuilds = world.Steps().Rebuilds();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Frame(), (Journal{"u:only", "u:last", "l:last"}));
    // Late hangs under the fourth quiet child, so it belongs between the root's own component and
    // Last although it was added after both. It is switched off and on before its first frame to
    // cover that path too.
    auto* late = Add(GameObject::Create("Late", root->Child(3)), "late");
    late->SetEnabled(false);
    late->SetEnabled(true);
    Frame();
    EXPECT_EQ(Updates(Frame()), (Journal{"only", "late", "last"})) << "a new component joins at its place in the tree";
    EXPECT_EQ(world.Steps().Rebuilds(), rebuilds) << "joining, enabling and disabling never walk the tree";
}

// The frames build on each other: a hook stays set until it is replaced, and what one frame
// disables, destroys or creates is the starting point of the next.
TEST_F(FrameStepsTest, ChangesDuringTheWalkFollowTheFramesRules) {
    auto* first = Add(GameObject::Create("First"), "first");
    auto* second = Add(GameObject::Create("Second"), "second");
    auto* third = Add(GameObject::Create("Third"), "third");
    Frame();

    // Disabled before its turn: no Update and no LateUpdate this frame.
    first->onUpdate = [&] { second->SetEnabled(false); };
    EXPECT_EQ(Frame(), (Journal{"u:first", "u:third", "l:first", "l:third"}));
    // Enabled again during the Update walk: its LateUpdate still comes this frame, in place.
    first->onUpdate = [&] { second->SetEnabled(true); };
    // First enables second before second's place in the walk is reached, and still no "u:second"
    // is expected. An update missed this way comes in the next frame.
    EXPECT_EQ(Frame(), (Journal{"u:first", "u:third", "l:first", "l:second", "l:third"}));
    // Destroyed during the walk: it works to the end of the frame, then it is gone.
    first->onUpdate = [&] { Object::Destroy(second->gameObject()); };
    EXPECT_EQ(Frame(), (Journal{"u:first", "u:second", "u:third", "l:first", "l:second", "l:third"}));
    // The hook uses second, which no longer exists after the last frame, so it has to go before
    // another frame runs.
    first->onUpdate = nullptr;
    EXPECT_EQ(Frame(), (Journal{"u:first", "u:third", "l:first", "l:third"}));
    // Created during the walk: it starts in the next frame, before its first Update.
    Stepper* made = nullptr;
    // The check of made creates the object once, although the hook stays set for the remaining
    // frames. Made is a child of First, so its place is before third, the component that created
    // it.
    third->onUpdate = [&] {
        if (!made) made = Add(GameObject::Create("Made", first->gameObject()), "made");
    };
    EXPECT_EQ(Frame(), (Journal{"u:first", "u:third", "l:first", "l:third"}));
    EXPECT_EQ(Frame(), (Journal{"u:first", "u:made", "u:third", "l:first", "l:made", "l:third"}));
    EXPECT_TRUE(made->started);
    // Reordered during the walk: this walk keeps its order, the late walk has the new one.
    first->onUpdate = [&] { third->gameObject()->SetSiblingIndex(0); };
    // Third moves to the front while the Update walk is under way. It is still updated last, then
    // leads the LateUpdate walk, and Made stays behind its parent First.
    EXPECT_EQ(Frame(), (Journal{"u:first", "u:made", "u:third", "l:third", "l:first", "l:made"}));
}

// The child is disabled first, so it is out of the walk when its parent's OnDestroy enables it
// again. If that put it back in the list, the next frame would visit a freed component.
TEST_F(FrameStepsTest, AComponentWokenWhileItsObjectDiesIsNotVisitedAfterwards) {
    auto* doomed = GameObject::Create("Doomed");
    Stepper* woken = Add(GameObject::Create("Child", doomed), "child");
    Stepper* parent = Add(doomed, "parent");
    Frame();
    woken->SetEnabled(false);
    // Its OnDestroy enables a component of the same dying tree, which is freed right after.
    parent->onDestroy = [&] { woken->SetEnabled(true); };
    Object::Destroy(doomed);
    // The first frame after this still runs the doomed tree and removes it at its end, so the
    // second one is checked. Other gives that frame something to visit, so the check does not pass
    // merely because nothing ran.
    Add(GameObject::Create("Other"), "other");
    Frame();
    EXPECT_EQ(Updates(Frame()), (Journal{"other"}));
}

// Random changes between frames against the tree walk it replaces: both must visit the same
// components in the same order (what is enabled before a frame starts and updates in it).
TEST_F(FrameStepsTest, MatchesAWalkOfTheTreeUnderRandomChanges) {
    // The fixed seed repeats the same changes on every run with the same standard library, so a
    // failing frame number can be reproduced. Another library may map the generator's numbers
    // differently.
    std::mt19937 random(7);
    std::vector<GameObject*> objects;
    std::vector<Stepper*> steppers;
    // Returns 0 to n - 1. n must not be 0, since n - 1 would wrap around to the largest value; an
    // empty tree therefore takes the creating branch below, where objects is tested before it is
    // picked from.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    // The reference order: parents before children, components in the order they are held, and
    // nothing below an inactive object. The lambda receives itself as an argument because it
    // cannot name itself inside its own body.
    auto treeWalk = [&] {
        Journal expected;
        auto visit = [&](auto& self, GameObject& o) -> void {
            if (!o.ActiveInHierarchy()) return;
            for (const auto& c : o.Components())
                if (auto* s = dynamic_cast<Stepper*>(c.get()); s && s->IsActiveAndEnabled()) expected.push_back(s->Name());
            for (std::size_t i = 0; i < o.ChildCount(); ++i) self(self, *o.Child(i));
        };
        world.ForEachRoot([&](GameObject& root) { visit(visit, root); });
        return expected;
    };
    int made = 0;
    for (int frame = 0; frame < 300; ++frame) {
        for (int change = 0; change < 3; ++change) {
            const std::size_t kind = objects.empty() ? 0 : pick(8);
            if (kind <= 1) {
                // With objects present, one in three new objects becomes a root and the others go
                // under a random parent, so the tree grows both wide and deep.
                GameObject* parent = objects.empty() || pick(3) == 0 ? nullptr : objects[pick(objects.size())];
                objects.push_back(GameObject::Create("O" + std::to_string(made), parent));
                if (pick(2) == 0) objects.back()->AddComponent<Quiet>();
                steppers.push_back(Add(objects.back(), std::to_string(made++)));
            } else if (kind == 2) {
                Stepper* s = steppers[pick(steppers.size())];
                s->SetEnabled(!s->IsEnabled());
            } else if (kind == 3) {
                GameObject* o = objects[pick(objects.size())];
                o->SetActive(!o->ActiveSelf());
            } else if (kind == 4) {
                GameObject* o = objects[pick(objects.size())];
                GameObject* to = pick(4) == 0 ? nullptr : objects[pick(objects.size())];
                // The new parent may be the object itself or one of its descendants, so SetParent
                // is exercised with those requests as well.
                o->SetParent(to);
            } else if (kind == 5) {
                // The index runs from 0 to 3 whatever the number of siblings, so it can lie past
                // the end.
                objects[pick(objects.size())]->SetSiblingIndex(pick(4));
            } else if (kind == 6) {
                steppers.push_back(Add(objects[pick(objects.size())], std::to_string(made++)));
            } else if (objects.size() > 4) {
                // Destruction waits for the end of the frame, so the pointers in both lists stay
                // usable for the remaining changes. The size check keeps the tree from being
                // emptied one by one, but destroying a parent takes its whole subtree along.
                Object::Destroy(objects[pick(objects.size())]);
            }
        }
        // The expected order has to be read before the frame runs, because the frame itself
        // removes the objects marked for destruction.
        const Journal expected = treeWalk();
        ASSERT_EQ(Updates(Frame()), expected) << "frame " << frame;
        // Destroyed objects are gone now; drop what no longer exists.
        std::vector<GameObject*> alive;
        std::vector<Stepper*> aliveSteppers;
        // Both lists are collected anew from the tree instead of erasing single entries, since one
        // destroyed object can take any number of descendants and their steppers with it.
        world.ForEachRoot([&](GameObject& root) {
            root.VisitSubtree([&](GameObject& o) {
                alive.push_back(&o);
                for (const auto& c : o.Components())
                    if (auto* s = dynamic_cast<Stepper*>(c.get())) aliveSteppers.push_back(s);
            });
        });
        objects = alive;
        steppers = aliveSteppers;
        if (objects.empty()) steppers.clear();
    }
    // Guards against a run that hardly changes anything. Of 900 changes about three in eight add a
    // stepper, which is roughly 337, so 200 leaves a wide margin.
    EXPECT_GT(made, 200);
}

} // namespace
