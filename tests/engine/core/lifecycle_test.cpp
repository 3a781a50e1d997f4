/*
 * Checks when components are awoken, enabled, started, updated and disabled, and how objects are
 * found, ordered and placed in the tree. Most tests attach a Recorder, act on the objects, run
 * world steps and compare the whole journal, so an extra call fails as surely as a missing one.
 * Updates are counted on the component and do not appear in the journal. The fixture gives each
 * test a new world and journal, and Start is expected only once a step has run.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "recorder.h"

using namespace engine;
using engine::testing::Journal;
using engine::testing::Recorder;

namespace {

// Reads another component in Start; the scene guarantees it has been awoken by then.
class NeedsPeer : public Component {
public:
    static inline NeedsPeer* instance = nullptr;
    bool sawPeerAwake = false;
    // Start reads through this without a check, so it must be set before the first step. The
    // scene's builder does that, while nothing has started yet.
    bool* peerAwoken = nullptr;

protected:
    void Awake() override { instance = this; }
    void Start() override { sawPeerAwake = *peerAwoken; }
};

class Peer : public Component {
public:
    bool awoken = false;

protected:
    void Awake() override { awoken = true; }
};

struct Lifecycle : ::testing::Test {
    Journal journal; // outlives the world, whose teardown still writes to it
    World world;
};

TEST_F(Lifecycle, SceneObjectsAllAwakeBeforeAnyStart) {
    SceneManager::Register("Two", [this] {
        auto* a = GameObject::Create("A");
        a->AddComponent<Recorder>(&journal, "a");
        auto* b = GameObject::Create("B");
        b->AddComponent<Recorder>(&journal, "b");
        EXPECT_TRUE(journal.empty()) << "nothing wakes while the scene is being built";
    });
    ASSERT_TRUE(SceneManager::LoadScene("Two"));
    world.Step(0.016);
    // Awake and enable come as a pair for each object, a before b. Only when both objects have had
    // theirs does the first start follow.
    EXPECT_EQ(journal, (Journal{"a:awake", "a:enable", "b:awake", "b:enable", "a:start", "b:start"}));
}

TEST_F(Lifecycle, StartMayRelyOnEveryAwokenInstanceOfTheScene) {
    Peer* peer = nullptr;
    SceneManager::Register("Order", [&] {
        // The reader is created before the peer on purpose. If each object started right after its
        // own Awake, it would find the peer's flag still false.
        auto* first = GameObject::Create("First")->AddComponent<NeedsPeer>();
        peer = GameObject::Create("Second")->AddComponent<Peer>();
        first->peerAwoken = &peer->awoken;
    });
    ASSERT_TRUE(SceneManager::LoadScene("Order"));
    world.Step(0.016);
    ASSERT_NE(NeedsPeer::instance, nullptr);
    EXPECT_TRUE(NeedsPeer::instance->sawPeerAwake);
}

TEST_F(Lifecycle, ObjectCreatedLaterStartsBeforeItsFirstUpdate) {
    world.Step(0.016);
    auto* late = GameObject::Create("Late")->AddComponent<Recorder>(&journal, "late");
    // Outside the building of a scene, adding a component to an active object awakes and enables
    // it at once. Only the start is left to the next step.
    EXPECT_EQ(journal, (Journal{"late:awake", "late:enable"}));
    EXPECT_EQ(late->updates, 0);
    world.Step(0.016);
    EXPECT_EQ(journal.back(), "late:start");
    EXPECT_EQ(late->updates, 1);
    EXPECT_EQ(late->lateUpdates, 1);
}

TEST_F(Lifecycle, ActivationRunsEnableAndDisableDownTheTree) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root);
    auto* grandchild = GameObject::Create("Grandchild", child);
    root->AddComponent<Recorder>(&journal, "root");
    grandchild->AddComponent<Recorder>(&journal, "grand");
    journal.clear();

    root->SetActive(false);
    // Child has no Recorder, so the journal goes from root straight to grand. The call passes
    // through objects that have nothing to disable.
    EXPECT_EQ(journal, (Journal{"root:disable", "grand:disable"}));
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    // The object's own flag is untouched by an inactive ancestor; only the state in the hierarchy
    // changes. That is how the subtree knows what to restore.
    EXPECT_TRUE(grandchild->ActiveSelf());

    journal.clear();
    // This writes nothing, because the subtree is already off through the root. It matters at the
    // next activation, which stops at this child.
    child->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(journal, (Journal{"root:enable"})) << "the inactive child keeps its subtree off";
    journal.clear();
    child->SetActive(true);
    EXPECT_EQ(journal, (Journal{"grand:enable"}));
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivationOnly) {
    auto* hidden = GameObject::Create("Hidden");
    // The object is switched off before the component is added; on an active object the component
    // would awake immediately.
    hidden->SetActive(false);
    auto* recorder = hidden->AddComponent<Recorder>(&journal, "h");
    EXPECT_TRUE(journal.empty());
    hidden->SetActive(true);
    hidden->SetActive(false);
    hidden->SetActive(true);
    EXPECT_EQ(journal, (Journal{"h:awake", "h:enable", "h:disable", "h:enable"}));
    world.Step(0.016);
    EXPECT_EQ(recorder->updates, 1);
}

TEST_F(Lifecycle, DisabledComponentGetsNoFrameSteps) {
    auto* r = GameObject::Create("O")->AddComponent<Recorder>(&journal, "o");
    world.Step(0.016);
    r->SetEnabled(false);
    world.Step(0.016);
    world.Step(0.016);
    // Three steps have run by now, but only the first one found the component enabled.
    EXPECT_EQ(r->updates, 1);
    r->SetEnabled(true);
    world.Step(0.016);
    EXPECT_EQ(r->updates, 2);
    // Enabling it again brings no second awake or start.
    EXPECT_EQ(journal, (Journal{"o:awake", "o:enable", "o:start", "o:disable", "o:enable"}));
}

TEST_F(Lifecycle, FindsByTagNameAndTypeInLoadedScenesOnlyWhenActive) {
    auto* a = GameObject::Create("Hero");
    a->SetTag("Player");
    auto* b = GameObject::Create("Camera");
    b->SetTag("MainCamera");
    GameObject::DontDestroyOnLoad(b);
    auto* rec = GameObject::Create("Deep", a)->AddComponent<Recorder>(&journal);

    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), b);
    EXPECT_EQ(GameObject::Find("Deep"), rec->gameObject());
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), rec);
    a->SetActive(false);
    // Deactivating the parent hides the whole subtree from the searches, so the Recorder on the
    // child is found only when inactive objects are asked for.
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(true), rec);
}

TEST_F(Lifecycle, ChildrenKeepTheirOrderAndPathsResolve) {
    auto* root = GameObject::Create("Root");
    for (const char* name : {"A", "B", "C"}) GameObject::Create(name, root);
    GameObject::Create("Leaf", root->FindChild("B"));
    root->FindChild("A")->SetAsLastSibling();
    ASSERT_EQ(root->ChildCount(), 3u);
    EXPECT_EQ(root->Child(0)->Name(), "B");
    EXPECT_EQ(root->Child(2)->Name(), "A");
    EXPECT_EQ(root->FindChild("B/Leaf")->Name(), "Leaf");
    // A path is followed one level at a time. A exists and Leaf exists, but under B, so nothing is
    // returned.
    EXPECT_EQ(root->FindChild("A/Leaf"), nullptr);
}

TEST_F(Lifecycle, WorldPositionFollowsParentTransform) {
    auto* parent = GameObject::Create("P");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalRotation(90);
    auto* child = GameObject::Create("C", parent);
    child->SetLocalPosition({1, 0, 0});
    // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by the
    // parent's (10, 0), which gives (10, 2).
    const Vec3 p = child->Position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);

    // Setting the world position has to undo the parent's transform: the local position becomes
    // (0, 5), which scales to (0, 10), turns to (-10, 0) and lands on the origin.
    child->SetPosition({0, 0, 0});
    EXPECT_NEAR(child->Position().x, 0, 1e-5);
    EXPECT_NEAR(child->Position().y, 0, 1e-5);

    auto* other = GameObject::Create("Other");
    other->SetLocalPosition({5, 5, 0});
    child->SetParent(other, GameObject::KeepWorld::Yes);
    EXPECT_NEAR(child->Position().x, 0, 1e-5);
    // The world position stays at 0 under a parent at 5, so the local one must become 0 - 5 = -5.
    EXPECT_NEAR(child->LocalPosition().x, -5, 1e-5);
}

} // namespace
