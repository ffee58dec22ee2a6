#include <gtest/gtest.h>

#include "content/art/pit_art.h"
#include "platform/render/mesh_renderer.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

// The pit art of a layout, as the bounding box of its mesh; empty when it has none.
struct Bounds {
    bool any = false;
    vec3 min{1e9f}, max{-1e9f};
};

class PitArt : public testing_support::WorldTest {
protected:
    Bounds PitsOf(const std::string& pieces) {
        content::LevelLayout layout =
            content::ParseLevel(R"({"name": "Test", "pieces": [)" + pieces + "]}", "level.json");
        GameObject& root = CreateGameObject("Level");
        content::BuildPits(layout, root.transform());
        Bounds b;
        for (Transform* child : root.transform().children()) {
            auto* renderer = child->gameObject().GetComponent<MeshRenderer>();
            for (vec3 p : renderer->mesh->positions) {
                b.any = true;
                b.min = glm::min(b.min, p);
                b.max = glm::max(b.max, p);
            }
        }
        return b;
    }
};

TEST_F(PitArt, AFullFloorHasNoPits) {
    EXPECT_FALSE(PitsOf(R"({"type": "floor", "x": [-6, 6], "z": [-75, 0]})").any);
}

TEST_F(PitArt, AGapInTheFloorBecomesAShaftDownFromTheTrack) {
    // Floor all along but for x 3 to 6 between z -40 and -30.
    Bounds b = PitsOf(R"({"type": "floor", "x": [-6, 6], "z": [-75, -40]},
                         {"type": "floor", "x": [-6, 3], "z": [-40, -30]},
                         {"type": "floor", "x": [-6, 6], "z": [-30, 0]})");
    ASSERT_TRUE(b.any);
    EXPECT_NEAR(b.min.y, -7, 0.01f);      // the shaft's bottom, below the dead zone's top
    EXPECT_NEAR(b.max.y, 0.012f, 0.01f);  // the striped rim on the floor's edge
    // Only around the gap: its walls and the rim just beside it.
    EXPECT_NEAR(b.min.x, 3 - 0.22f, 0.05f);
    EXPECT_NEAR(b.max.x, 6, 0.05f);
    EXPECT_NEAR(b.min.z, -40 - 0.22f, 0.05f);
    EXPECT_NEAR(b.max.z, -30 + 0.22f, 0.05f);
}

}  // namespace
