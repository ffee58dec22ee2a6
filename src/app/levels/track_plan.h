#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "content/formats/level_file.h"

namespace levels {

// Where a generated layout may put its hazards: 15 units of open track ahead of the start grid
// for the first pull, and a clean run of 12 units into the finish.
inline constexpr float kFirstPull = 15.0f;
inline constexpr float kCleanApproach = 12.0f;
inline constexpr float kHazardsFrom = content::track::kStartZ + kFirstPull;
inline constexpr float kHazardsTo = content::track::kFinishFromZ - kCleanApproach;
// The first pull's lane: straight ahead of the player's place, and the spread of a loose aim.
inline constexpr float kFirstPullHalf = 2.5f;
// The narrowest lane a racer (about 1.2 across) is ever asked to take.
inline constexpr float kLane = 3.0f;
// Floor ahead of a pit's near edge, to brake on.
inline constexpr float kBrakeRoom = 6.0f;

// A generated layout in the making: the pieces placed so far and the pits cut in the floor.
// Finish lays the floor round the pits and walls the track's edges as the hand-made tracks are.
class TrackPlan {
public:
    void Add(const content::LevelPiece& piece) { pieces_.push_back(piece); }
    void CutPit(glm::vec2 x, glm::vec2 z) { pits_.push_back({x, z}); }

    const std::vector<content::LevelPiece>& pieces() const { return pieces_; }
    bool hasPits() const { return !pits_.empty(); }

    content::LevelLayout Finish(std::string name, content::LevelOrigin origin) const;

private:
    std::vector<content::LevelPiece> pieces_;
    std::vector<std::pair<glm::vec2, glm::vec2>> pits_;  // x and z ranges
};

// Pieces as the files write them.
content::LevelPiece BoxPiece(content::LevelPiece::Kind kind, glm::vec2 x, glm::vec2 z,
                             float height);
content::LevelPiece PillarPiece(glm::vec2 at, float radius, float height);
content::LevelPiece BumperPiece(glm::vec2 at, float radius, float strength);
content::LevelPiece PadPiece(content::LevelPiece::Kind kind, glm::vec2 x, glm::vec2 z);
content::LevelPiece ArmPiece(glm::vec2 at, float length, float angle, float swing, float period);
content::LevelPiece SpinnerPiece(glm::vec2 at, float length, float speed, float height);
content::LevelPiece MoverPiece(glm::vec2 x, glm::vec2 z, float height, int axis, float travel,
                               float period);

// A number rounded to a twentieth, so that a layout's file says exactly what was planned.
float Snap(float value);

}  // namespace levels
