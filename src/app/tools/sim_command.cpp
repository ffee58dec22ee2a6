/*
 * Runs the sim command from its arguments to its exit code. The options become a list of jobs, the
 * jobs are played by the workers, and the records are summed up into the summaries that the
 * tables, the speed line, the verdict and the optional files are all made from. The shared content
 * is loaded before the workers fork and stays alive until the reports are done. The code is 2 for
 * arguments that cannot be used, 1 for an exception or for levels that misbehaved, else 0.
 */
#include "app/tools/sim_command.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/tools/level_contract.h"
#include "app/tools/race_workers.h"
#include "app/tools/shared_content.h"
#include "app/tools/sim_options.h"
#include "app/tools/sim_report.h"
#include "app/tools/tier_curve.h"
#include "app/tools/win_rate_chart.h"
#include "content/formats/track_outline.h"

namespace tools {

namespace {
using Clock = std::chrono::steady_clock;

// Says how far the simulation has got: one line rewritten in place on a terminal, else a line
// every tenth of the way.
class ProgressLine {
public:
    ProgressLine(std::ostream& err, size_t total, bool terminal)
        : err_(err), total_(total), terminal_(terminal) {}

    void Update(size_t done) {
        if (terminal_) {
            Clock::time_point now = Clock::now();
            // At most five updates a second reach the terminal, but the last one is never held
            // back, as it also ends the line.
            if (done < total_ && now - shown_ < std::chrono::milliseconds(200))
                return;
            shown_ = now;
            // The carriage return goes back over the old text; the count only grows, so the new
            // text covers it fully.
            err_ << "\rsim: " << done << " of " << total_ << " races"
                 << (done == total_ ? "\n" : "") << std::flush;
        } else if (done * 10 / total_ > shownTenths_ || done == total_) {
            // Of 45 races the 5th prints (50 / 45 is 1), the 6th to 8th do not, and the 9th does
            // (90 / 45 is 2).
            shownTenths_ = done * 10 / total_;
            err_ << "sim: " << done << " of " << total_ << " races\n" << std::flush;
        }
    }

private:
    std::ostream& err_;
    size_t total_;
    bool terminal_;
    Clock::time_point shown_{};
    size_t shownTenths_ = 0;
};

// Two styles on levels 1 to 3 with 10 runs make 60 jobs. The layout is left at -1 in each of them.
std::vector<RaceJob> Jobs(const SimOptions& options) {
    std::vector<RaceJob> jobs;
    for (int style = 0; style < static_cast<int>(options.styles.size()); ++style) {
        for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
            for (int run = 0; run < options.runs; ++run)
                jobs.push_back({style, level, run, RaceSeed(options.seed, level, run)});
        }
    }
    return jobs;
}

// Speed is reckoned from processor time, not from the wall clock, so it does not grow with the
// workers: 600 races that took 120 processor seconds print 5.0, even if four workers were through
// in 30.
void PrintSpeed(const std::vector<LevelSummary>& summaries, int workers, double wallSeconds,
                std::ostream& out) {
    int races = 0;
    double cpu = 0;
    for (const LevelSummary& s : summaries) {
        races += s.runs;
        cpu += s.cpuSeconds;
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "%d races in %.1f s on %d worker%s: %.1f races a second on one core", races,
                  wallSeconds, workers, workers == 1 ? "" : "s", cpu > 0 ? races / cpu : 0.0);
    out << line;
    for (const LevelSummary& s : summaries) {
        // Level 1 gets its own figure for each style, which can be compared between simulations
        // that cover different levels.
        if (s.level == 1 && s.cpuSeconds > 0) {
            std::snprintf(line, sizeof line, "; level 1 (%s): %.1f", s.style.c_str(),
                          s.runs / s.cpuSeconds);
            out << line;
        }
    }
    out << '\n';
}
// Win rates say little over a few races: the contract is judged from this many a style on.
constexpr int kRunsToJudge = 50;

void PrintVerdict(const std::vector<LevelSummary>& summaries, int runs, std::ostream& out) {
    if (runs < kRunsToJudge) {
        out << "the contract: judged from " << kRunsToJudge << " runs a style\n";
        return;
    }
    const std::vector<content::LevelLayout> layouts =
        content::LoadLevels(content::DefaultLevelFolder());
    PrintContract(
        ContractBreaches(summaries,
                         [&](int level) {
                             // Levels count from 1 and the list from 0, so level 1 looks at entry
                             // 0; a level beyond the list throws.
                             return content::HasPits(layouts.at(static_cast<size_t>(level - 1)));
                         }),
        out);
}
}  // namespace

int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool terminal) {
    SimParse parsed = ParseSimOptions(args);
    if (!parsed.options) {
        err << "swivel sim: " << parsed.error << "; see swivel sim --help\n";
        return 2;
    }
    if (parsed.options->help) {
        out << SimHelp() << '\n';
        return 0;
    }
    const SimOptions& options = *parsed.options;
    try {
        // The workers share what is loaded here; a --level-file plays in every level's place.
        const SharedContent shared(options.levelFile);
        const int levels = shared.levels();
        // The number of levels is known only once the content is loaded, so this check cannot be
        // made with the other options.
        if (options.lastLevel > levels) {
            err << "swivel sim: --levels goes up to " << levels << ": there are " << levels
                << " levels; see swivel sim --help\n";
            return 2;
        }
        std::vector<RaceJob> jobs = Jobs(options);
        // Without a number of jobs from the options there is one worker per hardware thread; the
        // library may answer 0 when it cannot tell, hence the floor of 1.
        int workers = options.jobs > 0
                          ? options.jobs
                          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        // A worker without a race would be forked for nothing: 3 races on 8 threads get 3 workers.
        workers = std::min(workers, static_cast<int>(jobs.size()));
        ProgressLine progress(err, jobs.size(), terminal);
        // The clock starts after the loading, so the wall time covers the races alone.
        Clock::time_point start = Clock::now();
        std::vector<RaceRecord> records =
            PlayRaces(jobs, options.styles, workers, [&](size_t done) { progress.Update(done); });
        double wall = std::chrono::duration<double>(Clock::now() - start).count();
        std::vector<LevelSummary> summaries = Summarise(records, options.styles);
        PrintTable(summaries, out);
        PrintTierTable(SummariseTiers(summaries), out);
        PrintSpeed(summaries, workers, wall, out);
        PrintVerdict(summaries, options.runs, out);
        // The files come after the tables, so an exception while writing one does not cost the
        // printed results.
        if (options.csvFile) {
            WriteCsv(summaries, *options.csvFile);
            out << "table written to " << options.csvFile->string() << '\n';
        }
        if (options.chartFile) {
            WriteWinRateChart(summaries, *options.chartFile);
            out << "chart written to " << options.chartFile->string() << '\n';
        }
        // Both are faults of the levels, not of a player.
        int stuck = 0, overWall = 0;
        for (const LevelSummary& s : summaries) {
            stuck += s.noEnd;
            overWall += s.overWall;
        }
        // The 60 here is the default limitSeconds of RaceSetup, which the workers leave as it is;
        // the two have to change together.
        if (stuck > 0) {
            err << "swivel sim: " << stuck << (stuck == 1 ? " race" : " races")
                << " did not end in 60 s\n";
        }
        if (overWall > 0) {
            err << "swivel sim: " << overWall << (overWall == 1 ? " racer" : " racers")
                << " left the track over a wall\n";
        }
        // The reports are printed in full either way; the code lets a script notice a bad level
        // without reading them.
        return stuck > 0 || overWall > 0 ? 1 : 0;
    } catch (const std::exception& error) {
        err << "swivel sim: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace tools
