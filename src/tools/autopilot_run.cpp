#include "tools/autopilot_run.h"

#include "app/frame_step.h"
#include "platform/runtime/world.h"

namespace tools {

namespace {
// Time for the win sequence or the lose panel to show after the race is decided.
constexpr double kEndingSeconds = 6;
// A race never decided is given up this long after tap to play, or this long in the menu.
constexpr double kRaceLimit = 60;
constexpr double kMenuLimit = 30;
}  // namespace

void AutopilotRun::Step(engine::World& world) {
    pilot_.Act(world);
    app::StepHeadlessFrame(world);
    Look(world);
}

void AutopilotRun::Look(engine::World& world) {
    watch_.Look(world.trace());
}

void AutopilotRun::PlayHeadless(engine::World& world, std::optional<double> seconds) {
    std::optional<double> decidedAt;
    while (true) {
        const double now = world.time().time;
        if (seconds) {
            if (now >= *seconds)
                return;
        } else if (decidedAt            ? now - *decidedAt >= kEndingSeconds
                   : watch_.startedAt() ? now - *watch_.startedAt() >= kRaceLimit
                                        : now >= kMenuLimit) {
            return;
        }
        Step(world);
        if (!decidedAt && watch_.decided())
            decidedAt = world.time().time;
    }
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
        case RaceResult::Outcome::Fell:
            how = "the player fell";
            break;
        case RaceResult::Outcome::NoEnd:
            break;
    }
    std::fprintf(out, "autopilot (%s): %s after %.2f s, %d launch%s\n", pilot_.style().name.c_str(),
                 how, result.seconds, result.launches, result.launches == 1 ? "" : "es");
}

}  // namespace tools
