#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "content/formats/level_file.h"

namespace levels {

// Where a piece's body stands: a box turned about the vertical axis, or a disc.
struct Body {
    enum class Shape { Box, Disc };
    Shape shape = Shape::Box;
    glm::vec2 centre{0};  // x, z
    glm::vec2 half{0};    // a box's half extents along its own x and z; a disc's radius in x
    float degrees = 0;    // a box's turn, from +x towards +z
};

// Where a piece's body is at each phase of its motion: once for a piece that stands still, at
// points along its travel or turn for one that moves; none for what racers ride over (the floor,
// low barriers).
std::vector<Body> BodiesOf(const content::LevelPiece& piece);
bool Moves(const content::LevelPiece& piece);

// The track in cells a quarter of a unit across, over the width inside the side walls and the
// length of the outline: which cells are floor, and which a body takes.
class TrackGrid {
public:
    static constexpr float kCell = 0.25f;

    explicit TrackGrid(const content::LevelLayout& layout);

    void Occupy(const Body& body);
    // Every body of every piece that stands still.
    void OccupyStandingPieces(const content::LevelLayout& layout);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    glm::vec2 CentreOf(int column, int row) const;
    int RowAt(float z) const;
    bool Floor(int column, int row) const { return floor_[Index(column, row)]; }
    bool Open(int column, int row) const {
        return Floor(column, row) && !taken_[Index(column, row)];
    }

    // How far up the track a lane `width` wide gets from the start grid: the highest z its
    // centre reaches, and whether that is into the finish.
    struct Reach {
        bool intoFinish = false;
        float highestZ = 0;
    };
    Reach LaneReach(float width) const;

private:
    size_t Index(int column, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(columns_) +
               static_cast<size_t>(column);
    }

    float x0_, z0_;
    int columns_, rows_;
    std::vector<bool> floor_, taken_;
};

}  // namespace levels
