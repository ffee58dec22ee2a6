/*
 * Keeps the race card up to date: a strip of dots for the racers, the player's place and the
 * distance left. Refresh reads positions from the game manager, and Progress turns each z into a
 * share of the strip. The first dot is the player's; dot i + 1 belongs to bot i.
 */
#include "content/race_position.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/level_file.h"
#include "core/game_manager.h"
#include "racers/player.h"
#include "racers/player_bot.h"

namespace content {

namespace {
std::string Ordinal(int n) {
    static const char* kSuffix[] = {"th", "st", "nd", "rd"};
    return std::to_string(n) + kSuffix[n < 4 ? n : 0];
}

// 0 on the start line, 1 on the finish line.
float Progress(float z) {
    // The run from -68 to -8 is 60 units, so z -38 gives 0.5.
    return std::clamp((z - track::kStartZ) / (track::kFinishFromZ - track::kStartZ), 0.0f, 1.0f);
}
}  // namespace

void RacePosition::Refresh() {
    auto& manager = game::GameManager::Instance;
    const bool racing = manager && manager->player && manager->IsRacing();
    card->SetActive(racing);
    if (!racing)
        return;
    const float playerZ = manager->player->transform().position().z;
    int racers = 1, ahead = 0;
    for (size_t i = 0; i + 1 < dots.size(); ++i) {
        const bool botLeft = i < manager->ListBOT.size() && manager->ListBOT[i];
        dots[i + 1]->gameObject().SetActive(botLeft);
        if (!botLeft)
            continue;
        float z = manager->ListBOT[i]->transform().position().z;
        ++racers;
        // Strictly greater, so a bot level with the player does not push the player down a place.
        ahead += z > playerZ;
        dots[i + 1]->SetAnchoredPosition({Progress(z) * stripLength, 0});
    }
    dots[0]->SetAnchoredPosition({Progress(playerZ) * stripLength, 0});
    place->SetText(racers == 1 ? "Solo" : Ordinal(ahead + 1) + " of " + std::to_string(racers));
    // Rounded up, so 0 shows only once the line is reached: at z -20.5 the 12.5 left reads 13.
    const float left = std::clamp(std::ceil(track::kFinishFromZ - playerZ), 0.0f, 999.0f);
    distance->SetText(std::to_string(static_cast<int>(left)) + " m to go");
}

}  // namespace content
