/*
 * Bodies are stepped through short scenes and their positions and velocities are compared with
 * values worked out from the step length, 0.02 seconds unless a test changes it. Scenes use
 * AddBody, which switches gravity off, or add a Rigidbody directly when gravity or kinematic
 * motion is wanted. Settings written between steps, or in a fixed update hook, act from the next
 * physics step on, so the order of Steps calls and changes matters. Step counts are chosen to
 * leave time for a contact or fall to finish.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

namespace {
using namespace physics_support;

class RigidbodyTest : public PhysicsTest {};

// The parameter is the fixed step length in seconds.
class DragDecay : public PhysicsTest, public testing::WithParamInterface<double> {};

// v *= 1 / (1 + drag * dt) each step, whatever the step length.
TEST_P(DragDecay, FollowsTheFormulaAndHalvesSpeedInAboutAThirdOfASecond) {
    const double step = GetParam();
    // Set before the first frame. Steps reads this value for its frame length, so one frame is
    // still one step.
    world->time().fixedDeltaTime = step;
    GameObject& puck = Object("puck", {0, 0, 0});
    puck.AddComponent<SphereCollider>();
    Rigidbody& body = AddBody(puck, {10, 0, 0});
    body.drag = 2.0f;
    body.angularDrag = 2.0f;
    body.SetAngularVelocity({0, 4, 0});
    // With a step of 0.02 this is 1 / 1.04, about 0.9615, the share of speed kept per step.
    const float factor = static_cast<float>(1.0 / (1.0 + 2.0 * step));
    double halvedAt = -1.0;
    float before = 10.0f;
    // Covers one simulated second. The small allowance keeps the last step when n * step rounds to
    // slightly above 1.
    for (int n = 1; n * step <= 1.0 + 1e-9; ++n) {
        Steps(1);
        float expected = std::pow(factor, static_cast<float>(n));
        float speed = body.velocity().x;
        ASSERT_NEAR(speed, 10.0f * expected, 1e-4f) << "step " << n;
        ASSERT_NEAR(body.angularVelocity().y, 4.0f * expected, 1e-4f) << "step " << n;
        // Only the first crossing is recorded; a negative value means it has not happened yet, and
        // it would fail the final check if it never did.
        if (halvedAt < 0 && speed <= 5.0f) {
            // Between steps the decay is geometric: find where it crossed one half.
            halvedAt = (n - 1 + std::log(before / 5.0) / std::log(before / speed)) * step;
        }
        // Kept for the next round, where it is the speed at the start of the step that may cross
        // one half.
        before = speed;
    }
    // Steps of 0.01, 0.02 and 0.04 give about 0.350, 0.353 and 0.360, so the half time drifts
    // slightly with the step length but stays inside the margin.
    EXPECT_NEAR(halvedAt, 0.35, 0.015);
}

INSTANTIATE_TEST_SUITE_P(StepLengths, DragDecay, testing::Values(0.01, 0.02, 1.0 / 60.0, 0.04));

TEST_F(RigidbodyTest, DragChangedByCodeTakesEffectFromTheNextStep) {
    GameObject& puck = Object("puck", {0, 0, 0});
    Rigidbody& body = AddBody(puck, {10, 0, 0});
    Steps(5);
    EXPECT_FLOAT_EQ(body.velocity().x, 10.0f);
    // A plain field with no setter to announce the change, so the step itself has to read it. The
    // five steps before show that the speed holds until then.
    body.drag = 1.0f;
    Steps(1);
    EXPECT_NEAR(body.velocity().x, 10.0f / 1.02f, 1e-4f);
}

TEST_F(RigidbodyTest, AVelocitySetInFixedUpdateReadsBackAtOnceAndMovesThisStep) {
    GameObject& puck = Object("puck", {0, 0, 0});
    Rigidbody& body = AddBody(puck);
    glm::vec3 readBack(0.0f);
    puck.AddComponent<TestHooks>().fixedUpdate = [&] {
        // Frame numbers start at 1, so this acts in the first step only. `readBack` is filled
        // inside Steps and read after it.
        if (Step() != 1)
            return;
        body.SetVelocity({3, 0, 0});
        readBack = body.velocity();
    };
    Steps(1);
    EXPECT_EQ(readBack, glm::vec3(3, 0, 0));
    // One step at 3 units a second moves 0.06, which requires fixed updates to run before the
    // bodies are moved.
    EXPECT_NEAR(puck.transform().position().x, 3.0f * 0.02f, 1e-6f);
}

TEST_F(RigidbodyTest, GravityPullsOnlyBodiesThatUseIt) {
    GameObject& falling = Object("falling", {0, 0, 0});
    // Added directly, because AddBody would turn gravity off.
    falling.AddComponent<Rigidbody>();
    GameObject& floating = Object("floating", {5, 0, 0});
    AddBody(floating);
    Steps(50);
    // Half g t squared, give or take the integrator's step.
    EXPECT_NEAR(falling.transform().position().y, -0.5f * 9.81f, 0.15f);
    EXPECT_EQ(floating.transform().position().y, 0.0f);
}

// The two masks say which axes are checked; an axis left at 0 may move or not without failing.
struct FreezeCase {
    std::string name;
    RigidbodyConstraints constraints;
    bool gravity;
    glm::vec3 velocity;
    glm::vec3 spin;
    glm::vec3 frozenPosition;  // 1 on each axis that must not move
    glm::vec3 frozenTurn;      // 1 on each Euler angle that must stay 0
};

class Freezing : public PhysicsTest, public testing::WithParamInterface<FreezeCase> {};

TEST_P(Freezing, KeepsFrozenAxesStill) {
    const FreezeCase& c = GetParam();
    GameObject& box = Box("box", {0, 0, 0}, {1, 1, 1});
    Rigidbody& body = AddBody(box);
    body.useGravity = c.gravity;
    // Comes before the velocities, so that the check below shows a frozen axis reading back as
    // zero even before a step has run.
    body.SetConstraints(c.constraints);
    body.SetVelocity(c.velocity);
    body.SetAngularVelocity(c.spin);
    // Multiplying by the mask wipes the free axes and leaves just the frozen ones to compare with
    // zero.
    EXPECT_EQ(body.velocity() * c.frozenPosition, glm::vec3(0.0f));
    Steps(30);
    glm::vec3 position = box.transform().position();
    glm::vec3 euler = box.transform().eulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        if (c.frozenPosition[axis] > 0) {
            EXPECT_EQ(position[axis], 0.0f) << "axis " << axis;
        }
        if (c.frozenTurn[axis] > 0) {
            // Euler angles may come back just under a full turn. Wrapping maps 359.9 to 539.9,
            // then 179.9, then -0.1, which is near zero as it should be.
            float angle = std::fmod(euler[axis] + 180.0f, 360.0f) - 180.0f;
            EXPECT_NEAR(angle, 0.0f, 1e-3f) << "axis " << axis;
        }
    }
    // Something moved, so the test shows the freeze and not an idle body.
    EXPECT_TRUE(position != glm::vec3(0.0f) ||
                glm::abs(glm::dot(box.transform().rotation(), glm::quat(1, 0, 0, 0))) < 0.999f);
}

using RC = RigidbodyConstraints;
// Each case leaves some motion free for the final check. With all positions frozen that is the
// spin: 2 radians a second for 0.6 seconds turns the box about 1.2 radians, and the dot product
// falls to about 0.83.
INSTANTIATE_TEST_SUITE_P(
    Axes, Freezing,
    testing::Values(
        FreezeCase{
            "PositionYAgainstGravity", RC::FreezePositionY, true, {1, 0, 0}, {}, {0, 1, 0}, {}},
        FreezeCase{
            "PositionXAgainstVelocity", RC::FreezePositionX, false, {3, 0, 2}, {}, {1, 0, 0}, {}},
        FreezeCase{"AllPositions", RC::FreezePosition, true, {3, 1, 2}, {0, 2, 0}, {1, 1, 1}, {}},
        FreezeCase{"RotationXAndZKeepYaw",
                   RC::FreezeRotationX | RC::FreezeRotationZ,
                   false,
                   {},
                   {2, 2, 2},
                   {},
                   {1, 0, 1}},
        FreezeCase{"RotationYKeepsHeading",
                   RC::FreezeRotationY,
                   false,
                   {1, 0, 0},
                   {0, 3, 1},
                   {},
                   {0, 1, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RigidbodyTest, AFrozenAxisHoldsWhenAnotherBodyPushesAlongIt) {
    GameObject& anchor = Box("anchor", {2, 0, 0}, {1, 1, 1});
    // Rotation is frozen as well, so the push cannot turn the anchor. It remains a dynamic body
    // and is not kinematic.
    AddBody(anchor).SetConstraints(RC::FreezePositionX | RC::FreezeRotation);
    GameObject& mover = Box("mover", {0, 0, 0}, {1, 1, 1});
    Rigidbody& moverBody = AddBody(mover, {5, 0, 0});
    // The faces are 1 unit apart, so at 5 units a second they meet after about 10 steps, and the
    // remaining 30 let the contact settle.
    Steps(40);
    EXPECT_EQ(anchor.transform().position().x, 2.0f);
    EXPECT_LT(moverBody.velocity().x, 0.5f);
}

TEST_F(RigidbodyTest, AKinematicBodyMovedByCodePushesADynamicOne) {
    GameObject& plough = Box("plough", {0, 0, 0}, {1, 1, 1});
    Rigidbody& ploughBody = plough.AddComponent<Rigidbody>();
    ploughBody.SetIsKinematic(true);
    // The code moves only the transform. The body's velocity, checked below, is derived from that
    // motion: 0.05 per 0.02 second step is 2.5 a second.
    plough.AddComponent<TestHooks>().fixedUpdate = [&] {
        plough.transform().Translate({0.05f, 0, 0});
    };
    GameObject& crate = Box("crate", {2, 0, 0}, {1, 1, 1});
    Rigidbody& crateBody = AddBody(crate);
    Steps(60);  // 3 units at 2.5 a second: a unit past first touch
    EXPECT_NEAR(ploughBody.velocity().x, 2.5f, 1e-3f);
    EXPECT_GT(crate.transform().position().x, 2.8f);
    // Touching unit cubes have centres 1 apart, so this allows no more than 0.05 of overlap.
    EXPECT_GT(crate.transform().position().x - plough.transform().position().x, 0.95f);
    EXPECT_GT(crateBody.velocity().x, 2.0f);
}

TEST_F(RigidbodyTest, ADynamicBodyMovedByCodeIsTeleportedAndKeepsItsVelocity) {
    GameObject& puck = Box("puck", {0, 0, 0}, {1, 1, 1});
    Rigidbody& body = AddBody(puck, {1, 0, 0});
    Steps(10);
    // The jump must not be read as motion, as it is for a kinematic body, or the velocity would
    // become enormous.
    puck.transform().SetPosition({10, 5, 0});
    Steps(10);
    // Ten more steps at 1 unit a second add 0.2 to the new place.
    EXPECT_NEAR(puck.transform().position().x, 10.2f, 1e-4f);
    EXPECT_EQ(puck.transform().position().y, 5.0f);
    EXPECT_FLOAT_EQ(body.velocity().x, 1.0f);
}

class FastBodies : public PhysicsTest, public testing::WithParamInterface<float> {};

// The wall is 0.2 thick. At 100 units a second the racer covers 2 units per step, more than its
// own width and the wall together, so checking only where steps end could miss the wall entirely.
TEST_P(FastBodies, StopAtAThinWallInsteadOfPassingThrough) {
    Box("wall", {6, 0, 0}, {0.2f, 4, 4});
    GameObject& racer = Box("racer", {0, 0, 0}, {1, 1, 1});
    AddBody(racer, {GetParam(), 0, 0});
    Steps(60);
    EXPECT_LT(racer.transform().position().x, 6.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FastBodies, testing::Values(25.0f, 50.0f, 100.0f));

struct FrictionCase {
    std::string name;
    glm::vec3 velocity;
    float friction;
    bool slides;  // keeps its speed along the wall
};

class WallFriction : public PhysicsTest, public testing::WithParamInterface<FrictionCase> {};

// A glancing hit on a long wall: friction takes the speed along it, and fast bodies (which meet
// the wall through Bullet's continuous collision) follow the same rule as slow ones.
TEST_P(WallFriction, DecidesWhetherABodySlidesAlongAWall) {
    const FrictionCase& c = GetParam();
    GameObject& wall = Box("wall", {3, 0, 0}, {1, 4, 80});
    // Both colliders get the same value, so neither is left with a default that could blur the
    // difference between slippery and rough.
    wall.GetComponent<BoxCollider>()->friction = c.friction;
    GameObject& racer = Box("racer", {0, 0, 0}, {1, 1, 1});
    racer.GetComponent<BoxCollider>()->friction = c.friction;
    Rigidbody& body = AddBody(racer, c.velocity);
    Steps(30);
    // The wall's near face is at x 2.5. Passing through it would also keep the speed along z, so
    // that has to be ruled out before friction is judged.
    ASSERT_LT(racer.transform().position().x, 2.5f);
    if (c.slides) {
        EXPECT_NEAR(body.velocity().z, c.velocity.z, 0.05f);
    } else {
        EXPECT_LT(body.velocity().z, c.velocity.z * 0.1f);
    }
}

// The speed into the wall exceeds the speed along it in both pairs, 5 against 2 and 40 against 10,
// so a friction of 1 can take up nearly all of the sliding.
INSTANTIATE_TEST_SUITE_P(Hits, WallFriction,
                         testing::Values(FrictionCase{"SlowAndSlippery", {5, 0, 2}, 0.0f, true},
                                         FrictionCase{"FastAndSlippery", {40, 0, 10}, 0.0f, true},
                                         FrictionCase{"SlowAndRough", {5, 0, 2}, 1.0f, false},
                                         FrictionCase{"FastAndRough", {40, 0, 10}, 1.0f, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RigidbodyTest, MassSharesMomentumInAHeadOnBump) {
    GameObject& light = Box("light", {0, 0, 0}, {1, 1, 1});
    Rigidbody& lightBody = AddBody(light, {4, 0, 0});
    GameObject& heavy = Box("heavy", {3, 0, 0}, {1, 1, 1});
    Rigidbody& heavyBody = AddBody(heavy);
    heavyBody.mass = 3.0f;
    // The gap of 2 units closes in 0.5 seconds, about 25 steps, leaving the rest for the pair to
    // reach a common speed.
    Steps(60);
    // Without bounce they move on together at 1 * 4 / (1 + 3).
    EXPECT_NEAR(lightBody.velocity().x, 1.0f, 0.05f);
    EXPECT_NEAR(heavyBody.velocity().x, 1.0f, 0.05f);
}

TEST_F(RigidbodyTest, SwitchingToKinematicHoldsTheBodyAndBackLetsItFall) {
    GameObject& crate = Box("crate", {0, 0, 0}, {1, 1, 1});
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    Steps(10);
    body.SetIsKinematic(true);
    // One step lets the switch take hold before the height is sampled; the exact comparison after
    // 20 more steps depends on that.
    Steps(1);
    float held = crate.transform().position().y;
    Steps(20);
    EXPECT_EQ(crate.transform().position().y, held);
    body.SetIsKinematic(false);
    Steps(20);
    // A fall from rest over 0.4 seconds is about 0.78, so half a unit is passed comfortably.
    EXPECT_LT(crate.transform().position().y, held - 0.5f);
}

TEST_F(RigidbodyTest, ABodyTakesOverCollidersBelowItAndLeavesThemStaticWhenRemoved) {
    GameObject& crate = Box("crate", {0, 5, 0}, {1, 1, 1});
    GameObject& lid = Box("lid", {0, 6, 0}, {1, 1, 1});
    lid.transform().SetParent(&crate.transform());
    Steps(10);
    EXPECT_EQ(crate.transform().position().y, 5.0f);  // static until it has a body
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    // In 0.6 seconds the crate falls about 1.8, from 5 to near 3.2.
    Steps(30);
    float fallen = crate.transform().position().y;
    EXPECT_LT(fallen, 4.0f);
    auto hit = Physics::Raycast({0, 20, 0}, {0, -1, 0}, 50, Physics::kAllLayers);
    ASSERT_TRUE(hit);
    // The lid is the upper box, so a ray from above meets it first. It must be reported as the
    // object hit while the body belongs to the crate.
    EXPECT_EQ(hit->gameObject, &lid);
    EXPECT_EQ(hit->rigidbody, &body);
    // The lid's centre rides 1 above the crate's and its top another 0.5, so a lid that had not
    // fallen along would fail here.
    EXPECT_NEAR(hit->point.y, fallen + 1.5f, 1e-3f);

    Destroy(body);  // at the end of this frame, after one more step
    Steps(1);
    // Sampled after the step in which the body still existed, since the crate may move during that
    // one.
    float resting = crate.transform().position().y;
    Steps(20);
    EXPECT_EQ(crate.transform().position().y, resting);
    hit = Physics::Raycast({0, 20, 0}, {0, -1, 0}, 50, Physics::kAllLayers);
    ASSERT_TRUE(hit);
    // The lid can still be hit after the body is gone, but as a static collider with no body.
    EXPECT_EQ(hit->rigidbody, nullptr);
}

TEST_F(RigidbodyTest, AColliderMovedUnderAnotherBodyTravelsWithIt) {
    GameObject& flag = Box("flag", {0, 0, 5}, {1, 1, 1});
    GameObject& cart = Box("cart", {0, 0, 0}, {1, 1, 1});
    AddBody(cart, {2, 0, 0});
    // The cart covers 0.2 units before the flag joins it, which gives the flag its lasting offset.
    Steps(5);
    flag.transform().SetParent(&cart.transform());
    Steps(25);
    float x = cart.transform().position().x;
    // Coming from z 20 the ray reaches the flag at z 5 before the cart at z 0. A flag left behind
    // around x 0 would end at x 0.5 and be missed at x 1.2.
    auto hit = Physics::Raycast({x, 0, 20}, {0, 0, -1}, 50, Physics::kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &flag);
    // It joined 0.2 behind the cart and keeps that place.
    EXPECT_NEAR(flag.transform().position().x, x - 0.2f, 1e-4f);
    // Thirty steps at 2 units a second in all; taking on a second collider midway must not disturb
    // the speed.
    EXPECT_NEAR(x, 1.2f, 1e-4f);
}

// The same scene run twice from scratch ends bit for bit the same.
TEST_F(RigidbodyTest, TheSameInputsGiveTheSameResults) {
    // Looks up `world` and `heard` when called, not when defined, so the second call builds its
    // scene in the replacement world.
    auto run = [this] {
        Box("floor", {0, -0.5f, 0}, {40, 1, 40});
        std::vector<GameObject*> racers;
        for (int i = 0; i < 3; ++i) {
            GameObject& racer = Box("racer" + std::to_string(i), {i * 1.5f, 0.5f, 0}, {1, 1, 1});
            Rigidbody& body = racer.AddComponent<Rigidbody>();
            body.drag = 1.0f;
            // The x speeds are 3, 1 and -1 for racers placed left to right, so they close in on
            // one another and collisions become part of what is compared.
            body.SetVelocity({3.0f - 2.0f * i, 0, 4.0f + i});
            Listen(racer);
            racers.push_back(&racer);
        }
        Steps(120);
        std::vector<float> result;
        for (GameObject* racer : racers) {
            glm::vec3 p = racer->transform().position();
            result.insert(result.end(), {p.x, p.y, p.z});
        }
        // The message count joins the positions, so a differing contact history shows even if the
        // boxes end in the same place.
        result.push_back(static_cast<float>(heard.size()));
        return result;
    };
    std::vector<float> first = run();
    // The old world is destroyed before the new one is made, so the two never exist together. The
    // recorded messages point into it and would also inflate the second count, hence the clear.
    world.reset();
    heard.clear();
    engine::WorldConfig config;
    config.seed = 1234;
    world = std::make_unique<engine::World>(config);
    // Vector equality compares the floats exactly, with no tolerance.
    EXPECT_EQ(run(), first);
}

}  // namespace
