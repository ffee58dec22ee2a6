/*
 * Turns a level layout into a template that builds the whole track below one root object.
 * BuildLevel takes the outline of the layout first, because it tells which walls stand at the
 * track's edge, and then makes one child for each piece. After the pieces come the parts that no
 * piece describes: the pits, the ceiling, the kill volume, the start grid and the finish. The
 * start, the finish and the kill volume use fixed track coordinates, so a layout has to be drawn
 * around those. Floors have their top at height 0 and other pieces stand on it.
 */
#include "content/scenes/level_builder.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/art/effects.h"
#include "content/art/pit_art.h"
#include "content/components/trap_motion.h"
#include "content/formats/track_outline.h"
#include "content/scenes/hazard_pieces.h"
#include "content/scenes/piece_mesh.h"
#include "core/dead_zone.h"
#include "core/start_position.h"
#include "core/target_mn.h"
#include "game_base/layers.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace content {

namespace {
using namespace engine;
using Kind = LevelPiece::Kind;
using MeshBuilder::Pose;

// Floors hang below height 0 by this much, so a change here does not move the surface that racers
// ride on.
constexpr float kFloorThickness = 1.0f;
// A barrier's edge can turn most of a launch upwards, and a racer in the air can be launched
// again: the walls at the track's edge hold up to a ceiling that closes the track above, both
// unseen, so that however high a racer is thrown it comes down on the track or into a pit. No
// racer gets near it: the highest throws in thousands of races reach about 11 units.
constexpr float kCeilingY = 40.0f;
constexpr float kCeilingThickness = 2.0f;
// A mover can press a racer into a wall; the physics pushes it out by the nearest face, which a
// thin wall may have beyond it or below it. Deep outwards and downwards, it is back onto the
// track.
constexpr float kEdgeWallDepth = 4.0f;

// The colour of a piece's upper face and the colour of the rest of its body.
struct Look {
    Color top;
    Color side;
};

// The level number matters for walls alone, and it must be 1 or more, since it is turned into an
// array index. Levels 1 and 5 share the first colour, level 2 has the second.
Look LookOf(Kind kind, int number) {
    // Walls change colour with the level so each track feels new.
    static const Color kWallColours[] = {Hex(0x4fc3f7), Hex(0xff8a65), Hex(0xba68c8),
                                         Hex(0x81c784)};
    switch (kind) {
        case Kind::Floor:
            return {Hex(0xbccae6), Hex(0x8193b8)};
        case Kind::Wall: {
            Color c = kWallColours[(number - 1) % 4];
            // Scaling darkens the colour but takes the alpha down to 0.8 as well; the added 0.2
            // brings it back to 1.
            return {c, c * 0.8f + Color(0, 0, 0, 0.2f)};
        }
        case Kind::Block:
            return {Hex(0xffb74d), Hex(0xf57c00)};
        case Kind::Pillar:
            return {Hex(0x9575cd), Hex(0x5e35b1)};
        case Kind::Barrier:
            return {Hex(0xffee58), Hex(0x212121)};
        case Kind::Mover:
            return {Hex(0xef5350), Hex(0xb71c1c)};
        case Kind::Spinner:
            return {Hex(0xec407a), Hex(0x880e4f)};
        // These kinds are listed instead of left to a default, so that a compiler's switch warning
        // can point out a new kind that has no look yet.
        case Kind::Bumper:
        case Kind::Boost:
        case Kind::Slick:
        case Kind::Conveyor:
        case Kind::Arm:
            break;  // hazard_pieces draws these
    }
    return {colors::white, colors::white};
}

// Floors, walls and barriers have layers of their own; other kinds, such as blocks and movers,
// fall through to the trap layer.
int LayerOf(Kind kind) {
    switch (kind) {
        case Kind::Floor:
            return game::layers::kFloor;
        case Kind::Wall:
            return game::layers::kWall;
        case Kind::Barrier:
            return game::layers::kBarrier;
        default:
            return game::layers::kTrap;
    }
}

// The floor's top is laid in two soft tones like tiles, so speed reads as the tiles slide by.
Mesh TiledFloor(vec3 size, Look look) {
    // The size aimed at, not the exact one: tiles are stretched or squeezed so that a whole number
    // of them fills the floor.
    constexpr float kTile = 2.0f;
    // The body is 0.02 lower than the full height and shifted down by 0.01. Its bottom stays in
    // place while its top ends 0.02 below the tiles, so the two surfaces do not flicker through
    // each other.
    std::vector<MeshBuilder::MeshPart> parts{
        {MeshBuilder::Box({size.x, size.y - 0.02f, size.z}), Pose({0, -0.01f, 0}), look.side}};
    // A floor 13 wide gives 6.5, rounded to 7 tiles of about 1.86 each. A strip 0.8 wide would
    // round to 0, so the minimum of 1 keeps it covered and the division below valid.
    const int across = std::max(1, static_cast<int>(std::round(size.x / kTile)));
    const int along = std::max(1, static_cast<int>(std::round(size.z / kTile)));
    const glm::vec2 tile{size.x / static_cast<float>(across), size.z / static_cast<float>(along)};
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < along; ++j) {
            // The centre of tile (i, j), counted from the floor's low corner; the added half steps
            // from a tile's edge to its middle.
            vec3 at{-size.x * 0.5f + tile.x * (static_cast<float>(i) + 0.5f), size.y * 0.5f,
                    -size.z * 0.5f + tile.y * (static_cast<float>(j) + 0.5f)};
            // Neighbours differ in whether i + j is odd, which makes a checkerboard. The second
            // tone is 7% darker, with the alpha put back to 1.
            parts.push_back({MeshBuilder::Plane(tile), Pose(at),
                             (i + j) % 2 ? look.top : look.top * 0.93f + Color(0, 0, 0, 0.07f)});
        }
    }
    return MeshBuilder::Merge(parts);
}

// A box whose top face is lighter than its sides, for a crisp look under one light.
Mesh TwoToneBox(vec3 size, Look look) {
    // The cap is 0.08 thick but never more than a quarter of the height, so low boxes keep visible
    // sides: a height of 0.2 gets a cap of 0.05. Body and cap meet without overlapping and
    // together fill the size exactly.
    const float cap = std::min(0.08f, size.y * 0.25f);
    return MeshBuilder::Merge(
        {{MeshBuilder::Box({size.x, size.y - cap, size.z}), Pose({0, -cap * 0.5f, 0}), look.side},
         {MeshBuilder::Box({size.x, cap, size.z}), Pose({0, (size.y - cap) * 0.5f, 0}), look.top}});
}

// A wall at the track's edge holds racers in from below the floor up to the ceiling, and deep
// beyond the edge.
void HoldTheEdge(BoxCollider& box, const LevelPiece& wall, const TrackOutline& outline,
                 vec3 centre) {
    // Works on copies of the wall's edges. Only a side that lies beyond the outline is moved, so
    // the face towards the track stays where it is drawn: with an outline ending at x = 6, a wall
    // from 6 to 6.5 becomes 6 to 10.5. A corner wall can grow along both axes.
    glm::vec2 x = wall.x, z = wall.z;
    if (x[0] < outline.x[0])
        x[0] -= kEdgeWallDepth;
    if (x[1] > outline.x[1])
        x[1] += kEdgeWallDepth;
    if (z[0] < outline.z[0])
        z[0] -= kEdgeWallDepth;
    if (z[1] > outline.z[1])
        z[1] += kEdgeWallDepth;
    // From 4 below the floor up to the ceiling, whatever height the wall is drawn with.
    const glm::vec2 y{-kEdgeWallDepth, kCeilingY};
    box.SetSize({x[1] - x[0], y[1] - y[0], z[1] - z[0]});
    // The edges are in the level's space but a collider's centre is relative to its object, so the
    // object's own centre is subtracted. The box's middle height is 18; for a wall 1 high, whose
    // object is at 0.5, that becomes 17.5.
    box.SetCenter(vec3(x[0] + x[1], y[0] + y[1], z[0] + z[1]) * 0.5f - centre);
}

// Builds the box-shaped pieces: floors, walls, blocks, barriers and movers. BuildLevel sends any
// kind here that it does not name, so a new kind with another shape needs its own case there.
GameObject& Block(const std::string& name, Transform& parent, const LevelPiece& p, int number,
                  const TrackOutline& outline) {
    const bool floor = p.kind == Kind::Floor;
    const float height = floor ? kFloorThickness : p.height;
    vec3 size{p.x[1] - p.x[0], height, p.z[1] - p.z[0]};
    // A floor's centre lies half its thickness below 0 and another box's lies half its height
    // above, so the floor's top and the box's foot meet at 0.
    vec3 centre{(p.x[0] + p.x[1]) * 0.5f, floor ? -height * 0.5f : height * 0.5f,
                (p.z[0] + p.z[1]) * 0.5f};
    GameObject& object = CreateGameObject(name, &parent);
    object.SetLayer(LayerOf(p.kind));
    object.transform().SetLocalPosition(centre);
    const bool moves = p.kind == Kind::Mover;
    // The last argument is true for pieces that stay where they are built and false for those that
    // a component moves, here the mover.
    DrawPiece(
        object,
        floor ? TiledFloor(size, LookOf(p.kind, number)) : TwoToneBox(size, LookOf(p.kind, number)),
        !moves);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    // Comes after SetSize because it replaces both size and centre. Only the collider grows; the
    // mesh keeps the size from the layout.
    if (p.kind == Kind::Wall && StandsAtTheEdge(p, outline))
        HoldTheEdge(box, p, outline, centre);
    box.friction = 0;
    box.bounciness = floor ? 0.0f : 0.3f;
    if (moves) {
        // A kinematic body lets the slide component set the mover's course without racers knocking
        // it aside.
        object.AddComponent<Rigidbody>().SetIsKinematic(true);
        auto& slide = object.AddComponent<SlidingTrap>();
        slide.axis = p.axis;
        slide.travel = p.travel;
        slide.period = p.period;
    }
    return object;
}

GameObject& Pillar(const std::string& name, Transform& parent, const LevelPiece& p, int number) {
    GameObject& object = CreateGameObject(name, &parent);
    object.SetLayer(game::layers::kTrap);
    object.transform().SetLocalPosition({p.at.x, p.height * 0.5f, p.at.y});
    Look look = LookOf(Kind::Pillar, number);
    // The rim is 8% wider than the pillar and centred on its top, so 0.06 of it stands above. It
    // is for looks: the collider follows the plain radius and height.
    DrawPiece(object,
              MeshBuilder::Merge(
                  {{MeshBuilder::Cylinder(p.radius, p.height, 20), Pose({0, 0, 0}), look.side},
                   {MeshBuilder::Cylinder(p.radius * 1.08f, 0.12f, 20),
                    Pose({0, p.height * 0.5f, 0}), look.top}}),
              true);
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(p.radius);
    // A pillar lower than it is wide still needs room for the capsule's two round ends: height 1
    // and radius 0.8 give 1.6.
    capsule.SetHeight(std::max(p.height, 2 * p.radius));
    capsule.friction = 0;
    capsule.bounciness = 0.4f;
    return object;
}

GameObject& Spinner(const std::string& name, Transform& parent, const LevelPiece& p, int number) {
    GameObject& object = CreateGameObject(name, &parent);
    object.SetLayer(game::layers::kTrap);
    object.transform().SetLocalPosition({p.at.x, p.height * 0.5f, p.at.y});
    Look look = LookOf(Kind::Spinner, number);
    vec3 bar{p.length, p.height, 0.5f};
    // The bar is centred on the object, so it turns about its middle, unlike a swinging arm. The
    // hub starts level with the bar's underside and ends 0.5 above its top; the collider below
    // covers the bar alone.
    DrawPiece(object,
              MeshBuilder::Merge({{TwoToneBox(bar, look), Pose({0, 0, 0}), colors::white},
                                  {MeshBuilder::Cylinder(0.45f, p.height + 0.5f, 16),
                                   Pose({0, 0.25f, 0}), Hex(0x37474f)}}),
              false);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(bar);
    box.friction = 0;
    box.bounciness = 0.5f;
    object.AddComponent<Rigidbody>().SetIsKinematic(true);
    object.AddComponent<SpinningTrap>().speed = p.speed;
    return object;
}

// Over the track and its walls, on the walls' layer.
void Ceiling(const LevelLayout& layout, Transform& parent) {
    glm::vec2 low{track::kHalfWidth, track::kBackWallZ}, high = -low;
    for (const LevelPiece& p : layout.pieces) {
        // Floors and walls set the extent of the track; other pieces are left out of it.
        if (p.kind != Kind::Floor && p.kind != Kind::Wall)
            continue;
        // The second component of these vectors holds z, not height.
        low = glm::min(low, glm::vec2(p.x[0], p.z[0]));
        high = glm::max(high, glm::vec2(p.x[1], p.z[1]));
    }
    GameObject& ceiling = CreateGameObject("Ceiling", &parent);
    ceiling.SetLayer(game::layers::kWall);
    // Half the thickness is added so that the underside, not the middle, is at kCeilingY. It spans
    // 40 to 42 and so meets the tops of the edge walls without a gap.
    ceiling.transform().SetLocalPosition(
        {(low.x + high.x) * 0.5f, kCeilingY + kCeilingThickness * 0.5f, (low.y + high.y) * 0.5f});
    auto& box = ceiling.AddComponent<BoxCollider>();
    box.SetSize({high.x - low.x, kCeilingThickness, high.y - low.y});
    box.friction = 0;
}

void KillVolume(Transform& parent) {
    GameObject& zone = CreateGameObject("DeadZone", &parent);
    // With the size below this covers heights -10 to -4, x from -40 to 40 and z from -107 to 33.
    // Its top is level with the lower end of the edge walls, -kEdgeWallDepth, so change the two
    // together to keep a falling racer from slipping out between them.
    zone.transform().SetLocalPosition({0, -7, -37});
    auto& box = zone.AddComponent<BoxCollider>();
    box.SetSize({80, 6, 140});
    box.isTrigger = true;
    zone.AddComponent<game::DeadZone>();
}

// Makes the places where racers start and gives them to StartPosition. The bots' places and their
// start puffs are added in the same order, so one index means the same bot in both lists.
void StartGrid(Transform& parent) {
    GameObject& grid = CreateGameObject("StartGrid", &parent);
    auto& start = grid.AddComponent<game::StartPosition>();
    auto spot = [&](const char* name, float x) -> GameObject& {
        GameObject& place = CreateGameObject(name, &grid.transform());
        place.transform().SetLocalPosition({x, 0.5f, track::kStartZ});
        return place;
    };
    start.playerPos = spot("PlayerStart", 0);
    // The left place comes first and becomes BotStart0, the right one BotStart1.
    for (float x : {-track::kBotOffsetX, track::kBotOffsetX}) {
        GameObject& place = spot(x < 0 ? "BotStart0" : "BotStart1", x);
        start.ListBOTPos.emplace_back(place);
        GameObject& puff = StartPuff(place.transform());
        puff.SetActive(false);
        start.particles.emplace_back(puff);
    }
    GameObject& line = CreateGameObject("StartLine", &grid.transform());
    // Lifted 0.01 above the floor so that the two surfaces do not flicker, and laid 1.2 units
    // ahead of the racers' places.
    line.transform().SetLocalPosition({0, 0.01f, track::kStartZ + 1.2f});
    DrawPiece(
        line,
        MeshBuilder::Merge({{MeshBuilder::Plane({12, 0.35f}), Pose({0, 0, 0}), Hex(0xffffff)}}),
        true);
}

void FinishLine(Transform& parent) {
    // The finish object sits midway through the finish zone, so its children are placed relative
    // to that. If the zone ran from 0 to 8, the band and the arch would be at -4, where it begins.
    const float middleZ = (track::kFinishFromZ + track::kFinishToZ) * 0.5f;
    GameObject& finish = CreateGameObject("Finish", &parent);
    finish.transform().SetLocalPosition({0, 0, middleZ});
    auto& trigger = finish.AddComponent<BoxCollider>();
    trigger.SetSize(
        {2 * track::kHalfWidth, track::kFinishHeight, track::kFinishToZ - track::kFinishFromZ});
    trigger.SetCenter({0, track::kFinishHeight / 2, 0});
    trigger.isTrigger = true;
    // A trigger needs a body on one side; a kinematic one keeps the target still.
    finish.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& target = finish.AddComponent<game::TargetMN>();

    GameObject& rest = CreateGameObject("TargetPos", &finish.transform());
    // The rest point is a track coordinate, so it is set as a world position although the object
    // is a child of the finish. It agrees with the level while the root stays at the origin.
    rest.transform().SetPosition(track::kRestPoint);
    target.targetPos = rest;
    GameObject& confetti = Confetti(finish.transform());
    confetti.transform().SetLocalPosition({0, 1.4f, 0});
    // Built closed and handed to the target, so nothing plays when the level appears.
    confetti.SetActive(false);
    target.conffetti = confetti;

    // A checkered band across the track where the finish begins, and an arch above it.
    std::vector<MeshBuilder::MeshPart> checks;
    // Sixteen squares of 0.75 make a band 12 wide, with centres from -5.625 to 5.625. Two rows
    // centred 0.375 either side of the line make it 1.5 deep.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 16; ++col) {
            Color c = (row + col) % 2 ? Hex(0x222222) : Hex(0xffffff);
            checks.push_back({MeshBuilder::Plane({0.75f, 0.75f}),
                              Pose({-5.625f + 0.75f * col, 0.012f, -0.375f + 0.75f * row}), c});
        }
    }
    GameObject& band = CreateGameObject("FinishBand", &finish.transform());
    band.transform().SetLocalPosition({0, 0, track::kFinishFromZ - middleZ});
    DrawPiece(band, MeshBuilder::Merge(checks), true);
    // High enough that the banner never comes between the camera and the winner while the camera
    // follows it in, and swings down to it.
    constexpr float kBeamY = 7.3f;
    GameObject& arch = CreateGameObject("FinishArch", &finish.transform());
    arch.transform().SetLocalPosition({0, 0, track::kFinishFromZ - middleZ});
    const Color post = Hex(0xff5252), beam = Hex(0xffd54f);
    // The posts end 0.3 above the middle of a beam that reaches 0.45 above it, so their tops are
    // hidden inside. The arch has no collider of its own.
    const float postHeight = kBeamY + 0.3f;
    DrawPiece(
        arch,
        MeshBuilder::Merge(
            {{MeshBuilder::Cylinder(0.25f, postHeight, 12), Pose({-6.3f, postHeight / 2, 0}), post},
             {MeshBuilder::Cylinder(0.25f, postHeight, 12), Pose({6.3f, postHeight / 2, 0}), post},
             {MeshBuilder::Box({13.2f, 0.9f, 0.4f}), Pose({0, kBeamY, 0}), beam}}),
        true);
    Canvas& banner = CreateWorldCanvas("FinishBanner", &arch.transform(), {12, 0.9f});
    // The beam's near face is at -0.2, so the sign floats 0.02 in front of it, on the side racers
    // come from.
    banner.transform().SetLocalPosition({0, kBeamY, -0.22f});
    Text& word = CreateText("FinishWord", RequireRect(banner), "FINISH", 0.72f);
    RequireRect(word).StretchToParent();
    word.color = Hex(0x3e2723);
    word.bold = true;
}

GameObject& BuildLevel(const LevelLayout& layout, int number) {
    GameObject& root = CreateGameObject("Level" + std::to_string(number));
    Transform& t = root.transform();
    // Taken from the whole layout before the loop, since whether a wall stands at the edge depends
    // on the other pieces.
    const TrackOutline outline = OutlineOf(layout);
    int index = 0;
    for (const LevelPiece& piece : layout.pieces) {
        // The number is the piece's place in the layout, counted across all kinds, so an object
        // can be traced back to its entry.
        std::string name = "Piece" + std::to_string(index++);
        switch (piece.kind) {
            case Kind::Pillar:
                Pillar(name, t, piece, number);
                break;
            case Kind::Spinner:
                Spinner(name, t, piece, number);
                break;
            case Kind::Bumper:
            case Kind::Boost:
            case Kind::Slick:
            case Kind::Conveyor:
            case Kind::Arm:
                BuildHazard(name, t, piece);
                break;
            default:
                Block(name, t, piece, number, outline);
                break;
        }
    }
    BuildPits(layout, t);
    Ceiling(layout, t);
    KillVolume(t);
    StartGrid(t);
    FinishLine(t);
    return root;
}
}  // namespace

ObjectTemplate LevelTemplate(const LevelLayout& layout, int number) {
    // The layout is captured by value, so the template stays valid after the caller's layout has
    // gone, and later changes to that one do not reach it.
    return ObjectTemplate(layout.name,
                          [layout, number]() -> GameObject& { return BuildLevel(layout, number); });
}

}  // namespace content
