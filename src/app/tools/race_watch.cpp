#include "app/tools/race_watch.h"

#include "content/scenes/main_scene.h"
#include "platform/system/trace.h"

namespace tools {

void RaceWatch::Look(const engine::Trace& trace) {
    using Outcome = RaceResult::Outcome;
    const auto& events = trace.events();
    for (; seen_ < events.size() && !decided(); ++seen_) {
        const engine::Json& e = events[seen_];
        const std::string& name = e["ev"].get_ref<const std::string&>();
        if (name == "scene" && e["name"] == content::kMainScene) {
            startedAt_ = e["t"].get<double>();
        } else if (name == "launch" && e["racer"] == "player") {
            ++launches_;
        } else if (name == "finish" || (name == "end" && e["win"] == false)) {
            // A loss with nobody in the finish is the player's fall.
            outcome_ = name == "end"            ? Outcome::Fell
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
    if (decidedAt_)
        result.seconds = *decidedAt_ - startedAt_.value_or(0.0);
    return result;
}

}  // namespace tools
