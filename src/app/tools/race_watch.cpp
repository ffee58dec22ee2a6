/*
 * Turns the trace kept in memory, with the fall and still watchers, into the result of one race.
 * Each look resumes at the trace line after the last one read and stops for good at the line that
 * decides the race. The result can be asked for at any time.
 */
#include "app/tools/race_watch.h"

#include "content/scenes/main_scene.h"
#include "platform/runtime/world.h"
#include "platform/system/trace.h"

namespace tools {

void RaceWatch::Look(const engine::World& world) {
    using Outcome = RaceResult::Outcome;
    // The watchers look before the trace is read, so a fall is already known when an "end" line
    // below asks how the player left the track.
    if (!decided()) {
        falls_.Look();
        stills_.Look(world.time().time);
    }
    const auto& events = world.trace().events();
    for (; seen_ < events.size() && !decided(); ++seen_) {
        const engine::Json& e = events[seen_];
        const std::string& name = e["ev"].get_ref<const std::string&>();
        if (name == "scene" && e["name"] == content::kMainScene) {
            startedAt_ = e["t"].get<double>();
        } else if (name == "launch" && e["racer"] == "player") {
            ++launches_;
        } else if (name == "finish" || (name == "end" && e["win"] == false)) {
            // A loss with nobody in the finish is the player's fall.
            const bool overWall = falls_.FallOf("player") == FallWatch::Fall::OverWall;
            outcome_ = name == "end" ? (overWall ? Outcome::FellOverWall : Outcome::FellIntoPit)
                       : e["racer"] == "player" ? Outcome::PlayerWon
                                                : Outcome::BotWon;
            decidedAt_ = e["t"].get<double>();
        }
    }
}

RaceResult RaceWatch::Result() const {
    RaceResult result;
    result.outcome = outcome_;
    result.launches = launches_;
    result.overWall = falls_.OverWall();
    result.bots = falls_.Bots();
    result.botFalls = falls_.BotsIntoPits();
    result.stillBots = stills_.StoodStill();
    // Undecided, the seconds stay 0; decided at 21.5 after a start at 1.5, they are 20.
    if (decidedAt_)
        result.seconds = *decidedAt_ - startedAt_.value_or(0.0);
    return result;
}

}  // namespace tools
