#include <gtest/gtest.h>

#include "content/formats/level_file.h"
#include "content/scenes/level_builder.h"
#include "game_base/layers.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "support/world_fixture.h"

namespace {
namespace layers = game::layers;

// One of each hazard, each alone across its own stretch of a wide track.
constexpr const char* kHazards = R"({"name": "Hazards", "pieces": [
    {"type": "floor", "x": [-6, 6], "z": [-75, 0]},
    {"type": "bumper", "at": [0, -55], "radius": 0.8, "strength": 14},
    {"type": "boost", "x": [-2, 2], "z": [-48, -45], "speed": 12},
    {"type": "slick", "x": [-6, 6], "z": [-42, -36], "drag": 0.3},
    {"type": "conveyor", "x": [-6, 6], "z": [-32, -29], "drift": 3},
    {"type": "arm", "at": [-5.5, -20], "length": 4, "height": 0.8, "angle": 90, "swing": 30,
     "period": 3}]})";

struct BuiltCase {
    const char* piece;
    int layer;
    bool trigger;
    bool moves;  // a kinematic body
    bool trap;   // the bots' box-cast probe meets it
    float probeX;
};

class BuiltHazard : public testing_support::WorldTest,
                    public testing::WithParamInterface<BuiltCase> {
protected:
    BuiltHazard() {
        engine::Instantiate(
            content::LevelTemplate(content::ParseLevel(kHazards, "hazards.json"), 5));
        Frames(1);
    }
};

// Bumpers and arms stand in the way on the traps' layer, where bots probe; the pads lie on the
// floor as triggers on their own layer, seen and ridden over, never in a probe's way.
TEST_P(BuiltHazard, SitsOnItsLayerWithItsCollider) {
    const BuiltCase& c = GetParam();
    engine::GameObject* piece = world->Find(c.piece);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->layer(), c.layer);
    const auto* collider = piece->GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->isTrigger, c.trigger);
    const auto* body = piece->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(body != nullptr, c.moves);
    EXPECT_NE(piece->GetComponent<engine::MeshRenderer>(), nullptr);

    // A bot's probe up the track from just short of the piece, at its x.
    const engine::vec3 from{c.probeX, 0.5f, piece->transform().position().z - 5};
    auto hit = engine::Physics::BoxCast(from, {0.6f, 0.5f, 0.6f}, engine::quat(1, 0, 0, 0),
                                        {0, 0, 1}, 25, layers::Mask({layers::kTrap}));
    EXPECT_EQ(hit && hit->gameObject == piece, c.trap);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BuiltHazard,
                         testing::Values(BuiltCase{"Piece1", layers::kTrap, false, false, true, 0},
                                         BuiltCase{"Piece2", layers::kPad, true, false, false, 0},
                                         BuiltCase{"Piece3", layers::kPad, true, false, false, 0},
                                         BuiltCase{"Piece4", layers::kPad, true, false, false, 0},
                                         BuiltCase{"Piece5", layers::kTrap, false, true, true, -2}),
                         [](const auto& info) { return std::string(info.param.piece); });

}  // namespace
