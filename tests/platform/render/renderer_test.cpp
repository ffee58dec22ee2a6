/*
 * Checks the renderer's bookkeeping with no GL attached: which meshes are listed, what fog and
 * light a planned frame carries, and how a screenshot is refused. Tests reach the Renderer through
 * the World's subsystems, while fog and ambient colour go through static RenderSettings calls
 * whose values last only as long as the current World.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

class NullRenderer : public testing_support::WorldTest {};

TEST_F(NullRenderer, RunsFramesWithoutGlAndRefusesScreenshotsWithAReason) {
    auto& r = CreateGameObject("Box").AddComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
    r.material = MakeMaterial(colors::white);
    Renderer& renderer = world->GetSubsystem<Renderer>();
    Frames(3);
    EXPECT_FALSE(renderer.attached());
    EXPECT_EQ(renderer.stats().framesDrawn, 0u);
    const testing_support::TempFolder folder;
    const auto file = folder / "swivel-null-shot.png";
    // A try block rather than EXPECT_THROW, because the message matters too: it must name the file
    // and give the reason. FAIL returns from the test if nothing is thrown.
    try {
        renderer.SaveScreenshot(file);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("swivel-null-shot.png"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("nothing has been drawn"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(NullRenderer, ComponentsLeaveTheListWhenDisabledOrDestroyed) {
    GameObject& object = CreateGameObject("Box");
    auto& r = object.AddComponent<MeshRenderer>();
    RenderList& list = world->GetSubsystem<Renderer>().list();
    EXPECT_EQ(list.meshes.size(), 1u);
    r.SetEnabled(false);
    EXPECT_TRUE(list.meshes.empty());
    // Enabled again so that the list holds the mesh before Destroy; otherwise the last check would
    // pass on the earlier removal alone.
    r.SetEnabled(true);
    Destroy(object);
    Frames(1);
    EXPECT_TRUE(list.meshes.empty());
}

class RenderSettingsTest : public testing_support::WorldTest {};

TEST_F(RenderSettingsTest, FogBelongsToOneWorldAndResetsWithTheNext) {
    const Color defaultFog = RenderSettings::fogColor();
    RenderSettings::SetFogColor(Hex(0x332244));
    RenderSettings::SetFogRange(5, 50);
    EXPECT_EQ(RenderSettings::fogColor(), Hex(0x332244));
    EXPECT_FLOAT_EQ(RenderSettings::fogEnd(), 50.0f);
    world.reset();
    world = std::make_unique<World>();
    EXPECT_EQ(RenderSettings::fogColor(), defaultFog);
    // The start was moved to 5 above, so 30 can only come from the new World's defaults.
    EXPECT_FLOAT_EQ(RenderSettings::fogStart(), 30.0f);
}

TEST_F(RenderSettingsTest, AnEmptyOrBackwardFogRangeIsRefused) {
    EXPECT_THROW(RenderSettings::SetFogRange(50, 50), std::invalid_argument);
    // This range runs forward, so it is the negative start that is refused.
    EXPECT_THROW(RenderSettings::SetFogRange(-1, 50), std::invalid_argument);
    EXPECT_THROW(RenderSettings::SetFogRange(60, 50), std::invalid_argument);
    // A refused call leaves the range as it was, here the default start.
    EXPECT_FLOAT_EQ(RenderSettings::fogStart(), 30.0f);
}

TEST_F(RenderSettingsTest, ThePlanCarriesTheFogAndTheLight) {
    RenderSettings::SetFogColor(Hex(0x102030));
    RenderSettings::SetAmbientColor(Hex(0x404040));
    GameObject& eye = CreateGameObject("Main Camera");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    // Planning needs no GL, so the frame's inputs can be checked without drawing.
    FramePlan plan = world->GetSubsystem<Renderer>().PlanFrame();
    EXPECT_TRUE(plan.fog);
    EXPECT_EQ(plan.fogColor, Hex(0x102030));
    EXPECT_EQ(plan.ambientColor, Hex(0x404040));
    EXPECT_EQ(plan.lightColor, colors::black);  // no light: ambient only
    GameObject& sun = CreateGameObject("Sun");
    sun.transform().SetEulerAngles({90, 0, 0});
    auto& light = sun.AddComponent<Light>();
    light.color = Hex(0xff8000);
    light.intensity = 0.5f;
    // The plan is held by value, so it is made again to take in the new light, whose colour
    // arrives already multiplied by its intensity.
    plan = world->GetSubsystem<Renderer>().PlanFrame();
    EXPECT_EQ(plan.lightColor, Hex(0xff8000) * 0.5f);
    EXPECT_NEAR(plan.lightDirection.y, -1.0f, 1e-5f);  // shining straight down
}

}  // namespace
