#include "content/formats/level_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include "content/formats/track_outline.h"

namespace content {

namespace {
using Kind = LevelPiece::Kind;

constexpr std::array<Named<Kind>, 7> kKinds{{{"floor", Kind::Floor},
                                             {"wall", Kind::Wall},
                                             {"block", Kind::Block},
                                             {"pillar", Kind::Pillar},
                                             {"barrier", Kind::Barrier},
                                             {"mover", Kind::Mover},
                                             {"spinner", Kind::Spinner}}};
constexpr std::array<Named<int>, 2> kAxes{{{"x", 0}, {"z", 2}}};

// The playing field: a little wider and longer than the track, so walls may stand at its edges.
constexpr float kMaxX = 10.0f;
constexpr float kMinZ = -80.0f;
constexpr float kMaxZ = 5.0f;

glm::vec2 Range(const Fields& fields, const char* field, float min, float max) {
    glm::vec2 range = fields.Numbers<2>(field, min, max);
    if (range[0] >= range[1])
        fields.Fail(field, "must run from a smaller to a larger number");
    return range;
}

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
            if (p.kind != Kind::Floor)
                p.height = f.Number("height", 0.1f, 10.0f);
            if (p.kind == Kind::Mover) {
                p.axis = f.OneOf("axis", kAxes);
                p.travel = f.Number("travel", 0.5f, 20.0f);
                p.period = f.Number("period", 0.5f, 30.0f);
            }
            break;
        case Kind::Pillar:
        case Kind::Spinner:
            // x then z, each checked against its own side of the field.
            p.at = f.Numbers<2>("at", kMinZ, kMaxX);
            if (std::abs(p.at.x) > kMaxX)
                f.Fail("at", "puts the piece off the track along x");
            if (p.at.y > kMaxZ)
                f.Fail("at", "puts the piece off the track along z");
            p.height = f.Number("height", 0.1f, 10.0f);
            if (p.kind == Kind::Pillar) {
                p.radius = f.Number("radius", 0.1f, 4.0f);
            } else {
                p.length = f.Number("length", 1.0f, 12.0f);
                p.speed = f.Number("speed", -720.0f, 720.0f);
            }
            break;
    }
    f.RejectUnread();
    return p;
}

bool OnFloor(const std::vector<LevelPiece>& pieces, glm::vec2 point) {
    return std::any_of(pieces.begin(), pieces.end(), [&](const LevelPiece& p) {
        return p.kind == Kind::Floor && point.x >= p.x[0] && point.x <= p.x[1] &&
               point.y >= p.z[0] && point.y <= p.z[1];
    });
}

ContentError PieceError(const LevelLayout& level, size_t i, const std::string& problem) {
    return ContentError(level.source + ": pieces[" + std::to_string(i) + "] (" +
                        std::string(KindName(level.pieces[i].kind)) + ") " + problem);
}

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
        if (z[1] > track::kFinishFromZ)
            throw PieceError(level, i,
                             "stands in the finish or behind it, where only floor and "
                             "walls may stand");
        if (p.kind == Kind::Barrier && z[0] > finishCentreZ - kBarrierFreeReach) {
            throw PieceError(level, i,
                             "starts within " + std::to_string(int(kBarrierFreeReach)) +
                                 " units of the finish, where bots are too slow to get "
                                 "over it");
        }
    }
}

// A mover or spinner that reached into a wall at the track's edge would press racers through it.
void RequireMovingPiecesOnTheTrack(const LevelLayout& level) {
    const TrackOutline outline = OutlineOf(level);
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        const LevelPiece& p = level.pieces[i];
        if (p.kind != Kind::Mover && p.kind != Kind::Spinner)
            continue;
        auto [x, z] = Footprint(p);
        if (!outline.Contains({x[0], z[0]}) || !outline.Contains({x[1], z[1]}))
            throw PieceError(level, i,
                             "moves beyond the track's edge, where it would push racers through "
                             "the wall");
    }
}

void Validate(const LevelLayout& level) {
    struct Spot {
        glm::vec2 at;
        const char* what;
    };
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
}
}  // namespace

std::pair<glm::vec2, glm::vec2> Footprint(const LevelPiece& p) {
    switch (p.kind) {
        case Kind::Pillar:
            return {{p.at.x - p.radius, p.at.x + p.radius}, {p.at.y - p.radius, p.at.y + p.radius}};
        case Kind::Spinner: {
            float r = p.length * 0.5f;
            return {{p.at.x - r, p.at.x + r}, {p.at.y - r, p.at.y + r}};
        }
        case Kind::Mover: {
            glm::vec2 x = p.x, z = p.z;
            (p.axis == 0 ? x : z) += glm::vec2(-p.travel * 0.5f, p.travel * 0.5f);
            return {x, z};
        }
        default:
            return {p.x, p.z};
    }
}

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
    if (top.Has("generated")) {
        const Fields origin = top.Object("generated");
        level.generated = LevelOrigin{origin.Count("tier", "tiers"), origin.Count("seed", "seeds")};
        if (level.generated->tier < 1 || level.generated->tier > LevelOrigin::kTiers)
            origin.Fail("tier", "is " + std::to_string(level.generated->tier) + ", outside 1 to " +
                                    std::to_string(LevelOrigin::kTiers));
        origin.RejectUnread();
    }
    const Json& pieces = top.Array("pieces");
    if (pieces.empty())
        top.Fail("pieces", "must list at least the floor");
    if (pieces.size() > kMaxLevelPieces) {
        top.Fail("pieces", "lists " + std::to_string(pieces.size()) +
                               " pieces, but a level holds at most " +
                               std::to_string(kMaxLevelPieces));
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string where = source + ": pieces[" + std::to_string(i) + "]";
        if (!pieces[i].is_object())
            throw ContentError(where + " must be an object, but is " + Shown(pieces[i]));
        level.pieces.push_back(ReadPiece(Fields(pieces[i], where)));
    }
    top.RejectUnread();
    Validate(level);
    return level;
}

LevelLayout ParseLevel(const std::string& text, const std::string& source) {
    return ReadLevel(ParseJsonText(text, source), source);
}

LevelLayout LoadLevel(const std::filesystem::path& file) {
    return ReadLevel(ReadJsonFile(file.string(), "level file"), file.string());
}

std::string LevelFileName(int number) {
    return std::string("level") + (number < 10 ? "0" : "") + std::to_string(number) + ".json";
}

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
    std::map<int, std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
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
    if (error)
        throw ContentError(folder.string() + ": the level folder cannot be read (" +
                           error.message() + ")");
    if (files.empty())
        throw ContentError(folder.string() + ": holds no level files (" + LevelFileName(1) +
                           " and on)");
    // A gap would quietly move every later level to another place in the game.
    int expected = 1;
    for (const auto& [number, file] : files) {
        if (number != expected) {
            throw ContentError((folder / LevelFileName(expected)).string() + ": is missing, but " +
                               file.filename().string() + " comes after it");
        }
        ++expected;
    }
    std::vector<LevelLayout> levels;
    levels.reserve(files.size());
    for (const auto& [number, file] : files)
        levels.push_back(LoadLevel(file));
    return levels;
}

std::filesystem::path DefaultLevelFolder() {
    return std::filesystem::path(SWIVEL_ASSET_DIR) / "levels";
}

}  // namespace content
