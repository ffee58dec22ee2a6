/*
 * Models the swivel chairs out of simple solids and wraps them as templates for the race and for
 * the shop. ChairMesh picks the function for the look's design, which adds coloured parts to a
 * PartList, and builds a single mesh from the list. MakeChairModels shares that mesh between the
 * race template, which also gets a coarser one for distant views, and the preview template, which
 * turns on the spot. Parts are placed in chair space, with the floor at y 0, forward along +z and
 * the sides along x; neighbouring parts overlap a little so that no gap shows.
 */
#include "content/art/chair_models.h"

#include <cmath>
#include <memory>

#include "content/art/character_models.h"
#include "content/art/mesh_while_shown.h"
#include "content/art/shape_kit.h"
#include "platform/engine.h"
#include "platform/render/animator.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {
using engine::Color;
using engine::Hex;
using engine::MeshBuilder::Pose;
using glm::vec3;
namespace MB = engine::MeshBuilder;
namespace SK = ShapeKit;

constexpr Color kRubber = Hex(0x1f1f24);
constexpr float kCasterHeight = 0.15f;  // from the floor to the top of a caster's swivel
constexpr const char* kTurntable = "Turntable";
constexpr float kTurnDegreesPerSecond = 40.0f;

// A swivel caster standing on the floor at `at`: the wheel, its hub and fork, and the stem.
void AddCaster(SK::PartList& chair, vec3 at, Color metal) {
    // The wheel's centre is as high as its radius, 0.06, so it just touches the floor. The quarter
    // turn about z lays its axle along x.
    chair.Add(MB::Cylinder(0.06f, 0.05f, chair.Cut(14)), Pose(at + vec3(0, 0.06f, 0), {0, 0, 90}),
              kRubber);
    // The hub is 0.056 long against the wheel's 0.05, so it stands out 0.003 on each side and
    // stays visible.
    chair.Add(MB::Cylinder(0.03f, 0.056f, chair.Cut(10)), Pose(at + vec3(0, 0.06f, 0), {0, 0, 90}),
              metal);
    chair.Add(MB::Box({0.075f, 0.05f, 0.05f}), Pose(at + vec3(0, 0.115f, -0.01f)), metal);
    chair.Add(MB::Cylinder(0.018f, 0.05f, chair.Cut(8)), Pose(at + vec3(0, 0.14f, 0)), metal);
}

// Five legs spread from a hub, a caster under each leg's end; one leg points forward.
void AddStarBase(SK::PartList& chair, float reach, Color legs, Color hub) {
    // One leg mesh serves all five places; it lies along z with its middle at its own origin.
    const engine::Mesh leg = SK::RoundedBox({0.075f, 0.05f, reach}, 0.022f, chair.Cut(2));
    for (int i = 0; i < 5; ++i) {
        const float degrees = 72.0f * static_cast<float>(i);
        // The same angle gives the direction and the turn about y: 0 degrees is (0, 0, 1), and 72
        // degrees is about (0.95, 0, 0.31).
        const float a = glm::radians(degrees);
        const vec3 out(std::sin(a), 0, std::cos(a));
        // Moving the leg out by half its length puts its inner end on the chair's axis and its
        // outer end at reach.
        chair.Add(leg,
                  Pose(out * (reach * 0.5f) + vec3(0, kCasterHeight + 0.02f, 0), {0, degrees, 0}),
                  legs);
        // The caster sits 0.03 inside the leg's end. Its stem reaches up to 0.165 and the leg's
        // underside is at 0.145, so the two join.
        AddCaster(chair, out * (reach - 0.03f), hub);
    }
    chair.Add(MB::Cylinder(0.08f, 0.07f, chair.Cut(16)), Pose({0, kCasterHeight + 0.03f, 0}), hub);
}

// The gas lift of a swivel chair: a cylinder in a sleeve from the base up to the seat's plate.
void AddGasLift(SK::PartList& chair, Color rod, Color sleeve) {
    // The rod runs from 0.19 to 0.49, starting inside the hub, whose top is at 0.215, and ending
    // level with the top of the plate. These heights are fixed numbers, so a change of kSeatTop
    // moves the seats but not the lift.
    chair.Add(MB::Cylinder(0.04f, 0.3f, chair.Cut(14)), Pose({0, 0.34f, 0}), rod);
    chair.Add(MB::Cylinder(0.058f, 0.16f, chair.Cut(14)), Pose({0, 0.26f, 0}), sleeve);
    chair.Add(MB::Box({0.3f, 0.04f, 0.3f}), Pose({0, 0.47f, 0}), sleeve);
}

// An armrest on each side: a post from the seat and a pad on it.
void AddArmrests(SK::PartList& chair, float x, Color post, Color pad) {
    // The post ends at 0.78 and the pad starts at about 0.77, so they meet. AddMirrored makes the
    // other side from the same pose, so x is given for one side only.
    chair.AddMirrored(MB::Box({0.05f, 0.22f, 0.05f}), Pose(vec3(x, 0.67f, -0.04f)), post);
    chair.AddMirrored(SK::RoundedBox({0.09f, 0.045f, 0.34f}, 0.02f, chair.Cut(3)),
                      Pose(vec3(x, 0.79f, 0.0f)), pad);
}

void Office(SK::PartList& chair, const ChairLook& look) {
    AddStarBase(chair, 0.38f, look.frame, look.trim);
    AddGasLift(chair, look.frame, look.trim);
    // Half the cushion's thickness, 0.055, is taken off kSeatTop, which puts its upper face
    // exactly at that height.
    chair.Add(SK::RoundedBox({0.78f, 0.11f, 0.7f}, 0.05f, chair.Cut(3)),
              Pose({0, kSeatTop - 0.055f, 0.02f}), look.seat);
    chair.Add(MB::Box({0.08f, 0.42f, 0.05f}), Pose({0, 0.68f, -0.36f}), look.frame);
    chair.Add(SK::RoundedBox({0.72f, 0.6f, 0.1f}, 0.05f, chair.Cut(3)),
              Pose({0, 1.0f, -0.37f}, {-8, 0, 0}), look.seat);
    // This takes the same tilt as the backrest, so the strip lies parallel to it; both lean
    // backwards by 8 degrees.
    chair.Add(SK::RoundedBox({0.5f, 0.06f, 0.02f}, 0.01f, chair.Cut(3)),
              Pose({0, 1.2f, -0.33f}, {-8, 0, 0}), SK::Shade(look.seat, 0.25f));
    AddArmrests(chair, 0.5f, look.frame, look.trim);
}

void Gaming(SK::PartList& chair, const ChairLook& look) {
    AddStarBase(chair, 0.38f, look.frame, look.trim);
    AddGasLift(chair, look.frame, look.frame);
    chair.Add(SK::RoundedBox({0.74f, 0.1f, 0.7f}, 0.05f, chair.Cut(3)),
              Pose({0, kSeatTop - 0.05f, 0.02f}), look.seat);
    // The bucket: raised bolsters either side of the seat, striped.
    chair.AddMirrored(SK::RoundedBox({0.12f, 0.12f, 0.66f}, 0.05f, chair.Cut(3)),
                      Pose(vec3(0.33f, 0.6f, 0.02f)), look.seat);
    // The stripe spans 0.656 to 0.668 and the bolster ends at 0.66, so 0.008 shows above it. Level
    // with the bolster, the two faces would flicker against each other.
    chair.AddMirrored(SK::RoundedBox({0.04f, 0.012f, 0.6f}, 0.006f, chair.Cut(3)),
                      Pose(vec3(0.33f, 0.662f, 0.02f)), look.trim);
    // The stripes and the headrest are placed in the backrest's own space through this matrix, so
    // changing its tilt or place carries them along.
    const glm::mat4 back = Pose({0, 1.08f, -0.39f}, {-10, 0, 0});
    chair.Add(SK::RoundedBox({0.66f, 0.92f, 0.14f}, 0.07f, chair.Cut(3)), back, look.seat);
    // Mirroring still works in the backrest's space because that matrix has no offset in x and
    // turns about x alone. The z of 0.072 lets the stripe stand 0.008 out of the front face at
    // 0.07.
    chair.AddMirrored(SK::RoundedBox({0.06f, 0.78f, 0.012f}, 0.006f, chair.Cut(3)),
                      back * Pose(vec3(0.15f, 0, 0.072f)), look.trim);
    chair.Add(SK::RoundedBox({0.34f, 0.15f, 0.08f}, 0.05f, chair.Cut(3)),
              back * Pose({0, 0.36f, 0.1f}), look.trim);
    // Wings angled in around the sitter's shoulders.
    chair.AddMirrored(SK::RoundedBox({0.13f, 0.56f, 0.2f}, 0.06f, chair.Cut(3)),
                      Pose(vec3(0.34f, 0.98f, -0.33f), {-10, -22, 0}), look.seat);
    // The same angles as the wing it lies on; change them together or the stripe leaves the
    // surface.
    chair.AddMirrored(SK::RoundedBox({0.02f, 0.46f, 0.05f}, 0.008f, chair.Cut(3)),
                      Pose(vec3(0.405f, 0.98f, -0.3f), {-10, -22, 0}), look.trim);
    AddArmrests(chair, 0.5f, look.frame, look.seat);
}

void Stool(SK::PartList& chair, const ChairLook& look) {
    AddStarBase(chair, 0.3f, look.frame, look.trim);
    // Reaches from 0.17, inside the hub, to 0.49, the top of the plate under the seat.
    chair.Add(MB::Cylinder(0.048f, 0.32f, chair.Cut(14)), Pose({0, 0.33f, 0}), look.frame);
    chair.Add(SK::Torus(0.27f, 0.024f, 360, chair.Cut(32), chair.Cut(8)), Pose({0, 0.3f, 0}),
              look.trim);
    // Spokes at 60, 180 and 300 degrees carry the foot ring. Each is 0.24 long around a middle
    // 0.15 out, so it runs from inside the post at 0.03 to the ring's centre line at 0.27.
    for (int i = 0; i < 3; ++i) {
        const float degrees = 60.0f + 120.0f * static_cast<float>(i);
        const float a = glm::radians(degrees);
        chair.Add(
            MB::Box({0.025f, 0.025f, 0.24f}),
            Pose(vec3(std::sin(a), 0, std::cos(a)) * 0.15f + vec3(0, 0.3f, 0), {0, degrees, 0}),
            look.trim);
    }
    chair.Add(MB::Cylinder(0.11f, 0.04f, chair.Cut(16)), Pose({0, 0.47f, 0}), look.trim);
    // The stool's seat is placed by fixed heights, from 0.485 to 0.555, and does not follow
    // kSeatTop as the other designs' seats do.
    chair.Add(MB::Cylinder(0.35f, 0.07f, chair.Cut(32)), Pose({0, 0.52f, 0}), look.seat);
    // Squashed to 0.08 of its height, the dome rises only 0.35 * 0.08 = 0.028 above the seat's
    // edge.
    chair.Add(SK::Dome(0.35f, chair.Cut(32), chair.Cut(4)),
              Pose({0, 0.555f, 0}, vec3(0), {1, 0.08f, 1}), SK::Shade(look.seat, 0.12f));
    chair.Add(SK::Torus(0.35f, 0.02f, 360, chair.Cut(40), chair.Cut(6)), Pose({0, 0.555f, 0}),
              look.trim);
}

void Throne(SK::PartList& chair, const ChairLook& look) {
    for (float x : {-0.34f, 0.34f}) {
        for (float z : {-0.3f, 0.28f}) {
            AddCaster(chair, {x, 0, z}, look.frame);
            // The ball and the short leg above it bridge the space from the caster to the body:
            // the leg ends at 0.34 and the body starts at 0.32.
            chair.Add(MB::Sphere(0.06f, chair.Cut(12), chair.Cut(8)),
                      Pose({x, kCasterHeight + 0.03f, z}), look.frame);
            chair.Add(MB::Cylinder(0.045f, 0.16f, chair.Cut(12)), Pose({x, 0.26f, z}), look.frame);
        }
    }
    chair.Add(SK::RoundedBox({0.86f, 0.2f, 0.76f}, 0.05f, chair.Cut(3)), Pose({0, 0.42f, -0.01f}),
              look.frame);
    chair.Add(SK::RoundedBox({0.74f, 0.08f, 0.66f}, 0.04f, chair.Cut(3)),
              Pose({0, kSeatTop - 0.035f, 0.0f}), look.seat);
    // The high back: a gold panel under an arch, a tufted red cushion, finials and a jewel.
    chair.Add(SK::RoundedBox({0.84f, 0.92f, 0.12f}, 0.04f, chair.Cut(3)), Pose({0, 1.05f, -0.4f}),
              look.frame);
    // Scaling comes before the turn: z is cut to 0.55 and then stands upright, so the disc becomes
    // an arch 0.84 wide, like the panel, and 0.231 high above its middle, with its top at 1.731.
    chair.Add(MB::Cylinder(0.42f, 0.12f, chair.Cut(32)),
              Pose({0, 1.5f, -0.4f}, {90, 0, 0}, {1, 1, 0.55f}), look.frame);
    chair.Add(SK::RoundedBox({0.62f, 0.86f, 0.06f}, 0.03f, chair.Cut(3)), Pose({0, 1.1f, -0.33f}),
              look.seat);
    // Three rows at 0.82, 1.08 and 1.34. The buttons' centres lie on the cushion's front face at z
    // -0.3, so half of each ball shows.
    for (int row = 0; row < 3; ++row) {
        for (float x : {-0.15f, 0.15f}) {
            chair.Add(MB::Sphere(0.022f, chair.Cut(8), chair.Cut(6)),
                      Pose({x, 0.82f + 0.26f * static_cast<float>(row), -0.3f}), look.trim);
        }
    }
    chair.AddMirrored(MB::Sphere(0.065f, chair.Cut(12), chair.Cut(8)),
                      Pose(vec3(0.42f, 1.55f, -0.4f)), look.frame);
    // The cone's lower end, at 1.71, sinks into the top of the arch.
    chair.Add(MB::Cone(0.06f, 0.16f, chair.Cut(12)), Pose({0, 1.79f, -0.4f}), look.frame);
    // The jewel's colour is fixed here and does not come from the look, so it stays the same
    // whatever colours a throne is given.
    chair.Add(MB::Sphere(0.055f, chair.Cut(12), chair.Cut(8)),
              Pose({0, 1.6f, -0.335f}, vec3(0), {1, 1, 0.5f}), Hex(0x2f6fe0));
    chair.Add(SK::Torus(0.07f, 0.014f, 360, chair.Cut(20), chair.Cut(6)),
              Pose({0, 1.6f, -0.335f}, {90, 0, 0}), look.trim);
    // Arms with gold ball ends on front posts.
    chair.AddMirrored(SK::RoundedBox({0.1f, 0.09f, 0.62f}, 0.04f, chair.Cut(3)),
                      Pose(vec3(0.5f, 0.8f, -0.06f)), look.frame);
    chair.AddMirrored(SK::RoundedBox({0.07f, 0.26f, 0.07f}, 0.02f, chair.Cut(3)),
                      Pose(vec3(0.5f, 0.64f, 0.18f)), look.frame);
    chair.AddMirrored(MB::Sphere(0.07f, chair.Cut(14), chair.Cut(10)),
                      Pose(vec3(0.5f, 0.83f, 0.27f)), look.frame);
    // Reaches from 0.84 to 0.87, while the arm below ends at 0.845, so the strip lies sunk into
    // it.
    chair.AddMirrored(SK::RoundedBox({0.08f, 0.03f, 0.5f}, 0.012f, chair.Cut(3)),
                      Pose(vec3(0.5f, 0.855f, -0.08f)), look.seat);
}

void Armchair(SK::PartList& chair, const ChairLook& look) {
    for (float x : {-0.4f, 0.4f}) {
        for (float z : {-0.36f, 0.32f}) {
            AddCaster(chair, {x, 0, z}, look.trim);
            // Joins the caster to the body: from 0.14 to 0.20, with the body starting at 0.19.
            chair.Add(MB::Cylinder(0.04f, 0.06f, chair.Cut(12)),
                      Pose({x, kCasterHeight + 0.02f, z}), look.frame);
        }
    }
    chair.Add(SK::RoundedBox({0.98f, 0.3f, 0.84f}, 0.12f, chair.Cut(3)), Pose({0, 0.34f, -0.02f}),
              look.seat);
    // The cushion's upper face comes out 0.01 above kSeatTop.
    chair.Add(SK::RoundedBox({0.72f, 0.14f, 0.66f}, 0.07f, chair.Cut(3)),
              Pose({0, kSeatTop - 0.06f, 0.04f}), SK::Shade(look.seat, 0.08f));
    chair.Add(SK::RoundedBox({1.0f, 0.66f, 0.24f}, 0.12f, chair.Cut(3)),
              Pose({0, 0.82f, -0.42f}, {-6, 0, 0}), look.seat);
    chair.AddMirrored(SK::RoundedBox({0.2f, 0.44f, 0.84f}, 0.1f, chair.Cut(3)),
                      Pose(vec3(0.54f, 0.62f, -0.02f)), look.seat);
    // Rolled fronts on the arms and a line of buttons on the back.
    chair.AddMirrored(MB::Cylinder(0.11f, 0.22f, chair.Cut(18)),
                      Pose(vec3(0.54f, 0.78f, 0.33f), {0, 0, 90}), SK::Shade(look.seat, 0.08f));
    // Slightly longer than the roll, 0.225 against 0.22, so its ends show as discs on both sides
    // of the arm.
    chair.AddMirrored(MB::Cylinder(0.06f, 0.225f, chair.Cut(14)),
                      Pose(vec3(0.54f, 0.78f, 0.34f), {0, 0, 90}), look.trim);
    // Five buttons 0.16 apart, from x -0.32 to 0.32.
    for (int i = -2; i <= 2; ++i) {
        chair.Add(MB::Sphere(0.025f, chair.Cut(8), chair.Cut(6)),
                  Pose({0.16f * static_cast<float>(i), 0.98f, -0.31f}), look.trim);
    }
    chair.Add(SK::RoundedBox({1.0f, 0.05f, 0.86f}, 0.02f, chair.Cut(3)), Pose({0, 0.2f, -0.02f}),
              look.frame);
}

void Director(SK::PartList& chair, const ChairLook& look) {
    // One pass per side builds a whole side frame; both passes must stay symmetric in x for the
    // seat and back cloths to span them.
    for (float side : {-1.0f, 1.0f}) {
        const float x = 0.42f * side;
        for (float z : {-0.3f, 0.3f})
            AddCaster(chair, {x, 0, z}, look.trim);
        chair.Add(MB::Box({0.05f, 0.05f, 0.68f}), Pose({x, kCasterHeight + 0.025f, 0}), look.frame);
        // The folding X under the seat.
        for (float tilt : {-40.0f, 40.0f}) {
            // Two bars of 0.56 tilted 40 degrees each way cross at 0.37 and reach about 0.21 above
            // and below it, so their ends meet the lower and the upper rail.
            chair.Add(SK::RoundedBox({0.045f, 0.56f, 0.045f}, 0.015f, chair.Cut(2)),
                      Pose({x, 0.37f, 0}, {tilt, 0, 0}), look.frame);
        }
        chair.Add(MB::Cylinder(0.03f, 0.06f, chair.Cut(10)), Pose({x, 0.37f, 0}, {0, 0, 90}),
                  look.trim);
        chair.Add(MB::Box({0.05f, 0.05f, 0.66f}), Pose({x, 0.55f, 0}), look.frame);
        chair.Add(SK::RoundedBox({0.05f, 0.74f, 0.05f}, 0.015f, chair.Cut(2)),
                  Pose({x, 0.9f, -0.31f}), look.frame);
        chair.Add(MB::Box({0.05f, 0.25f, 0.05f}), Pose({x, 0.68f, 0.28f}), look.frame);
        // The factor 1.1 puts the armrest at 0.462 instead of 0.42, a little outwards on either
        // side, since x carries the sign.
        chair.Add(SK::RoundedBox({0.08f, 0.05f, 0.7f}, 0.02f, chair.Cut(3)),
                  Pose({x * 1.1f, 0.82f, -0.01f}), look.frame);
    }
    chair.Add(MB::Box({0.8f, 0.03f, 0.6f}), Pose({0, kSeatTop - 0.015f, 0}), look.seat);
    chair.Add(MB::Box({0.86f, 0.3f, 0.025f}), Pose({0, 1.1f, -0.31f}), look.seat);
    for (float y : {0.97f, 1.23f})
        chair.Add(MB::Box({0.86f, 0.015f, 0.03f}), Pose({0, y, -0.31f}), look.trim);
    // Set at z -0.326, behind the cloth, whose rear face is at -0.3225, so this patch shows from
    // the back of the chair.
    chair.Add(SK::RoundedBox({0.46f, 0.09f, 0.01f}, 0.004f, chair.Cut(1)), Pose({0, 1.1f, -0.326f}),
              look.trim);
}

// Returns the renderer so that the caller can go on to set the far mesh; the preview has no need
// of it.
engine::MeshRenderer& AddChairObject(const char* name, engine::Transform* parent, vec3 at,
                                     const engine::MeshRef& mesh,
                                     const engine::MaterialRef& material) {
    engine::GameObject& object = engine::CreateGameObject(name, parent);
    object.transform().SetLocalPosition(at);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
    return renderer;
}
}  // namespace

// Builds the mesh afresh at each call. The detail goes to the PartList, whose Cut sets the segment
// counts, so one set of part functions serves the fine and the coarse chair. A new design needs a
// case here; without one the list stays empty.
engine::MeshRef ChairMesh(const ChairLook& look, float detail) {
    SK::PartList chair(detail);
    switch (look.design) {
        case ChairDesign::Office:
            Office(chair, look);
            break;
        case ChairDesign::Gaming:
            Gaming(chair, look);
            break;
        case ChairDesign::Stool:
            Stool(chair, look);
            break;
        case ChairDesign::Throne:
            Throne(chair, look);
            break;
        case ChairDesign::Armchair:
            Armchair(chair, look);
            break;
        case ChairDesign::Director:
            Director(chair, look);
            break;
    }
    return chair.Build();
}

// Makes both models and keeps the race one; a caller that wants both should use MakeChairModels,
// so that they share a mesh.
engine::ObjectTemplate MakeRaceChair(const std::string& name, const ChairLook& look) {
    return MakeChairModels(name, name + " Preview", look).race;
}

engine::ObjectTemplate MakePreviewChair(const std::string& name, const ChairLook& look) {
    return MakeChairModels(name + " Race", name, look).preview;
}

ChairModels MakeChairModels(const std::string& raceName, const std::string& previewName,
                            const ChairLook& look) {
    // The look is captured by value, so the function can still build the mesh after the caller's
    // look is gone.
    auto mesh = std::make_shared<MeshWhileShown>([look] { return ChairMesh(look); });
    auto coarse =
        std::make_shared<MeshWhileShown>([look] { return ChairMesh(look, kRacerCoarseDetail); });
    const engine::MaterialRef material = engine::MakeMaterial(engine::colors::white);
    // The template's function holds shared pointers to the meshes and the material, so they
    // outlive this call and are common to the objects made from it.
    engine::ObjectTemplate race(
        raceName, [raceName, mesh, coarse, material]() -> engine::GameObject& {
            engine::GameObject& root = engine::CreateGameObject(raceName);
            engine::MeshRenderer& chair = AddChairObject(
                "Chair", &root.transform(), {0, kRacerFloorY, 0}, mesh->get(true), material);
            // The coarse mesh takes over below the given number of pixels per unit, where the
            // missing detail is too small to see.
            chair.farMesh = coarse->get(true);
            chair.farBelowPixelsPerUnit = kRacerCoarseBelowPixelsPerUnit;
            return root;
        });
    engine::ObjectTemplate preview(
        previewName, [previewName, mesh, material]() -> engine::GameObject& {
            engine::GameObject& root = engine::CreateGameObject(previewName);
            AddChairObject(kTurntable, &root.transform(), vec3(0), mesh->get(false), material);
            auto& animator = root.AddComponent<engine::Animator>();
            // The pose finds the part to turn by name, so the object above must keep the name
            // kTurntable. At 40 degrees a second a full turn takes 9 seconds; at t = 10 the angle
            // is 400, wrapped to 40.
            animator.AddState("Turn", nullptr, [](engine::Animator::Pose& pose, float t) {
                pose.Rotate(kTurntable, {0, std::fmod(t * kTurnDegreesPerSecond, 360.0f), 0});
            });
            return root;
        });
    return {std::move(race), std::move(preview)};
}

}  // namespace content
