/*
 * Gathers the level summaries into tiers of ten levels per style, prints them, and checks the
 * casual style's win rates against the bounds in `curve`. CurveBreaches builds the tiers itself,
 * so it takes the level summaries directly. A tier is judged by whichever of its levels were
 * played: levels 1 to 12 give a full first tier and a second one made of levels 11 and 12. A tier
 * with no levels is not checked at all.
 */
#include "app/tools/tier_curve.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace tools {

namespace {
// Must equal the style name the summaries carry, or CurveBreaches skips every tier and reports
// nothing.
constexpr const char* kCurveStyle = "casual";

// Takes a share from 0 to 1, so 0.953 becomes "95.3%".
std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}
}  // namespace

// Levels count from 1, hence the shift before dividing: level 10 gives 9 / 10 + 1 = 1, and level
// 11 gives 10 / 10 + 1 = 2.
int TierOfLevel(int level) {
    return (level - 1) / curve::kLevelsPerTier + 1;
}

std::vector<TierSummary> SummariseTiers(const std::vector<LevelSummary>& levels) {
    std::vector<TierSummary> tiers;
    // Holds positions in `tiers` and not pointers, because push_back may move the elements.
    std::map<std::pair<std::string, int>, size_t> index;
    std::map<size_t, int> counted;
    for (const LevelSummary& s : levels) {
        const int tier = TierOfLevel(s.level);
        // The current size is the position a new tier is about to take. For a style and tier
        // already known, nothing is inserted and `found` leads to the old position.
        auto [found, added] = index.try_emplace({s.style, tier}, tiers.size());
        if (added) {
            TierSummary t;
            t.style = s.style;
            t.tier = tier;
            t.firstLevel = t.lastLevel = s.level;
            t.lowestLevel = s.level;
            t.lowestWinRate = s.winRate();
            t.shortestMedian = t.longestMedian = s.medianSeconds.value_or(0);
            tiers.push_back(t);
        }
        // Taken only after the push_back above, which could have left an earlier reference
        // dangling.
        TierSummary& t = tiers[found->second];
        const int n = ++counted[found->second];
        t.firstLevel = std::min(t.firstLevel, s.level);
        t.lastLevel = std::max(t.lastLevel, s.level);
        t.runs += s.runs;
        t.playerWins += s.playerWins;
        // A running mean over the levels, each weighing the same however many runs it had. Rates
        // of 1.0, 0.8 and 0.6 move it from 1.0 to 0.9 to 0.8. `n` must already count this level.
        t.meanWinRate += (s.winRate() - t.meanWinRate) / n;
        // Strictly less, so on a tie the level that came first is the one named.
        if (s.winRate() < t.lowestWinRate) {
            t.lowestWinRate = s.winRate();
            t.lowestLevel = s.level;
        }
        t.falls += s.falls;
        t.botFalls += s.botFalls;
        t.stillBots += s.stillBots;
        t.overWall += s.overWall;
        t.noEnd += s.noEnd;
        if (s.medianSeconds) {
            t.shortestMedian = std::min(t.shortestMedian, *s.medianSeconds);
            t.longestMedian = std::max(t.longestMedian, *s.medianSeconds);
        }
    }
    return tiers;
}

void PrintTierTable(const std::vector<TierSummary>& tiers, std::ostream& out) {
    char line[220];
    std::snprintf(line, sizeof line, "%-8s %4s %7s %6s %8s %14s %6s %9s %10s %9s %6s %11s\n",
                  "style", "tier", "levels", "runs", "wins", "lowest level", "falls", "bot falls",
                  "bots still", "over wall", "no end", "median s");
    out << line;
    for (const TierSummary& t : tiers) {
        // Each pair is put together as text first, such as "11-20" or "17: 60%", so that the row
        // can pad it as one column.
        char levels[16], lowest[24], medians[24];
        std::snprintf(levels, sizeof levels, "%d-%d", t.firstLevel, t.lastLevel);
        std::snprintf(lowest, sizeof lowest, "%d: %.0f%%", t.lowestLevel, t.lowestWinRate * 100);
        std::snprintf(medians, sizeof medians, "%.1f-%.1f", t.shortestMedian, t.longestMedian);
        std::snprintf(line, sizeof line, "%-8s %4d %7s %6d %8s %14s %6d %9d %10d %9d %6d %11s\n",
                      t.style.c_str(), t.tier, levels, t.runs, Percent(t.meanWinRate).c_str(),
                      lowest, t.falls, t.botFalls, t.stillBots, t.overWall, t.noEnd, medians);
        out << line;
    }
}

std::vector<Breach> CurveBreaches(const std::vector<LevelSummary>& levels) {
    const std::vector<TierSummary> tiers = SummariseTiers(levels);
    std::vector<Breach> out;
    // The casual tier handled last. It points into `tiers`, which is const and so never moves its
    // elements.
    const TierSummary* before = nullptr;
    for (const TierSummary& t : tiers) {
        if (t.style != kCurveStyle)
            continue;
        const std::string name = "tier " + std::to_string(t.tier) + " (levels " +
                                 std::to_string(t.firstLevel) + "-" + std::to_string(t.lastLevel) +
                                 ")";
        if (t.tier == 1 && t.meanWinRate < curve::kFirstTierLow) {
            out.push_back({"the curve starts easy", name + ": casual wins " +
                                                        Percent(t.meanWinRate) + ", at least " +
                                                        Percent(curve::kFirstTierLow) + " needed"});
        }
        // Only the last tier has a ceiling as well as a floor: at 0.60 it is reported for being
        // too easy, at 0.30 for being too hard.
        if (t.tier == curve::kLastTier &&
            (t.meanWinRate < curve::kLastTierLow || t.meanWinRate > curve::kLastTierHigh)) {
            out.push_back({"the curve ends hard", name + ": casual wins " + Percent(t.meanWinRate) +
                                                      ", " + Percent(curve::kLastTierLow) + " to " +
                                                      Percent(curve::kLastTierHigh) + " needed"});
        }
        // Compares neighbours only, so a gap in the levels played is not taken for a rise. After a
        // tier at 60%, one at 66% is reported and one at 64% is not. The "5 points" in the message
        // is plain text and has to be changed along with kMostRise.
        if (before && before->tier == t.tier - 1 &&
            t.meanWinRate > before->meanWinRate + curve::kMostRise) {
            out.push_back({"the curve falls", name + ": casual wins " + Percent(t.meanWinRate) +
                                                  ", more than 5 points above tier " +
                                                  std::to_string(before->tier) + "'s " +
                                                  Percent(before->meanWinRate)});
        }
        // Goes through all levels again to find this tier's own. With a mean of 80% the limit is
        // 55%, so a level at 50% is reported. The "25 points" in the message likewise has to
        // follow kMostBelowMean.
        for (const LevelSummary& s : levels) {
            if (s.style != kCurveStyle || TierOfLevel(s.level) != t.tier ||
                s.winRate() >= t.meanWinRate - curve::kMostBelowMean)
                continue;
            out.push_back({"levels keep to their tier",
                           "level " + std::to_string(s.level) + ": casual wins " +
                               Percent(s.winRate()) + ", more than 25 points below " + name +
                               "'s " + Percent(t.meanWinRate)});
        }
        // Set even when the tier broke a bound, so the next is always measured against its real
        // neighbour.
        before = &t;
    }
    return out;
}

}  // namespace tools
