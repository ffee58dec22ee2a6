#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/levels/level_names.h"
#include "app/tools/breach.h"
#include "app/tools/sim_report.h"
#include "content/formats/level_file.h"

namespace levels {

struct BuildOptions {
    // The candidates' seeds and the races that judge them; not the seeds a reviewer's
    // `swivel sim` plays by default, so that the simulation is a fresh test of the set.
    std::uint64_t seed = 2027;
    int levels = 100;
    // Candidates generated for a level at a time, the rounds of them tried before a level is
    // given up, and the races a style each is judged by.
    int candidates = 24;
    int rounds = 6;
    int runs = 60;
    int jobs = 1;
    // Where the hand-made levels are read from (the shipped folder: those with no "generated").
    std::filesystem::path folder;
};

// One level of the set: a hand-made one, or the candidate picked for its place.
struct BuiltLevel {
    int place = 0;
    content::LevelLayout layout;
    // A hand-made level's file as it was, kept byte for byte.
    std::optional<std::string> handMadeText;
    double casualTarget = 0;
    std::vector<tools::LevelSummary> styles;  // careful, casual, slow, as measured here
    // What its place asked of it that no candidate gave (empty for a level that holds).
    std::vector<tools::Breach> shortfalls;
    // A generated level's name's makings.
    std::vector<NamedStretch> stretches;
    bool teaches = false;
};

// The casual win rate a level's place aims for on the curve: tiers of ten from about 97% down
// to 45%, each opening easier than the last one ended and climbing with a breather.
double CasualTarget(int level);

// The shipped set made again: the hand-made levels of `folder` (the first, the tutorial, first;
// the others where their casual win rate falls on the curve), and for every other place the
// candidate, of those generated for it that hold the contract with room to spare, whose casual
// win rate is nearest the place's target. The same options give the same set.
std::vector<BuiltLevel> BuildSet(const BuildOptions& options, std::ostream& log);

// Writes the set as `folder`/level01.json on, first removing the level files there.
void WriteSet(const std::vector<BuiltLevel>& set, const std::filesystem::path& folder);

}  // namespace levels
