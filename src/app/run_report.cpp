/*
 * Prints two plain-text summaries to a stream the caller supplies. The run report passes each
 * trace event through Describe, which answers with an empty string for events not worth a line,
 * and those are skipped. The profile table prints one row per frame phase and a closing row for
 * the total, all through one lambda so that the columns line up.
 */
#include "app/run_report.h"

#include <cmath>
#include <string>

namespace app {

namespace {
std::string Describe(const engine::Json& e) {
    const std::string ev = e["ev"];
    if (ev == "scene")
        return "scene " + e["name"].get<std::string>() + " loaded";
    if (ev == "state")
        return "match state " + e["state"].get<std::string>();
    if (ev == "bot")
        return "bot " + std::to_string(e["i"].get<int>()) + " placed, wearing " +
               e["skin"].get<std::string>();
    if (ev == "launch") {
        // Speed over the ground, leaving out vy: vx 3 and vz 4 give 5.0.
        float speed = std::hypot(e["vx"].get<float>(), e["vz"].get<float>());
        char line[96];
        // A long racer name is cut to fit the 96 bytes, terminator included, rather than
        // overrunning them.
        std::snprintf(line, sizeof line, "%s launched at %.1f units a second",
                      e["racer"].get<std::string>().c_str(), speed);
        return line;
    }
    if (ev == "end")
        return e["win"].get<bool>() ? "the player won the level" : "the level was lost";
    if (ev == "analytics")
        return "analytics event " + e["name"].get<std::string>();
    // Other integer keys fall through to the empty string and stay out of the report.
    if (ev == "store.int" && (e["key"] == "gold" || e["key"] == "level")) {
        return e["key"].get<std::string>() + " saved as " + std::to_string(e["value"].get<int>());
    }
    return "";
}
}  // namespace

void PrintFrameProfile(const engine::FrameProfile& profile, std::FILE* out) {
    std::fprintf(out, "frame phases over %llu frames   last us   mean us   share\n",
                 static_cast<unsigned long long>(profile.frames()));
    const double frame = profile.total().meanSeconds;
    auto row = [&](const char* name, const engine::FrameProfile::Timing& timing) {
        // A phase averaging 0.002 s in a 0.016 s frame has a share of 12.5%. A mean frame of zero
        // gives 0.0 instead of a division by zero.
        const double share = frame > 0 ? 100.0 * timing.meanSeconds / frame : 0.0;
        std::fprintf(out, "  %-28s %9.1f %9.1f %6.1f%%\n", name, timing.lastSeconds * 1e6,
                     timing.meanSeconds * 1e6, share);
    };
    for (std::size_t i = 0; i < engine::kFramePhases; ++i) {
        const auto phase = static_cast<engine::FramePhase>(i);
        row(engine::PhaseName(phase), profile.phase(phase));
    }
    // Measured against itself, so its share reads 100%, or 0.0% when the mean is zero.
    row("the whole frame", profile.total());
}

void PrintRunReport(const engine::World& world, std::FILE* out) {
    for (const auto& e : world.trace().events()) {
        std::string line = Describe(e);
        if (!line.empty())
            std::fprintf(out, "  %6.2f s  %s\n", e["t"].get<double>(), line.c_str());
    }
}

}  // namespace app
