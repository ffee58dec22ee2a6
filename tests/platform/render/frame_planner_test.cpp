/*
 * Checks how the renderer turns the scene's components into a plan of draws: which meshes are
 * merged, in what order they come and what each camera sees. Each test fills a world through the
 * fixture's helpers, asks the Renderer for a plan and inspects its opaque, transparent and effects
 * lists, so no frame has to be run first. Tests tell meshes apart by vertex count, 24 for each
 * unit box, and boxes by their material. The merged scenery is kept by the Renderer from one plan
 * to the next, which is why some tests plan several times in one world.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

class FramePlanTest : public testing_support::WorldTest {
protected:
    FramePlanTest() {
        GameObject& eye = CreateGameObject("Main Camera");
        eye.tag = "MainCamera";
        // The eye stands at z -75 and looks along +z, tilted 28 degrees down, so a larger z means
        // farther away for boxes at equal height.
        eye.transform().SetPosition({0, 8, -75});
        eye.transform().SetEulerAngles({28, 0, 0});
        eye.AddComponent<Camera>();
    }

    MeshRenderer& AddBox(glm::vec3 at, Color color, bool isStatic) {
        // One mesh is shared by the boxes of all tests, while each box gets a material of its own.
        static const MeshRef box = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
        GameObject& object = CreateGameObject("Box");
        object.transform().SetPosition(at);
        auto& r = object.AddComponent<MeshRenderer>();
        r.mesh = box;
        r.material = MakeMaterial(color);
        r.isStatic = isStatic;
        return r;
    }

    // A racer as content builds one: a chair and four body parts that move on their own.
    void AddRacer(float x) {
        GameObject& root = CreateGameObject("Racer");
        root.transform().SetPosition({x, 0, -68});
        // Five parts, each with its own mesh and material, make five opaque draws a racer; the
        // shadow goes to the effects instead.
        for (const char* part : {"Chair", "Body", "Head", "ArmL", "ArmR"}) {
            GameObject& child = CreateGameObject(part, &root.transform());
            auto& r = child.AddComponent<MeshRenderer>();
            r.mesh = std::make_shared<Mesh>(MeshBuilder::Sphere(0.3f, 8, 6));
            r.material = MakeMaterial(Hex(0x3366cc));
        }
        root.AddComponent<BlobShadow>();
    }

    FramePlan Plan() { return world->GetSubsystem<Renderer>().PlanFrame(); }
};

TEST_F(FramePlanTest, ALevelOfStaticBoxesAndThreeRacersStaysUnderSixtyDraws) {
    const Color palette[] = {Hex(0xe05a47), Hex(0xf2b134), Hex(0x4a90d9), Hex(0x7bc96f)};
    for (int i = 0; i < 150; ++i) {
        AddBox({(i % 10) - 5.0f, 0.5f, -60.0f + i * 0.4f}, palette[i % 4], true);
    }
    for (float x : {-3.0f, 0.0f, 3.0f})
        AddRacer(x);
    FramePlan plan = Plan();
    // All the scenery shades alike, so it merges into one draw; each racer part is its own.
    EXPECT_EQ(plan.opaque.size(), 1u + 15u);
    // One merged scenery draw, 3 racers times 5 parts, and one draw for the three shadows
    // together: 17.
    EXPECT_EQ(plan.drawCalls(), 1 + 15 + 1);
    EXPECT_LT(plan.drawCalls(), 60);
    const MeshDraw* scenery = nullptr;
    for (const MeshDraw& d : plan.opaque) {
        // 150 boxes of 24 vertices make 3600, a count no racer part reaches.
        if (d.mesh->vertexCount() == 150u * 24u)
            scenery = &d;
    }
    ASSERT_NE(scenery, nullptr);
    // The base colours are baked into the merged vertices.
    std::set<std::tuple<float, float, float>> baked;
    for (const Color& c : scenery->mesh->colors)
        baked.insert({c.r, c.g, c.b});
    EXPECT_EQ(baked.size(), 4u);
    // With the colours in the vertices, the shared material has to be white or it would tint them
    // a second time.
    EXPECT_EQ(scenery->material->baseColor, colors::white);
}

TEST_F(FramePlanTest, TheSceneryIsRebuiltOnlyWhenAStaticChanges) {
    MeshRenderer& a = AddBox({0, 0, -60}, Hex(0xff0000), true);
    AddBox({1, 0, -60}, Hex(0x00ff00), true);
    MeshRenderer& moving = AddBox({2, 0, -60}, Hex(0x0000ff), false);
    auto sceneryOf = [](const FramePlan& p) {
        for (const MeshDraw& d : p.opaque) {
            // Two static boxes give 2 * 24 = 48 vertices; the moving box has only 24 and is passed
            // over.
            if (d.mesh->vertexCount() == 48u)
                return d.mesh;
        }
        return MeshRef();
    };
    // Holding the old mesh keeps it alive, so a rebuilt one can't land at the same address and
    // look unchanged.
    const MeshRef first = sceneryOf(Plan());
    ASSERT_TRUE(first);
    // Moving a dynamic renderer leaves the merged mesh alone...
    moving.transform().SetPosition({5, 0, -60});
    EXPECT_EQ(sceneryOf(Plan()), first);
    // ...moving, recolouring or hiding a static one rebuilds it.
    a.transform().SetPosition({0, 3, -60});
    const MeshRef moved = sceneryOf(Plan());
    ASSERT_TRUE(moved);
    EXPECT_NE(moved, first);
    // Box a was added first, so its vertices lead the merged mesh. They are stored in world space:
    // the first lies on the bottom face, half a unit below the centre at y 3.
    EXPECT_FLOAT_EQ(moved->positions[0].y, 3.0f - 0.5f);
    a.material = MakeMaterial(Hex(0xffffff));
    const MeshRef recoloured = sceneryOf(Plan());
    ASSERT_TRUE(recoloured);
    EXPECT_NE(recoloured, moved);
    EXPECT_EQ(recoloured->colors[0], colors::white);
    a.gameObject().SetActive(false);
    FramePlan hidden = Plan();
    // With a hidden, the scenery is one box of 24 vertices, so the search for 48 finds nothing.
    // The two opaque draws left are that box and the moving one.
    EXPECT_EQ(sceneryOf(hidden), MeshRef());
    EXPECT_EQ(hidden.opaque.size(), 2u);
}

TEST_F(FramePlanTest, SeeThroughAndDifferentlyShadedStaticsKeepTheirOwnDraws) {
    AddBox({0, 0, -60}, Hex(0xff0000), true);
    AddBox({0, 0, -50}, Hex(0xff0000, 0.5f), true);
    AddBox({0, 0, -40}, Hex(0xff0000, 0.5f), true);
    MeshRenderer& glowing = AddBox({0, 0, -30}, Hex(0xffffff), true);
    // The emissive colour can't be baked in with the base colours, so this box stays apart from
    // the plain red one and makes the second opaque draw.
    auto glow = std::make_shared<Material>();
    glow->emissive = Hex(0x404040);
    glowing.material = glow;
    FramePlan plan = Plan();
    EXPECT_EQ(plan.opaque.size(), 2u);
    ASSERT_EQ(plan.transparent.size(), 2u);
    // Far to near: the box at z -40 is farther from the camera at z -75.
    EXPECT_GT(plan.transparent[0].viewDepth, plan.transparent[1].viewDepth);
    // A see-through box keeps its own model matrix, whose last column is its position. The two
    // share a colour but are not merged, as each needs its own place in the far-to-near order.
    EXPECT_FLOAT_EQ(plan.transparent[0].model[3].z, -40.0f);
}

TEST_F(FramePlanTest, MovingMeshesGoNearestFirstAndTheMergedSceneryLast) {
    AddBox({0, 0, -20}, Hex(0xff0000), true);
    for (float z : {-40.0f, -70.0f, -10.0f, -55.0f})
        AddBox({2, 0, z}, Hex(0x00ff00), false);
    FramePlan plan = Plan();
    ASSERT_EQ(plan.opaque.size(), 5u);
    // The camera stands at z -75 looking along +z: nearest is the box at z -70.
    EXPECT_FLOAT_EQ(plan.opaque[0].model[3].z, -70.0f);
    // Depth order holds for the first four only. By depth the static box at z -20 would come
    // before the moving one at z -10, yet it is drawn after it.
    for (size_t i = 1; i < 4; ++i)
        EXPECT_LT(plan.opaque[i - 1].viewDepth, plan.opaque[i].viewDepth);
    EXPECT_EQ(plan.opaque.back().mesh->vertexCount(), 24u) << "the merged scenery comes last";
}

TEST_F(FramePlanTest, TheMergedSceneryDrawsItsSmallTrianglesBeforeItsBigOnes) {
    // Scenery as content builds it: one mesh, the ground first and a tree on it.
    GameObject& ground = CreateGameObject("Ground");
    auto& r = ground.AddComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(MeshBuilder::Merge({
        {MeshBuilder::Plane({200, 200}), glm::mat4(1.0f), Hex(0x80c080)},
        {MeshBuilder::Cone(1.0f, 3.0f, 8), glm::mat4(1.0f), Hex(0x40a040)},
    }));
    r.material = MakeMaterial(colors::white);
    r.isStatic = true;
    for (int i = 0; i < 3; ++i)
        AddBox({static_cast<float>(i), 0.5f, -60}, Hex(0xff0000), true);
    FramePlan plan = Plan();
    ASSERT_EQ(plan.opaque.size(), 1u);
    const Mesh& scenery = *plan.opaque[0].mesh;
    const size_t triangles = scenery.indices.size() / 3;
    // The ground has 2 triangles and three boxes have 3 * 12; anything above 38 comes from the
    // cone, so the tree is in the mesh too.
    ASSERT_GT(triangles, 2u + 3u * 12u);
    auto area = [&](size_t t) {
        const glm::vec3& a = scenery.positions[scenery.indices[3 * t]];
        const glm::vec3& b = scenery.positions[scenery.indices[3 * t + 1]];
        const glm::vec3& c = scenery.positions[scenery.indices[3 * t + 2]];
        return 0.5f * glm::length(glm::cross(b - a, c - a));
    };
    // The ground was listed first; its two halves now close the list.
    EXPECT_FLOAT_EQ(area(triangles - 1), 200.0f * 200.0f / 2.0f);
    EXPECT_FLOAT_EQ(area(triangles - 2), 200.0f * 200.0f / 2.0f);
    // The order is by triangle and not by source mesh, since ground and tree arrive as one mesh.
    // Equal areas, such as the halves of a box face, may stand in either order.
    for (size_t t = 1; t < triangles; ++t)
        EXPECT_LE(area(t - 1), area(t));
}

TEST_F(FramePlanTest, WithoutAMainCameraNothingIsDrawn) {
    AddBox({0, 0, -60}, Hex(0xff0000), true);
    // The static box is still in the scene, so an empty plan can only come from the missing
    // camera.
    Camera::main()->SetEnabled(false);
    FramePlan plan = Plan();
    EXPECT_FALSE(plan.hasCamera);
    EXPECT_EQ(plan.drawCalls(), 0);
}

TEST_F(FramePlanTest, ShadowsAndLinesShareTheEffectsDraw) {
    GameObject& racer = CreateGameObject("Racer");
    racer.transform().SetPosition({1, 0.5f, -60});
    auto& shadow = racer.AddComponent<BlobShadow>();
    shadow.radius = 0.8f;
    auto& line = CreateGameObject("Line").AddComponent<LineRenderer>();
    line.width = 0.5f;
    line.SetPosition(0, {0, 0.5f, -60});
    line.SetPosition(1, {0, 0.5f, -56});
    FramePlan plan = Plan();
    EXPECT_EQ(plan.drawCalls(), 1);
    // The shadow and the line are one quad each, two triangles of 3 vertices: 0 to 5 are the
    // shadow, 6 to 11 the line.
    ASSERT_EQ(plan.effects.size(), 12u);
    // The shadow lies on the ground under the racer, shrunk and faded by its height.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(plan.effects[i].position.y, 0.015f, 1e-6f);
        EXPECT_LE(std::abs(plan.effects[i].position.x - 1.0f), shadow.CurrentRadius() + 1e-5f);
        EXPECT_FLOAT_EQ(plan.effects[i].color.a, shadow.CurrentOpacity());
    }
    EXPECT_LT(shadow.CurrentRadius(), 0.8f);
    // The line is a flat ribbon across its direction, half its width each side.
    for (int i = 6; i < 12; ++i) {
        EXPECT_NEAR(plan.effects[i].position.y, 0.53f, 1e-5f);
        // The line runs along z at x 0, so its width of 0.5 lies along x, 0.25 to either side.
        EXPECT_NEAR(std::abs(plan.effects[i].position.x), 0.25f, 1e-5f);
    }
}

TEST_F(FramePlanTest, ACameraDrawsOnlyTheLayersOfItsMask) {
    constexpr int kStage = 20;
    MeshRenderer& onStage = AddBox({0, 0, -60}, Hex(0xff0000), false);
    onStage.gameObject().SetLayer(kStage);
    AddBox({1, 0, -60}, Hex(0x00ff00), false);
    AddBox({2, 0, -60}, Hex(0x0000ff), true);
    GameObject& stageEye = CreateGameObject("Stage Camera");
    auto& stageCamera = stageEye.AddComponent<Camera>();
    stageCamera.cullingMask = 1u << kStage;
    // The main camera takes every layer but the stage's, so the two masks share no box.
    Camera::main()->cullingMask = kAllLayers & ~(1u << kStage);

    Renderer& renderer = world->GetSubsystem<Renderer>();
    const FramePlan stage = renderer.PlanFrame(stageCamera);
    ASSERT_EQ(stage.opaque.size(), 1u);
    EXPECT_EQ(stage.opaque[0].material, onStage.material);
    const FramePlan main = renderer.PlanFrame();
    // One draw is the moving box and the other the merged scenery, which here holds the single
    // static box.
    ASSERT_EQ(main.opaque.size(), 2u);
    for (const MeshDraw& draw : main.opaque)
        EXPECT_NE(draw.material, onStage.material);
    // The stage's camera leaves the main view's merged scenery as it was.
    EXPECT_EQ(renderer.PlanFrame().opaque.size(), 2u);
}

}  // namespace
