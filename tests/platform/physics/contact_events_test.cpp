/*
 * Checks the contact messages that colliding objects receive: their order, their receivers, their
 * contents, and what happens when a side is disabled or destroyed. Each test builds boxes,
 * registers listeners, advances the simulation by fixed steps and then reads what was heard,
 * either as a compact story per object or as single messages. A table of touches covers ordinary
 * contacts, and a second one covers changes made from inside a callback.
 */
#include <gtest/gtest.h>

#include <regex>

#include "physics_fixture.h"

namespace {
using namespace physics_support;

// A mover slides along +x from the origin towards something 3 units away.
struct SequenceCase {
    std::string name;
    glm::vec3 velocity;
    float bounciness;
    bool gravity;       // the mover falls onto a floor instead
    bool otherMoves;    // the thing ahead is a second dynamic body, not a static wall
    int pullAwayAt;     // the step at which the mover is sent back, or 0
    // For a mover at 5 units a second the facing sides start 2 units apart (0.5 to 2.5), which is
    // 0.4 s of travel. With 0 the time is not checked.
    int enterStep;      // when the mover's Enter is due (give or take a step), or 0
    // A story folds repeats into a count, such as "Stay(other)x38", and writes a single message
    // without one.
    std::string mover;  // the stories, as patterns
    std::string other;
};

class ContactSequence : public PhysicsTest, public testing::WithParamInterface<SequenceCase> {};

TEST_P(ContactSequence, FollowsTheTouch) {
    const SequenceCase& c = GetParam();
    GameObject& other =
        c.gravity ? Box("other", {0, -0.5f, 0}, {20, 1, 20}) : Box("other", {3, 0, 0}, {1, 1, 1});
    other.GetComponent<BoxCollider>()->bounciness = c.bounciness;
    if (c.otherMoves)
        AddBody(other);
    GameObject& mover = Box("mover", c.gravity ? glm::vec3(0, 1, 0) : glm::vec3(0), {1, 1, 1});
    mover.GetComponent<BoxCollider>()->bounciness = c.bounciness;
    Rigidbody& body = AddBody(mover, c.velocity);
    body.useGravity = c.gravity;
    Listen(mover);
    Listen(other);

    for (int step = 1; step <= 120; ++step) {
        // The velocity is set before the step is run, so the mover already leaves during that
        // step. No step is numbered 0, so 0 means it is never sent back.
        if (step == c.pullAwayAt)
            body.SetVelocity(-c.velocity);
        Steps(1);
    }

    // The whole story must match, so a second Enter or a message after the Exit fails the test.
    EXPECT_TRUE(std::regex_match(Story("mover"), std::regex(c.mover))) << Story("mover");
    EXPECT_TRUE(std::regex_match(Story("other"), std::regex(c.other))) << Story("other");
    if (c.enterStep) {
        auto enters = Of("mover", "Enter");
        ASSERT_FALSE(enters.empty());
        EXPECT_NEAR(static_cast<double>(enters.front().step), c.enterStep, 1.0);
    }
}

// The bouncy row allows no, one or many Stay messages, since the rebound may part the boxes at
// once. The resting row ends in Stay, so a single Exit during the 120 steps would fail it.
INSTANTIATE_TEST_SUITE_P(
    Touches, ContactSequence,
    testing::Values(SequenceCase{"PressedIntoAWallThenPulledAway",
                                 {5, 0, 0},
                                 0.0f,
                                 false,
                                 false,
                                 60,
                                 21,
                                 R"(Enter\(other\) Stay\(other\)x\d+ Exit\(other\))",
                                 R"(Enter\(mover\) Stay\(mover\)x\d+ Exit\(mover\))"},
                    SequenceCase{"BouncesOffABouncyWall",
                                 {5, 0, 0},
                                 1.0f,
                                 false,
                                 false,
                                 0,
                                 21,
                                 R"(Enter\(other\)( Stay\(other\)(x\d+)?)? Exit\(other\))",
                                 R"(Enter\(mover\)( Stay\(mover\)(x\d+)?)? Exit\(mover\))"},
                    SequenceCase{"SettlesOnTheFloorForGood",
                                 {0, 0, 0},
                                 0.0f,
                                 true,
                                 false,
                                 0,
                                 0,
                                 R"(Enter\(other\) Stay\(other\)x\d+)",
                                 R"(Enter\(mover\) Stay\(mover\)x\d+)"},
                    SequenceCase{"TwoRacersBumpAndPart",
                                 {5, 0, 0},
                                 0.0f,
                                 false,
                                 true,
                                 60,
                                 21,
                                 R"(Enter\(other\) Stay\(other\)x\d+ Exit\(other\))",
                                 R"(Enter\(mover\) Stay\(mover\)x\d+ Exit\(mover\))"}),
    [](const auto& info) { return info.param.name; });

// Uses the parameterised fixture as a plain one and runs without a parameter, so GetParam must not
// be called here.
TEST_F(ContactSequence, ABouncyWallSendsTheMoverBackAtItsSpeed) {
    GameObject& wall = Box("wall", {3, 0, 0}, {1, 1, 1});
    wall.GetComponent<BoxCollider>()->bounciness = 1.0f;
    GameObject& mover = Box("mover", {0, 0, 0}, {1, 1, 1});
    mover.GetComponent<BoxCollider>()->bounciness = 1.0f;
    Rigidbody& body = AddBody(mover, {5, 0, 0});
    Steps(60);
    EXPECT_NEAR(body.velocity().x, -5.0f, 0.05f);
    // A negative x means the mover has crossed the gap, come back and passed its starting point.
    EXPECT_LT(mover.transform().position().x, 0.0f);
}

class CollisionReport : public PhysicsTest {};

// The racer's collider sits on a child; messages go to the object that carries the Rigidbody.
TEST_F(CollisionReport, NamesTheBodyObjectAndTheTouchedCollider) {
    GameObject& wall = Box("wall", {3, 0, 0}, {1, 4, 4});
    GameObject& racer = Object("racer", {0, 0, 0});
    Rigidbody& body = AddBody(racer, {5, 0, 0});
    GameObject& shell = Object("shell", {0, 0, 0});
    // The shell has the box but no Rigidbody of its own, so its contacts belong to the racer above
    // it.
    shell.transform().SetParent(&racer.transform());
    BoxCollider& shellBox = AddBox(shell, {1, 1, 1});
    Listen(wall);
    Listen(racer);
    // The shell is listened to as well, so that a message delivered to the child would be noticed.
    Listen(shell);
    Steps(25);

    auto wallEnters = Of("wall", "Enter");
    ASSERT_EQ(wallEnters.size(), 1u);
    const Collision& seenByWall = wallEnters[0].collision;
    EXPECT_EQ(seenByWall.gameObject, &racer);
    EXPECT_EQ(seenByWall.collider, &shellBox);
    EXPECT_EQ(seenByWall.rigidbody, &body);
    EXPECT_NEAR(seenByWall.normal.x, 1.0f, 1e-3f);  // from the racer towards the wall
    // The other side's velocity minus the receiver's, as it was before the impact: 5 - 0 for the
    // wall here, and 0 - 5 for the racer below.
    EXPECT_NEAR(seenByWall.relativeVelocity.x, 5.0f, 1e-3f);

    auto racerEnters = Of("racer", "Enter");
    ASSERT_EQ(racerEnters.size(), 1u);
    const Collision& seenByRacer = racerEnters[0].collision;
    EXPECT_EQ(seenByRacer.gameObject, &wall);
    EXPECT_EQ(seenByRacer.collider, wall.GetComponent<BoxCollider>());
    // The wall is static and has no Rigidbody to report.
    EXPECT_EQ(seenByRacer.rigidbody, nullptr);
    EXPECT_NEAR(seenByRacer.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(seenByRacer.relativeVelocity.x, -5.0f, 1e-3f);
    // The near face of the wall: centre 3 minus half its width of 1.
    EXPECT_NEAR(seenByRacer.point.x, 2.5f, 0.05f);

    EXPECT_EQ(Story("shell"), "");
}

TEST_F(CollisionReport, KinematicBodiesTouchOnlyDynamicOnes) {
    Box("wall", {3, 0, 0}, {1, 4, 4});
    GameObject& pusher = Box("pusher", {0, 0, 0}, {1, 1, 1});
    pusher.AddComponent<Rigidbody>().SetIsKinematic(true);
    // Moves the transform by 0.1 in every fixed step, so 40 steps carry it about 4 units.
    pusher.AddComponent<TestHooks>().fixedUpdate = [&] {
        pusher.transform().Translate({0.1f, 0, 0});
    };
    Listen(pusher);
    Steps(40);  // it slides into and through the static wall without a word
    EXPECT_EQ(Story("pusher"), "");
    // Confirms that it went past the wall's centre, so the empty story does not come from falling
    // short.
    EXPECT_GT(pusher.transform().position().x, 3.0f);
}

TEST_F(CollisionReport, DisablingAColliderEndsTheContactAndEnablingItStartsAnother) {
    GameObject& floor = Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    // The crate's underside starts exactly at the floor's top, y = 0, so contact begins without a
    // fall.
    GameObject& crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
    AddBody(crate).useGravity = true;
    Listen(crate);
    Steps(30);
    // Twelve characters is the length of "Enter(floor)"; the number of Stay messages after it is
    // left open.
    ASSERT_EQ(Story("crate").substr(0, 12), "Enter(floor)");
    heard.clear();

    floor.GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(Story("crate"), "Exit(floor)");
    // The ray goes down at x = 5, clear of the crate, where only the floor could be hit. A
    // disabled collider must be gone from queries too.
    EXPECT_FALSE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, 20, Physics::kAllLayers));

    floor.GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(2);
    // The log was not cleared after the first Exit, so it still leads the story; the two steps add
    // one Enter and one Stay.
    EXPECT_EQ(Story("crate"), "Exit(floor) Enter(floor) Stay(floor)");
}

TEST_F(CollisionReport, AnExitAfterTheOtherSideWasDestroyedCarriesNoPointers) {
    GameObject& floor = Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
    AddBody(crate).useGravity = true;
    Listen(crate);
    Steps(10);
    heard.clear();
    // From Update, after this frame's step: the floor is gone before the next one.
    crate.AddComponent<TestHooks>().update = [&] {
        // Ten frames have run, so this is the first of the three below. Its step has already given
        // a Stay, and the Exit follows in the next step, when the floor no longer exists.
        if (Frame() == 11)
            Destroy(floor);
    };
    Steps(3);
    auto exits = Of("crate", "Exit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].collision.gameObject, nullptr);
    EXPECT_EQ(exits[0].collision.collider, nullptr);
    // The story prints a missing object as null, so nothing here reads the destroyed floor.
    EXPECT_EQ(Story("crate"), "Stay(floor) Exit(null)");
}

// The wall is built first, so it hears each message of the pair before the mover does.
struct CallbackCase {
    std::string name;
    std::string actor;   // whose Enter acts
    std::string target;  // on whom
    bool destroy;        // or deactivate
    std::string wall;    // expected stories over the whole run
    std::string mover;
};

class ChangesInsideCallbacks : public PhysicsTest,
                               public testing::WithParamInterface<CallbackCase> {};

TEST_P(ChangesInsideCallbacks, NeverReachTheGoneSideAndLeaveTheSurvivorOneExit) {
    const CallbackCase& c = GetParam();
    GameObject& wall = Box("wall", {3, 0, 0}, {1, 4, 4});
    GameObject& mover = Box("mover", {0, 0, 0}, {1, 1, 1});
    AddBody(mover, {5, 0, 0});
    MessageLog& wallLog = Listen(wall);
    MessageLog& moverLog = Listen(mover);
    GameObject& target = c.target == "wall" ? wall : mover;
    bool acted = false;
    (c.actor == "wall" ? wallLog : moverLog).react = [&](const Heard& h) {
        // Acts on the first Enter only; the callback also hears later messages, such as the Exit
        // that its own action causes.
        if (h.message != "Enter" || acted)
            return;
        acted = true;
        if (c.destroy) {
            Destroy(target);
        } else {
            target.SetActive(false);
        }
    };
    Steps(60);
    // Without a touch no reaction would run, and the stories would say nothing about changes
    // inside callbacks.
    ASSERT_TRUE(acted);
    EXPECT_EQ(Story("wall"), c.wall);
    EXPECT_EQ(Story("mover"), c.mover);
    for (const Heard& h : heard) {
        if (h.message != "Exit")
            continue;
        // The survivor's Exit must come in the same step as its Enter, not wait for the next one.
        EXPECT_EQ(h.step, Of(h.receiver, "Enter").front().step) << h.receiver;
    }
}

// When the wall acts, the mover has not yet heard its Enter and never does, so its story is empty.
// When the mover acts, the wall's Enter is already delivered. A side gets an Exit only if it
// survives and had heard an Enter, which is why nobody gets one when the wall deactivates itself.
INSTANTIATE_TEST_SUITE_P(Callbacks, ChangesInsideCallbacks,
                         testing::Values(CallbackCase{"MoverDestroysWall", "mover", "wall", true,
                                                      "Enter(mover)", "Enter(wall) Exit(wall)"},
                                         CallbackCase{"MoverDeactivatesWall", "mover", "wall",
                                                      false, "Enter(mover)",
                                                      "Enter(wall) Exit(wall)"},
                                         CallbackCase{"WallDestroysMover", "wall", "mover", true,
                                                      "Enter(mover) Exit(mover)", ""},
                                         CallbackCase{"WallDeactivatesMover", "wall", "mover",
                                                      false, "Enter(mover) Exit(mover)", ""},
                                         CallbackCase{"MoverDestroysItself", "mover", "mover", true,
                                                      "Enter(mover) Exit(mover)", "Enter(wall)"},
                                         CallbackCase{"WallDeactivatesItself", "wall", "wall",
                                                      false, "Enter(mover)", ""}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
