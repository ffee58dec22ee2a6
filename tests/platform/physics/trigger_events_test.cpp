/*
 * Checks when trigger colliders send messages, to whom and how often, by moving or placing boxes
 * so that they overlap and then reading what each listener recorded. Listen has to be called on an
 * object before the steps whose messages matter; Story then sums up that object's record by name,
 * and Of returns single entries with their step number. One group sends a runner through a fixed
 * zone, the other overlaps two objects of chosen kinds from the start.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace {
using namespace physics_support;

class TriggerEvents : public PhysicsTest {
protected:
    // A static trigger spanning x 2..4, and a small runner heading for it along +x.
    void SetUp() override {
        zone = &Object("zone", {3, 0, 0});
        AddBox(*zone, {2, 2, 2}, true);
        runner = &Box("runner", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
        runnerBody = &AddBody(*runner, {5, 0, 0});
        Listen(*zone);
        Listen(*runner);
    }
    GameObject* zone = nullptr;
    GameObject* runner = nullptr;
    Rigidbody* runnerBody = nullptr;
};

TEST_F(TriggerEvents, EnterOnceWhileInsideAndAgainAfterLeaving) {
    Steps(50);  // through and out the far side
    EXPECT_EQ(Story("zone"), "Trigger(runner)");
    EXPECT_EQ(Story("runner"), "Trigger(zone)");
    // The front reaches x = 2 after 1.75 units: 0.35 s.
    EXPECT_NEAR(static_cast<double>(Of("zone", "Trigger")[0].step), 18.0, 1.0);
    // A trigger does not deflect.
    EXPECT_FLOAT_EQ(runnerBody->velocity().x, 5.0f);
    // 50 steps of 0.1 end at x = 5, where the runner's rear at 4.75 has cleared the zone's far
    // face at 4. Without that exit the return trip could not count as a second entry.
    EXPECT_NEAR(runner->transform().position().x, 5.0f, 1e-4f);

    runnerBody->SetVelocity({-5, 0, 0});
    Steps(50);
    EXPECT_EQ(Story("zone"), "Trigger(runner)x2");
    EXPECT_EQ(Story("runner"), "Trigger(zone)x2");
}

TEST_F(TriggerEvents, DestroyingTheEntrantInsideTheMessageKeepsItFromHearingIt) {
    // The zone has to be told before the runner for this to hold: its reaction destroys the
    // runner, whose own message is then dropped. The reaction stays installed, so the second
    // entrant is destroyed as well.
    zone->GetComponent<MessageLog>()->react = [](const Heard& h) {
        Destroy(*h.collision.gameObject);
    };
    Steps(30);
    EXPECT_EQ(Story("zone"), "Trigger(runner)");
    EXPECT_EQ(Story("runner"), "");
    // The zone stays armed for the next one.
    GameObject& second = Box("second", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    AddBody(second, {5, 0, 0});
    Steps(30);
    EXPECT_EQ(Story("zone"), "Trigger(runner) Trigger(second)");
}

TEST_F(TriggerEvents, ADisabledTriggerSeesNothingUntilEnabledAgain) {
    BoxCollider& box = *zone->GetComponent<BoxCollider>();
    box.SetEnabled(false);
    // After 25 steps the runner spans 2.25 to 2.75, fully inside. Enabling the box must therefore
    // report an overlap that already exists, not only a face being crossed.
    Steps(25);  // the runner is inside by now
    EXPECT_EQ(Story("zone"), "");
    box.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Story("zone"), "Trigger(runner)");
}

TEST_F(TriggerEvents, ATriggerRidingOnABodyTravelsWithIt) {
    GameObject& carrier = Object("carrier", {0, 3, 0});
    AddBody(carrier, {5, 0, 0});
    GameObject& sensor = Object("sensor", {0, 3, 0});
    sensor.transform().SetParent(&carrier.transform());
    AddBox(sensor, {0.5f, 0.5f, 0.5f}, true);
    // This solid box fills the same space as the sensor from the start. It would show up in the
    // sensor's story at once if colliders of the sensor's own body counted.
    AddBox(carrier, {0.5f, 0.5f, 0.5f});
    Box("post", {3, 3, 0}, {1, 1, 1});
    Listen(sensor);
    Steps(30);
    auto entered = Of("sensor", "Trigger");
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].other, "post");
    // 2.25 units to the post's face at 5 units a second.
    EXPECT_NEAR(static_cast<double>(entered[0].step), 23.0, 1.0);
    // Its own body's collider never counts.
    EXPECT_EQ(Story("sensor"), "Trigger(post)");
}

enum class Kind { Static, Kinematic, Dynamic };

struct WhoCase {
    std::string name;
    Kind trigger;
    Kind other;
    bool otherIsTrigger;
    bool fires;
};

class TriggerPairs : public PhysicsTest, public testing::WithParamInterface<WhoCase> {
protected:
    // Static means no Rigidbody at all. Both objects are placed at the origin, so they overlap
    // without having to move.
    GameObject& Make(const std::string& name, Kind kind, bool trigger) {
        GameObject& object = Object(name, {0, 0, 0});
        AddBox(object, {1, 1, 1}, trigger);
        if (kind != Kind::Static)
            AddBody(object).SetIsKinematic(kind == Kind::Kinematic);
        Listen(object);
        return object;
    }
};

// Overlapping from the first step: a trigger needs a Rigidbody on one side at least.
TEST_P(TriggerPairs, NeedABodyOnOneSide) {
    const WhoCase& c = GetParam();
    Make("trigger", c.trigger, true);
    Make("other", c.other, c.otherIsTrigger);
    // Three steps rather than one, so a message repeated while the overlap lasts would show up as
    // more than a single entry.
    Steps(3);
    EXPECT_EQ(Story("trigger"), c.fires ? "Trigger(other)" : "");
    EXPECT_EQ(Story("other"), c.fires ? "Trigger(trigger)" : "");
}

// The last two cases make both sides triggers: they notify each other too, but still only if one
// has a body.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerPairs,
    testing::Values(WhoCase{"StaticWithStatic", Kind::Static, Kind::Static, false, false},
                    WhoCase{"StaticWithKinematic", Kind::Static, Kind::Kinematic, false, true},
                    WhoCase{"StaticWithDynamic", Kind::Static, Kind::Dynamic, false, true},
                    WhoCase{"KinematicWithStatic", Kind::Kinematic, Kind::Static, false, true},
                    WhoCase{"DynamicWithStatic", Kind::Dynamic, Kind::Static, false, true},
                    WhoCase{"StaticWithStaticTrigger", Kind::Static, Kind::Static, true, false},
                    WhoCase{"KinematicWithStaticTrigger", Kind::Kinematic, Kind::Static, true,
                            true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
