/*
 * Paints a set of levels onto one canvas, a tile for each in a grid filled row by row, and saves
 * it as a PNG. A tile turns track units into pixels, and all the drawing of a track goes through
 * it, so nothing else needs to know where on the sheet a level sits. Nothing is erased or blended
 * here: what is painted later covers what came before, so the order of the drawing calls decides
 * what is seen. The fixed sizes of tile, header and margin depend on each other and on the text
 * offsets used when writing the sheet.
 */
#include "app/levels/level_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/tools/chart_canvas.h"
#include "content/formats/track_outline.h"

namespace levels {

namespace {
using content::LevelPiece;
using Kind = LevelPiece::Kind;
using tools::ChartCanvas;
using tools::Rgb;

constexpr int kColumns = 10;
constexpr float kScale = 3.0f;  // pixels a unit
constexpr float kLeftX = -6.6f, kRightX = 6.6f, kBackZ = -75.6f, kFrontZ = 0.6f;
constexpr int kTileWidth = 132;
// 76.2 units at 3 pixels each are 228.6, cut to 228 whole pixels.
constexpr int kTrackHeight = static_cast<int>((kFrontZ - kBackZ) * kScale);
constexpr int kTileHeight = kTrackHeight + 46;
// Room for the title, at 38, and the legend's swatches, from 62 to 78, above the first row of
// tiles.
constexpr int kHeader = 96;
constexpr int kMargin = 16;

constexpr Rgb kBackground{246, 247, 250};
constexpr Rgb kInk{40, 40, 48};
constexpr Rgb kFaint{120, 124, 138};
constexpr Rgb kFloor{188, 202, 230};
constexpr Rgb kPit{16, 20, 31};
constexpr Rgb kRim{255, 210, 58};
constexpr Rgb kStart{255, 255, 255};
constexpr Rgb kFinishDark{34, 34, 34};

// The pieces' colours, as the track shows them (the top of each).
Rgb ColourOf(Kind kind) {
    switch (kind) {
        case Kind::Floor:
            return kFloor;
        case Kind::Wall:
            return {79, 195, 247};
        case Kind::Block:
            return {255, 183, 77};
        case Kind::Pillar:
            return {149, 117, 205};
        case Kind::Barrier:
            return {240, 215, 40};
        case Kind::Mover:
            return {239, 83, 80};
        case Kind::Spinner:
            return {236, 64, 122};
        case Kind::Bumper:
            return {174, 234, 0};
        case Kind::Boost:
            return {13, 71, 161};
        case Kind::Slick:
            return {100, 255, 218};
        case Kind::Conveyor:
            return {55, 71, 79};
        case Kind::Arm:
            return {29, 233, 182};
    }
    // Reached only by a value that none of the cases names. A new kind needs its own case, here
    // and in DrawPiece.
    return kFaint;
}

// The walls change colour with the level, as on the track.
Rgb WallColour(int number) {
    static constexpr Rgb kWalls[] = {
        {79, 195, 247}, {255, 138, 101}, {186, 104, 200}, {129, 199, 132}};
    // Levels count from 1: level 1 takes the first colour, level 4 the last and level 5 the first
    // again. A number of 0 would index before the array.
    return kWalls[(number - 1) % 4];
}

Rgb Lighter(Rgb c) {
    // Two parts white to one part colour, so 79 becomes (79 + 510) / 3 = 196. The sum is worked
    // out as an int and cannot overflow the byte, and 255 stays 255.
    auto mix = [](std::uint8_t v) { return static_cast<std::uint8_t>((v + 2 * 255) / 3); };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

// Where a point of the track lands in a tile whose track's top-left corner is (left, top).
struct Tile {
    float left, top;
    float X(float x) const { return left + (x - kLeftX) * kScale; }
    // Pixels count downwards while z grows up the sheet, so z is subtracted: kFrontZ lands on the
    // tile's top and kBackZ 228.6 pixels below it.
    float Y(float z) const { return top + (kFrontZ - z) * kScale; }
    void Box(ChartCanvas& canvas, glm::vec2 x, glm::vec2 z, Rgb colour) const {
        // Because Y turns z round, z[1] gives the upper edge and z[0] the lower. The right and
        // lower edges are kept at least one pixel past the others, or a thin strip could round to
        // nothing: one 0.1 units deep is only 0.3 pixels. Both ranges must run from low to high.
        canvas.Fill(static_cast<int>(std::lround(X(x[0]))), static_cast<int>(std::lround(Y(z[1]))),
                    std::max(static_cast<int>(std::lround(X(x[1]))),
                             static_cast<int>(std::lround(X(x[0]))) + 1),
                    std::max(static_cast<int>(std::lround(Y(z[0]))),
                             static_cast<int>(std::lround(Y(z[1]))) + 1),
                    colour);
    }
};

void DrawPiece(ChartCanvas& canvas, const Tile& tile, const LevelPiece& p, int number) {
    switch (p.kind) {
        // DrawTrack has already laid the floor. Painting it again here would cover the start line,
        // the finish and any piece drawn earlier.
        case Kind::Floor:
            break;
        case Kind::Wall:
            tile.Box(canvas, p.x, p.z, WallColour(number));
            break;
        case Kind::Block:
        case Kind::Barrier:
            tile.Box(canvas, p.x, p.z, ColourOf(p.kind));
            break;
        case Kind::Mover: {
            // The whole footprint goes down first in the pale colour, then the piece at its own
            // place over it. The other way round the footprint would hide the piece.
            auto [x, z] = content::Footprint(p);
            tile.Box(canvas, x, z, Lighter(ColourOf(p.kind)));
            tile.Box(canvas, p.x, p.z, ColourOf(p.kind));
            break;
        }
        case Kind::Pillar:
            canvas.FillDisc(tile.X(p.at.x), tile.Y(p.at.y), p.radius * kScale, ColourOf(p.kind));
            break;
        case Kind::Spinner:
            // The bar turns about its middle, so the disc it sweeps has half its length as radius.
            // The bar itself is drawn lying across the track, 2.5 pixels thick.
            canvas.FillDisc(tile.X(p.at.x), tile.Y(p.at.y), p.length / 2 * kScale,
                            Lighter(ColourOf(p.kind)));
            canvas.Line(tile.X(p.at.x - p.length / 2), tile.Y(p.at.y),
                        tile.X(p.at.x + p.length / 2), tile.Y(p.at.y), 0.5f * kScale + 1,
                        ColourOf(p.kind));
            break;
        case Kind::Bumper:
            canvas.FillDisc(tile.X(p.at.x), tile.Y(p.at.y), p.radius * kScale, ColourOf(p.kind));
            break;
        case Kind::Boost:
        case Kind::Slick:
            tile.Box(canvas, p.x, p.z, ColourOf(p.kind));
            break;
        case Kind::Conveyor:
            // Stripes start half a unit in and repeat every 1.5 units: a belt from -3 to 3 has
            // them at -2.5, -1, 0.5 and 2.
            tile.Box(canvas, p.x, p.z, ColourOf(p.kind));
            // Stripes across it, as the belt's chevrons show it moving.
            for (float x = p.x[0] + 0.5f; x < p.x[1]; x += 1.5f)
                tile.Box(canvas, {x, x + 0.4f}, p.z, {255, 214, 0});
            break;
        case Kind::Arm:
            // The arm where it points, and faintly at both ends of its swing.
            for (float degrees : {p.angle - p.swing, p.angle + p.swing, p.angle}) {
                // Angles are measured from the z axis towards x, hence sine for x and cosine for
                // z: 0 degrees points straight up the sheet, 90 to the right.
                const float r = glm::radians(degrees);
                // Comparing floats exactly works here, as the list holds p.angle itself. It comes
                // last so that the thick line lies over the two thin ones.
                const bool rest = degrees == p.angle;
                canvas.Line(tile.X(p.at.x), tile.Y(p.at.y), tile.X(p.at.x + p.length * std::sin(r)),
                            tile.Y(p.at.y + p.length * std::cos(r)),
                            rest ? 0.5f * kScale + 1 : 1.0f,
                            rest ? ColourOf(p.kind) : Lighter(ColourOf(p.kind)));
            }
            break;
    }
}

void DrawTrack(ChartCanvas& canvas, const Tile& tile, const content::LevelLayout& level,
               int number) {
    const content::TrackOutline outline = content::OutlineOf(level);
    // The outline dark, then the floor over it: what stays dark is a pit.
    tile.Box(canvas, outline.x, outline.z, kPit);
    for (const auto& [x, z] : content::PitCells(level))
        tile.Box(canvas, x, {z[0] - 0.25f, z[0]}, kRim);
    for (const LevelPiece& p : level.pieces) {
        if (p.kind == Kind::Floor)
            tile.Box(canvas, p.x, p.z, kFloor);
    }
    tile.Box(canvas, outline.x, {content::track::kStartZ + 1.0f, content::track::kStartZ + 1.4f},
             kStart);
    for (int i = 0; i < 8; ++i) {
        // Both edges are worked out from the index by the same sum, so one square ends exactly
        // where the next begins and rounding opens no gap. On a track 12 units wide each square is
        // 1.5 wide.
        const float x0 = outline.x[0] + (outline.x[1] - outline.x[0]) * static_cast<float>(i) / 8;
        const float x1 =
            outline.x[0] + (outline.x[1] - outline.x[0]) * static_cast<float>(i + 1) / 8;
        tile.Box(canvas, {x0, x1},
                 {content::track::kFinishFromZ, content::track::kFinishFromZ + 0.75f},
                 i % 2 ? kStart : kFinishDark);
    }
    // Pieces need this second pass: drawn along with the floor, one listed before a floor piece
    // could vanish under it.
    for (const LevelPiece& p : level.pieces)
        DrawPiece(canvas, tile, p, number);
}

// The name in at most two lines that fit the tile, cut with an ellipsis if it is longer.
std::vector<std::string> Lines(ChartCanvas& canvas, const std::string& name, int size, int width) {
    // Starting with one empty line keeps back() valid and gives an empty name a single blank line.
    std::vector<std::string> lines{""};
    size_t from = 0;
    while (from < name.size()) {
        size_t space = name.find(' ', from);
        const std::string word =
            name.substr(from, space == std::string::npos ? space : space - from);
        // After the last word this moves to the end of the name, which ends the loop.
        from = space == std::string::npos ? name.size() : space + 1;
        const std::string joined = lines.back().empty() ? word : lines.back() + " " + word;
        // A word that opens the first line is taken however wide it is, since there is no shorter
        // way to place it.
        if (canvas.TextWidth(joined, size) <= width || lines.back().empty())
            lines.back() = joined;
        else if (lines.size() < 2)
            lines.push_back(word);
        else {
            // Both lines are in use, so this word and all after it are dropped.
            lines.back() += "...";
            break;
        }
    }
    return lines;
}

void Legend(ChartCanvas& canvas) {
    struct Entry {
        const char* name;
        Rgb colour;
    };
    // The swatches ask the same functions as the tiles, so a changed colour carries over. Walls
    // differ from level to level; the legend shows level 1's.
    const Entry entries[] = {{"block", ColourOf(Kind::Block)},
                             {"pillar", ColourOf(Kind::Pillar)},
                             {"mover", ColourOf(Kind::Mover)},
                             {"spinner", ColourOf(Kind::Spinner)},
                             {"barrier", ColourOf(Kind::Barrier)},
                             {"bumper", ColourOf(Kind::Bumper)},
                             {"boost", ColourOf(Kind::Boost)},
                             {"slick", ColourOf(Kind::Slick)},
                             {"belt", ColourOf(Kind::Conveyor)},
                             {"arm", ColourOf(Kind::Arm)},
                             {"pit", kPit},
                             {"wall", WallColour(1)}};
    int x = kMargin;
    for (const Entry& e : entries) {
        canvas.Fill(x, 62, x + 16, 78, e.colour);
        canvas.Text(e.name, x + 22, 76, 16, kInk, ChartCanvas::Align::Left);
        // A swatch with its gap takes 22 pixels, then come the word and 16 more: a word 40 wide
        // moves the next entry on by 78.
        x += 22 + canvas.TextWidth(e.name, 16) + 16;
    }
}
}  // namespace

void WriteLevelSheet(const std::vector<content::LevelLayout>& levels,
                     const std::filesystem::path& file) {
    const int count = static_cast<int>(levels.size());
    // Rounds up, so 21 levels take 3 rows. No levels give 0 rows, and a sheet of title and legend
    // alone.
    const int rows = (count + kColumns - 1) / kColumns;
    ChartCanvas canvas(kMargin * 2 + kColumns * kTileWidth, kHeader + rows * kTileHeight + kMargin,
                       kBackground);
    canvas.Text("The levels, in play order (start at the bottom, finish at the top)", kMargin, 38,
                24, kInk, ChartCanvas::Align::Left, true);
    Legend(canvas);
    const float trackWidth = (kRightX - kLeftX) * kScale;
    for (int i = 0; i < count; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        // The track is 39.6 pixels wide in a tile of 132, so 46.2 are left free on either side.
        const float left =
            static_cast<float>(kMargin + column * kTileWidth) + (kTileWidth - trackWidth) / 2;
        const float top = static_cast<float>(kHeader + row * kTileHeight);
        const content::LevelLayout& level = levels[static_cast<size_t>(i)];
        DrawTrack(canvas, Tile{left, top}, level, i + 1);
        const int centre = kMargin + column * kTileWidth + kTileWidth / 2;
        const int below = static_cast<int>(top) + kTrackHeight + 15;
        // The number is dark for a generated level and red for any other.
        canvas.Text(std::to_string(i + 1), centre, below, 14,
                    level.generated ? kInk : Rgb{200, 70, 40}, ChartCanvas::Align::Centre, true);
        const std::vector<std::string> lines = Lines(canvas, level.name, 11, kTileWidth - 8);
        for (size_t l = 0; l < lines.size(); ++l)
            canvas.Text(lines[l], centre, below + 14 + static_cast<int>(l) * 13, 11, kFaint,
                        ChartCanvas::Align::Centre);
    }
    canvas.SavePng(file);
}

}  // namespace levels
