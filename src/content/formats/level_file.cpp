/*
 * Reads levels from JSON, refuses layouts that break the rules of the race, and gathers a folder
 * of numbered files into play order. LoadLevels settles the numbering first and then loads each
 * file; ReadLevel turns the JSON entries into pieces and passes the finished layout to Validate.
 * Checks on a single piece run while it is read, so the checks between pieces can count on ordered
 * ranges and known kinds. Those later checks mostly work on Footprint, the box a piece covers
 * including its movement. The first problem throws a ContentError, so a caller never receives a
 * partly read level.
 */
#include "content/formats/level_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "content/formats/track_outline.h"

namespace content {

namespace {
using Kind = LevelPiece::Kind;

// In the order of LevelPiece::Kind.
constexpr std::array<Named<Kind>, 12> kKinds{{{"floor", Kind::Floor},
                                              {"wall", Kind::Wall},
                                              {"block", Kind::Block},
                                              {"pillar", Kind::Pillar},
                                              {"barrier", Kind::Barrier},
                                              {"mover", Kind::Mover},
                                              {"spinner", Kind::Spinner},
                                              {"bumper", Kind::Bumper},
                                              {"boost", Kind::Boost},
                                              {"slick", Kind::Slick},
                                              {"conveyor", Kind::Conveyor},
                                              {"arm", Kind::Arm}}};
// The number is what LevelPiece::axis holds; Footprint takes 0 as x and anything else as z.
constexpr std::array<Named<int>, 2> kAxes{{{"x", 0}, {"z", 2}}};

// The playing field: a little wider and longer than the track, so walls may stand at its edges.
constexpr float kMaxX = 10.0f;
// Racing runs towards larger z, which is why the boost and finish checks look at a piece's upper z
// edge.
constexpr float kMinZ = -80.0f;
constexpr float kMaxZ = 5.0f;
// A pad narrower than this would not read as one on a phone, nor hold a chair long enough to act.
constexpr float kMinPadSize = 1.0f;
// A conveyor slower than this would seem to do nothing.
constexpr float kMinDrift = 0.5f;
// The half thickness of an arm's bar.
constexpr float kArmHalfWidth = 0.25f;

// Equal ends are refused too, so a range that passes has a positive width with its low end first.
// Footprint and the checks between pieces rely on that order.
glm::vec2 Range(const Fields& fields, const char* field, float min, float max) {
    glm::vec2 range = fields.Numbers<2>(field, min, max);
    if (range[0] >= range[1])
        fields.Fail(field, "must run from a smaller to a larger number");
    return range;
}

// (x, z): each checked against its own axis's bounds.
glm::vec2 Point(const Fields& f) {
    // Numbers takes one pair of bounds for both values, so this passes the widest of the two axes,
    // -80 to 10, and the lines below narrow each one. [-50, 0] gets through here and then fails
    // along x. The y of the result holds z.
    glm::vec2 at = f.Numbers<2>("at", std::min(kMinZ, -kMaxX), std::max(kMaxZ, kMaxX));
    if (std::abs(at.x) > kMaxX)
        f.Fail("at", "puts the piece off the track along x");
    if (at.y < kMinZ || at.y > kMaxZ)
        f.Fail("at", "puts the piece off the track along z");
    return at;
}

void ReadPad(const Fields& f, LevelPiece& p) {
    p.x = Range(f, "x", -kMaxX, kMaxX);
    p.z = Range(f, "z", kMinZ, kMaxZ);
    // Range only guarantees a positive width, so the minimum size needs its own test on both axes.
    for (auto [field, range] : {std::pair{"x", p.x}, std::pair{"z", p.z}}) {
        if (range[1] - range[0] < kMinPadSize)
            f.Fail(field, "must span at least 1 unit, so the pad reads as one");
    }
    switch (p.kind) {
        case Kind::Boost:
            p.speed = f.Number("speed", 2.0f, 40.0f);
            break;
        case Kind::Slick:
            p.drag = f.Number("drag", 0.02f, 1.5f);
            break;
        // ReadPiece sends only boosts, slicks and conveyors here, so this is the conveyor.
        default:
            p.drift = f.Number("drift", -15.0f, 15.0f);
            // The allowed range spans zero, so the band around it is cut out separately: 0.3 is
            // refused, -0.5 is accepted. The sign picks the direction along x.
            if (std::abs(p.drift) < kMinDrift)
                f.Fail("drift", "must be at least 0.5 units a second one way or the other");
            break;
    }
}

// The type comes first because it decides which fields are asked for. A field that belongs to
// another kind, such as a radius on a wall, is never asked for and is refused at the end.
LevelPiece ReadPiece(const Fields& f) {
    LevelPiece p;
    p.kind = f.OneOf("type", kKinds);
    switch (p.kind) {
        case Kind::Floor:
        case Kind::Wall:
        case Kind::Block:
        case Kind::Barrier:
        case Kind::Mover:
            p.x = Range(f, "x", -kMaxX, kMaxX);
            p.z = Range(f, "z", kMinZ, kMaxZ);
            // A floor that gives a height is refused as having an unknown field.
            if (p.kind != Kind::Floor)
                p.height = f.Number("height", 0.1f, 10.0f);
            if (p.kind == Kind::Mover) {
                p.axis = f.OneOf("axis", kAxes);
                // The whole distance covered: Footprint puts half of it on each side of the range
                // given in the file.
                p.travel = f.Number("travel", 0.5f, 20.0f);
                p.period = f.Number("period", 0.5f, 30.0f);
            }
            break;
        case Kind::Pillar:
        case Kind::Spinner:
            p.at = Point(f);
            p.height = f.Number("height", 0.1f, 10.0f);
            if (p.kind == Kind::Pillar) {
                p.radius = f.Number("radius", 0.1f, 4.0f);
            } else {
                p.length = f.Number("length", 1.0f, 12.0f);
                p.speed = f.Number("speed", -720.0f, 720.0f);
            }
            break;
        case Kind::Bumper:
            p.at = Point(f);
            p.radius = f.Number("radius", 0.3f, 2.0f);
            p.strength = f.Number("strength", 4.0f, 40.0f);
            break;
        case Kind::Boost:
        case Kind::Slick:
        case Kind::Conveyor:
            ReadPad(f, p);
            break;
        case Kind::Arm:
            p.at = Point(f);
            p.length = f.Number("length", 1.0f, 10.0f);
            p.height = f.Number("height", 0.1f, 3.0f);
            // Angle and swing are in degrees, and the swing goes to each side: angle 30 with swing
            // 20 sweeps from 10 to 50.
            p.angle = f.Number("angle", -180.0f, 180.0f);
            p.swing = f.Number("swing", 5.0f, 90.0f);
            p.period = f.Number("period", 0.5f, 30.0f);
            break;
    }
    // Must follow the switch, since a field not yet read would be refused as unknown. A new field
    // therefore has to be read above for each kind that may carry it.
    f.RejectUnread();
    return p;
}

// The edges count as floor, so a point on the seam between two adjoining floors is covered.
bool OnFloor(const std::vector<LevelPiece>& pieces, glm::vec2 point) {
    return std::any_of(pieces.begin(), pieces.end(), [&](const LevelPiece& p) {
        return p.kind == Kind::Floor && point.x >= p.x[0] && point.x <= p.x[1] &&
               point.y >= p.z[0] && point.y <= p.z[1];
    });
}

// Pieces are stored in file order, so the index matches the entry's place in the file's list,
// counted from 0.
ContentError PieceError(const LevelLayout& level, size_t i, const std::string& problem) {
    return ContentError(level.source + ": pieces[" + std::to_string(i) + "] (" +
                        std::string(KindName(level.pieces[i].kind)) + ") " + problem);
}

// Grows each footprint by the margin and refuses a point inside it; a point exactly on the grown
// edge passes. With margin 1, a block from x 2 to 4 keeps x between 1 and 5 clear if its z range
// also reaches the point. Pads count as obstacles here; floors do not, because the spot must lie
// on one.
void RequireClear(const LevelLayout& level, glm::vec2 point, float margin,
                  const std::string& what) {
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        const LevelPiece& p = level.pieces[i];
        if (p.kind == Kind::Floor)
            continue;
        auto [x, z] = Footprint(p);
        if (point.x > x[0] - margin && point.x < x[1] + margin && point.y > z[0] - margin &&
            point.y < z[1] + margin) {
            throw PieceError(level, i, "stands on " + what);
        }
    }
}

// Within 20 units of the finish's centre bots launch at no more than 12 units/s, too slowly to
// get over a barrier; a racer's width more keeps them clear of one.
constexpr float kBarrierFreeReach = 21.0f;

// Every racer must be able to reach the line: traps in or behind the finish hold racers short of
// it (bots steer and crawl around them), and bots near it cannot climb barriers.
void RequireAWayIntoTheFinish(const LevelLayout& level) {
    const float finishCentreZ = (track::kFinishFromZ + track::kFinishToZ) * 0.5f;
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        const LevelPiece& p = level.pieces[i];
        if (p.kind == Kind::Floor || p.kind == Kind::Wall)
            continue;
        auto [x, z] = Footprint(p);
        // Looks at the far edge, so a piece that starts before the finish but reaches into it is
        // refused as well.
        if (z[1] > track::kFinishFromZ)
            throw PieceError(level, i,
                             "stands in the finish or behind it, where only floor and "
                             "walls may stand");
        // Measured from the barrier's near edge: one starting 22 units before the centre passes,
        // one starting 20 before it does not.
        if (p.kind == Kind::Barrier && z[0] > finishCentreZ - kBarrierFreeReach) {
            throw PieceError(level, i,
                             "starts within " + std::to_string(int(kBarrierFreeReach)) +
                                 " units of the finish, where bots are too slow to get "
                                 "over it");
        }
    }
}

// A mover, spinner or arm that reached into a wall at the track's edge would press racers through
// it.
void RequireMovingPiecesOnTheTrack(const LevelLayout& level) {
    const TrackOutline outline = OutlineOf(level);
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        const LevelPiece& p = level.pieces[i];
        // Walls, blocks and other still pieces may touch the edge, since they do not push anyone.
        if (p.kind != Kind::Mover && p.kind != Kind::Spinner && p.kind != Kind::Arm)
            continue;
        // The footprint already takes in the full travel, turn or swing, so the piece need not be
        // tested at each moment of its movement.
        auto [x, z] = Footprint(p);
        if (!outline.Contains({x[0], z[0]}) || !outline.Contains({x[1], z[1]}))
            throw PieceError(level, i,
                             "moves beyond the track's edge, where it would push racers through "
                             "the wall");
    }
}

// A pad over a pit would look like floor where there is none.
void RequirePadsOnFloor(const LevelLayout& level) {
    constexpr float kStep = 0.25f;
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        const LevelPiece& p = level.pieces[i];
        if (!p.IsPad())
            continue;
        // Rounding up makes the last step reach or pass the far edge, and the min below pulls it
        // back onto it. A pad 1.1 wide gets 5 steps: 0, 0.25, 0.5, 0.75, 1.0 and 1.1.
        const int across = static_cast<int>(std::ceil((p.x[1] - p.x[0]) / kStep));
        const int along = static_cast<int>(std::ceil((p.z[1] - p.z[0]) / kStep));
        for (int a = 0; a <= across; ++a) {
            for (int b = 0; b <= along; ++b) {
                const glm::vec2 spot{std::min(p.x[1], p.x[0] + kStep * static_cast<float>(a)),
                                     std::min(p.z[1], p.z[0] + kStep * static_cast<float>(b))};
                // Each spot may lie on a different floor piece, so a pad can span adjoining
                // floors.
                if (!OnFloor(level.pieces, spot)) {
                    throw PieceError(level, i,
                                     "lies partly off the floor, where it would look like floor "
                                     "over a pit");
                }
            }
        }
    }
}

using PitCellList = std::vector<std::pair<glm::vec2, glm::vec2>>;

// A cell is a pair of ranges, x first and z second, with the edges included.
bool InAPitCell(const PitCellList& pits, glm::vec2 spot) {
    return std::any_of(pits.begin(), pits.end(), [&](const auto& cell) {
        return spot.x >= cell.first[0] && spot.x <= cell.first[1] && spot.y >= cell.second[0] &&
               spot.y <= cell.second[1];
    });
}

// Whether any spot of the area (x, z ranges), or of its part within `radius` of `centre` when one
// is given, lies over a pit. Only the spots in one of the level's pit cells are asked exactly.
bool PitWithin(const LevelLayout& level, const PitCellList& pits, glm::vec2 x, glm::vec2 z,
               std::optional<std::pair<glm::vec2, float>> disc = std::nullopt) {
    constexpr float kStep = 0.25f;
    for (float a = x[0]; a <= x[1] + 1e-4f; a += kStep) {
        for (float b = z[0]; b <= z[1] + 1e-4f; b += kStep) {
            // Repeated adding can drift just past the far edge; the small tolerance in the loops
            // still admits that step, and the min puts the spot back on the edge.
            const glm::vec2 spot{std::min(a, x[1]), std::min(b, z[1])};
            if (disc && glm::distance(spot, disc->first) > disc->second)
                continue;
            // The box test comes first so that IsPit is asked only about spots in a pit cell.
            if (InAPitCell(pits, spot) && IsPit(level, spot))
                return true;
        }
    }
    return false;
}

// What a racer cannot brake against (a belt's pull, a kick) must not carry it into a pit: the
// floor holds for as far as the push takes a racer, and a little more.
void RequireNoPushIntoAPit(const LevelLayout& level) {
    constexpr float kRoom = 1.0f;
    // Worked out once for the whole level and shared by the pieces below; a level without pits
    // needs no further look.
    const PitCellList pits = PitCells(level);
    if (pits.empty())
        return;
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        const LevelPiece& p = level.pieces[i];
        switch (p.kind) {
            case Kind::Conveyor: {
                // A racer leaves the belt at its drift and slides half as far again.
                const float reach = std::abs(p.drift) * 0.5f + kRoom;
                // The sign of the drift picks the end racers leave by. A belt from x -2 to 2 with
                // drift 6 has a reach of 4, so x 2 to 6 is searched; with drift -6 it is x -6 to
                // -2. The z range stays that of the belt.
                const glm::vec2 beyond = p.drift > 0 ? glm::vec2(p.x[1], p.x[1] + reach)
                                                     : glm::vec2(p.x[0] - reach, p.x[0]);
                if (PitWithin(level, pits, beyond, p.z))
                    throw PieceError(level, i,
                                     "drifts racers off its end into a pit, and no brake holds "
                                     "a racer on a belt");
                break;
            }
            case Kind::Boost: {
                // The push is towards larger z over the pad's own width: speed 20 searches 11
                // units past the upper z edge.
                const float reach = p.speed * 0.5f + kRoom;
                if (PitWithin(level, pits, p.x, {p.z[1], p.z[1] + reach}))
                    throw PieceError(level, i, "kicks racers into a pit ahead of it");
                break;
            }
            case Kind::Bumper: {
                // A bumper throws in whatever direction it is hit, so the search is a disc around
                // its centre; the square only bounds the loops. Radius 1 with strength 12 gives a
                // reach of 8.
                const float reach = p.radius + p.strength * 0.5f + kRoom;
                if (PitWithin(level, pits, {p.at.x - reach, p.at.x + reach},
                              {p.at.y - reach, p.at.y + reach}, std::pair{p.at, reach}))
                    throw PieceError(level, i, "throws racers into a pit beside it");
                break;
            }
            default:
                break;
        }
    }
}

// Starts with the fixed places that every level shares: each needs floor under it and a unit of
// clearance around it. The remaining checks look at the pieces, and the first failure ends the
// run, so their order decides which problem is reported.
void Validate(const LevelLayout& level) {
    struct Spot {
        glm::vec2 at;
        const char* what;
    };
    // The points are (x, z) pairs; the bots start on either side of the player at the same z.
    const Spot spots[] = {
        {{0, track::kStartZ}, "the player's start"},
        {{-track::kBotOffsetX, track::kStartZ}, "the first bot's start"},
        {{track::kBotOffsetX, track::kStartZ}, "the second bot's start"},
        {{track::kRestPoint.x, track::kRestPoint.z}, "the finish's resting point"}};
    for (const Spot& spot : spots) {
        if (!OnFloor(level.pieces, spot.at)) {
            throw ContentError(level.source + ": there is no floor under " + spot.what);
        }
        RequireClear(level, spot.at, 1.0f, spot.what);
    }
    RequireAWayIntoTheFinish(level);
    RequireMovingPiecesOnTheTrack(level);
    RequirePadsOnFloor(level);
    RequireNoPushIntoAPit(level);
}
}  // namespace

// Returns the x range and then the z range, low end first. Moving pieces give the area of their
// whole movement, and the checks above depend on that, so a new moving kind needs its own case
// here rather than the default.
std::pair<glm::vec2, glm::vec2> Footprint(const LevelPiece& p) {
    switch (p.kind) {
        case Kind::Pillar:
        case Kind::Bumper:
            return {{p.at.x - p.radius, p.at.x + p.radius}, {p.at.y - p.radius, p.at.y + p.radius}};
        case Kind::Arm: {
            // The pivot and the tip at every angle of the swing, and the bar's own width.
            glm::vec2 low = p.at, high = p.at;
            constexpr int kSteps = 32;
            // Takes 33 tips, including both ends and the middle of the swing. Angle 0 points
            // towards larger z and positive angles turn towards larger x. An arm of length 4 at
            // (0, -20) with angle 0 and swing 90 covers x -4 to 4 and z -20 to -16, and the bar's
            // width then adds 0.25 on every side.
            for (int i = 0; i <= kSteps; ++i) {
                const float degrees =
                    p.angle - p.swing + 2 * p.swing * static_cast<float>(i) / kSteps;
                const float r = glm::radians(degrees);
                const glm::vec2 tip = p.at + p.length * glm::vec2(std::sin(r), std::cos(r));
                low = glm::min(low, tip);
                high = glm::max(high, tip);
            }
            low -= glm::vec2(kArmHalfWidth);
            high += glm::vec2(kArmHalfWidth);
            return {{low.x, high.x}, {low.y, high.y}};
        }
        case Kind::Spinner: {
            // The bar turns about its middle, so half its length reaches out each way: length 6
            // covers 3 units around the centre.
            float r = p.length * 0.5f;
            return {{p.at.x - r, p.at.x + r}, {p.at.y - r, p.at.y + r}};
        }
        case Kind::Mover: {
            // Works on copies, so the piece keeps its own ranges. A mover from x -1 to 1 with
            // travel 4 along x covers x -3 to 3.
            glm::vec2 x = p.x, z = p.z;
            (p.axis == 0 ? x : z) += glm::vec2(-p.travel * 0.5f, p.travel * 0.5f);
            return {x, z};
        }
        default:
            return {p.x, p.z};
    }
}

// Searches by value, so names stay right even if the table's order changes; a kind missing from
// the table gives the plain word.
std::string_view KindName(LevelPiece::Kind kind) {
    for (const auto& named : kKinds) {
        if (named.value == kind)
            return named.name;
    }
    return "piece";
}

LevelLayout ReadLevel(const Json& root, const std::string& source) {
    const Fields top(root, source);
    LevelLayout level;
    level.source = source;
    level.name = top.Text("name");
    // The origin is optional, but once present it must hold both a tier and a seed and nothing
    // else.
    if (top.Has("generated")) {
        const Fields origin = top.Object("generated");
        level.generated = LevelOrigin{origin.Count("tier", "tiers"), origin.Count("seed", "seeds")};
        // Count already refuses negative numbers but lets 0 through, so the lower bound matters
        // here as well as the upper.
        if (level.generated->tier < 1 || level.generated->tier > LevelOrigin::kTiers)
            origin.Fail("tier", "is " + std::to_string(level.generated->tier) + ", outside 1 to " +
                                    std::to_string(LevelOrigin::kTiers));
        // The nested reader notes its own fields; the check on the top object does not look inside
        // it.
        origin.RejectUnread();
    }
    const Json& pieces = top.Array("pieces");
    if (pieces.empty())
        top.Fail("pieces", "must list at least the floor");
    // Tested before any piece is read, so an oversized list costs no reading and none of the
    // checks that compare pieces with each other.
    if (pieces.size() > kMaxLevelPieces) {
        top.Fail("pieces", "lists " + std::to_string(pieces.size()) +
                               " pieces, but a level holds at most " +
                               std::to_string(kMaxLevelPieces));
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string where = source + ": pieces[" + std::to_string(i) + "]";
        // Fields expects an object, so a stray number or string in the list is caught before one
        // is built on it.
        if (!pieces[i].is_object())
            throw ContentError(where + " must be an object, but is " + Shown(pieces[i]));
        level.pieces.push_back(ReadPiece(Fields(pieces[i], where)));
    }
    top.RejectUnread();
    // Has to wait for the full list, because a piece may appear in the file before the floor it
    // stands on.
    Validate(level);
    return level;
}

// Text from memory takes the same path as a file, with the same checks; only the name in the
// messages differs.
LevelLayout ParseLevel(const std::string& text, const std::string& source) {
    return ReadLevel(ParseJsonText(text, source), source);
}

LevelLayout LoadLevel(const std::filesystem::path& file) {
    return ReadLevel(ReadJsonFile(file.string(), "level file"), file.string());
}

// Pads to two digits and lets longer numbers grow: 7 gives level07.json, 12 gives level12.json and
// 100 gives level100.json. LevelFileNumber compares against this result, so a change here also
// changes which names are accepted.
std::string LevelFileName(int number) {
    return std::string("level") + (number < 10 ? "0" : "") + std::to_string(number) + ".json";
}

// The length test leaves at least one character between stem and extension, which keeps the
// substring below valid. A number too large for int, or one with trailing letters such as
// level12a.json, gives nullopt. So does level7.json, because 7 is spelled level07.json.
std::optional<int> LevelFileNumber(const std::string& fileName) {
    constexpr std::string_view kStem = "level", kExtension = ".json";
    if (fileName.size() <= kStem.size() + kExtension.size() || !fileName.starts_with(kStem) ||
        !fileName.ends_with(kExtension))
        return std::nullopt;
    const std::string_view digits = std::string_view(fileName).substr(
        kStem.size(), fileName.size() - kStem.size() - kExtension.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // One spelling per number, so that two files can never claim the same place.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 ||
        LevelFileName(number) != fileName)
        return std::nullopt;
    return number;
}

std::vector<LevelLayout> LoadLevels(const std::filesystem::path& folder) {
    // A directory is listed in no particular order; the map sorts the files by number, so 10 comes
    // after 9.
    std::map<int, std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // Files with another extension are passed over, while a .json file with a wrong name stops
        // the load, so a misnamed level is not silently left out.
        if (entry.path().extension() != ".json")
            continue;
        const std::optional<int> number = LevelFileNumber(entry.path().filename().string());
        if (!number) {
            throw ContentError(entry.path().string() +
                               ": is not a level file; level files are numbered in play order, " +
                               LevelFileName(1) + ", " + LevelFileName(2) + " and on");
        }
        files.emplace(*number, entry.path());
    }
    // A folder that cannot be opened also leaves the map empty, so this test comes first and
    // reports the real cause.
    if (error)
        throw ContentError(folder.string() + ": the level folder cannot be read (" +
                           error.message() + ")");
    if (files.empty())
        throw ContentError(folder.string() + ": holds no level files (" + LevelFileName(1) +
                           " and on)");
    // A gap would quietly move every later level to another place in the game.
    int expected = 1;
    // The keys rise, so the first mismatch is the lowest gap: with files 1, 2 and 4, the loop
    // meets 4 while expecting 3 and reports level03.json as missing.
    for (const auto& [number, file] : files) {
        if (number != expected) {
            throw ContentError((folder / LevelFileName(expected)).string() + ": is missing, but " +
                               file.filename().string() + " comes after it");
        }
        ++expected;
    }
    // Contents are read only after the numbering has passed, and the position in the list is the
    // level number minus one.
    std::vector<LevelLayout> levels;
    levels.reserve(files.size());
    for (const auto& [number, file] : files)
        levels.push_back(LoadLevel(file));
    return levels;
}

// The asset folder is a macro fixed at compile time, so this path does not depend on the working
// directory if the macro holds an absolute path.
std::filesystem::path DefaultLevelFolder() {
    return std::filesystem::path(SWIVEL_ASSET_DIR) / "levels";
}

}  // namespace content
