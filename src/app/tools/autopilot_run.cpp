/*
 * Runs the game a frame at a time with the autopilot at the pointer and the race watch looking on.
 * Step holds the order the rest relies on: the pointer moves before the frame so that the frame
 * sees it, and the watch looks afterwards so that it sees what the frame did. The loops repeat
 * Step until the watch calls the race decided or the world's clock reaches a bound, and Report
 * takes its line from that same watch.
 */
#include "app/tools/autopilot_run.h"

#include "app/frames/frame_step.h"
#include "platform/runtime/world.h"

namespace tools {

namespace {
// Time for the win sequence or the lose panel to show after the race is decided.
constexpr double kEndingSeconds = 6;
// A race never decided is given up this long after the level started.
constexpr double kRaceLimit = 60;
}  // namespace

void AutopilotRun::Step(engine::World& world) {
    pilot_.Act(world);
    app::StepHeadlessFrame(world);
    Look(world);
}

void AutopilotRun::Look(engine::World& world) {
    watch_.Look(world);
}

RaceResult AutopilotRun::PlayRace(engine::World& world, double limit,
                                  const std::function<void(const engine::World&)>& afterEachFrame) {
    // A race already decided returns at once, without another frame.
    while (!watch_.decided()) {
        Step(world);
        if (afterEachFrame)
            afterEachFrame(world);
        const double now = world.time().time;
        // Until the watch has a start time, seconds count from zero on the world's clock, so a
        // game that never gets into a level still reaches the limit.
        const double since = now - watch_.startedAt().value_or(0.0);
        if (since >= limit) {
            RaceResult result = watch_.Result();
            result.seconds = since;
            return result;
        }
    }
    return watch_.Result();
}

void AutopilotRun::PlayHeadless(engine::World& world, std::optional<double> seconds) {
    if (seconds) {
        // The bound is a reading of the world's clock, so time already on it counts towards
        // `seconds`.
        while (world.time().time < *seconds)
            Step(world);
        return;
    }
    PlayRace(world, kRaceLimit);
    const double decided = world.time().time;
    while (world.time().time - decided < kEndingSeconds)
        Step(world);
}

void AutopilotRun::Report(std::FILE* out) const {
    RaceResult result = watch_.Result();
    const char* how = "the race did not end";
    switch (result.outcome) {
        case RaceResult::Outcome::PlayerWon:
            how = "the player won";
            break;
        case RaceResult::Outcome::BotWon:
            how = "a bot won";
            break;
        case RaceResult::Outcome::FellIntoPit:
            how = "the player fell into a pit";
            break;
        case RaceResult::Outcome::FellOverWall:
            how = "the player fell over a wall";
            break;
        case RaceResult::Outcome::NoEnd:
            break;
    }
    std::fprintf(out, "autopilot (%s): %s after %.2f s, %d launch%s\n", pilot_.style().name.c_str(),
                 how, result.seconds, result.launches, result.launches == 1 ? "" : "es");
}

}  // namespace tools
