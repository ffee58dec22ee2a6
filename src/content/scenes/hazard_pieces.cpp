/*
 * Turns one hazard of a level layout into a game object under the given parent. BuildHazard
 * chooses a builder by kind; the builder places the object in the parent's space, draws its mesh,
 * fits a collider and then passes the piece's numbers to the component that acts on racers.
 * Bumpers and arms are solid and sit on the trap layer, while pads are triggers on the pad layer.
 * A kind that is neither bumper nor arm ends up as a pad, so callers must pass hazard kinds alone.
 */
#include "content/scenes/hazard_pieces.h"

#include "content/art/hazard_art.h"
#include "content/components/bumper_kick.h"
#include "content/components/floor_pads.h"
#include "content/components/trap_motion.h"
#include "content/scenes/piece_mesh.h"
#include "game_base/layers.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_builder.h"

namespace content {

namespace {
using namespace engine;
using Kind = LevelPiece::Kind;
using MeshBuilder::Pose;

constexpr float kBumperHeight = HazardArt::kBumperHeight;
// A pad's trigger rises from the floor to above a resting chair's centre, so it holds a chair
// that rides over it and not one flying high above it.
constexpr float kPadHeight = 1.0f;
constexpr float kArmWidth = 0.5f;

// The piece gives a point on the floor, with its second coordinate as z. The object stands half a
// bumper's height above it, so the centred collider starts at the floor.
GameObject& Bumper(const std::string& name, Transform& parent, const LevelPiece& p) {
    GameObject& object = CreateGameObject(name, &parent);
    object.SetLayer(game::layers::kTrap);
    object.transform().SetLocalPosition({p.at.x, kBumperHeight * 0.5f, p.at.y});
    DrawPiece(object, HazardArt::Bumper(p.radius), true);
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(p.radius);
    // A capsule's height includes both round ends and cannot be less than twice its radius: a
    // radius of 1 needs at least 2. When the radius decides, the extra height reaches equally
    // above and below the drawn bumper.
    capsule.SetHeight(std::max(kBumperHeight, 2 * p.radius));
    capsule.friction = 0;
    capsule.bounciness = 0.5f;
    object.AddComponent<BumperKick>().strength = p.strength;
    return object;
}

// The conveyor is the default here and in Pad, so a new pad kind needs a case in both switches or
// it becomes a belt.
Mesh PadMesh(const LevelPiece& p, glm::vec2 size) {
    switch (p.kind) {
        case Kind::Boost:
            return HazardArt::Boost(size);
        case Kind::Slick:
            return HazardArt::Slick(size);
        default:
            return HazardArt::ConveyorBelt(size);
    }
}

GameObject& Pad(const std::string& name, Transform& parent, const LevelPiece& p) {
    GameObject& object = CreateGameObject(name, &parent);
    object.SetLayer(game::layers::kPad);
    // The piece stores low and high edges: x from -2 to 2 and z from 10 to 14 give a 4 by 4 pad
    // centred on (0, 12).
    const glm::vec2 size{p.x[1] - p.x[0], p.z[1] - p.z[0]};
    object.transform().SetLocalPosition({(p.x[0] + p.x[1]) * 0.5f, 0, (p.z[0] + p.z[1]) * 0.5f});
    DrawPiece(object, PadMesh(p, size), true);
    auto& trigger = object.AddComponent<BoxCollider>();
    trigger.SetSize({size.x, kPadHeight, size.y});
    // Raised by half its height so that the trigger spans 0 to kPadHeight above the floor instead
    // of being half sunk in it.
    trigger.SetCenter({0, kPadHeight * 0.5f, 0});
    trigger.isTrigger = true;
    switch (p.kind) {
        case Kind::Boost:
            object.AddComponent<BoostPad>().speed = p.speed;
            break;
        case Kind::Slick:
            object.AddComponent<SlickPad>().drag = p.drag;
            break;
        default: {
            auto& belt = object.AddComponent<ConveyorPad>();
            belt.drift = p.drift;
            // The chevrons get an object of their own, so the component can handle them apart from
            // the belt's mesh and trigger.
            GameObject& marks = CreateGameObject("BeltMarks", &object.transform());
            marks.SetLayer(game::layers::kPad);
            DrawPiece(marks, HazardArt::ConveyorChevrons(size, p.drift), false);
            belt.marks = marks;
            break;
        }
    }
    return object;
}

GameObject& Arm(const std::string& name, Transform& parent, const LevelPiece& p) {
    GameObject& object = CreateGameObject(name, &parent);
    object.SetLayer(game::layers::kTrap);
    object.transform().SetLocalPosition({p.at.x, p.height * 0.5f, p.at.y});
    const vec3 bar{kArmWidth, p.height, p.length};
    DrawPiece(object, HazardArt::Arm(p.length, p.height, kArmWidth), false);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(bar);
    // The box runs from the object's origin along local z, so a turn of the object sweeps the far
    // end around the near one. With a length of 4 the centre is at 2 and the box covers 0 to 4.
    box.SetCenter({0, 0, p.length * 0.5f});
    box.friction = 0;
    box.bounciness = 0.5f;
    // Kinematic, so that hits from racers do not push the arm off its course.
    object.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& swinging = object.AddComponent<SwingingTrap>();
    swinging.angle = p.angle;
    swinging.swing = p.swing;
    swinging.period = p.period;
    return object;
}
}  // namespace

GameObject& BuildHazard(const std::string& name, Transform& parent, const LevelPiece& piece) {
    switch (piece.kind) {
        case Kind::Bumper:
            return Bumper(name, parent, piece);
        case Kind::Arm:
            return Arm(name, parent, piece);
        default:
            return Pad(name, parent, piece);
    }
}

}  // namespace content
