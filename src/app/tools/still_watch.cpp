/*
 * Samples where the bots are during a race and remembers those that rested too long. Look must be
 * called again and again with a rising `now`, as time is judged only from the samples.
 */
#include "app/tools/still_watch.h"

#include <algorithm>

#include "content/formats/level_file.h"
#include "core/game_manager.h"
#include "racers/player_bot.h"

namespace tools {

void StillWatch::Look(double now) {
    auto& manager = game::GameManager::Instance;
    // Before the tap to play every bot waits on the grid.
    if (!manager || manager->state != game::GameState::PLAYING)
        return;
    for (const auto& bot : manager->ListBOT) {
        if (bot)
            See(bot->traceName, bot->transform().position(), now);
    }
}

void StillWatch::See(const std::string& bot, glm::vec3 at, double now) {
    auto [entry, first] = bots_.try_emplace(bot, Rest{at, now, false});
    Rest& rest = entry->second;
    // Distance is measured from where the rest began, not from the last sample, so a slow creep
    // also restarts the clock after one unit.
    if (first || glm::distance(rest.at, at) > kReach) {
        rest.at = at;
        rest.since = now;
        return;
    }
    // The mark stays once set, even if the bot moves on later.
    if (now - rest.since > kLongest && rest.at.z < content::track::kFinishFromZ)
        rest.tooLong = true;
}

int StillWatch::StoodStill() const {
    return static_cast<int>(std::count_if(bots_.begin(), bots_.end(),
                                          [](const auto& entry) { return entry.second.tooLong; }));
}

}  // namespace tools
