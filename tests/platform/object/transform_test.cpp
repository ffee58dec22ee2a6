/*
 * Checks the rotation helpers and the transform hierarchy against poses worked out by hand. The
 * free tests turn unit vectors by a quaternion and compare the results, while the fixture tests
 * start from a child already parented to a root object, change one of the two and read the other
 * back. The expected values fix the conventions: angles are in degrees, forward is +z, a positive
 * yaw turns forward towards +x and a negative pitch raises it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "support/world_fixture.h"

namespace {
using namespace engine;

void ExpectNear(vec3 actual, vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public testing_support::WorldTest {
protected:
    GameObject& parent = CreateGameObject("parent");
    // Declared after parent because members initialise in declaration order and this initialiser
    // already uses parent.
    GameObject& child = CreateGameObject("child", &parent.transform());
};

struct EulerCase {
    vec3 degrees;
    vec3 forward;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

// Turning both +z and +y pins the whole orientation, so the round trip is judged by its effect.
// Comparing numbers would be too strict, since several angle triples, and both q and -q, name one
// rotation; at a pitch of 90 degrees yaw and roll even turn about the same line.
TEST_P(EulerRoundTrip, AnglesSurviveAndTurnForwardAsExpected) {
    auto [degrees, forward] = GetParam();
    quat q = EulerToQuat(degrees);
    ExpectNear(q * vec3(0, 0, 1), forward);
    ExpectNear(EulerToQuat(QuatToEuler(q)) * vec3(0, 0, 1), forward);
    ExpectNear(EulerToQuat(QuatToEuler(q)) * vec3(0, 1, 0), q * vec3(0, 1, 0));
}

// For {30, 45, 10} forward is (cos 30 * sin 45, -sin 30, cos 30 * cos 45) = (0.612, -0.5, 0.612).
// The roll does not show in it.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}},
                                           EulerCase{{0, 90, 0}, {1, 0, 0}},
                                           EulerCase{{0, 180, 0}, {0, 0, -1}},
                                           EulerCase{{-30, 0, 0}, {0, 0.5f, 0.8660254f}},
                                           EulerCase{{30, 45, 10}, {0.6123724f, -0.5f, 0.6123724f}},
                                           EulerCase{{90, 0, 0}, {0, -1, 0}}));

TEST(EulerAngles, ReadBackInZeroToThreeSixty) {
    ExpectNear(QuatToEuler(EulerToQuat({-20, -90, 0})), {340, 270, 0});
}

TEST(LookRotationTest, FacesTheDirectionAndKeepsUpRight) {
    quat q = LookRotation({1, 0, 1});
    ExpectNear(q * vec3(0, 0, 1), glm::normalize(vec3(1, 0, 1)));
    ExpectNear(q * vec3(1, 0, 0), glm::normalize(vec3(1, 0, -1)));
    ExpectNear(LookRotation({0, 0, 0}) * vec3(0, 0, 1), {0, 0, 1});  // zero forward: identity
    // Straight up is parallel to the up axis, so their cross product gives no right vector; the
    // result must still face the direction.
    ExpectNear(LookRotation({0, 1, 0}) * vec3(0, 0, 1), {0, 1, 0});
}

TEST_F(TransformTest, ChildFollowsItsParentsPose) {
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    child.transform().SetLocalPosition({0, 0, 2});
    // The parent's yaw of 90 turns the local offset (0, 0, 2) into (2, 0, 0), which is added to x
    // = 10.
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    child.transform().SetPosition({10, 5, 0});
    ExpectNear(child.transform().localPosition(), {0, 5, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    parent.transform().SetPosition({0, 0, 5});
    GameObject& other = CreateGameObject("other");
    other.transform().SetPosition({1, 1, 1});
    child.transform().SetLocalPosition({0, 0, 1});
    child.transform().SetParent(&other.transform());
    // Keeping the world pose under a parent at (1, 1, 1) makes the local position (-1, -1, 5). The
    // next call keeps that local value instead, so under (0, 0, 5) the child lands at (-1, -1,
    // 10).
    ExpectNear(child.transform().position(), {0, 0, 6});
    child.transform().SetParent(&parent.transform(), false);
    ExpectNear(child.transform().position(), {-1, -1, 10});
    EXPECT_EQ(parent.transform().childCount(), 1);
    EXPECT_EQ(other.transform().childCount(), 0);
    // A parent may not go under its own descendant, as that would close a loop in the hierarchy.
    EXPECT_THROW(parent.transform().SetParent(&child.transform()), std::logic_error);
}

TEST_F(TransformTest, RotateTurnsAboutTheObjectsOwnAxes) {
    Transform& t = parent.transform();
    t.SetForward({1, 0, 0});
    t.Rotate({-30, 0, 0});  // front rises, whatever the facing
    // A turn about the world x axis would have left a +x forward unchanged, so the rise to sin 30
    // = 0.5 proves the object's own axis was used.
    ExpectNear(t.forward(), {0.8660254f, 0.5f, 0});
    vec3 euler = t.eulerAngles();
    t.SetEulerAngles({0, euler.y, euler.z});
    ExpectNear(t.forward(), {1, 0, 0});
}

TEST_F(TransformTest, LookAtAimsForwardAtThePoint) {
    parent.transform().SetPosition({0, 1, 0});
    parent.transform().LookAt({0, 1, -4});
    ExpectNear(parent.transform().forward(), {0, 0, -1});
}

TEST_F(TransformTest, MovingAParentChangesTheChildsVersion) {
    std::uint64_t before = child.transform().worldVersion();
    parent.transform().SetPosition({1, 0, 0});
    EXPECT_GT(child.transform().worldVersion(), before);
}

// Setting position and rotation together lands where setting them one after the other does,
// under a turned and scaled parent, and marks the subtree moved once rather than twice.
TEST_F(TransformTest, APoseSetAtOnceMatchesPositionThenRotation) {
    parent.transform().SetPosition({1, 2, 3});
    parent.transform().SetEulerAngles({10, 40, -5});
    parent.transform().SetLocalScale({2, 1, 0.5f});
    GameObject& other = CreateGameObject("other", &parent.transform());
    GameObject& grandchild = CreateGameObject("grandchild", &child.transform());
    const vec3 position(-2, 5, 7);
    const quat rotation = EulerToQuat({30, -60, 15});

    other.transform().SetPosition(position);
    other.transform().SetRotation(rotation);
    const std::uint64_t before = grandchild.transform().worldVersion();
    child.transform().SetPose(position, rotation);
    // The grandchild is watched because it shows that the mark reaches the whole subtree, and the
    // exact count shows it was made once.
    EXPECT_EQ(grandchild.transform().worldVersion(), before + 1);

    EXPECT_EQ(child.transform().localPosition(), other.transform().localPosition());
    EXPECT_EQ(child.transform().localRotation(), other.transform().localRotation());
    ExpectNear(child.transform().position(), position);

    child.transform().SetLocalPose({1, 0, 0}, rotation * 2.0f);  // not unit: stored normalised
    EXPECT_NEAR(glm::length(child.transform().localRotation()), 1.0f, 1e-6f);
    EXPECT_EQ(grandchild.transform().worldVersion(), before + 2);
}

TEST_F(TransformTest, DeactivatedParentDeactivatesChildrenInHierarchyOnly) {
    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    GameObject& loose = CreateGameObject("loose");
    child.transform().SetParent(&loose.transform());
    // The child's own flag was never cleared, so an active parent is enough to bring it back.
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(TransformTest, FindWalksChildPaths) {
    GameObject& grandchild = CreateGameObject("grandchild", &child.transform());
    EXPECT_EQ(parent.transform().Find("child/grandchild"), &grandchild.transform());
    EXPECT_EQ(parent.transform().Find("child/nobody"), nullptr);
}

}  // namespace
