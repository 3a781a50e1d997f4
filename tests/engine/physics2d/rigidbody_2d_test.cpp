#include "engine/physics2d/rigidbody_2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/collision_handler_2d.h"
#include "engine/physics2d/contact_system_2d.h"
#include "engine/physics2d/trigger_handler_2d.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

class HitLog : public Component, public ICollisionHandler2D, public ITriggerHandler2D {
public:
    explicit HitLog(Journal* journal) : _journal(journal) {}
    void OnCollisionEnter2D(Collider2D& other) override { Note("hits", other); }
    void OnCollisionExit2D(Collider2D& other) override { Note("leaves", other); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("enters", other); }

private:
    void Note(const char* what, Collider2D& other) { _journal->push_back(gameObject()->Name() + " " + what + " " + other.gameObject()->Name()); }
    Journal* _journal;
};

struct Bodies : ::testing::Test {
    static constexpr double kStep = 0.1;
    Journal journal;
    World world;
    ContactSystem2D contacts{world};

    ~Bodies() override { Time::SetTimeScale(1); }

    GameObject* Solid(const char* name, Vec3 position) {
        GameObject* object = GameObject::Create(name);
        object->SetLocalPosition(position);
        object->AddComponent<BoxCollider2D>();
        object->AddComponent<HitLog>(&journal);
        return object;
    }
    Rigidbody2D* Ball(const char* name, Vec3 position, Vec2 velocity) {
        GameObject* object = GameObject::Create(name);
        object->SetLocalPosition(position);
        object->AddComponent<CircleCollider2D>();
        object->AddComponent<HitLog>(&journal);
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetVelocity(velocity);
        return body;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kStep);
    }
};

TEST_F(Bodies, ABodyMovesByItsVelocityInGameTime) {
    Rigidbody2D* ball = Ball("Ball", {1, 2, 5}, {3, -1});
    Step(10); // one game second
    EXPECT_NEAR(ball->gameObject()->Position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(ball->gameObject()->Position().y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ball->gameObject()->Position().z, 5.0f);

    Time::SetTimeScale(0);
    Step(10);
    EXPECT_NEAR(ball->gameObject()->Position().x, 4.0f, 1e-4f) << "a stopped game holds the body";

    Time::SetTimeScale(1);
    ball->SetEnabled(false);
    Step(10);
    EXPECT_NEAR(ball->gameObject()->Position().x, 4.0f, 1e-4f) << "a disabled body does not move";
}

TEST_F(Bodies, AMovingBodyHitsASolidColliderOnceAndLeavesIt) {
    // The unit circle starts 3 units left of the unit box and flies right at 10 units a second.
    Ball("Ball", {-3, 0, 0}, {10, 0});
    Solid("Wall", {0, 0, 0});
    // Contacts are tested before the frame's steps move the body: frame n sees it at -3 + n - 1.
    Step(2);
    EXPECT_TRUE(journal.empty());
    Step(1); // at -1 the circle touches the box's edge
    EXPECT_EQ(journal, (Journal{"Ball hits Wall", "Wall hits Ball"}));
    Step(2);
    EXPECT_EQ(journal.size(), 2u) << "one collision while the two overlap";
    Step(1); // at 2, past the box
    EXPECT_EQ(journal, (Journal{"Ball hits Wall", "Wall hits Ball", "Ball leaves Wall", "Wall leaves Ball"}));
}

TEST_F(Bodies, ContactKindFollowsTheCollidersAndTheBody) {
    // Two solid colliders without a body never collide; a trigger is still a trigger on a body.
    Solid("A", {0, 0, 0});
    Solid("B", {0.5f, 0, 0});
    Rigidbody2D* ball = Ball("Ball", {5, 0, 0}, {});
    GameObject* sensor = Solid("Sensor", {5.5f, 0, 0});
    sensor->GetComponent<BoxCollider2D>()->SetTrigger(true);
    Step();
    EXPECT_EQ(journal, (Journal{"Ball enters Sensor", "Sensor enters Ball"}));

    journal.clear();
    ball->SetEnabled(false);
    sensor->GetComponent<BoxCollider2D>()->SetTrigger(false);
    Step(); // the contact ends as a trigger one; the pair is now solid without a body
    EXPECT_TRUE(journal.empty()) << journal.front();
}

TEST_F(Bodies, AHandlerThatDestroysTheBodyOnItsFirstHitEndsTheContact) {
    // The count lives outside the fuse, which is gone once the frame ends.
    struct Fuse : Component, ICollisionHandler2D {
        int* hits = nullptr;
        void OnCollisionEnter2D(Collider2D&) override {
            ++*hits;
            Object::Destroy(gameObject());
        }
    };
    int hits = 0;
    Rigidbody2D* ball = Ball("Ball", {-1, 0, 0}, {1, 0});
    ball->gameObject()->AddComponent<Fuse>()->hits = &hits;
    Solid("Wall", {0, 0, 0});
    Step();
    EXPECT_EQ(hits, 1);
    Step(3);
    EXPECT_EQ(contacts.ContactCount(), 0u);
    EXPECT_EQ(journal, (Journal{"Ball hits Wall", "Wall hits Ball", "Ball leaves Wall", "Wall leaves Ball"}));
}

} // namespace
