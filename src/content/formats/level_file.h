#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "content/formats/json_fields.h"

namespace content {

// One part of a level layout. Boxes and floor pads span x and z ranges on the track (boxes rise
// `height` above the floor, pads lie flat on it); pillars, bumpers, spinners and arms stand at a
// point.
struct LevelPiece {
    enum class Kind {
        Floor,     // the surface racers slide on (layer 7)
        Wall,      // side and inner walls (layer 8)
        Block,     // a static obstacle the bots steer around (layer 12)
        Pillar,    // a round static obstacle (layer 12)
        Barrier,   // a low barrier the racer cannot tilt against (layer 13)
        Mover,     // a block sliding back and forth (layer 12, kinematic)
        Spinner,   // a bar turning about its centre (layer 12, kinematic)
        Bumper,    // a round post that throws a racer back off it (layer 12)
        Boost,     // a floor strip that adds speed up the track (a pad, layer 15)
        Slick,     // a floor patch with little drag (a pad, layer 15)
        Conveyor,  // a floor strip that drifts a racer sideways (a pad, layer 15)
        Arm,       // a bar swinging to and fro about one end (layer 12, kinematic)
    };
    Kind kind = Kind::Floor;
    glm::vec2 x{0};  // from, to
    glm::vec2 z{0};
    float height = 0;
    glm::vec2 at{0};  // pillar, bumper and spinner centre, arm pivot (x, z)
    float radius = 0;
    int axis = 0;        // mover: 0 slides along x, 2 along z
    float travel = 0;    // mover: distance from one end to the other
    float period = 0;    // mover, arm: seconds for a full there-and-back
    float length = 0;    // spinner and arm bar length
    float speed = 0;     // spinner: degrees per second; boost: units per second it adds
    float strength = 0;  // bumper: the least speed a racer leaves it at
    float drag = 0;      // slick: a racer's drag while on it (never more than its own)
    float drift = 0;     // conveyor: units per second along x, the sign its direction
    float angle = 0;     // arm: where it points between swings, degrees off +z towards +x
    float swing = 0;     // arm: degrees it swings to either side

    // Boost, slick and conveyor: flat on the floor, acting on the racers over them.
    bool IsPad() const {
        return kind == Kind::Boost || kind == Kind::Slick || kind == Kind::Conveyor;
    }
};

// Where a generated layout came from (`swivel levels generate`): its difficulty tier and seed.
// Hand-made layouts carry none.
struct LevelOrigin {
    static constexpr int kTiers = 10;
    int tier = 1;  // 1 (first steps) to kTiers (the hardest)
    int seed = 0;
    bool operator==(const LevelOrigin&) const = default;
};

// A level layout file of assets/levels, validated.
struct LevelLayout {
    std::string name;
    std::string source;
    std::vector<LevelPiece> pieces;
    std::optional<LevelOrigin> generated;
};

// The fixed places every layout must leave free and standing on floor.
namespace track {
inline constexpr float kStartZ = -68.0f;
inline constexpr float kBotOffsetX = 3.0f;
inline constexpr float kFinishFromZ = -8.0f;
inline constexpr float kFinishToZ = -2.0f;
// The finish's trigger rises this far above the floor.
inline constexpr float kFinishHeight = 2.0f;
inline constexpr glm::vec3 kRestPoint{0, 0.5f, -4};
inline constexpr float kHalfWidth = 6.0f;
inline constexpr float kBackWallZ = 0.0f;
}  // namespace track

// The room a piece takes on the track, as x and z ranges, counting everything a moving piece
// sweeps.
std::pair<glm::vec2, glm::vec2> Footprint(const LevelPiece& piece);

// A kind's name in the files' "type" field.
std::string_view KindName(LevelPiece::Kind kind);

LevelLayout ReadLevel(const Json& root, const std::string& source);
LevelLayout ParseLevel(const std::string& text, const std::string& source);
LevelLayout LoadLevel(const std::filesystem::path& file);
// Fifty times the pieces of our busiest track; the physics and the checks stay quick at this.
inline constexpr std::size_t kMaxLevelPieces = 1000;

// Level N's file: "level" and N in at least two digits (level01.json, level12.json,
// level100.json).
std::string LevelFileName(int number);
// N for level N's file name; nothing for any other name (level1.json, level001.json).
std::optional<int> LevelFileNumber(const std::string& fileName);
// The level files of the folder in play order. Every *.json there must be one, numbered from
// level01.json without a gap.
std::vector<LevelLayout> LoadLevels(const std::filesystem::path& folder);
std::filesystem::path DefaultLevelFolder();

}  // namespace content
