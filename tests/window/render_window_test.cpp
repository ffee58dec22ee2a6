/*
 * Draws small scenes in a real window and judges the renderer by its screenshots and its draw
 * counts. Each test sets up a scene, runs frames, takes a picture and samples a few points, most
 * of them found by projecting a world position through the main camera. A change to the scene
 * shows in a picture only after another frame has run, so the order of changes, Frames and
 * Screenshot matters throughout. Tests that need exact control of the UI replace the UiFrame
 * subsystem's collect function and hand the renderer their own draw list.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "content/scenes/render_demo_scene.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/system/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "window/window_fixture.h"

namespace {
using namespace engine;
using window_testing::Picture;

// Sky and fog are far apart, about 0.13 to 0.19 a channel against 0.88, so a sample can be told to
// be one or the other.
const Color kSky = Hex(0x202830);
const Color kFog = Hex(0xe0e0e0);

// A near box straight ahead, a far box deep in the fog, lit from above and the left.
class LitBoxInFog : public window_testing::WindowTest {
protected:
    // The fog runs from 10 to 60: the near box at depth 6 stands before its start, and the far one
    // at 55 close to its end. Tests change this scene in their own bodies, before or between
    // frames.
    LitBoxInFog() {
        GameObject& eye = CreateGameObject("Main Camera");
        eye.tag = "MainCamera";
        eye.AddComponent<Camera>().backgroundColor = kSky;
        GameObject& sun = CreateGameObject("Sun");
        sun.transform().SetEulerAngles({45, 40, 0});
        sun.AddComponent<Light>();
        RenderSettings::SetFogColor(kFog);
        RenderSettings::SetFogRange(10, 60);
        RenderSettings::SetAmbientColor(Hex(0x202020));
        // Near: its front, right and bottom faces show.
        nearBox = &Box({0, 0, 6}, {1.2f, 1.2f, 1.2f}, 25);
        // Far and large: its top is nearly all fog.
        farBox = &Box({0, 0, 55}, {30, 30, 2}, 0);
    }
    // Gives both boxes the same red and marks them static, which lets the renderer merge them into
    // one draw. The pitch of 20 degrees is shared; only the yaw differs.
    Transform& Box(glm::vec3 at, glm::vec3 size, float yaw) {
        GameObject& box = CreateGameObject("Box");
        box.transform().SetPosition(at);
        box.transform().SetEulerAngles({20, yaw, 0});
        auto& r = box.AddComponent<MeshRenderer>();
        r.mesh = std::make_shared<Mesh>(MeshBuilder::Box(size));
        r.material = MakeMaterial(Hex(0xd04030));
        r.isStatic = true;
        return box.transform();
    }
    // The colour where a point given in an object's own space shows.
    static glm::vec3 ColourAt(const Picture& shot, const Transform& object, glm::vec3 local) {
        // Screen points count y up from the bottom while picture rows count down from the top,
        // hence the flip: in a picture 1280 high, y = 0 is row 1279. The point is projected with
        // the camera and object as they are now, so neither may have moved since the frame was
        // drawn.
        glm::vec3 s = Camera::main()->WorldToScreenPoint(object.TransformPoint(local));
        return shot.At(static_cast<int>(s.x), shot.height - 1 - static_cast<int>(s.y));
    }
    // Both point at transforms of objects in the World's scene; the fixture does not own them.
    Transform* nearBox;
    Transform* farBox;
};

// Leaves alpha out and measures over the three channels together: 0.05 off in each gives about
// 0.087.
float Distance(glm::vec3 a, Color b) {
    return glm::length(a - glm::vec3(b));
}

TEST_F(LitBoxInFog, TheScreenshotShowsAShadedBoxAgainstFogAndSky) {
    Frames(3);
    // An exact count: each step of Frames must draw once, no more and no less.
    ASSERT_EQ(renderer().stats().framesDrawn, 3u);
    EXPECT_EQ(renderer().stats().drawCalls, 1);  // both statics share one merged draw
    Picture shot = Screenshot("lit-box.png");
    ASSERT_EQ(shot.width, Screen::width());
    ASSERT_EQ(shot.height, Screen::height());
    EXPECT_GT(shot.DistinctColours(), 8u);

    glm::vec3 corner = shot.At(2, 2);
    EXPECT_LT(Distance(corner, kSky), 0.02f) << "the sky shows in the corner";
    // The box is 1.2 deep, so -0.6 in its own space is the middle of the face towards the camera.
    glm::vec3 front = ColourAt(shot, *nearBox, {0, 0, -0.6f});
    EXPECT_GT(front.r, front.b + 0.4f) << "the near box keeps its red";
    // The right face turns away from the light: only the dim ambient reaches it.
    glm::vec3 side = ColourAt(shot, *nearBox, {0.6f, 0.1f, -0.3f});
    EXPECT_GT(front.r, side.r + 0.4f);
    EXPECT_GT(side.r, 0.0f);
    // On the far box's front face, at z = -1 of a depth of 2, and 12 up out of a half height of
    // 15, which keeps clear of the near box.
    glm::vec3 far = ColourAt(shot, *farBox, {0, 12, -1});
    EXPECT_LT(Distance(far, kFog), 0.1f) << "the far box is lost in fog";
}

TEST_F(LitBoxInFog, ChangingTheFogColourShowsInTheNextFrame) {
    // Draws once in the old fog first, so that the green must come from a change picked up between
    // frames and not from the first set-up.
    Frames(1);
    RenderSettings::SetFogColor(Hex(0x00ff00));
    Frames(1);
    glm::vec3 far = ColourAt(Screenshot("green-fog.png"), *farBox, {0, 12, -1});
    EXPECT_GT(far.g, 0.8f);
    EXPECT_LT(far.r, 0.3f);
}

TEST_F(LitBoxInFog, WithoutFogTheFarBoxKeepsItsColour) {
    RenderSettings::SetFog(false);
    Frames(1);
    glm::vec3 far = ColourAt(Screenshot("no-fog.png"), *farBox, {0, 12, -1});
    // The fog is a grey with equal channels, so a clear lead of red over blue can only be the
    // box's own colour.
    EXPECT_GT(far.r, far.b + 0.3f);
    EXPECT_GT(Distance(far, kFog), 0.3f);
}

// A moving mesh is drawn with its own model matrix, not merged into the scenery: its fog must
// follow where the model puts it, not where its points sit in its own space.
TEST_F(LitBoxInFog, MovingBoxesFadeByWhereTheyAreAsTheScenery) {
    // Done before the first frame, so the boxes have not yet been drawn as static scenery.
    for (Transform* box : {nearBox, farBox})
        box->gameObject().GetComponent<MeshRenderer>()->isStatic = false;
    Frames(1);
    EXPECT_EQ(renderer().stats().drawCalls, 2);
    Picture shot = Screenshot("moving-boxes.png");
    glm::vec3 front = ColourAt(shot, *nearBox, {0, 0, -0.6f});
    EXPECT_GT(front.r, front.b + 0.4f) << "the near box keeps its red";
    glm::vec3 far = ColourAt(shot, *farBox, {0, 12, -1});
    EXPECT_LT(Distance(far, kFog), 0.1f) << "the far box is lost in fog";
}

TEST_F(LitBoxInFog, AScreenshotShowsTheFrameAsDrawnNotWhatChangedSince) {
    Frames(1);
    // The screen point has to be taken before the box moves; projecting it afterwards would sample
    // the new place, not the one that was drawn.
    const glm::vec3 s = Camera::main()->WorldToScreenPoint(farBox->TransformPoint({0, 12, -1}));
    RenderSettings::SetFogColor(Hex(0x00ff00));
    farBox->SetPosition({0, 80, 55});
    Picture shot = Screenshot("as-drawn.png");
    glm::vec3 far = shot.At(static_cast<int>(s.x), shot.height - 1 - static_cast<int>(s.y));
    EXPECT_LT(Distance(far, kFog), 0.1f) << "the far box where it was, in the old fog";
    // Taken again, the same frame gives the same picture.
    EXPECT_EQ(Screenshot("as-drawn-again.png").rgb, shot.rgb);
}

class DemoWindow : public window_testing::WindowTest {};

TEST_F(DemoWindow, ALevelWithUiStaysUnderSixtyDrawsAndShowsItsText) {
    content::BuildRenderDemoScene();
    Frames(10);
    // The upper limit guards the merging of draws; the lower one catches a scene that is mostly
    // missing, which would pass the upper limit easily.
    EXPECT_LT(renderer().stats().drawCalls, 60);
    EXPECT_GT(renderer().stats().drawCalls, 15);
    Picture shot = Screenshot("demo.png");
    EXPECT_GT(shot.DistinctColours(), 200u);
    // "LEVEL 3" is white on the dark top bar.
    int bright = 0;
    // The patch is 210 by 60 pixels, 12600 in all, near the top left. The 300 asked for below is
    // about one in forty, enough for letters without fixing their exact shapes. Only green is
    // tested, which is enough to tell white from the dark bar.
    for (int y = 20; y < 80; ++y) {
        for (int x = 20; x < 230; ++x)
            bright += shot.At(x, y).g > 0.9f ? 1 : 0;
    }
    EXPECT_GT(bright, 300);
}

// Each test draws an object, edits that same object in place and draws again, so a renderer that
// kept its first upload would show the old colour. The subject covers the middle of the screen, so
// one sample there is enough.
class Uploads : public window_testing::WindowTest {
protected:
    glm::vec3 CentreColour(const std::string& name) {
        Picture shot = Screenshot(name);
        return shot.At(shot.width / 2, shot.height / 2);
    }
};

TEST_F(Uploads, AChangedPictureIsUploadedAgain) {
    auto sprite = Sprite::Solid("swatch", 8, 8, Hex(0xff0000));
    // Takes the place of the normal UI collection, so the list holds just this one picture over
    // the whole screen. The sprite is captured by reference and read again in each frame.
    world->GetSubsystem<UiFrame>().collect = [&](UiDrawList& list) {
        UiDrawItem item;
        item.rect = {0, 0, static_cast<float>(Screen::width()),
                     static_cast<float>(Screen::height())};
        item.sprite = sprite;
        // The first value tells a screen canvas (false) from one placed in the world (true).
        list.canvases.push_back({false, 0, {item}});
    };
    Frames(1);
    EXPECT_GT(CentreColour("red.png").r, 0.9f);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            sprite->SetPixel(x, y, Hex(0x0000ff));
    }
    // The sprite is still the same object, so the raised version is what marks its pixels as
    // changed.
    ++sprite->version;
    Frames(1);
    glm::vec3 now = CentreColour("blue.png");
    EXPECT_GT(now.b, 0.9f);
    EXPECT_LT(now.r, 0.1f);
}

TEST_F(Uploads, AnEditedMeshIsUploadedAgain) {
    GameObject& eye = CreateGameObject("Main Camera");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    RenderSettings::SetFog(false);
    auto wall = std::make_shared<Mesh>(MeshBuilder::Box({40, 40, 1}));
    GameObject& box = CreateGameObject("Wall");
    box.transform().SetPosition({0, 0, 10});
    auto& r = box.AddComponent<MeshRenderer>();
    // The test keeps its own hold on the mesh, so the tint below edits the very mesh that has been
    // drawn.
    r.mesh = wall;
    r.material = MakeMaterial(colors::white, true);
    Frames(1);
    EXPECT_GT(CentreColour("white-wall.png").g, 0.9f);
    // Unlike the sprite's pixels, the mesh needs no version step from the caller after Tint.
    wall->Tint(Hex(0xff0000));
    Frames(1);
    glm::vec3 now = CentreColour("red-wall.png");
    EXPECT_GT(now.r, 0.9f);
    EXPECT_LT(now.g, 0.1f);
}

// A black sky, no fog and a main camera at the origin looking along +z.
class PlainScene : public window_testing::WindowTest {
protected:
    PlainScene() {
        GameObject& eye = CreateGameObject("Main Camera");
        eye.tag = "MainCamera";
        eye.AddComponent<Camera>().backgroundColor = colors::black;
        RenderSettings::SetFog(false);
    }
    // An item with a colour and no sprite; callers add clipping or a transform to it themselves.
    static UiDrawItem Solid(Rect rect, Color color) {
        UiDrawItem item;
        item.rect = rect;
        item.color = color;
        return item;
    }
};

TEST_F(PlainScene, NothingOutsideAClipRectangleIsDrawn) {
    world->GetSubsystem<UiFrame>().collect = [](UiDrawList& list) {
        // The item is 400 wide and the clip keeps the left 200. The samples at x = 100 and x = 300
        // both lie in the item, and only the first lies in the clip.
        UiDrawItem wide = Solid({0, 0, 400, 400}, Hex(0xff0000));
        wide.clipped = true;
        wide.clip = {0, 0, 200, 400};
        list.canvases.push_back({false, 0, {wide}});
    };
    Frames(1);
    Picture shot = Screenshot("clipped.png");
    const int row = shot.height - 100;  // 100 pixels up from the bottom
    EXPECT_GT(shot.At(100, row).r, 0.9f);
    EXPECT_LT(shot.At(300, row).r, 0.1f);
}

TEST_F(PlainScene, WorldCanvasesDrawInTheSceneBehindNearerThings) {
    auto wall = std::make_shared<Mesh>(MeshBuilder::Box({2, 2, 0.2f}));
    GameObject& box = CreateGameObject("Wall");
    // Two wide and centred on x = -1, the wall spans x from -2 to 0, so its right edge lies on the
    // camera's axis and cuts the label in half.
    box.transform().SetPosition({-1, 0, 5});
    auto& r = box.AddComponent<MeshRenderer>();
    r.mesh = wall;
    r.material = MakeMaterial(Hex(0x0000ff), true);
    // A 2 x 2 world-unit label at depth 8: its left half hides behind the wall at depth 5.
    world->GetSubsystem<UiFrame>().collect = [](UiDrawList& list) {
        UiDrawItem label = Solid({-1, -1, 2, 2}, Hex(0x00ff00));
        // The item's rectangle stays in the canvas's own space; this matrix is what puts it 8
        // units ahead.
        label.transform = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 8));
        list.canvases.push_back({true, 0, {label}});
    };
    Frames(1);
    Picture shot = Screenshot("world-label.png");
    auto colourAt = [&](glm::vec3 world) {
        glm::vec3 s = Camera::main()->WorldToScreenPoint(world);
        return shot.At(static_cast<int>(s.x), shot.height - 1 - static_cast<int>(s.y));
    };
    EXPECT_GT(colourAt({0.5f, 0, 8}).g, 0.9f);
    // The line from the camera to x = -0.5 at depth 8 crosses depth 5 at about x = -0.31, inside
    // the wall. Blue must win there although the label is also in view, so the label has to be
    // tested against the scene's depth.
    glm::vec3 hidden = colourAt({-0.5f, 0, 8});
    EXPECT_GT(hidden.b, 0.9f);
    EXPECT_LT(hidden.g, 0.1f);
}

TEST_F(PlainScene, ABlobShadowDarkensTheGroundUnderItsObjectSoftly) {
    Camera::main()->transform().SetPosition({0, 10, 0});
    Camera::main()->transform().SetEulerAngles({90, 0, 0});  // straight down
    GameObject& ground = CreateGameObject("Ground");
    auto& r = ground.AddComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(MeshBuilder::Plane({40, 40}));
    r.material = MakeMaterial(colors::white, true);
    // The racer gets no mesh, so the shadow is the only thing that can darken the white ground.
    GameObject& racer = CreateGameObject("Racer");
    racer.transform().SetPosition({0, 0.5f, 0});
    auto& shadow = racer.AddComponent<BlobShadow>();
    shadow.radius = 2.0f;
    shadow.opacity = 0.6f;
    Frames(1);
    Picture shot = Screenshot("shadow.png");
    // Samples the ground at a distance x from the racer. With a radius of 2, the points used below
    // are the centre, a bit under halfway out, and one unit beyond the rim.
    auto brightness = [&](float x) {
        glm::vec3 s = Camera::main()->WorldToScreenPoint({x, 0, 0});
        return shot.At(static_cast<int>(s.x), shot.height - 1 - static_cast<int>(s.y)).g;
    };
    EXPECT_LT(brightness(0), 0.6f);              // dark in the middle
    EXPECT_GT(brightness(0.9f), brightness(0));  // lighter towards the rim
    EXPECT_GT(brightness(3.0f), 0.98f);          // untouched outside
}

TEST_F(PlainScene, ACameraDrawsItsLayerIntoATextureThatAPanelShows) {
    constexpr int kStage = 20;
    GameObject& box = CreateGameObject("Model");
    box.SetLayer(kStage);
    // Above the stage camera's axis: it shows in the top half of the panel, right way up.
    box.transform().SetPosition({0, 0.8f, 5});
    auto& r = box.AddComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(MeshBuilder::Box({1.5f, 1.5f, 1.5f}));
    r.material = MakeMaterial(Hex(0xff0000), true);
    // Clears bit 20 and leaves the other layers on; the stage camera below gets the opposite mask,
    // that bit alone, so no layer is drawn by both.
    Camera::main()->cullingMask = kAllLayers & ~(1u << kStage);
    auto& stage = CreateGameObject("Stage Camera").AddComponent<Camera>();
    stage.cullingMask = 1u << kStage;
    stage.backgroundColor = Hex(0x00ff00);
    // With a target texture set, this camera draws into the texture instead of the window; the
    // panel shows it through the same shared texture.
    stage.targetTexture = MakeRenderTexture("Stage", 128, 128);

    Canvas& canvas = CreateCanvas("Canvas");
    RectTransform& shown = CreateUiObject("Preview", RequireRect(canvas));
    shown.SetAnchors({0, 0}, {0, 0});
    shown.sizeDelta = {300, 300};
    shown.SetAnchoredPosition({200, 1000});
    shown.gameObject().AddComponent<RawImage>().texture = stage.targetTexture;
    Frames(2);

    Picture shot = Screenshot("render-texture.png");
    auto at = [&](float x, float y) {  // reference pixels from the bottom left
        // One scale serves both axes, taken from the width, so positions given in reference pixels
        // hold whatever the picture's real size.
        const float scale = static_cast<float>(shot.width) / Screen::kReferenceWidth;
        return shot.At(static_cast<int>(x * scale), shot.height - 1 - static_cast<int>(y * scale));
    };
    // The panel is centred at (200, 1000). This point is 45 above its middle and the next one 45
    // below, so a picture shown upside down would fail both checks.
    glm::vec3 model = at(200, 1045);
    EXPECT_GT(model.r, 0.9f) << "the box above the middle of the panel";
    EXPECT_LT(model.g, 0.1f);
    EXPECT_GT(at(200, 955).g, 0.9f) << "nothing below the middle";
    EXPECT_GT(at(80, 1120).g, 0.9f) << "the stage's own background at the panel's corner";
    glm::vec3 screen = at(360, 640);
    EXPECT_LT(screen.r, 0.1f) << "the main camera leaves the stage's layer out";
    EXPECT_LT(screen.g, 0.1f);
}

}  // namespace
