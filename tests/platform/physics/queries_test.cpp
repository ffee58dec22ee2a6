/*
 * Ray casts, box sweeps and bounds checks run here against small scenes whose answers can mostly
 * be worked out by hand. The tests build a scene through the fixture's helpers, then query it
 * through Ray, Sweep or Physics directly, usually comparing the hit object's name before any
 * distance. Whether a step runs between a change and the query is part of what is tested: moves,
 * disabling and new objects count at once, while a changed shape counts only from the next step.
 * Adding or dropping a Steps call therefore changes what a test proves.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "physics_fixture.h"

namespace {
using namespace physics_support;

// Looser than the 1e-3 used for plain rays on unscaled boxes; the hand-computed sweep distances
// and the scaled shapes are compared with this.
constexpr float kSweepTolerance = 0.01f;

class Queries : public PhysicsTest {
protected:
    std::optional<RaycastHit> Ray(glm::vec3 origin, glm::vec3 direction, float reach = 100.0f,
                                  Physics::LayerMask mask = Physics::kAllLayers,
                                  QueryTriggers triggers = QueryTriggers::Ignore) {
        return Physics::Raycast(origin, direction, reach, mask, triggers);
    }
    // The half extents are fixed at 0.5, so this sweeps a unit cube. The distance is how far its
    // centre travels: from z 0 to a face at z 4.5 it is 4.0.
    std::optional<RaycastHit> Sweep(glm::vec3 center, glm::quat orientation, glm::vec3 direction,
                                    float reach, Physics::LayerMask mask = Physics::kAllLayers) {
        return Physics::BoxCast(center, glm::vec3(0.5f), orientation, direction, reach, mask);
    }
    // Folds a miss into the name "none", so one string comparison covers hit and miss alike. No
    // object in a scene may carry that name.
    std::string NameOf(const std::optional<RaycastHit>& hit) {
        return hit ? hit->gameObject->name : "none";
    }
};

// `hits` is the expected object name, or "none" for a miss, in which case `distance` is not read.
struct OrderCase {
    std::string name;
    Physics::LayerMask mask;
    float reach;
    std::string hits;
    float distance;
};

class RayOrder : public Queries, public testing::WithParamInterface<OrderCase> {};

// Three boxes in a row along +z on layers 1, 2 and 31.
TEST_P(RayOrder, TheNearestAllowedColliderWins) {
    const OrderCase& c = GetParam();
    // The farthest box is created first, so an answer that merely followed creation order would be
    // "far" where "near" is expected.
    Box("far", {0, 0, 9}, {1, 1, 1}, 31);
    Box("mid", {0, 0, 6}, {1, 1, 1}, 2);
    Box("near", {0, 0, 3}, {1, 1, 1}, 1);
    auto hit = Ray({0, 0, 0}, {0, 0, 1}, c.reach, c.mask);
    ASSERT_EQ(NameOf(hit), c.hits);
    // An expected miss has already matched "none" above, and there is no hit to measure.
    if (!hit)
        return;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
    // The ray travels along +z, so the face it meets looks back along -z. These boxes have no
    // body, hence the null rigidbody below.
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit->rigidbody, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, RayOrder,
    testing::Values(OrderCase{"AllLayers", Physics::kAllLayers, 100, "near", 2.5f},
                    OrderCase{"WithoutTheNearLayer", ~(1u << 1), 100, "mid", 5.5f},
                    OrderCase{"OnlyLayer31", 1u << 31, 100, "far", 8.5f},
                    OrderCase{"NoLayers", 0u, 100, "none", 0},
                    OrderCase{"ShortOfTheFirst", Physics::kAllLayers, 2.4f, "none", 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(Queries, TriggersAreSeenOnlyWhenAskedFor) {
    Box("wall", {0, 0, 3}, {1, 1, 1});
    GameObject& gate = Object("gate", {0, 0, 1.5f});
    // The gate's near face is at z 1.4, ahead of the wall's at 2.5. An ignored trigger must
    // therefore let the ray through to the wall, not turn the query into a miss.
    AddBox(gate, {1, 1, 0.2f}, true);
    EXPECT_EQ(NameOf(Ray({0, 0, 0}, {0, 0, 1})), "wall");
    EXPECT_EQ(NameOf(Ray({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, QueryTriggers::Collide)),
              "gate");
}

struct GoneCase {
    std::string name;
    // Runs after a step and right before the ray, with no frame in between, so its effect has to
    // be visible to the query immediately.
    std::function<void(GameObject&)> remove;
};

class GoneColliders : public Queries, public testing::WithParamInterface<GoneCase> {};

TEST_P(GoneColliders, AreNotHit) {
    GameObject& front = Box("front", {0, 0, 3}, {1, 1, 1});
    Box("back", {0, 0, 6}, {1, 1, 1});
    // The step comes before the removal, so the front box has already taken part in a physics step
    // when it goes away.
    Steps(1);
    GetParam().remove(front);
    EXPECT_EQ(NameOf(Ray({0, 0, 0}, {0, 0, 1})), "back");
}

// In the last case no frame ends between Destroy and the ray, so the object is still waiting to be
// destroyed when the query has to skip it.
INSTANTIATE_TEST_SUITE_P(
    Ways, GoneColliders,
    testing::Values(GoneCase{"ColliderDisabled",
                             [](GameObject& o) {
                                 o.GetComponent<BoxCollider>()->SetEnabled(false);
                             }},
                    GoneCase{"ObjectDeactivated", [](GameObject& o) { o.SetActive(false); }},
                    GoneCase{"ObjectPendingDestroy", [](GameObject& o) { Destroy(o); }}),
    [](const auto& info) { return info.param.name; });

// A body whose colliders sit on children on two layers: each is tested on its own layer.
TEST_F(Queries, ReportTheChildColliderAndItsBody) {
    // The racer itself has no collider and stays on layer 0, so a hit can come only from a child
    // and the masks below pick between the children's own layers.
    GameObject& racer = Object("racer", {0, 0, 0});
    Rigidbody& body = AddBody(racer);
    GameObject& front = Object("front", {0, 0, 3}, 3);
    front.transform().SetParent(&racer.transform());
    AddBox(front, {1, 1, 1});
    GameObject& back = Object("back", {0, 0, 6}, 4);
    back.transform().SetParent(&racer.transform());
    BoxCollider& backBox = AddBox(back, {1, 1, 1});

    auto any = Ray({0, 0, -5}, {0, 0, 1});
    ASSERT_EQ(NameOf(any), "front");
    // The hit object is the child, but the rigidbody reported is the one on its parent.
    EXPECT_EQ(any->rigidbody, &body);
    auto onlyBack = Ray({0, 0, -5}, {0, 0, 1}, 100, 1u << 4);
    ASSERT_EQ(NameOf(onlyBack), "back");
    EXPECT_EQ(onlyBack->collider, &backBox);
    // The back box starts at z 5.5 and the ray at z -5, which makes 10.5. The front box lies in
    // the way but is masked out.
    EXPECT_NEAR(onlyBack->distance, 10.5f, 1e-3f);

    // Losing one part rebuilds the body; the rest of it is still there for the next query.
    Steps(1);
    front.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(NameOf(Ray({0, 0, -5}, {0, 0, 1})), "back");
}

// The mask and trigger setting go to both the bounds check and the confirming ray, so the two
// answer for the same set of colliders.
struct BoundsCase {
    std::string name;
    glm::vec3 high;  // the box runs from (-1, -1, 0) to here
    Physics::LayerMask mask;
    QueryTriggers triggers;
    bool found;
};

class BoundsWithin : public Queries, public testing::WithParamInterface<BoundsCase> {};

// A wall on layer 1 spanning z 2.5 to 3.5, a trigger on layer 2 spanning z 5.9 to 6.1, and a
// post on layer 1 moved by code into z 8.5 to 9.5 after the last step.
TEST_P(BoundsWithin, FindWhatAQueryInsideTheBoxCouldMeet) {
    const BoundsCase& c = GetParam();
    Box("wall", {0, 0, 3}, {1, 1, 1}, 1);
    AddBox(Object("gate", {0, 0, 6}, 2), {1, 1, 0.2f}, true);
    GameObject& post = Box("post", {0, 0, 20}, {1, 1, 1}, 1);
    Steps(1);
    post.transform().SetPosition({0, 0, 9});
    // A true answer promises only that something may be met, so it is not followed by a ray; a
    // false one is a firm promise and is checked below.
    EXPECT_EQ(Physics::AnyBoundsWithin({-1, -1, 0}, c.high, c.mask, c.triggers), c.found);
    // Nothing found means no ray kept inside the box can hit.
    if (!c.found) {
        // The box starts at z 0, so a ray from the origin with a reach of high.z ends exactly on
        // its far side and never leaves it.
        EXPECT_EQ(NameOf(Ray({0, 0, 0}, {0, 0, 1}, c.high.z, c.mask, c.triggers)), "none");
    }
}

// The first two boxes end 0.2 before and 0.1 beyond the wall's face at 2.5. The masked case covers
// the whole wall but stops short of the trigger at 5.9. The two trigger cases share box and mask
// and differ only in the trigger setting.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoundsWithin,
    testing::Values(
        BoundsCase{
            "ShortOfTheWall", {1, 1, 2.3f}, Physics::kAllLayers, QueryTriggers::Ignore, false},
        BoundsCase{
            "ReachingTheWall", {1, 1, 2.6f}, Physics::kAllLayers, QueryTriggers::Ignore, true},
        BoundsCase{"TheWallMaskedOut", {1, 1, 5.5f}, 1u << 2, QueryTriggers::Ignore, false},
        BoundsCase{"TheTriggerIgnored", {1, 1, 6}, 1u << 2, QueryTriggers::Ignore, false},
        BoundsCase{"TheTriggerAskedFor", {1, 1, 6}, 1u << 2, QueryTriggers::Collide, true},
        BoundsCase{"ThePostWhereCodeMovedIt", {1, 1, 8.6f}, 1u << 1, QueryTriggers::Ignore, true}),
    [](const auto& info) { return info.param.name; });

// The collider's body is asked for on every move; what it answers follows the tree.
TEST_F(Queries, AColliderFindsItsBodyAfterEveryChangeOfTheTree) {
    GameObject& cart = Object("cart", {0, 0, 0});
    Rigidbody& cartBody = AddBody(cart);
    GameObject& sled = Object("sled", {5, 0, 0});
    GameObject& seat = Box("seat", {0, 0, 3}, {1, 1, 1});
    // The same collider reference is kept through all the changes, so an answer remembered from an
    // earlier parent would show up as a wrong body.
    const Collider& collider = *seat.GetComponent<BoxCollider>();
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    seat.transform().SetParent(&cart.transform());
    EXPECT_EQ(collider.attachedRigidbody(), &cartBody);
    seat.transform().SetParent(&sled.transform());
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    // Here the tree stays as it is and a body appears on the parent, which must change the answer
    // just as reparenting does.
    Rigidbody& sledBody = AddBody(sled);
    EXPECT_EQ(collider.attachedRigidbody(), &sledBody);
    Rigidbody& seatBody = AddBody(seat);
    // With bodies on both the seat and the sled, the nearest one going up the tree wins.
    EXPECT_EQ(collider.attachedRigidbody(), &seatBody);
    // The component is gone only once the frame has run, so the parent's body is expected after
    // the step and not before it.
    Destroy(seatBody);
    Steps(1);
    EXPECT_EQ(collider.attachedRigidbody(), &sledBody);
    // And physics, asking after the step, builds the seat into the sled's body.
    auto hit = Ray({0, 0, -5}, {0, 0, 1});
    ASSERT_EQ(NameOf(hit), "seat");
    EXPECT_EQ(hit->rigidbody, &sledBody);
}

TEST_F(Queries, SeeTransformsMovedByCodeBeforeAnyStep) {
    GameObject& post = Box("post", {0, 0, 3}, {1, 1, 1});
    GameObject& crate = Box("crate", {5, 0, 3}, {1, 1, 1});
    // One moved object is static and the other has a body, so both kinds are covered by the moves
    // after the step.
    AddBody(crate);
    Steps(1);
    post.transform().SetPosition({0, 0, 8});
    crate.transform().SetPosition({0, 2, 3});
    // The old place at z 3 would give 2.5; the new one at z 8 gives 7.5.
    EXPECT_NEAR(Ray({0, 0, 0}, {0, 0, 1})->distance, 7.5f, 1e-3f);
    EXPECT_EQ(NameOf(Ray({0, 2, 0}, {0, 0, 1})), "crate");
    // Added this frame, found at once.
    Box("fresh", {0, -2, 3}, {1, 1, 1});
    EXPECT_EQ(NameOf(Ray({0, -2, 0}, {0, 0, 1})), "fresh");
}

TEST_F(Queries, SeeWhatTheLastStepMovedAndWhatCameBackSinceIt) {
    GameObject& cart = Box("cart", {0, 0, 0}, {1, 1, 1});
    AddBody(cart, {5, 0, 0});
    GameObject& sensor = Object("sensor", {0, 3, 0});
    // The sensor has no body of its own and is carried by the cart's, so nothing in the test's
    // code touches its transform while it moves.
    sensor.transform().SetParent(&cart.transform());
    AddBox(sensor, {1, 1, 1}, true);
    GameObject& post = Box("post", {0, 0, 6}, {1, 1, 1});
    Steps(20);  // the cart and its sensor are 2 units along
    auto hit = Ray({2, 3, -5}, {0, 0, 1}, 100, Physics::kAllLayers, QueryTriggers::Collide);
    ASSERT_EQ(NameOf(hit), "sensor");
    EXPECT_NEAR(hit->point.x, 2.0f, 1e-3f);

    BoxCollider& postBox = *post.GetComponent<BoxCollider>();
    postBox.SetEnabled(false);
    // The cart has moved on to span x 1.5 to 2.5, so with the post disabled nothing is left on the
    // line x 0. No step runs before it is enabled again, and the next ray must find it.
    EXPECT_EQ(NameOf(Ray({0, 0, 0}, {0, 0, 1})), "none");
    postBox.SetEnabled(true);
    EXPECT_EQ(NameOf(Ray({0, 0, 0}, {0, 0, 1})), "post");
}

TEST_F(Queries, AShapeChangedByCodeCountsFromTheNextStep) {
    GameObject& post = Box("post", {0, 0, 5}, {1, 1, 1});
    GameObject& cart = Box("cart", {0, 3, 5}, {1, 1, 1});
    AddBody(cart);
    Steps(1);
    // Unlike a moved transform, new sizes and centres are not picked up by a query in between
    // steps.
    post.GetComponent<BoxCollider>()->SetSize({3, 3, 3});
    cart.GetComponent<BoxCollider>()->SetCenter({0, 0, -1});
    // Still the old half size: 5 - 0.5. After the step it is 5 - 1.5 = 3.5. The cart's box,
    // shifted by -1 to z 4, also starts at 3.5.
    EXPECT_NEAR(Ray({0, 0, 0}, {0, 0, 1})->distance, 4.5f, 1e-3f);
    Steps(1);
    EXPECT_NEAR(Ray({0, 0, 0}, {0, 0, 1})->distance, 3.5f, 1e-3f);
    EXPECT_NEAR(Ray({0, 3, 0}, {0, 0, 1})->distance, 3.5f, 1e-3f);
}

TEST_F(Queries, StartingInsideOrWithoutADirectionHitsNothing) {
    // Spans -1 to 1 on each axis. The first ray starts inside it; the second starts well outside,
    // so only its zero direction can make it miss.
    Box("block", {0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(NameOf(Ray({0, 0, 0}, {0, 0, 1})), "none");
    EXPECT_EQ(NameOf(Ray({0, 0, -5}, {0, 0, 0})), "none");
    // Bullet would report the box heading deeper but not the one heading out; neither is a hit.
    for (glm::vec3 direction : {glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)})
        EXPECT_EQ(NameOf(Sweep({0, 0, 0.5f}, glm::quat(1, 0, 0, 0), direction, 10)), "none");
}

TEST_F(Queries, ABoxCastFindsWhatAThinRayMisses) {
    // The unit cube swept from x 0 reaches x 0.5 and so overlaps the pillar by 0.2, while the ray
    // at x 0 passes beside it.
    Box("pillar", {0.8f, 0, 5}, {1, 1, 1});  // spans x 0.3..1.3
    EXPECT_EQ(NameOf(Ray({0, 0, 0}, {0, 0, 1})), "none");
    const glm::quat square(1, 0, 0, 0);
    auto hit = Sweep({0, 0, 0}, square, {0, 0, 1}, 20);
    ASSERT_EQ(NameOf(hit), "pillar");
    // The pillar's face is at z 4.5 and the cube's front leads its centre by 0.5, so the centre
    // travels 4.0. The shorter reach of 3.9 below must then miss.
    EXPECT_NEAR(hit->distance, 4.0f, kSweepTolerance);
    EXPECT_NEAR(hit->normal.z, -1.0f, kSweepTolerance);
    EXPECT_EQ(NameOf(Sweep({0, 0, 0}, square, {0, 0, 1}, 3.9f)), "none");
    EXPECT_EQ(NameOf(Sweep({-1, 0, 0}, square, {0, 0, 1}, 20)), "none");
    // Turned 45 degrees, the same box reaches a pillar it would miss square on.
    glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // From x -0.3 the square cube reaches x 0.2, short of the pillar at 0.3. Turned, its corner is
    // about 0.707 from the centre and reaches x 0.407.
    EXPECT_EQ(NameOf(Sweep({-0.3f, 0, 0}, turned, {0, 0, 1}, 20)), "pillar");
    EXPECT_EQ(NameOf(Sweep({-0.3f, 0, 0}, square, {0, 0, 1}, 20)), "none");
}

// A sweep through a crowd of boxes must find the same nearest box as sweeping against each box
// alone (each on a layer of its own) and keeping the nearest: stopping at the first box that
// decides the answer must never skip a nearer one.
TEST_F(Queries, ABoxCastThroughACrowdFindsTheNearestOfAll) {
    // The seed fixes the generator's numbers, but the distribution and the order of evaluating
    // call arguments are left to the toolchain, so cast numbers in a failure message are
    // comparable only within one build setup.
    std::mt19937 random(20240611);
    auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    // Box i sits on layer i, using bits 0 to 30. The count must stay within the bits of the mask,
    // or boxes would share layers and `1u << layer` would go out of range.
    constexpr int kBoxes = 31;
    for (int i = 0; i < kBoxes; ++i) {
        GameObject& box =
            Box("box" + std::to_string(i), {between(-4, 4), between(-1, 1), between(2, 20)},
                {between(0.3f, 2), between(0.3f, 2), between(0.2f, 2)}, i);
        box.transform().SetEulerAngles({0, between(0, 90), between(-20, 20)});
    }
    int hits = 0;
    for (int cast = 0; cast < 300; ++cast) {
        // Starts reach up to z 8 while boxes begin around z 2, so a sweep may start overlapping
        // one. Such a box is no hit when cast alone, and the crowd cast has to pass over it too.
        const glm::vec3 from(between(-4, 4), between(-1, 1), between(-2, 8));
        const glm::vec3 direction =
            glm::normalize(glm::vec3(between(-0.5f, 0.5f), between(-0.2f, 0.2f), 1));
        const glm::vec3 half(between(0.1f, 1), between(0.1f, 1), between(0.1f, 1));
        const glm::quat turn = glm::angleAxis(between(0, 1.5f), glm::vec3(0, 1, 0));
        const float reach = between(2, 40);
        const auto all = Physics::BoxCast(from, half, turn, direction, reach, Physics::kAllLayers);
        std::optional<float> nearest;
        for (int layer = 0; layer < kBoxes; ++layer) {
            const auto alone = Physics::BoxCast(from, half, turn, direction, reach, 1u << layer);
            if (alone && (!nearest || alone->distance < *nearest))
                nearest = alone->distance;
        }
        // Hit or miss is settled first, because `nearest` is empty when no single layer reported
        // anything and must not be dereferenced then.
        ASSERT_EQ(all.has_value(), nearest.has_value()) << "cast " << cast;
        if (all) {
            ++hits;
            // Tighter than kSweepTolerance because two results of the same sweep are compared, not
            // a result with exact geometry.
            ASSERT_NEAR(all->distance, *nearest, 1e-4f) << "cast " << cast;
        }
    }
    // If nearly all casts missed, the loop would pass while comparing almost no distances.
    EXPECT_GT(hits, 100);
}

// `scaleOnParent` puts the collider on an unscaled child of the scaled object. `from` must not be
// the origin, since its normalized negative is the ray's direction.
struct ScaleCase {
    std::string name;
    ColliderShape shape;
    glm::vec3 scale;
    bool scaleOnParent;
    glm::vec3 from;
    float distance;
};

class ScaledShapes : public Queries, public testing::WithParamInterface<ScaleCase> {};

// Rays from ten units out along an axis, aimed at the origin, measure each shape.
TEST_P(ScaledShapes, FollowTheLossyScale) {
    const ScaleCase& c = GetParam();
    GameObject& holder = Object("holder", {0, 0, 0});
    // Either a second object or the holder itself under another name, so the code below can add
    // the collider without asking which.
    GameObject& shaped = c.scaleOnParent ? Object("shaped", {0, 0, 0}) : holder;
    if (&shaped != &holder)
        shaped.transform().SetParent(&holder.transform());
    // Scaled only after the child has joined, so the scale comes down to it through the tree.
    holder.transform().SetLocalScale(c.scale);
    switch (c.shape.kind) {
        case ColliderShape::Kind::Box: {
            auto& box = shaped.AddComponent<BoxCollider>();
            box.SetCenter(c.shape.center);
            box.SetSize(c.shape.size);
            break;
        }
        case ColliderShape::Kind::Sphere: {
            auto& sphere = shaped.AddComponent<SphereCollider>();
            sphere.SetCenter(c.shape.center);
            sphere.SetRadius(c.shape.radius);
            break;
        }
        case ColliderShape::Kind::Capsule: {
            auto& capsule = shaped.AddComponent<CapsuleCollider>();
            capsule.SetCenter(c.shape.center);
            capsule.SetRadius(c.shape.radius);
            capsule.SetHeight(c.shape.height);
            capsule.SetDirection(c.shape.direction);
            break;
        }
    }
    auto hit = Ray(c.from, -glm::normalize(c.from));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, c.distance, kSweepTolerance);
}

// Leaves `kind` at its default, which has to be Box for the switch in the test to choose the right
// collider.
ColliderShape BoxShape(glm::vec3 size, glm::vec3 center = glm::vec3(0.0f)) {
    ColliderShape s;
    s.size = size;
    s.center = center;
    return s;
}
// A sphere uses only the radius. For capsules, height is measured from tip to tip, and direction 0
// is x and 1 is y.
ColliderShape RoundShape(ColliderShape::Kind kind, float radius, float height = 2.0f,
                         int direction = 1) {
    ColliderShape s;
    s.kind = kind;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

// Each distance is 10 minus the scaled extent toward the ray. The moved box has its centre at 1 *
// 2 = 2 and half size 1, so its face is at z 1, 11 from z -10. The sphere's radius becomes 0.5 * 3
// even along the unscaled x. A capsule's length follows its own axis, 2 * 2 / 2 = 2, while
// stretching that axis leaves its side at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScaledShapes,
    testing::Values(
        ScaleCase{"BoxDoubled", BoxShape({1, 1, 1}), {2, 2, 2}, false, {0, 0, -10}, 9.0f},
        ScaleCase{"BoxStretchedAlongZ", BoxShape({1, 2, 1}), {1, 1, 3}, false, {0, 0, -10}, 8.5f},
        ScaleCase{"BoxTallSide", BoxShape({1, 2, 1}), {1, 1, 3}, false, {0, 10, 0}, 9.0f},
        ScaleCase{"BoxCentreScalesToo",
                  BoxShape({1, 1, 1}, {0, 0, 1}),
                  {2, 2, 2},
                  false,
                  {0, 0, -10},
                  11.0f},
        ScaleCase{"BoxUnderAScaledParent", BoxShape({1, 1, 1}), {2, 2, 2}, true, {0, 0, -10}, 9.0f},
        ScaleCase{"SphereTakesTheLargestAxis",
                  RoundShape(ColliderShape::Kind::Sphere, 0.5f),
                  {1, 3, 1},
                  false,
                  {-10, 0, 0},
                  8.5f},
        ScaleCase{"CapsuleTipAlongY",
                  RoundShape(ColliderShape::Kind::Capsule, 0.5f),
                  {1, 2, 1},
                  false,
                  {0, 10, 0},
                  8.0f},
        ScaleCase{"CapsuleSideAlongY",
                  RoundShape(ColliderShape::Kind::Capsule, 0.5f),
                  {1, 2, 1},
                  false,
                  {-10, 0, 0},
                  9.5f},
        ScaleCase{"CapsuleTipAlongX",
                  RoundShape(ColliderShape::Kind::Capsule, 0.5f, 3.0f, 0),
                  {1, 1, 1},
                  false,
                  {-10, 0, 0},
                  8.5f}),
    [](const auto& info) { return info.param.name; });

TEST_F(Queries, ACapsuleWithoutAnAxisIsReportedByName) {
    GameObject& odd = Object("odd capsule", {0, 0, 0});
    // The setter takes the bad value without complaint; it sits outside the try block, so the
    // error has to come from the step.
    odd.AddComponent<CapsuleCollider>().SetDirection(3);
    try {
        Steps(1);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        // The object's name is looked for with its quotes, so the message must name the object and
        // the wrong property. Another exception type would escape the handler and fail the test.
        EXPECT_NE(std::string(e.what()).find("'odd capsule'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("direction"), std::string::npos) << e.what();
    }
}

}  // namespace
