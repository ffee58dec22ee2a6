/*
 * Checks that the layer matrix decides which colliders meet, both when set up beforehand and when
 * layers or pairs change during a run. The tests slide or rest a box against another, then read
 * its message story and its position, because a pair that is ignored must neither report a contact
 * nor stop anything.
 */
#include <gtest/gtest.h>

#include <utility>

#include "physics_fixture.h"

namespace {
using namespace physics_support;

struct LayerCase {
    std::string name;
    int mover;
    int wall;
    std::vector<std::pair<int, int>> ignored;
    bool wallIsTrigger;
    bool meet;
};

class LayerPairs : public PhysicsTest, public testing::WithParamInterface<LayerCase> {};

// Unhindered, 40 steps at 0.1 units carry the mover to x = 4; a solid wall holds it near x = 2.
// The limit of 3 tells the two apart.
TEST_P(LayerPairs, MeetUnlessTheMatrixSaysOtherwise) {
    const LayerCase& c = GetParam();
    for (auto [a, b] : c.ignored)
        Physics::IgnoreLayerCollision(a, b);
    GameObject& wall = Object("wall", {3, 0, 0}, c.wall);
    AddBox(wall, {1, 4, 4}, c.wallIsTrigger);
    GameObject& mover = Box("mover", {0, 0, 0}, {1, 1, 1}, c.mover);
    AddBody(mover, {5, 0, 0});
    Listen(mover);
    Steps(40);
    // A trigger counts as meeting too, since the log also records OnTriggerEnter.
    EXPECT_EQ(!Story("mover").empty(), c.meet) << Story("mover");
    bool stopped = mover.transform().position().x < 3.0f;
    // A trigger wall reports the mover but lets it through.
    EXPECT_EQ(stopped, c.meet && !c.wallIsTrigger);
}

// Layers 0 and 31 are the two ends of the accepted range, and the pair 31 with 31 lies on the
// matrix's diagonal.
INSTANTIATE_TEST_SUITE_P(
    Matrix, LayerPairs,
    testing::Values(LayerCase{"AllPairsMeetAtFirst", 8, 9, {}, false, true},
                    LayerCase{"AnIgnoredPairPassesThrough", 8, 9, {{8, 9}}, false, false},
                    LayerCase{"EitherOrderIgnores", 8, 9, {{9, 8}}, false, false},
                    LayerCase{"AnotherIgnoredPairChangesNothing", 8, 9, {{8, 10}}, false, true},
                    LayerCase{"Layer31WithLayer0", 31, 0, {{0, 31}}, false, false},
                    LayerCase{"ALayerWithItself", 31, 31, {{31, 31}}, false, false},
                    LayerCase{"TriggersObeyTheMatrixToo", 14, 5, {{5, 14}}, true, false},
                    LayerCase{"TriggersMeetByDefault", 14, 5, {}, true, true}),
    [](const auto& info) { return info.param.name; });

class LayerChanges : public PhysicsTest {};

TEST_F(LayerChanges, AnObjectChangingLayerAtRunTimeIsNoticed) {
    Physics::IgnoreLayerCollision(8, 9);
    GameObject& wall = Box("wall", {3, 0, 0}, {1, 4, 4}, 9);
    GameObject& mover = Box("mover", {0, 0, 0}, {1, 1, 1}, 8);
    AddBody(mover, {5, 0, 0});
    Listen(mover);
    Steps(5);
    // After 5 steps the mover is at x = 0.5, still short of the touch at 2, so the ignored pair
    // has had no effect yet.
    wall.SetLayer(10);
    Steps(35);
    EXPECT_LT(mover.transform().position().x, 3.0f);
    ASSERT_FALSE(Of("mover", "Enter").empty());

    // Now the mover itself moves to a layer the wall's layer ignores: the contact ends.
    Physics::IgnoreLayerCollision(10, 11);
    heard.clear();
    mover.SetLayer(11);
    Steps(1);
    EXPECT_EQ(Story("mover"), "Exit(wall)");
}

TEST_F(LayerChanges, IgnoringAPairMidContactEndsItAndLetsGo) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20}, 7);
    GameObject& crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1}, 14);
    // Added directly, since AddBody would switch gravity off and the crate could not fall.
    crate.AddComponent<Rigidbody>();
    Listen(crate);
    Steps(20);
    heard.clear();
    Physics::IgnoreLayerCollision(7, 14);
    Steps(20);
    EXPECT_EQ(Story("crate"), "Exit(floor)");
    // The crate's centre began at 0.5 and the floor's top is at 0, so a negative height means it
    // has sunk through.
    EXPECT_LT(crate.transform().position().y, 0.0f);
}

TEST_F(LayerChanges, TheMatrixIsSymmetricAndEachWorldStartsWithAllPairsOn) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
    Physics::IgnoreLayerCollision(3, 7);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 8));
    Physics::IgnoreLayerCollision(7, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
    Physics::IgnoreLayerCollision(3, 7);

    // Destroys the old world first; assigning alone would build the new one while the old still
    // lived.
    world.reset();
    world = std::make_unique<engine::World>();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
}

TEST_F(LayerChanges, LayerNumbersOutsideTheRangeAreRefused) {
    // Valid layers run from 0 to 31, and either argument can be the bad one.
    EXPECT_THROW(Physics::IgnoreLayerCollision(-1, 0), std::out_of_range);
    EXPECT_THROW(Physics::IgnoreLayerCollision(0, 32), std::out_of_range);
    EXPECT_THROW((void)Physics::GetIgnoreLayerCollision(32, 1), std::out_of_range);
}

}  // namespace
