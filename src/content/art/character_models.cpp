/*
 * Builds a skin's two models, the seated racer and the standing shop preview, as templates that
 * share one CharacterKit. Instantiating a template asks the kit for its meshes, has BuildFigure
 * hang them on a tree of joints, and then adds the Animator and its states to the root. The mesh
 * functions model each part around its own joint, so turning a part's transform swings it about
 * that joint. Joint positions, mesh offsets and the head's frame therefore have to be changed
 * together.
 */
#include "content/art/character_models.h"

#include <memory>

#include "content/art/character_accessories.h"
#include "content/art/mesh_while_shown.h"
#include "content/art/racer_poses.h"
#include "content/art/shape_kit.h"
#include "platform/engine.h"
#include "platform/render/animator.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "racers/player_move_animation.h"

namespace content {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Hex;
using engine::MeshRef;
using engine::MeshBuilder::Pose;
using glm::vec3;
namespace MB = engine::MeshBuilder;
namespace SK = ShapeKit;

// Chooses the leg mesh, the hip joints and the arms' rest angles. A figure's meshes and its
// BuildFigure call must use the same posture.
enum class Posture { Seated, Standing };

// Joints, in the space of the part that holds them.
constexpr float kSeatedHipHeight = 0.60f;  // the seats' tops are at 0.58
constexpr float kStandingHipHeight = 0.645f;
constexpr float kSeatedHipsZ = -0.06f;  // back against the backrest
// The neck and shoulders are in the torso's space, the hips in the body's. Shoulders and hips are
// given for the +x side; BuildFigure negates x for the other.
constexpr vec3 kNeck{0, 0.5f, 0};
constexpr vec3 kShoulder{0.35f, 0.42f, 0};
// The 0.06 forward cancels kSeatedHipsZ, which puts the leg joints straight above the root's
// origin.
constexpr vec3 kSeatedHip{0.14f, 0.04f, 0.06f};
constexpr vec3 kStandingHip{0.14f, 0.0f, 0.0f};
// Seated, the hands rest beside the knees; the poses' arm pitches are offsets from this.
constexpr float kSeatedArmPitch = -50.0f;
// Swings the hands away from the body, by about 0.43 * sin(6) = 0.045.
constexpr float kStandingArmRoll = 6.0f;

// A part's mesh in its close cut, and in the coarse one a racer shows while it is small on the
// screen (none for the shop's model, which always shows large).
struct PartMesh {
    MeshRef close;
    MeshRef coarse;
};

// The meshes for one figure. The arm and the leg are listed once because left and right share
// them.
struct CharacterMeshes {
    PartMesh torso, head, arm, leg;
    engine::MaterialRef material;
};

// The origin is the hips' joint and the body rises from it. `detail` reaches the shapes only
// through Cut, so the close and coarse cuts have the same outline and placing.
MeshRef TorsoMesh(const SkinLook& look, float detail) {
    SK::PartList torso(detail);
    torso.Add(SK::RoundedBox({0.56f, 0.52f, 0.42f}, 0.17f, torso.Cut(3)), Pose({0, 0.27f, 0}),
              look.body);
    // Slightly larger than the body box, so the belt stands out by 0.0075 all round instead of
    // lying in the same surface.
    torso.Add(SK::RoundedBox({0.575f, 0.07f, 0.435f}, 0.03f, torso.Cut(3)), Pose({0, 0.07f, 0}),
              SK::Shade(look.body, -0.35f));
    // Turned to face forwards and half sunk: the body's front is at 0.21 and the badge's at 0.215.
    torso.Add(MB::Cylinder(0.075f, 0.02f, torso.Cut(20)), Pose({0, 0.31f, 0.205f}, {90, 0, 0}),
              SK::Accent(look.body));
    torso.Add(SK::Torus(0.12f, 0.03f, 360, torso.Cut(20), torso.Cut(6)), Pose({0, 0.51f, 0}),
              SK::Accent(look.body));
    return torso.Build();
}

// The origin is the neck joint, with the head's centre 0.26 above it. The face, hair and accessory
// are all placed from the one frame `f`, so they follow if it changes.
MeshRef HeadMesh(const SkinLook& look, float detail) {
    const HeadFrame f{{0, 0.26f, 0.03f}, 0.28f};
    const Color skin = look.skin;
    SK::PartList head(detail);
    head.Add(MB::Cylinder(0.09f, 0.14f, head.Cut(14)), Pose({0, 0.04f, 0}), skin);
    head.Add(MB::Sphere(f.radius, head.Cut(28), head.Cut(18)), Pose(f.centre), skin);
    head.AddMirrored(MB::Sphere(0.065f, head.Cut(12), head.Cut(8)),
                     Pose(f.centre + vec3(0.272f, -0.01f, -0.01f), vec3(0), {0.55f, 1, 0.9f}),
                     SK::Shade(skin, -0.06f));
    const engine::Mesh eye = MB::Sphere(0.056f, head.Cut(14), head.Cut(10));
    const engine::Mesh glint = MB::Sphere(0.019f, head.Cut(8), head.Cut(6));
    const engine::Mesh cheek = MB::Sphere(0.05f, head.Cut(12), head.Cut(8));
    const engine::Mesh brow = SK::RoundedBox({0.085f, 0.022f, 0.03f}, 0.01f, head.Cut(2));
    for (float side : {-1.0f, 1.0f}) {
        // Flattened to a half depth of 0.025 and sunk by 0.012, the eye stands about 0.013 proud
        // of the skin.
        head.Add(eye, f.OnSurface(side * 21, 5, -0.012f, 0, {1, 1.3f, 0.45f}), Hex(0x2b2233));
        // The -5 is not multiplied by `side`: both glints shift the same way, to -26 and 16
        // degrees, as if lit by one light.
        head.Add(glint, f.OnSurface(side * 21 - 5, 12, 0.008f), engine::colors::white);
        // The signed roll lowers the outer end of each brow.
        head.Add(brow, f.OnSurface(side * 22, 24, 0.0f, side * -8), SK::Shade(look.hair, -0.1f));
        head.Add(cheek, f.OnSurface(side * 33, -10, -0.02f, 0, {1, 0.7f, 0.35f}),
                 glm::mix(skin, Hex(0xff6f86), 0.55f));
    }
    head.Add(MB::Sphere(0.032f, head.Cut(10), head.Cut(8)), f.OnSurface(0, -4, 0.0f),
             SK::Shade(skin, -0.08f));
    // The pitch turns the arc to face forwards with its ends up, a smile. Raising the ring by 0.06
    // leaves the lowest point of its 0.075 radius only 0.015 below the anchor.
    head.Add(SK::Torus(0.075f, 0.017f, 140, head.Cut(16), head.Cut(6)),
             f.OnSurface(0, -14, -0.012f) * Pose({0, 0.06f, 0}, {90, 0, 0}), Hex(0x5a2630));
    // Both go into the same list as the face, so the head stays one mesh with one renderer.
    AddHair(head, look, f);
    AddAccessory(head, look, f);
    return head.Build();
}

// The arm hangs down -y from the shoulder, with a ball at the origin that keeps the joint filled
// as it turns. Both sides use this mesh unmirrored, so it must stay symmetrical in x.
MeshRef ArmMesh(const SkinLook& look, float detail) {
    SK::PartList arm(detail);
    arm.Add(MB::Sphere(0.115f, arm.Cut(14), arm.Cut(10)), Pose(vec3(0)), look.body);
    arm.Add(MB::Capsule(0.105f, 0.34f, arm.Cut(14), arm.Cut(4)), Pose({0, -0.12f, 0}), look.body);
    arm.Add(MB::Capsule(0.085f, 0.26f, arm.Cut(12), arm.Cut(3)), Pose({0, -0.3f, 0}), look.skin);
    arm.Add(MB::Sphere(0.1f, arm.Cut(14), arm.Cut(10)), Pose({0, -0.43f, 0}), look.skin);
    return arm.Build();
}

// `at` is the centre of the upper, in the leg's space. The sole lies 0.06 lower and is a little
// wider and longer, so it shows as a rim.
void AddShoe(SK::PartList& leg, const SkinLook& look, vec3 at) {
    leg.Add(SK::RoundedBox({0.19f, 0.13f, 0.3f}, 0.06f, leg.Cut(3)), Pose(at),
            SK::Shade(look.body, 0.75f));
    leg.Add(SK::RoundedBox({0.2f, 0.045f, 0.31f}, 0.02f, leg.Cut(3)), Pose(at + vec3(0, -0.06f, 0)),
            Hex(0x3a3a40));
}

MeshRef LegMesh(const SkinLook& look, Posture posture, float detail) {
    // Light bodies get a mild darkening and others a stronger one, so the trousers stand apart
    // from the top.
    const Color trousers = SK::Shade(look.body, SK::IsLight(look.body) ? -0.2f : -0.45f);
    SK::PartList leg(detail);
    // The bent knee is modelled into the mesh: the thigh lies along +z and the shin hangs at its
    // far end. Turning the leg joint swings the whole shape and cannot straighten it, hence a
    // separate standing leg.
    if (posture == Posture::Seated) {
        leg.Add(MB::Capsule(0.125f, 0.55f, leg.Cut(14), leg.Cut(4)),
                Pose({0, 0, 0.15f}, {90, 0, 0}), trousers);
        leg.Add(MB::Capsule(0.105f, 0.65f, leg.Cut(14), leg.Cut(4)), Pose({0, -0.22f, 0.3f}),
                trousers);
        AddShoe(leg, look, {0, -0.5f, 0.36f});
    } else {
        leg.Add(MB::Capsule(0.125f, 0.77f, leg.Cut(14), leg.Cut(4)), Pose({0, -0.26f, 0}),
                trousers);
        AddShoe(leg, look, {0, -0.56f, 0.06f});
    }
    return leg.Build();
}

// What a skin's two models are built of (see MeshWhileShown): the legs differ between sitting
// and standing, the rest is the same figure, and only the racer has a coarse cut.
struct CharacterKit {
    // Each mesh is given as a function holding its own copy of `look`, so it can still be called
    // after the caller's `look` is gone. The material is made at once and shared by both models.
    explicit CharacterKit(const SkinLook& look)
        : material(engine::MakeMaterial(engine::colors::white)),
          torso([look] { return TorsoMesh(look, 1.0f); }),
          head([look] { return HeadMesh(look, 1.0f); }),
          arm([look] { return ArmMesh(look, 1.0f); }),
          coarseTorso([look] { return TorsoMesh(look, kRacerCoarseDetail); }),
          coarseHead([look] { return HeadMesh(look, kRacerCoarseDetail); }),
          coarseArm([look] { return ArmMesh(look, kRacerCoarseDetail); }),
          seatedLeg([look] { return LegMesh(look, Posture::Seated, 1.0f); }),
          coarseSeatedLeg([look] { return LegMesh(look, Posture::Seated, kRacerCoarseDetail); }),
          standingLeg([look] { return LegMesh(look, Posture::Standing, 1.0f); }) {}

    // Called on each instantiation of the racer, not when its template is made.
    CharacterMeshes Seated() {
        return {{torso.get(true), coarseTorso.get(true)},
                {head.get(true), coarseHead.get(true)},
                {arm.get(true), coarseArm.get(true)},
                {seatedLeg.get(true), coarseSeatedLeg.get(true)},
                material};
    }
    // The null coarse meshes end up as the renderers' `farMesh`.
    CharacterMeshes Standing() {
        return {{torso.get(false), nullptr},
                {head.get(false), nullptr},
                {arm.get(false), nullptr},
                {standingLeg.get(false), nullptr},
                material};
    }

    engine::MaterialRef material;
    MeshWhileShown torso, head, arm;
    MeshWhileShown coarseTorso, coarseHead, coarseArm;
    MeshWhileShown seatedLeg, coarseSeatedLeg, standingLeg;
};

// Creates a part at its joint, under `parent`. A null `mesh` gives a bare joint with no renderer,
// as for the body. `restDegrees` is the part's turn before any animation.
GameObject& AddPart(const char* name, engine::Transform& parent, vec3 at, const PartMesh* mesh,
                    const CharacterMeshes& meshes, vec3 restDegrees = vec3(0)) {
    GameObject& part = engine::CreateGameObject(name, &parent);
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalEulerAngles(restDegrees);
    if (mesh) {
        auto& renderer = part.AddComponent<engine::MeshRenderer>();
        renderer.mesh = mesh->close;
        renderer.material = meshes.material;
        renderer.farMesh = mesh->coarse;
        renderer.farBelowPixelsPerUnit = kRacerCoarseBelowPixelsPerUnit;
    }
    return part;
}

// The part tree under `root`, whose origin is the floor.
void BuildFigure(engine::Transform& root, const CharacterMeshes& meshes, Posture posture) {
    const bool seated = posture == Posture::Seated;
    const vec3 hips =
        seated ? vec3(0, kSeatedHipHeight, kSeatedHipsZ) : vec3(0, kStandingHipHeight, 0);
    // The body is the joint that carries the whole figure. The torso holds the head and arms while
    // the legs hang from the body, so leaning the torso leaves the legs in place.
    GameObject& body = AddPart(parts::kBody, root, hips, nullptr, meshes);
    GameObject& torso = AddPart(parts::kTorso, body.transform(), vec3(0), &meshes.torso, meshes);
    AddPart(parts::kHead, torso.transform(), kNeck, &meshes.head, meshes);
    // Seated arms pitch alike, but a roll has to change sign from side to side for both arms to
    // spread outwards.
    const vec3 armL = seated ? vec3(kSeatedArmPitch, 0, 0) : vec3(0, 0, -kStandingArmRoll);
    const vec3 armR = seated ? vec3(kSeatedArmPitch, 0, 0) : vec3(0, 0, kStandingArmRoll);
    const vec3 shoulderL = kShoulder * vec3(-1, 1, 1);
    AddPart(parts::kArmL, torso.transform(), shoulderL, &meshes.arm, meshes, armL);
    AddPart(parts::kArmR, torso.transform(), kShoulder, &meshes.arm, meshes, armR);
    const vec3 hip = seated ? kSeatedHip : kStandingHip;
    AddPart(parts::kLegL, body.transform(), hip * vec3(-1, 1, 1), &meshes.leg, meshes);
    AddPart(parts::kLegR, body.transform(), hip, &meshes.leg, meshes);
}
}  // namespace

// Makes the pair and keeps one. The other template is dropped without being instantiated, so its
// name is never seen.
engine::ObjectTemplate MakeRaceCharacter(const std::string& name, const SkinLook& look) {
    return MakeCharacterModels(name, name + " Preview", look).race;
}

engine::ObjectTemplate MakePreviewCharacter(const std::string& name, const SkinLook& look) {
    return MakeCharacterModels(name + " Race", name, look).preview;
}

CharacterModels MakeCharacterModels(const std::string& raceName, const std::string& previewName,
                                    const SkinLook& look) {
    // Both factories below hold the kit, so it lives as long as either does, and every figure made
    // from them draws on the same meshes and material.
    auto kit = std::make_shared<CharacterKit>(look);
    engine::ObjectTemplate race(raceName, [raceName, kit]() -> GameObject& {
        GameObject& root = engine::CreateGameObject(raceName);
        // The racer's origin is not on the floor, but BuildFigure measures from the floor. This
        // extra object bridges the two by moving down to kRacerFloorY.
        GameObject& floor = engine::CreateGameObject("Floor", &root.transform());
        floor.transform().SetLocalPosition({0, kRacerFloorY, 0});
        BuildFigure(floor.transform(), kit->Seated(), Posture::Seated);
        AddRacerStates(root.AddComponent<engine::Animator>());
        root.AddComponent<game::PlayerMoveAnimation>();
        return root;
    });
    engine::ObjectTemplate preview(previewName, [previewName, kit]() -> GameObject& {
        GameObject& root = engine::CreateGameObject(previewName);
        // The preview's root is itself on the floor, so its parts sit one level higher in the tree
        // than the racer's.
        BuildFigure(root.transform(), kit->Standing(), Posture::Standing);
        AddPreviewStates(root.AddComponent<engine::Animator>());
        return root;
    });
    return {std::move(race), std::move(preview)};
}

}  // namespace content
