/*
 * Checks when overlapping 2D colliders report enter and exit, using handlers that write each call
 * as a line of text. Body builds an object with a collider and a ContactLog, Step runs one frame
 * in which the contact system looks for overlaps, and the tests compare the shared journal with
 * the expected lines. Since the journal keeps growing, tests clear it to look at a later phase
 * alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/contact_system_2d.h"
#include "engine/physics2d/trigger_handler_2d.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes "self event other" for each call into a journal it does not own. The optional onEnter
// hook runs after its line is written, so whatever the hook causes appears later in the journal.
class ContactLog : public Component, public ITriggerHandler2D {
public:
    explicit ContactLog(Journal* journal) : _journal(journal) {}
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    std::function<void(Collider2D&)> onEnter;

private:
    void Note(const char* what, Collider2D& other) {
        _journal->push_back(gameObject()->Name() + " " + what + " " + other.gameObject()->Name());
        if (onEnter && std::string(what) == "enter") onEnter(other);
    }
    Journal* _journal;
};

struct TriggerContacts : ::testing::Test {
    // Declared first and so destroyed last: the logs in the world keep a pointer to it.
    Journal journal;
    World world;
    ContactSystem2D contacts{world};

    template <typename Shape>
    Shape* Body(const char* name, Vec3 position, bool trigger) {
        auto* object = GameObject::Create(name);
        object->SetLocalPosition(position);
        auto* shape = object->AddComponent<Shape>();
        shape->SetTrigger(trigger);
        object->AddComponent<ContactLog>(&journal);
        return shape;
    }
    void Step() { world.Step(1.0 / 60); }
};

TEST_F(TriggerContacts, EnterOnceWhileOverlappingThenExitWhenApart) {
    auto* bolt = Body<CircleCollider2D>("Bolt", {-3, 0, 0}, true);
    Body<BoxCollider2D>("Monster", {0, 0, 0}, false);
    Step();
    EXPECT_TRUE(journal.empty());

    bolt->gameObject()->SetLocalPosition({-0.9f, 0, 0}); // circle reaches the box's edge at -0.5
    Step();
    // The second frame finds the same overlap and must add no further lines.
    Step();
    EXPECT_EQ(journal, (Journal{"Bolt enter Monster", "Monster enter Bolt"}));

    bolt->gameObject()->SetLocalPosition({3, 0, 0});
    Step();
    EXPECT_EQ(journal, (Journal{"Bolt enter Monster", "Monster enter Bolt", "Bolt exit Monster", "Monster exit Bolt"}));
    EXPECT_EQ(contacts.ContactCount(), 0u);
}

TEST_F(TriggerContacts, TwoSolidCollidersMakeNoContact) {
    Body<BoxCollider2D>("A", {}, false);
    // A reaches to x 0.5 and B starts at 0, so they do overlap; the journal stays empty because
    // neither is a trigger.
    Body<BoxCollider2D>("B", {0.5f, 0, 0}, false);
    Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerContacts, RotatedBoxesAreTestedAsTheyLie) {
    auto* a = Body<BoxCollider2D>("A", {}, true);
    a->SetSize({4, 0.2f});
    Body<BoxCollider2D>("B", {0, 1.5f, 0}, false);
    Step();
    EXPECT_TRUE(journal.empty()) << "a flat bar does not reach up to B";
    // Lying flat the bar ends at y 0.1, below B's lower edge at 1; turned upright it reaches up to
    // y 2.
    a->gameObject()->SetLocalRotation(90);
    Step();
    EXPECT_EQ(journal, (Journal{"A enter B", "B enter A"}));
}

TEST_F(TriggerContacts, DisablingOrDestroyingASideEndsTheContactAtOnceForBoth) {
    auto* bolt = Body<BoxCollider2D>("Bolt", {}, true);
    auto* monster = Body<BoxCollider2D>("Monster", {}, false);
    Step();
    journal.clear();

    bolt->SetEnabled(false);
    // No frame runs in between: the exits are sent from within SetEnabled.
    EXPECT_EQ(journal, (Journal{"Bolt exit Monster", "Monster exit Bolt"})) << "both sides still exist";
    bolt->SetEnabled(true);
    Step();
    journal.clear();

    Object::Destroy(monster->gameObject());
    Step(); // destroyed at the end of this frame; its collider is disabled before its handler
    // Both exits must arrive, but their order is left open when an object is destroyed.
    EXPECT_THAT(journal, ::testing::UnorderedElementsAre("Bolt exit Monster", "Monster exit Bolt"));
    Step();
    EXPECT_EQ(contacts.ContactCount(), 0u);
}

TEST_F(TriggerContacts, AHandlerThatDisablesAnotherColliderSuppressesItsPendingEnter) {
    auto* bolt = Body<BoxCollider2D>("Bolt", {}, true);
    Body<BoxCollider2D>("Monster", {}, false);
    auto* other = Body<BoxCollider2D>("Other", {}, false);
    // Bolt overlaps both solid bodies in the same frame, so the handler disables Other while the
    // enter for that pair is still waiting.
    bolt->gameObject()->GetComponent<ContactLog>()->onEnter = [other](Collider2D&) { other->SetEnabled(false); };
    Step();
    EXPECT_EQ(journal, (Journal{"Bolt enter Monster", "Monster enter Bolt"})) << "Other was never announced";

    journal.clear();
    other->SetEnabled(true); // the handler disables it again on its first enter
    Step();
    // Bolt and Monster still touch and stay silent. Bolt's enter disables Other, which sends both
    // exits at once, and the enter still due to Other is dropped.
    EXPECT_EQ(journal, (Journal{"Bolt enter Other", "Bolt exit Other", "Other exit Bolt"}))
        << "no enter reaches Other after its contact ended";
}

} // namespace
