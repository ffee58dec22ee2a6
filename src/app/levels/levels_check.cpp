/*
 * Checks level files and reports on each, from the command's words to its exit code. Every file is
 * loaded and held to the shape rules, those that load are raced in one batch, and the race
 * summaries are judged in turn, all breaches of a file gathering in its one record. Files that
 * make up a whole set are then judged together as well. The result is 0 when every rule is met, 1
 * when one is broken and 2 when the words cannot be used.
 */
#include "app/levels/levels_check.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/levels/layout_races.h"
#include "app/levels/levels_args.h"
#include "app/levels/levels_command.h"
#include "app/levels/set_rules.h"
#include "app/levels/shape_rules.h"
#include "app/tools/level_contract.h"
#include "app/tools/sim_report.h"
#include "app/tools/tier_curve.h"
#include "content/formats/track_outline.h"

namespace levels {

namespace {
constexpr int kDefaultRuns = 50;
constexpr int kDefaultPlace = 10;

struct Checked {
    std::string file;
    int place = kDefaultPlace;
    // Empty when the file did not load; breaches then holds the reason and styles stays empty.
    std::optional<content::LevelLayout> layout;
    std::vector<tools::Breach> breaches;
    std::vector<tools::LevelSummary> styles;
};

std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", share * 100);
    return text;
}

// Whether the files are a whole set: level01.json, level02.json and on, in that order.
bool WholeSet(const std::vector<Checked>& files) {
    for (size_t i = 0; i < files.size(); ++i) {
        // Only the file name counts, so the set may lie in any folder.
        const std::string name = std::filesystem::path(files[i].file).filename().string();
        if (content::LevelFileNumber(name) != static_cast<int>(i + 1) || !files[i].layout)
            return false;
    }
    // A single file is no set, even if it is level01.json.
    return files.size() > 1;
}

void Report(const Checked& c, std::ostream& out) {
    out << c.file;
    if (!c.styles.empty()) {
        out << " (as level " << c.place << ":";
        for (const tools::LevelSummary& s : c.styles) {
            char median[16];
            // A style without a median prints as 0.0.
            std::snprintf(median, sizeof median, "%.1f", s.medianSeconds.value_or(0));
            // The last style is told by its address, so the loop must go by reference: a copy
            // would never match and every entry would end in a comma.
            out << ' ' << s.style << ' ' << Percent(s.winRate()) << " in " << median << " s"
                << (&s == &c.styles.back() ? "" : ",");
        }
        out << ")";
    }
    if (c.breaches.empty()) {
        out << ": meets the contract\n";
        return;
    }
    out << ": breaks " << c.breaches.size() << (c.breaches.size() == 1 ? " rule\n" : " rules\n");
    for (const tools::Breach& b : c.breaches)
        out << "  " << b.rule << ": " << b.detail << '\n';
}
}  // namespace

int RunCheck(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
             bool terminal) {
    (void)terminal;
    LevelsArgs args = LevelsArgs::Parse(words, {"--runs", "--seed", "--level", "--jobs"});
    const std::optional<int> runs = args.Number("--runs", kDefaultRuns, 1, 100000);
    const std::optional<int> seed = args.Number("--seed", 1, 0, 1 << 30);
    const std::optional<int> place = args.Number("--level", kDefaultPlace, 1, 100000);
    // hardware_concurrency may return 0 when the count is unknown, and 0 lies outside the range
    // --jobs accepts.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::optional<int> jobs = args.Number("--jobs", cores, 1, 1024);
    // Asked only when nothing else is wrong, so that a more exact message is not overwritten.
    if (args.error.empty() && args.files.empty())
        args.error = "check needs at least one level file";
    if (!args.error.empty() || !runs || !seed || !place || !jobs) {
        err << "swivel levels: " << args.error << '\n' << LevelsUsage() << '\n';
        return 2;
    }

    std::vector<Checked> files;
    std::vector<content::LevelLayout> layouts;
    for (const std::string& file : args.files) {
        Checked c;
        c.file = file;
        const std::optional<int> number =
            content::LevelFileNumber(std::filesystem::path(file).filename().string());
        // A number in the file's name wins over --level, which serves only files without one.
        c.place = number.value_or(*place);
        try {
            c.layout = content::LoadLevel(file);
            c.breaches = FairnessBreaches(*c.layout);
            layouts.push_back(*c.layout);
        } catch (const content::ContentError& error) {
            // A file that fails to load becomes a breach of its own, and the rest are still
            // checked.
            c.breaches.push_back({"the content check", error.what()});
        }
        files.push_back(std::move(c));
    }

    std::vector<PlacedLayout> placed;
    // Files that did not load leave gaps: if the first and third of three load, this holds 0 and
    // 2, and the second race result belongs to the third file.
    std::vector<size_t> fileOf;  // the file of each layout raced
    for (size_t f = 0; f < files.size(); ++f) {
        if (files[f].layout) {
            placed.push_back({*files[f].layout, files[f].place});
            fileOf.push_back(f);
        }
    }
    const std::vector<std::vector<tools::LevelSummary>> raced =
        RaceLayouts(placed, *runs, static_cast<std::uint64_t>(*seed), *jobs);
    std::vector<tools::LevelSummary> everyLevel;
    for (size_t l = 0; l < placed.size(); ++l) {
        Checked& c = files[fileOf[l]];
        c.styles = raced[l];
        // These point into c.styles, which must not change while they are in use; the loop below
        // adds only to c.breaches.
        std::vector<const tools::LevelSummary*> judged;
        for (const tools::LevelSummary& s : c.styles)
            judged.push_back(&s);
        for (tools::Breach& b : tools::LevelBreaches(judged, c.place, content::HasPits(*c.layout)))
            c.breaches.push_back(std::move(b));
        everyLevel.insert(everyLevel.end(), c.styles.begin(), c.styles.end());
    }

    bool met = true;
    for (const Checked& c : files) {
        Report(c, out);
        met = met && c.breaches.empty();
    }
    // A whole set has every file loaded and in order, so layouts and everyLevel cover all its
    // levels without a gap.
    if (WholeSet(files)) {
        std::vector<tools::Breach> set = SetBreaches(layouts);
        for (tools::Breach& b : tools::CurveBreaches(everyLevel))
            set.push_back(std::move(b));
        out << "the set of " << files.size() << " levels: "
            << (set.empty() ? "meets its rules\n"
                            : "breaks " + std::to_string(set.size()) + " rules\n");
        for (const tools::Breach& b : set)
            out << "  " << b.rule << ": " << b.detail << '\n';
        met = met && set.empty();
    }
    return met ? 0 : 1;
}

}  // namespace levels
