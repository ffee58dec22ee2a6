/*
 * Turns simulation summaries into a list of broken rules, each with the figures that show it.
 * ContractBreaches groups the summaries by level, has LevelBreaches judge each group, and adds the
 * breaches of the curve across levels; PrintContract writes the result. A rule whose figures are
 * not there, such as a style that was not played, is passed over rather than counted as broken.
 */
#include "app/tools/level_contract.h"

#include <cstdio>

#include "app/tools/tier_curve.h"

namespace tools {

// Rounds for reading only. The rules compare the unrounded share, so 0.796 is below a bound of
// 0.80 although both print as 80%.
std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", share * 100);
    return text;
}

std::string Seconds(double seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

namespace {
// Null when the style was not played; the caller then leaves that style's rule out.
const LevelSummary* Find(const std::vector<const LevelSummary*>& styles, const char* name) {
    for (const LevelSummary* s : styles) {
        if (s->style == name)
            return s;
    }
    return nullptr;
}
}  // namespace

std::vector<Breach> LevelBreaches(const std::vector<const LevelSummary*>& styles, int level,
                                  bool hasPits) {
    std::vector<Breach> out;
    if (styles.empty())
        return out;
    const LevelSummary* careful = Find(styles, "careful");
    // A share exactly at the bound passes.
    if (careful && careful->winRate() < contract::kCarefulWins) {
        out.push_back({"careful wins", Percent(careful->winRate()) + " of " +
                                           std::to_string(careful->runs) + " races, at least " +
                                           Percent(contract::kCarefulWins) + " needed"});
    }
    const LevelSummary* slow = Find(styles, "slow");
    // Judged by the `level` passed in, not the summary's own. Level 50 is still held to this rule
    // and level 51 is not.
    if (slow && level <= contract::kSlowWinsUpTo && slow->winRate() < contract::kSlowWins) {
        out.push_back({"slow wins", Percent(slow->winRate()) + " of " + std::to_string(slow->runs) +
                                        " races, at least " + Percent(contract::kSlowWins) +
                                        " needed up to level " +
                                        std::to_string(contract::kSlowWinsUpTo)});
    }
    // Summed over all the styles, because bots race in each style's runs and the bot rule below
    // weighs them together.
    int botFalls = 0, bots = 0;
    for (const LevelSummary* s : styles) {
        const std::string who = s->style + " races";
        if (s->noEnd > 0)
            out.push_back(
                {"every race ends", std::to_string(s->noEnd) + " " + who + " did not end"});
        // Without a median there is nothing to judge. Both bounds are allowed: 8.0 s and 30.0 s
        // pass.
        if (s->medianSeconds && (*s->medianSeconds < contract::kShortestMedian ||
                                 *s->medianSeconds > contract::kLongestMedian)) {
            out.push_back({"race length", "the median " + s->style + " race lasts " +
                                              Seconds(*s->medianSeconds) + ", outside " +
                                              Seconds(contract::kShortestMedian) + " to " +
                                              Seconds(contract::kLongestMedian)});
        }
        if (s->overWall > 0) {
            out.push_back({"walls hold", std::to_string(s->overWall) +
                                             " racers left the track over a wall in " + who});
        }
        // With pits on the level, falls are no breach in themselves; the bots' share of them is
        // weighed after the loop.
        if (!hasPits && s->falls + s->botFalls > 0) {
            out.push_back({"falls only into pits", std::to_string(s->falls + s->botFalls) +
                                                       " racers fell in " + who +
                                                       " on a level without a pit"});
        }
        if (s->stillBots > 0) {
            out.push_back(
                {"bots keep moving",
                 std::to_string(s->stillBots) + " bots stood still for more than 5 s in " + who});
        }
        botFalls += s->botFalls;
        bots += s->bots;
    }
    // Needs a careful player to compare with, and at least one bot so that the division is
    // defined.
    if (careful && bots > 0) {
        const double botRate = static_cast<double>(botFalls) / bots;
        // If careful players fall in 1.5% of races, bots may fall in up to 2.5%: 30 falls in 1000
        // bot races, 3%, is a breach, and 20, 2%, is not.
        if (botRate > careful->fallRate() + contract::kBotFallAllowance) {
            out.push_back({"bots fall no more than a careful player",
                           Percent(botRate) + " of the bots' races ended in a pit (" +
                               std::to_string(botFalls) + " of " + std::to_string(bots) +
                               "), against " + Percent(careful->fallRate()) +
                               " of a careful player's"});
        }
    }
    return out;
}

// The groups point into `levels` rather than copy it, which holds because they do not outlive this
// call. The map keeps them in level order, so the breaches come out that way too.
std::vector<Breach> ContractBreaches(const std::vector<LevelSummary>& levels,
                                     const std::function<bool(int level)>& hasPits) {
    std::map<int, std::vector<const LevelSummary*>> byLevel;
    for (const LevelSummary& s : levels)
        byLevel[s.level].push_back(&s);
    std::vector<Breach> out;
    for (const auto& [level, styles] : byLevel) {
        for (Breach& b : LevelBreaches(styles, level, hasPits(level))) {
            // LevelBreaches leaves the level out of most details, so it is put in front here,
            // where levels are mixed in one list.
            b.detail = "level " + std::to_string(level) + ": " + b.detail;
            out.push_back(std::move(b));
        }
    }
    // These span several levels, so they go last and without a level in front.
    for (Breach& b : CurveBreaches(levels))
        out.push_back(std::move(b));
    return out;
}

// One breach is told in the singular, and each gets an indented line in the order of the list.
void PrintContract(const std::vector<Breach>& breaches, std::ostream& out) {
    if (breaches.empty()) {
        out << "the contract: met\n";
        return;
    }
    out << "the contract: " << breaches.size() << (breaches.size() == 1 ? " breach" : " breaches")
        << '\n';
    for (const Breach& b : breaches)
        out << "  " << b.rule << ": " << b.detail << '\n';
}

}  // namespace tools
