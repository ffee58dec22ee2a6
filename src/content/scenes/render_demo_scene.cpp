/*
 * Builds a demo scene out of primitive meshes and keeps it moving without any input.
 * BuildRenderDemoScene sets fog and light, lays the track, then creates three racers and a
 * director component that refers to them and to the power line. On Update the director places the
 * racers from the clock, sets the two animator flags their poses depend on and aims the line from
 * the first racer. The UI takes a separate path: Start installs a callback on the world's UiFrame
 * that appends a HUD canvas and a canvas of world-space name labels, and OnDestroy removes it.
 */
#include "content/scenes/render_demo_scene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine.h"
#include "platform/render/animator.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/ui_draw_list.h"
#include "platform/runtime/world.h"
#include "platform/system/screen.h"

namespace content {

namespace {
using namespace engine;
using MeshBuilder::Pose;

constexpr int kBoxes = 150;
constexpr float kUiReferenceHeight = 1280.0f;

// Pass isStatic as true only for objects that stay where they are put, as the track pieces do; the
// racers' parts move, so they pass false.
MeshRenderer& AddMesh(GameObject& object, MeshRef mesh, Color color, bool isStatic) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = MakeMaterial(color);
    renderer.isStatic = isStatic;
    return renderer;
}

// The name matters: the animator poses address the body parts by the same strings, so renaming a
// part means renaming it in the poses too.
GameObject& Part(const std::string& name, Transform& parent, glm::vec3 at, MeshRef mesh,
                 Color color) {
    GameObject& part = CreateGameObject(name, &parent);
    part.transform().SetLocalPosition(at);
    AddMesh(part, std::move(mesh), color, false);
    return part;
}

// A racer on an office chair: the chair is one merged mesh, the body parts move on their own.
GameObject& BuildRacer(const std::string& name, glm::vec3 at, Color shirt, Color skin) {
    // These meshes are function-local statics: the first call builds them and later racers share
    // them, so racers differ only in transforms and material colours. They outlive the scene.
    static const MeshRef chair = std::make_shared<Mesh>(MeshBuilder::Merge({
        {MeshBuilder::Box({1.0f, 0.15f, 1.0f}), Pose({0, 0.55f, 0}), Hex(0x30343c)},
        {MeshBuilder::Box({1.0f, 0.9f, 0.12f}), Pose({0, 1.05f, -0.48f}), Hex(0x30343c)},
        {MeshBuilder::Cylinder(0.06f, 0.45f, 8), Pose({0, 0.27f, 0}), Hex(0x9aa0a8)},
        {MeshBuilder::Box({0.9f, 0.06f, 0.12f}), Pose({0, 0.07f, 0}), Hex(0x9aa0a8)},
        {MeshBuilder::Box({0.12f, 0.06f, 0.9f}), Pose({0, 0.07f, 0}), Hex(0x9aa0a8)},
        {MeshBuilder::Sphere(0.07f, 6, 4), Pose({0.42f, 0.05f, 0}), colors::black},
        {MeshBuilder::Sphere(0.07f, 6, 4), Pose({-0.42f, 0.05f, 0}), colors::black},
        {MeshBuilder::Sphere(0.07f, 6, 4), Pose({0, 0.05f, 0.42f}), colors::black},
        {MeshBuilder::Sphere(0.07f, 6, 4), Pose({0, 0.05f, -0.42f}), colors::black},
    }));
    static const MeshRef body = std::make_shared<Mesh>(MeshBuilder::Capsule(0.32f, 1.0f, 12, 3));
    // The skull is white because the skin colour comes from the material, while the eyes carry
    // their own black in the mesh.
    static const MeshRef head = std::make_shared<Mesh>(MeshBuilder::Merge({
        {MeshBuilder::Sphere(0.3f, 14, 10), glm::mat4(1.0f), colors::white},
        {MeshBuilder::Sphere(0.05f, 6, 4), Pose({0.1f, 0.05f, 0.27f}), colors::black},
        {MeshBuilder::Sphere(0.05f, 6, 4), Pose({-0.1f, 0.05f, 0.27f}), colors::black},
    }));
    static const MeshRef arm = std::make_shared<Mesh>(MeshBuilder::Capsule(0.09f, 0.6f, 8, 2));

    GameObject& racer = CreateGameObject(name);
    racer.transform().SetPosition(at);
    Transform& root = racer.transform();
    AddMesh(racer, chair, colors::white, false);
    Part("Body", root, {0, 1.1f, 0}, body, shirt);
    Part("Head", root, {0, 1.85f, 0.02f}, head, skin);
    Part("ArmL", root, {-0.42f, 1.15f, 0.1f}, arm, shirt);
    Part("ArmR", root, {0.42f, 1.15f, 0.1f}, arm, shirt);
    racer.AddComponent<BlobShadow>().radius = 0.95f;

    auto& animator = racer.AddComponent<Animator>();
    // The director sets both flags from one phase number, so at most one is true at a time, and
    // Idle, which has no condition, covers the phase where both are false.
    animator.AddBool("IsDrag");
    animator.AddBool("IsWin");
    animator.AddState("Win", Animator::When("IsWin"), [](Animator::Pose& pose, float t) {
        // The wave swings by 20 degrees either way: the left arm moves between -170 and -130 and
        // the right arm mirrors it. The abs() below keeps the head's hop from dipping under its
        // rest height.
        float wave = std::sin(t * 9.0f) * 20.0f;
        pose.Rotate("ArmL", {0, 0, -150 + wave});
        pose.Rotate("ArmR", {0, 0, 150 - wave});
        pose.Move("Head", {0, 0.08f * std::abs(std::sin(t * 6.0f)), 0});
    });
    animator.AddState("Drag", Animator::When("IsDrag"), [](Animator::Pose& pose, float) {
        pose.Rotate("Body", {-15, 0, 0});
        pose.Move("Head", {0, -0.05f, -0.2f});
        pose.Rotate("ArmL", {-60, 0, 0});
        pose.Rotate("ArmR", {-60, 0, 0});
    });
    animator.AddState("Idle", nullptr, [](Animator::Pose& pose, float t) {
        // Head and arms share the same sine, so they move in one rhythm; the left arm swings
        // between -15 and -5 degrees and the right between 5 and 15.
        pose.Move("Head", {0, 0.03f * std::sin(t * 2.0f), 0});
        pose.Rotate("ArmL", {0, 0, -10 - 5 * std::sin(t * 2.0f)});
        pose.Rotate("ArmR", {0, 0, 10 + 5 * std::sin(t * 2.0f)});
    });
    return racer;
}

std::shared_ptr<Sprite> CoinSprite() {
    auto coin = Sprite::Solid("coin", 64, 64, colors::clear);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            glm::vec2 pixel(static_cast<float>(x), static_cast<float>(y));
            // The centre is 31.5 because pixels run from 0 to 63, which makes the disc symmetric.
            // The distance is 1 at the edge: pixel (0, 0) gives about 1.41 and stays clear, while
            // (31, 4) gives about 0.87 and falls in the darker rim.
            float d = glm::length(pixel - glm::vec2(31.5f)) / 31.5f;
            if (d > 1.0f)
                continue;
            float rim = d > 0.78f ? 0.75f : 1.0f;
            coin->SetPixel(x, y, Color(1.0f * rim, 0.78f * rim, 0.2f * rim, 1.0f));
        }
    }
    return coin;
}

// Moves the racers, switches their poses, sweeps the power line and draws the demo's UI.
class RenderDemoDirector : public Component {
public:
    // The order matters: the index decides lane, speed, pose phase and name label, and racer 0
    // carries the power line.
    std::vector<Ref<GameObject>> racers;
    Ref<LineRenderer> powerLine;

    // The callback holds a raw `this`, so it must not outlive the component. The coin is made
    // first so that DrawUi has its sprite from the first call.
    void Start() override {
        coin_ = CoinSprite();
        World::Current().GetSubsystem<UiFrame>().collect = [this](UiDrawList& list) {
            DrawUi(list);
        };
    }

    void OnDestroy() override { World::Current().GetSubsystem<UiFrame>().collect = nullptr; }

    void Update() override {
        const float t = static_cast<float>(Time::time());
        for (size_t i = 0; i < racers.size(); ++i) {
            if (!racers[i])
                continue;
            Transform& racer = racers[i]->transform();
            float lane = (static_cast<float>(i) - 1.0f) * 3.0f;
            // Runs from -66 towards -36, then snaps back: racer 0 at 2 units a second wraps every
            // 15 s, racer 1 at 2.4 every 12.5 s. The position comes from the clock rather than
            // from adding steps, so uneven frame times cause no drift.
            float z = -66.0f + std::fmod(t * (2.0f + static_cast<float>(i) * 0.4f), 30.0f);
            racer.SetPosition({lane + 0.6f * std::sin(t + static_cast<float>(i)), 0.0f, z});
            racer.SetEulerAngles({0, 15.0f * std::sin(t * 0.7f + static_cast<float>(i)), 0});
            auto* animator = racers[i]->GetComponent<Animator>();
            // A phase lasts 2 s and the index shifts it by one, so the three racers show three
            // different poses at once. At t = 0 they are idle, dragging and winning; at t = 2 they
            // are dragging, winning and idle.
            int phase = static_cast<int>(t / 2.0f + static_cast<float>(i)) % 3;
            animator->SetBool("IsDrag", phase == 1);
            animator->SetBool("IsWin", phase == 2);
        }
        // Comes after the loop so that the line starts from this frame's position. The aim is a
        // unit vector in the ground plane, so the line stays 8 units long, from 2 behind the racer
        // to 6 ahead, and turns once in about 7.9 s.
        if (powerLine && !racers.empty() && racers[0]) {
            glm::vec3 origin = racers[0]->transform().position();
            glm::vec3 aim(std::sin(t * 0.8f), 0.0f, std::cos(t * 0.8f));
            powerLine->SetPosition(0, origin - aim * 2.0f);
            powerLine->SetPosition(1, origin + aim * 6.0f);
        }
    }

private:
    // Rects are in reference units: the item takes uiScale_ as its transform, so DrawUi must set
    // uiScale_ before the first Quad or Text.
    void Quad(UiCanvasDraw& canvas, Rect rect, Color color, SpriteRef sprite = nullptr) {
        UiDrawItem item;
        item.transform = uiScale_;
        item.rect = rect;
        item.color = color;
        item.sprite = std::move(sprite);
        canvas.items.push_back(std::move(item));
    }
    void Text(UiCanvasDraw& canvas, Rect rect, std::string text, float size, Color color,
              TextAlign align = TextAlign::MiddleCenter, bool bold = false) {
        UiDrawItem item;
        item.kind = UiDrawItem::Kind::Text;
        item.transform = uiScale_;
        item.rect = rect;
        item.text = std::move(text);
        item.fontSize = size;
        item.color = color;
        item.align = align;
        item.bold = bold;
        canvas.items.push_back(std::move(item));
    }

    void DrawUi(UiDrawList& list) {
        // The reference canvas is 720x1280 and scales with the screen's height.
        const float scale = static_cast<float>(Screen::height()) / kUiReferenceHeight;
        // Centres the 720-wide canvas. At 1920x1080 the scale is 0.84375, the screen is about 2276
        // units wide and left is about 778; at 720x1600 left is -72, so both sides are cropped.
        const float left = (static_cast<float>(Screen::width()) / scale - 720.0f) * 0.5f;
        // The rightmost matrix acts first, so the shift is in reference units and is then scaled;
        // swapped, it would shift by pixels instead.
        uiScale_ = glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f)) *
                   glm::translate(glm::mat4(1.0f), glm::vec3(left, 0.0f, 0.0f));
        UiCanvasDraw& hud = list.canvases.emplace_back();
        Quad(hud, {0, 1180, 720, 100}, Hex(0x1d2533, 0.75f));
        Text(hud, {24, 1180, 300, 100}, "LEVEL 3", 52, colors::white, TextAlign::MiddleLeft, true);
        Quad(hud, {470, 1202, 56, 56}, colors::white, coin_);
        Text(hud, {536, 1180, 170, 100}, std::to_string(1250 + static_cast<int>(Time::time())), 46,
             Hex(0xffd34d), TextAlign::MiddleLeft, true);
        Quad(hud, {60, 1150, 600, 16}, Hex(0x000000, 0.4f));
        // The bar fills in 10 s and starts over; at 4 s it is 240 of its 600 units wide.
        float progress = std::fmod(static_cast<float>(Time::time()) * 0.1f, 1.0f);
        Quad(hud, {60, 1150, 600 * progress, 16}, Hex(0x5ee07a));
        Quad(hud, {0, 0, 720, 330}, Hex(0x1d2533, 0.8f));
        Text(hud, {0, 270, 720, 60}, "Skins \xc2\xb7 Chairs \xe2\x80\x94 tap one to wear it", 30,
             Hex(0xdfe6f0));
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 8; ++col) {
                float x = 14.0f + static_cast<float>(col) * 88.0f;
                float y = 150.0f - static_cast<float>(row) * 118.0f;
                // Counts the tiles row by row, so 0, 3, 6, 9, 12 and 15 are owned. The rest show a
                // price that depends on the column alone, such as 200 in column 1.
                bool owned = (row * 8 + col) % 3 == 0;
                Quad(hud, {x, y, 80, 104}, owned ? Hex(0x3b7dd8) : Hex(0x465063));
                Quad(hud, {x + 16, y + 40, 48, 48}, colors::white, coin_);
                Text(hud, {x, y + 4, 80, 34}, owned ? "OWN" : std::to_string(100 * (col + 1)), 26,
                     colors::white);
            }
        }
        // Growing the list may move the canvases already in it, so `hud` must not be used from
        // here on.
        UiCanvasDraw& labels = list.canvases.emplace_back();
        labels.worldSpace = true;
        const Camera* camera = Camera::main();
        if (!camera)
            return;
        // Giving the labels the camera's own rotation keeps their text parallel to the picture,
        // however the camera is turned.
        const glm::mat4 facing = glm::mat4_cast(camera->transform().rotation());
        // Matched to the racers by index; the loop stops at the shorter list, so a fourth racer
        // would get no label.
        static const std::array<const char*, 3> names = {"Bot Ana", "You", "Bot Rui"};
        for (size_t i = 0; i < racers.size() && i < names.size(); ++i) {
            if (!racers[i])
                continue;
            glm::vec3 above = racers[i]->transform().position() + glm::vec3(0, 2.7f, 0);
            UiDrawItem label;
            label.kind = UiDrawItem::Kind::Text;
            label.transform = glm::translate(glm::mat4(1.0f), above) * facing;
            // World units here, not reference units: a box 3 wide and 0.6 high, centred on the
            // point above the racer.
            label.rect = {-1.5f, -0.3f, 3.0f, 0.6f};
            label.text = names[i];
            label.fontSize = 0.5f;
            label.bold = true;
            label.color = i == 1 ? Hex(0xffe14d) : colors::white;
            labels.items.push_back(std::move(label));
        }
    }

    std::shared_ptr<Sprite> coin_;
    glm::mat4 uiScale_{1.0f};
};

// The ground is 90 long and centred on z = -34, so it runs from -79 to 11, with the walls along
// its edges at x = -7 and 7.
void BuildTrack() {
    GameObject& ground = CreateGameObject("Ground");
    ground.transform().SetPosition({0, 0, -34});
    AddMesh(ground, std::make_shared<Mesh>(MeshBuilder::Plane({14, 90})), Hex(0x8fb27a), true);
    static const MeshRef wall = std::make_shared<Mesh>(MeshBuilder::Box({0.6f, 1.2f, 90}));
    for (float side : {-7.0f, 7.0f}) {
        GameObject& w = CreateGameObject("Wall");
        w.transform().SetPosition({side, 0.6f, -34});
        AddMesh(w, wall, Hex(0xe8e2d0), true);
    }
    // Obstacles in a fixed pseudo-random layout, so screenshots repeat.
    static const MeshRef box = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
    static const Color palette[] = {Hex(0xe05a47), Hex(0xf2b134), Hex(0x4a90d9), Hex(0x7bc96f),
                                    Hex(0xb07cd8)};
    std::uint32_t seed = 12345;
    // A linear congruential generator that relies on unsigned wrap-around. Dropping the low 8 bits
    // leaves 24, which a float holds exactly, so results lie from 0 up to but not including 1. The
    // first draw is about 0.0204, making the first box about 0.518 wide.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kBoxes; ++i) {
        GameObject& obstacle = CreateGameObject("Obstacle");
        float size = 0.5f + next() * 0.9f;
        // Each box takes four draws in a fixed order: size, x, z, turn. The braces guarantee
        // left-to-right evaluation, which ordinary function arguments would not, and an extra draw
        // would shift everything after it.
        obstacle.transform().SetPosition(
            {-6.0f + next() * 12.0f, size * 0.5f, -60.0f + next() * 58});
        obstacle.transform().SetEulerAngles({0, next() * 90.0f, 0});
        obstacle.transform().SetLocalScale(glm::vec3(size));
        AddMesh(obstacle, box, palette[i % 5], true);
    }
}
}  // namespace

void BuildRenderDemoScene() {
    RenderSettings::SetFogColor(Hex(0xc9dcea));
    // The fog shares its colour with the camera's background below, so distant track fades into
    // the backdrop; change both together.
    RenderSettings::SetFogRange(25.0f, 95.0f);
    RenderSettings::SetAmbientColor(Hex(0x707a88));

    GameObject& camera = CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0.1f, 7.8f, -74.6f});
    camera.transform().SetEulerAngles({28, 0, 0});
    camera.AddComponent<Camera>().backgroundColor = Hex(0xc9dcea);

    GameObject& sun = CreateGameObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Light>().color = Hex(0xfff4e0);

    BuildTrack();

    // The racers are pushed in lane order, left to right, as the director expects. The positions
    // given here hold only until its first Update.
    auto& director = CreateGameObject("RenderDemo").AddComponent<RenderDemoDirector>();
    director.racers.push_back(BuildRacer("Bot Ana", {-3, 0, -66}, Hex(0xd9534f), Hex(0xf1c27d)));
    director.racers.push_back(BuildRacer("Player", {0, 0, -66}, Hex(0x3b7dd8), Hex(0xe0ac69)));
    director.racers.push_back(BuildRacer("Bot Rui", {3, 0, -66}, Hex(0x5cb85c), Hex(0x8d5524)));

    GameObject& aim = CreateGameObject("PowerLine");
    auto& line = aim.AddComponent<LineRenderer>();
    line.width = 0.35f;
    line.color = Hex(0xffffff, 0.85f);
    director.powerLine = line;

    GameObject& confetti = CreateGameObject("Confetti");
    confetti.transform().SetPosition({0, 0.5f, -50});
    confetti.transform().SetEulerAngles({-90, 0, 0});
    auto& particles = confetti.AddComponent<ParticleSystem>();
    particles.loop = true;
    // At 60 a second, each living 1.2 to 1.8 s, about 90 pieces are in the air once the flow
    // settles.
    particles.rateOverTime = 60.0f;
    particles.startLifetime = {1.2f, 1.8f};
    particles.startSpeed = {5.0f, 8.0f};
    particles.startSize = {0.25f, 0.4f};
    particles.gravity = 0.6f;
    particles.coneAngle = 30.0f;
    particles.startColor = Hex(0xff5da2);
    // Zero alpha at the end lets a piece fade out instead of vanishing at full strength.
    particles.endColor = Hex(0xffe14d, 0.0f);
}

}  // namespace content
