/*
 * Boils the single races of a simulation down to one summary per style and level, then writes
 * those as an aligned text table or as CSV. Summarise comes first, and both writers take its
 * result in the order it gives. A median time may be missing, when no race of a group ended, and
 * each writer shows that in its own way.
 */
#include "app/tools/sim_report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "platform/system/output_file.h"

namespace tools {

namespace {
using Outcome = RaceResult::Outcome;

// Takes a copy, so sorting leaves the caller's list alone. The list must not be empty: with n = 0
// the index n / 2 - 1 would wrap round. {5, 1, 3} gives 3, and {4, 1, 3, 2} gives (2 + 3) / 2 =
// 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Seconds(const std::optional<double>& seconds) {
    if (!seconds)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", *seconds);
    return text;
}
}  // namespace

std::vector<LevelSummary> Summarise(const std::vector<RaceRecord>& records,
                                    const std::vector<PlayStyle>& styles) {
    // The key is the style's index and then the level, and the map's sorted order is what puts the
    // styles as played and the levels rising. The pointers refer into `records`, which outlives
    // them.
    std::map<std::pair<int, int>, std::vector<const RaceRecord*>> groups;
    for (const RaceRecord& record : records)
        groups[{record.job.style, record.job.level}].push_back(&record);
    std::vector<LevelSummary> summaries;
    for (const auto& [key, races] : groups) {
        LevelSummary s;
        // `at` throws std::out_of_range if a record's style index does not fit `styles`, so both
        // must come from the same run.
        s.style = styles.at(static_cast<size_t>(key.first)).name;
        s.level = key.second;
        s.runs = static_cast<int>(races.size());
        std::vector<double> seconds, launches;
        for (const RaceRecord* race : races) {
            const RaceResult& r = race->result;
            s.playerWins += r.outcome == Outcome::PlayerWon;
            s.botWins += r.outcome == Outcome::BotWon;
            s.falls += r.outcome == Outcome::FellIntoPit;
            // A count of racers and not a yes or no: a race where the player and one bot go over
            // adds 2, so the total can exceed the runs.
            s.overWall += r.overWall;
            s.noEnd += r.outcome == Outcome::NoEnd;
            s.bots += r.bots;
            s.botFalls += r.botFalls;
            s.stillBots += r.stillBots;
            // A race without an end has no finishing time to offer and would skew the median, but
            // its launches still count below.
            if (r.outcome != Outcome::NoEnd)
                seconds.push_back(r.seconds);
            launches.push_back(r.launches);
            s.cpuSeconds += race->cpuSeconds;
        }
        if (!seconds.empty())
            s.medianSeconds = Median(seconds);
        // Needs no check for empty, as a group exists only once a race has been put in it.
        s.medianLaunches = Median(launches);
        summaries.push_back(s);
    }
    return summaries;
}

void PrintTable(const std::vector<LevelSummary>& summaries, std::ostream& out) {
    char line[200];
    // The column widths here must match those of the row format below, or the headings drift off
    // their columns.
    std::snprintf(line, sizeof line, "%-8s %5s %5s %13s %8s %6s %9s %7s %9s %9s %9s %10s\n",
                  "style", "level", "runs", "player wins", "bot wins", "falls", "over wall",
                  "no end", "median s", "launches", "bot falls", "bots still");
    out << line;
    for (const LevelSummary& s : summaries) {
        char wins[32];
        // Joined into one text first so that the row can pad it as a single column: 17 wins in 20
        // runs become "17 (85%)".
        std::snprintf(wins, sizeof wins, "%d (%.0f%%)", s.playerWins, s.winRate() * 100);
        std::snprintf(line, sizeof line, "%-8s %5d %5d %13s %8d %6d %9d %7d %9s %9.1f %9d %10d\n",
                      s.style.c_str(), s.level, s.runs, wins, s.botWins, s.falls, s.overWall,
                      s.noEnd, Seconds(s.medianSeconds).c_str(), s.medianLaunches, s.botFalls,
                      s.stillBots);
        out << line;
    }
}

void WriteCsv(const std::vector<LevelSummary>& summaries, const std::filesystem::path& file) {
    // The whole text is built in memory and handed over in one call. Each row must keep the column
    // order of the heading.
    std::ostringstream out;
    out << "style,level,runs,player_wins,bot_wins,falls,over_wall,no_end,win_rate,median_seconds,"
           "median_launches,bots,bot_falls,bots_still\n";
    for (const LevelSummary& s : summaries) {
        // The win rate goes out as a fraction, 0.85 and not 85. A missing median leaves its cell
        // empty, where the table prints "-".
        out << s.style << ',' << s.level << ',' << s.runs << ',' << s.playerWins << ',' << s.botWins
            << ',' << s.falls << ',' << s.overWall << ',' << s.noEnd << ',' << s.winRate() << ','
            << (s.medianSeconds ? Seconds(s.medianSeconds) : "") << ',' << s.medianLaunches << ','
            << s.bots << ',' << s.botFalls << ',' << s.stillBots << '\n';
    }
    engine::WriteWholeFile(file, out.str(), "the table");
}

}  // namespace tools
