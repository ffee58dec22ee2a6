/*
 * Runs the `swivel levels` subcommands: RunLevels takes the first word as the command and hands
 * the rest to one handler, whose result is the exit status. Generate, Build and Sheet parse their
 * words with LevelsArgs, return 2 with the usage text on any parsing complaint, and only then
 * start reading, building or writing. They catch nothing themselves, so a std::exception thrown
 * below them ends in RunLevels as a message and status 1.
 */
#include "app/levels/levels_command.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <limits>
#include <thread>

#include "app/levels/level_generator.h"
#include "app/levels/level_sheet.h"
#include "app/levels/levels_args.h"
#include "app/levels/levels_check.h"
#include "app/levels/set_builder.h"
#include "content/formats/level_text.h"
#include "platform/system/output_file.h"

namespace levels {

namespace {
constexpr int kMostSeed = std::numeric_limits<int>::max();

// Each check writes `args.error` only while it is still empty, so the first complaint is the one
// printed.
int Generate(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    LevelsArgs args = LevelsArgs::Parse(words, {"--tier", "--seed", "--out"});
    std::optional<int> tier = args.Number("--tier", 0, 1, content::LevelOrigin::kTiers);
    std::optional<int> seed = args.Number("--seed", 0, 0, kMostSeed);
    // Seed 0 is in range and also the fallback, so the number alone cannot show that the option
    // was left out; Text can.
    if (args.error.empty() && (!args.Text("--tier") || !args.Text("--seed")))
        args.error = "generate needs --tier and --seed";
    if (args.error.empty() && !args.files.empty())
        args.error = "generate takes no file but through --out";
    if (!args.error.empty() || !tier || !seed) {
        err << "swivel levels: " << args.error << '\n' << LevelsUsage() << '\n';
        return 2;
    }
    GenerateRequest request;
    request.tier = *tier;
    request.seed = *seed;
    const GeneratedLevel level = levels::Generate(request);
    const std::string text = content::LevelText(level.layout);
    const std::optional<std::string> file = args.Text("--out");
    // Without --out the level text is all that goes to `out`, with no summary line, so the output
    // can be redirected straight into a level file.
    if (!file) {
        out << text;
        return 0;
    }
    engine::WriteWholeFile(*file, text, "the level file");
    out << "\"" << level.layout.name << "\" (tier " << *tier << ", seed " << *seed
        << ") written to " << *file << ":";
    // The last segment is told by its address, not its text, so a segment name that occurs twice
    // still gets its comma.
    for (const std::string& segment : level.segments)
        out << ' ' << segment << (&segment == &level.segments.back() ? "" : ",");
    out << '\n';
    return 0;
}
int Build(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    LevelsArgs args = LevelsArgs::Parse(words, {"--seed", "--levels", "--candidates", "--rounds",
                                                "--runs", "--jobs", "--from", "--out"});
    // hardware_concurrency may give 0 when the count is unknown; at least one job is needed.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    BuildOptions options;
    // The defaults come from a fresh BuildOptions, so an option left out keeps the value declared
    // there.
    const std::optional<int> seed =
        args.Number("--seed", static_cast<int>(options.seed), 0, kMostSeed);
    const std::optional<int> count = args.Number("--levels", options.levels, 1, 999);
    const std::optional<int> candidates = args.Number("--candidates", options.candidates, 1, 1000);
    const std::optional<int> rounds = args.Number("--rounds", options.rounds, 1, 100);
    const std::optional<int> runs = args.Number("--runs", options.runs, 1, 10000);
    const std::optional<int> jobs = args.Number("--jobs", cores, 1, 1024);
    if (args.error.empty() && !args.files.empty())
        args.error = "build takes no file; --from and --out name its folders";
    if (!args.error.empty() || !seed || !count || !candidates || !rounds || !runs || !jobs) {
        err << "swivel levels: " << args.error << '\n' << LevelsUsage() << '\n';
        return 2;
    }
    options.seed = static_cast<std::uint64_t>(*seed);
    options.levels = *count;
    options.candidates = *candidates;
    options.rounds = *rounds;
    options.runs = *runs;
    options.jobs = *jobs;
    options.folder = args.Text("--from").value_or(content::DefaultLevelFolder().string());
    // --out falls back to the --from folder, so with neither given the set is written over the
    // default level folder.
    const std::filesystem::path folder = args.Text("--out").value_or(options.folder.string());
    // BuildSet must finish before WriteSet starts: WriteSet first removes the numbered level files
    // in its folder, which may be the very ones the hand-made levels were read from. Their text
    // survives because each BuiltLevel carries it.
    const std::vector<BuiltLevel> set = BuildSet(options, out);
    WriteSet(set, folder);
    int lacking = 0;
    for (const BuiltLevel& level : set)
        lacking += level.shortfalls.empty() ? 0 : 1;
    out << set.size() << " levels written to " << folder.string();
    if (lacking > 0)
        out << "; " << lacking << " of them fall short of what their place asks";
    out << '\n';
    // The set is on disk either way; 1 tells a script that, say, 3 of 100 levels have shortfalls.
    return lacking > 0 ? 1 : 0;
}
int Sheet(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    LevelsArgs args = LevelsArgs::Parse(words, {"--from"});
    // The one file word is the picture to write; the levels to draw come from --from.
    if (args.error.empty() && args.files.size() != 1)
        args.error = "sheet needs one picture file to write";
    if (!args.error.empty()) {
        err << "swivel levels: " << args.error << '\n' << LevelsUsage() << '\n';
        return 2;
    }
    const std::filesystem::path folder =
        args.Text("--from").value_or(content::DefaultLevelFolder().string());
    const std::vector<content::LevelLayout> levels = content::LoadLevels(folder);
    WriteLevelSheet(levels, args.files.front());
    out << "a sheet of " << levels.size() << " levels written to " << args.files.front() << '\n';
    return 0;
}
}  // namespace

// Ends without a line break, which callers add.
std::string LevelsUsage() {
    return "usage: swivel levels generate --tier T --seed S [--out FILE]\n"
           "       swivel levels check FILE... [--runs N] [--seed S] [--level N] [--jobs J]\n"
           "       swivel levels build [--seed S] [--levels N] [--candidates C] [--rounds R]\n"
           "                           [--runs N] [--jobs J] [--from DIR] [--out DIR]\n"
           "       swivel levels sheet FILE.png [--from DIR]";
}

int RunLevels(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              bool terminal) {
    // The empty test comes first because front() on an empty vector is undefined. No words at all
    // is an error (usage on `err`, 2); asking for help is not (usage on `out`, 0).
    if (args.empty() || args.front() == "--help" || args.front() == "-h") {
        (args.empty() ? err : out) << LevelsUsage() << '\n';
        return args.empty() ? 2 : 0;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    try {
        if (args.front() == "generate")
            return Generate(rest, out, err);
        if (args.front() == "check")
            return RunCheck(rest, out, err, terminal);
        if (args.front() == "build")
            return Build(rest, out, err);
        if (args.front() == "sheet")
            return Sheet(rest, out, err);
    } catch (const std::exception& error) {
        err << "swivel levels: " << error.what() << '\n';
        return 1;
    }
    // Reached only by an unknown command, since each known one returns above.
    err << "swivel levels: unknown command " << args.front() << '\n' << LevelsUsage() << '\n';
    return 2;
}

}  // namespace levels
