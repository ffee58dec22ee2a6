#include "app/levels/set_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "app/levels/hazard_kinds.h"
#include "app/levels/layout_races.h"
#include "app/levels/level_generator.h"
#include "app/tools/level_contract.h"
#include "content/formats/json_fields.h"
#include "content/formats/level_text.h"
#include "content/formats/track_outline.h"
#include "platform/system/input_file.h"
#include "platform/system/output_file.h"

namespace levels {

namespace {
using tools::Breach;
using tools::LevelSummary;
using tools::Percent;
using tools::Seconds;

constexpr int kLevelsPerTier = 10;
// The first tier's places, level 1 (the tutorial) first; every other tier's offsets from its
// mean, in percentage points: easy at the start, climbing, a breather, hardest at the end.
constexpr double kFirstTier[kLevelsPerTier] = {100, 99, 99, 99, 98, 98, 99, 98, 97, 98};
constexpr double kOffsets[kLevelsPerTier] = {8, 5, 2, -2, 3, -2, -5, 1, -4, -6};
constexpr double kFirstTierMean = 98.5, kLastTierMean = 45;
// Hand-made levels are measured where a level has two bots.
constexpr int kMeasuringPlace = 10;

// The contract with room to spare, so that a level picked here holds it under any seed: more
// room for a candidate's first races, and a little for its confirming ones. A level's casual wins
// keep near its place's target, so that the tiers' means follow the curve whatever the seed; the
// first tier, whose mean must stay high, keeps them high besides.
struct Room {
    double careful, slow, shortest, longest, offTarget, firstTierCasual;
};
constexpr Room kCandidateRoom{0.88, 0.18, 8.6, 28, 0.10, 0.95};
constexpr Room kConfirmingRoom{0.85, 0.14, 8.4, 29, 0.13, 0.93};
// The races a pick is confirmed by, with a seed of their own, and the picks of a place confirmed
// in a round at most.
constexpr int kConfirmingRuns = 150;
constexpr int kConfirmedAtMost = 3;

const LevelSummary* Style(const std::vector<LevelSummary>& styles, const char* name) {
    for (const LevelSummary& s : styles) {
        if (s.style == name)
            return &s;
    }
    return nullptr;
}

double CasualOf(const std::vector<LevelSummary>& styles) {
    const LevelSummary* casual = Style(styles, "casual");
    return casual ? casual->winRate() : 0.0;
}

// What the contract asks, and the room to spare a pick must show besides.
std::vector<Breach> Shortfalls(const std::vector<LevelSummary>& styles, bool hasPits, int place,
                               const Room& room = kCandidateRoom) {
    std::vector<const LevelSummary*> judged;
    judged.reserve(styles.size());
    for (const LevelSummary& s : styles)
        judged.push_back(&s);
    std::vector<Breach> out = tools::LevelBreaches(judged, place, hasPits);
    const LevelSummary* careful = Style(styles, "careful");
    const LevelSummary* slow = Style(styles, "slow");
    if (careful && careful->winRate() < room.careful)
        out.push_back({"room to spare", "careful wins " + Percent(careful->winRate())});
    if (slow && place <= tools::contract::kSlowWinsUpTo && slow->winRate() < room.slow)
        out.push_back({"room to spare", "slow wins " + Percent(slow->winRate())});
    const double casual = CasualOf(styles);
    if (std::abs(casual - CasualTarget(place)) > room.offTarget ||
        (TierOf(place) == 1 && casual < room.firstTierCasual))
        out.push_back({"room to spare", "casual wins " + Percent(casual) + " against a target of " +
                                            Percent(CasualTarget(place))});
    int botFalls = 0, bots = 0;
    for (const LevelSummary& s : styles) {
        botFalls += s.botFalls;
        bots += s.bots;
        if (s.medianSeconds &&
            (*s.medianSeconds < room.shortest || *s.medianSeconds > room.longest))
            out.push_back(
                {"room to spare", "a median " + s.style + " race of " + Seconds(*s.medianSeconds)});
    }
    if (careful && bots > 0 && static_cast<double>(botFalls) / bots > careful->fallRate())
        out.push_back({"room to spare", "bots fall in " + std::to_string(botFalls) + " of " +
                                            std::to_string(bots) + " races"});
    return out;
}

std::uint64_t ConfirmingSeed(std::uint64_t buildSeed, int round) {
    return buildSeed * 1000003u + 7919u * static_cast<std::uint64_t>(round + 1);
}

int CandidateSeed(std::uint64_t buildSeed, int place, int index) {
    std::uint64_t z = buildSeed * 0x9e3779b97f4a7c15ULL +
                      static_cast<std::uint64_t>(place) * 1000003u +
                      static_cast<std::uint64_t>(index);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<int>((z ^ (z >> 31)) & 0x7fffffff);
}

// What a generated level in this place is asked for: a lesson, a pairing, or the tier's mix.
GenerateRequest RequestFor(int place, int seed, const std::set<std::string>& taken) {
    GenerateRequest request;
    request.tier = TierOf(place);
    request.seed = seed;
    request.allowed = KnownAt(place);
    request.takenNames = taken;
    for (const HazardKind& kind : HazardKinds()) {
        if (kind.taughtAt == 0)
            continue;
        if (place == kind.taughtAt)
            request.teach = kind.hazard;
        else if (place > kind.taughtAt && place <= kind.taughtAt + 2)
            request.pair = kind.hazard;
    }
    return request;
}

bool Reserved(int place) {
    for (const HazardKind& kind : HazardKinds()) {
        if (kind.taughtAt > 0 && place >= kind.taughtAt && place <= kind.taughtAt + 2)
            return true;
    }
    return false;
}

std::string TextOf(const content::LevelLayout& layout) {
    engine::InputFile file = engine::ReadInputFile(layout.source, content::kMaxDataFileBytes);
    if (!file.text)
        throw content::ContentError(layout.source + ": " + file.problem);
    return *file.text;
}

void Describe(const BuiltLevel& level, std::ostream& log) {
    char line[240];
    const LevelSummary* careful = Style(level.styles, "careful");
    const LevelSummary* slow = Style(level.styles, "slow");
    std::snprintf(line, sizeof line,
                  "level %3d %-28s target %3.0f%%: casual %s, careful %s in %.1f s, slow %s%s\n",
                  level.place, ("\"" + level.layout.name + "\"").c_str(), level.casualTarget * 100,
                  Percent(CasualOf(level.styles)).c_str(),
                  careful ? Percent(careful->winRate()).c_str() : "-",
                  careful ? careful->medianSeconds.value_or(0) : 0.0,
                  slow ? Percent(slow->winRate()).c_str() : "-",
                  level.handMadeText ? " (hand-made)" : "");
    log << line;
    for (const Breach& b : level.shortfalls)
        log << "    short of " << b.rule << ": " << b.detail << '\n';
}
}  // namespace

double CasualTarget(int level) {
    const int tier = TierOf(level), at = (level - 1) % kLevelsPerTier;
    if (tier == 1)
        return kFirstTier[at] / 100;
    const double mean = kFirstTierMean - (kFirstTierMean - kLastTierMean) * (tier - 1) /
                                             (content::LevelOrigin::kTiers - 1);
    return std::clamp(mean + kOffsets[at], 0.0, 100.0) / 100;
}

std::vector<BuiltLevel> BuildSet(const BuildOptions& options, std::ostream& log) {
    std::vector<BuiltLevel> set(static_cast<size_t>(options.levels));
    for (int place = 1; place <= options.levels; ++place) {
        set[static_cast<size_t>(place - 1)].place = place;
        set[static_cast<size_t>(place - 1)].casualTarget = CasualTarget(place);
    }
    std::vector<bool> filled(set.size(), false);
    std::set<std::string> taken;

    // The hand-made levels: the tutorial first, the others where the curve wants them.
    std::vector<content::LevelLayout> handMade;
    for (content::LevelLayout& layout : content::LoadLevels(options.folder)) {
        if (!layout.generated)
            handMade.push_back(std::move(layout));
    }
    if (handMade.empty())
        throw content::ContentError(options.folder.string() + ": holds no hand-made level");
    auto place = [&](const content::LevelLayout& layout, int at, std::vector<LevelSummary> styles) {
        BuiltLevel& level = set[static_cast<size_t>(at - 1)];
        level.layout = layout;
        level.handMadeText = TextOf(layout);
        level.styles = std::move(styles);
        level.shortfalls = Shortfalls(level.styles, content::HasPits(layout), at);
        filled[static_cast<size_t>(at - 1)] = true;
        taken.insert(layout.name);
    };
    std::vector<PlacedLayout> measuring;
    for (size_t i = 0; i < handMade.size(); ++i)
        measuring.push_back({handMade[i], i == 0 ? 1 : kMeasuringPlace});
    log << "measuring the " << handMade.size() << " hand-made levels\n";
    std::vector<std::vector<LevelSummary>> measured =
        RaceLayouts(measuring, options.runs * 2, options.seed, options.jobs);
    place(handMade[0], 1, measured[0]);
    // The easiest first, each to the free place whose target is nearest its casual wins; one
    // that a slow player rarely wins goes past the places that ask slow wins of it.
    std::vector<size_t> order(handMade.size() - 1);
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i + 1;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return CasualOf(measured[a]) > CasualOf(measured[b]);
    });
    for (size_t i : order) {
        const LevelSummary* slow = Style(measured[i], "slow");
        const bool slowWins = slow && slow->winRate() >= kCandidateRoom.slow;
        int best = 0;
        for (int at = 3; at <= options.levels; ++at) {
            if (filled[static_cast<size_t>(at - 1)] || Reserved(at) ||
                (!slowWins && at <= tools::contract::kSlowWinsUpTo))
                continue;
            if (best == 0 || std::abs(CasualTarget(at) - CasualOf(measured[i])) <
                                 std::abs(CasualTarget(best) - CasualOf(measured[i])))
                best = at;
        }
        if (best == 0)
            throw std::runtime_error("no place is left for the hand-made \"" + handMade[i].name +
                                     "\"");
        place(handMade[i], best, measured[i]);
    }

    // Every other place: candidates, raced together, the nearest to the target that holds.
    struct Candidate {
        int place;
        GeneratedLevel level;
    };
    std::map<int, std::pair<Candidate, std::vector<LevelSummary>>> fallback;
    // The best pick of each place so far; a place whose pick is this near its target is settled.
    std::map<int, std::pair<Candidate, std::vector<LevelSummary>>> best;
    constexpr double kNearEnough = 0.04;
    auto settled = [&](int at) {
        auto found = best.find(at);
        return found != best.end() &&
               std::abs(CasualOf(found->second.second) - CasualTarget(at)) <= kNearEnough;
    };
    for (int round = 0; round < options.rounds; ++round) {
        std::vector<Candidate> candidates;
        for (int at = 1; at <= options.levels; ++at) {
            if (filled[static_cast<size_t>(at - 1)] || settled(at))
                continue;
            for (int k = 0; k < options.candidates; ++k) {
                const int seed = CandidateSeed(options.seed, at, round * options.candidates + k);
                try {
                    candidates.push_back({at, Generate(RequestFor(at, seed, taken))});
                } catch (const std::runtime_error&) {
                    // That draw gave no layout; the others may.
                }
            }
        }
        if (candidates.empty())
            break;
        std::vector<PlacedLayout> racing;
        racing.reserve(candidates.size());
        for (const Candidate& c : candidates)
            racing.push_back({c.level.layout, c.place});
        log << "round " << round + 1 << ": " << candidates.size() << " candidates\n" << std::flush;
        const std::vector<std::vector<LevelSummary>> raced =
            RaceLayouts(racing, options.runs, options.seed, options.jobs);
        // The candidates that hold, each place's nearest its target first, and only those nearer
        // than the place's pick so far.
        std::map<int, std::vector<size_t>> holding;
        for (size_t i = 0; i < candidates.size(); ++i) {
            const int at = candidates[i].place;
            if (Shortfalls(raced[i], content::HasPits(candidates[i].level.layout), at).empty()) {
                holding[at].push_back(i);
                continue;
            }
            // Kept in case no candidate of any round holds: the one nearest to holding.
            auto kept = fallback.find(at);
            const auto score = [&](const std::vector<LevelSummary>& s,
                                   const content::LevelLayout& l) {
                return Shortfalls(s, content::HasPits(l), at).size();
            };
            if (kept == fallback.end() ||
                score(raced[i], candidates[i].level.layout) <
                    score(kept->second.second, kept->second.first.level.layout))
                fallback[at] = {candidates[i], raced[i]};
        }
        // Among many candidates some hold by the luck of their races: a pick is raced again with
        // another seed, and kept only if it holds in those races too.
        std::vector<PlacedLayout> confirming;
        std::vector<size_t> confirmed;
        for (auto& [at, list] : holding) {
            const double target = CasualTarget(at);
            std::stable_sort(list.begin(), list.end(), [&](size_t a, size_t b) {
                return std::abs(CasualOf(raced[a]) - target) <
                       std::abs(CasualOf(raced[b]) - target);
            });
            auto found = best.find(at);
            for (size_t k = 0; k < list.size() && k < kConfirmedAtMost; ++k) {
                if (found != best.end() && std::abs(CasualOf(raced[list[k]]) - target) >=
                                               std::abs(CasualOf(found->second.second) - target))
                    break;
                confirming.push_back({candidates[list[k]].level.layout, at});
                confirmed.push_back(list[k]);
            }
        }
        log << "  confirming " << confirming.size() << " picks\n" << std::flush;
        const std::vector<std::vector<LevelSummary>> again = RaceLayouts(
            confirming, kConfirmingRuns, ConfirmingSeed(options.seed, round), options.jobs);
        std::set<int> done;
        for (size_t j = 0; j < confirmed.size(); ++j) {
            const Candidate& c = candidates[confirmed[j]];
            if (done.contains(c.place) ||
                !Shortfalls(again[j], content::HasPits(c.level.layout), c.place, kConfirmingRoom)
                     .empty())
                continue;
            auto found = best.find(c.place);
            const double target = CasualTarget(c.place);
            if (found == best.end() || std::abs(CasualOf(again[j]) - target) <
                                           std::abs(CasualOf(found->second.second) - target))
                best[c.place] = {c, again[j]};
            done.insert(c.place);
        }
    }
    const auto take = [&](int at, const std::pair<Candidate, std::vector<LevelSummary>>& pick) {
        BuiltLevel& level = set[static_cast<size_t>(at - 1)];
        level.layout = pick.first.level.layout;
        level.stretches = pick.first.level.stretches;
        level.teaches = pick.first.level.teaches;
        level.styles = pick.second;
        filled[static_cast<size_t>(at - 1)] = true;
        return &level;
    };
    for (auto& [at, pick] : best) {
        take(at, pick);
        fallback.erase(at);
    }
    for (auto& [at, kept] : fallback) {
        BuiltLevel* level = take(at, kept);
        level->shortfalls = Shortfalls(level->styles, content::HasPits(level->layout), at);
    }

    // Two picks may have drawn the same name: the later one is named again.
    std::set<std::string> names = taken;
    for (BuiltLevel& level : set) {
        if (!level.handMadeText && names.contains(level.layout.name)) {
            SeededDraws draws(static_cast<std::uint64_t>(level.layout.generated->seed));
            level.layout.name = LevelName(level.stretches, level.teaches, draws, names);
        }
        names.insert(level.layout.name);
        Describe(level, log);
    }
    return set;
}

void WriteSet(const std::vector<BuiltLevel>& set, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (content::LevelFileNumber(entry.path().filename().string()))
            std::filesystem::remove(entry.path());
    }
    for (const BuiltLevel& level : set) {
        const std::string text =
            level.handMadeText ? *level.handMadeText : content::LevelText(level.layout);
        engine::WriteWholeFile(folder / content::LevelFileName(level.place), text,
                               "the level file");
    }
}

}  // namespace levels
