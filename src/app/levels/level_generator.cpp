#include "app/levels/level_generator.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/levels/level_names.h"
#include "app/levels/shape_rules.h"
#include "app/levels/stretches.h"
#include "content/formats/level_text.h"

namespace levels {

namespace {
constexpr int kLevelsPerTier = 10;
// Draws of one seed tried before a request is given up.
constexpr int kAttempts = 200;
constexpr float kRowDepthLow = 1.0f, kRowDepthHigh = 1.5f;

bool Contains(std::span<const Hazard> hazards, Hazard h) {
    return std::find(hazards.begin(), hazards.end(), h) != hazards.end();
}

bool Within(std::span<const Hazard> holds, const std::vector<Hazard>& allowed) {
    return std::all_of(holds.begin(), holds.end(), [&](Hazard h) { return Contains(allowed, h); });
}

// One of `kinds` whose hazards are all in `allowed`, drawn by weight; preferring one that
// features `wanted` when it is given and some do.
template <class Kind>
const Kind* DrawKind(std::span<const Kind> kinds, const std::vector<Hazard>& allowed,
                     std::optional<Hazard> wanted, SeededDraws& draws) {
    std::vector<const Kind*> pool;
    for (const Kind& k : kinds) {
        if (Within(k.holds, allowed) && (!wanted || k.features == *wanted))
            pool.push_back(&k);
    }
    if (pool.empty() && wanted)
        return DrawKind(kinds, allowed, std::nullopt, draws);
    float total = 0;
    for (const Kind* k : pool)
        total += k->weight;
    float pick = draws.Between(0, total);
    for (const Kind* k : pool) {
        pick -= k->weight;
        if (pick < 0)
            return k;
    }
    return pool.empty() ? nullptr : pool.back();
}

// The hazards the level holds: the lesson's one, the pairing's two, or a few of `allowed`.
// The hazards the level holds. Plain blocks give most levels their rows (the rows of other
// kinds leave too much open track for a race to last): a lesson teaches its hazard among blocks
// and the next two levels pair it with them; other levels hold one or two kinds early, more
// later, with blocks.
std::vector<Hazard> ChooseHazards(const GenerateRequest& request,
                                  const std::vector<Hazard>& allowed, SeededDraws& draws) {
    if (request.teach)
        return {*request.teach, Hazard::Block};
    if (request.pair)
        return {*request.pair, Hazard::Block};
    std::vector<Hazard> chosen, left = allowed;
    const int kinds = request.tier <= 2 ? 1 + draws.Below(2) : 2 + draws.Below(2);
    while (static_cast<int>(chosen.size()) < kinds && !left.empty()) {
        const int i = draws.Below(static_cast<int>(left.size()));
        chosen.push_back(left[static_cast<size_t>(i)]);
        left.erase(left.begin() + i);
    }
    if (!Contains(chosen, Hazard::Block) && Contains(allowed, Hazard::Block))
        chosen.push_back(Hazard::Block);
    return chosen;
}

std::optional<GeneratedLevel> TryOnce(const GenerateRequest& request,
                                      const std::vector<Hazard>& allowed, SeededDraws& draws) {
    const float base = static_cast<float>(request.tier - 1) / (content::LevelOrigin::kTiers - 1);
    float difficulty = std::clamp(base + draws.Between(-0.15f, 0.15f), 0.0f, 1.0f);
    if (request.teach)
        difficulty = std::min(difficulty, 0.1f);
    // The levels after a lesson practise it, no harder than their tier.
    if (request.pair)
        difficulty = std::min(difficulty, base);
    const std::vector<Hazard> hazards = ChooseHazards(request, allowed, draws);

    TrackPlan track;
    SegmentContext context{track, draws, difficulty};
    std::vector<NamedStretch> named;
    std::vector<Hazard> shown;
    auto note = [&](Hazard h, std::span<const Hazard> holds,
                    std::span<const std::string_view> places) {
        named.push_back({h, places});
        for (Hazard held : holds) {
            if (!Contains(shown, held))
                shown.push_back(held);
        }
    };

    // Easier levels slow the bots down at the start more often.
    for (Hazard h : {Hazard::Block, Hazard::Pillar}) {
        if (Contains(hazards, h) && !request.teach && draws.Chance(0.7f - 0.5f * difficulty)) {
            BotBlockers(context, h);
            break;
        }
    }

    // Barriers go last with nothing after them (BarrierFinale), but for a lesson in barriers.
    const bool finale = Contains(hazards, Hazard::Barrier) && hazards.size() > 1;
    std::vector<Hazard> upTheTrack = hazards;
    if (finale)
        upTheTrack.erase(std::find(upTheTrack.begin(), upTheTrack.end(), Hazard::Barrier));
    constexpr float kFinaleRoom = 8.0f;
    const float rowsTo = finale ? kLastBarrierZ - kFinaleRoom : kHazardsTo;

    // Rows up the track with their gaps on alternate sides, and features on the floor between.
    const float spacing =
        (request.teach ? 8.0f : Lerp(7.2f, 5.8f, difficulty)) * draws.Between(0.92f, 1.08f);
    const float widest = request.teach ? 5.8f : Lerp(5.8f, 3.4f, difficulty);
    float side = draws.Chance(0.5f) ? 1.0f : -1.0f;
    float z = kHazardsFrom + draws.Between(0, 1.0f);
    size_t next = 0;  // the hazard the next stretch is to feature, in turn
    bool first = true;
    while (true) {
        const float depth = draws.Between(kRowDepthLow, kRowDepthHigh);
        RowSpec row;
        row.z = z;
        row.depth = depth;
        row.gapWidth = std::max(kLane + 0.3f, widest + draws.Between(-0.2f, 0.3f));
        const float swing = kHalf - row.gapWidth / 2 - 0.2f;
        row.gapCentre = side * draws.Between(std::min(1.5f, swing), swing);
        if (z + depth > rowsTo)
            break;
        // A row that cannot stand here gives way to another of the level's rows.
        const RowKind* kind = nullptr;
        float reached = 0;
        bool fits = false;
        for (int tries = 0; tries < 4 && !fits; ++tries) {
            kind = DrawKind(RowKinds(), hazards,
                            tries == 0 ? std::optional<Hazard>(upTheTrack[next % upTheTrack.size()])
                                       : std::nullopt,
                            draws);
            if (!kind)
                break;
            const TrackPlan before = track;
            const std::optional<float> reach = kind->build(context, row);
            fits = reach && z + depth + *reach <= rowsTo;
            if (fits)
                reached = *reach;
            else
                track = before;
        }
        if (!fits) {
            if (first)
                return std::nullopt;
            break;
        }
        first = false;
        if (kind->features == upTheTrack[next % upTheTrack.size()])
            ++next;
        note(kind->features, kind->holds, kind->places);
        const float open = z + depth + reached;
        const float nextZ = open + spacing;
        // A feature on the floor up to the next row.
        if (draws.Chance(request.teach ? 0.3f : 0.4f + 0.4f * difficulty)) {
            const FeatureKind* feature =
                DrawKind(FeatureKinds(), upTheTrack, upTheTrack[next % upTheTrack.size()], draws);
            const float to = std::min(nextZ, rowsTo);
            TrackPlan withoutIt = track;
            if (feature &&
                feature->build(context, open + 0.8f, to - 0.8f, row.gapCentre, -row.gapCentre)) {
                if (feature->features == upTheTrack[next % upTheTrack.size()])
                    ++next;
                note(feature->features, feature->holds, feature->places);
            } else {
                track = withoutIt;
            }
        }
        side = -side;
        z = nextZ;
    }
    if (finale && BarrierFinale(context, z - spacing + 1.0f) > 0) {
        static constexpr std::array<std::string_view, 3> kFinalePlaces{"Finale", "Run-in",
                                                                       "Home Straight"};
        static constexpr std::array<Hazard, 1> kBarrier{Hazard::Barrier};
        note(Hazard::Barrier, kBarrier, kFinalePlaces);
    }
    // Every hazard chosen must show, and nothing else.
    if (named.empty() || shown.size() != hazards.size() ||
        !std::all_of(hazards.begin(), hazards.end(), [&](Hazard h) { return Contains(shown, h); }))
        return std::nullopt;

    GeneratedLevel level;
    level.difficulty = difficulty;
    for (const NamedStretch& s : named)
        level.segments.emplace_back(KindOf(s.hazard).name);
    level.stretches = named;
    level.teaches = request.teach.has_value();
    const std::string name = LevelName(named, request.teach.has_value(), draws, request.takenNames);
    content::LevelLayout layout =
        track.Finish(name, content::LevelOrigin{request.tier, request.seed});
    // Through the file's own reader: what is shipped is what was checked.
    try {
        layout = content::ParseLevel(content::LevelText(layout), "generated layout");
    } catch (const content::ContentError&) {
        return std::nullopt;
    }
    if (!FairnessBreaches(layout).empty())
        return std::nullopt;
    layout.source.clear();
    level.layout = std::move(layout);
    return level;
}
}  // namespace

int FirstLevelOf(int tier) {
    return (tier - 1) * kLevelsPerTier + 1;
}

int TierOf(int level) {
    return (level - 1) / kLevelsPerTier + 1;
}

GeneratedLevel Generate(const GenerateRequest& request) {
    if (request.tier < 1 || request.tier > content::LevelOrigin::kTiers)
        throw std::invalid_argument("a tier runs from 1 to " +
                                    std::to_string(content::LevelOrigin::kTiers));
    std::vector<Hazard> allowed =
        request.allowed.empty() ? KnownAt(FirstLevelOf(request.tier)) : request.allowed;
    // The tier goes into the stream too: one seed gives each tier its own layout.
    SeededDraws draws(static_cast<std::uint64_t>(request.seed) * 0x100000001b3ULL +
                      static_cast<std::uint64_t>(request.tier));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (std::optional<GeneratedLevel> level = TryOnce(request, allowed, draws))
            return *level;
    }
    throw std::runtime_error("no layout for tier " + std::to_string(request.tier) + " from seed " +
                             std::to_string(request.seed) + " meets every rule");
}

}  // namespace levels
