#include "content/components/race_position.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/formats/level_file.h"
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
    return std::clamp((z - track::kStartZ) / (track::kFinishFromZ - track::kStartZ), 0.0f, 1.0f);
}

// Whole metres to the finish's box, rounded up: 0 only inside it, so a chair in the air above
// the line, or past its far end, still has a way to go.
int MetresToGo(glm::vec3 at) {
    const glm::vec3 low{-track::kHalfWidth, 0, track::kFinishFromZ};
    const glm::vec3 high{track::kHalfWidth, track::kFinishHeight, track::kFinishToZ};
    const float left = glm::distance(at, glm::clamp(at, low, high));
    return static_cast<int>(std::clamp(std::ceil(left), 0.0f, 999.0f));
}
}  // namespace

void RacePosition::Refresh() {
    auto& manager = game::GameManager::Instance;
    const bool racing = manager && manager->player && manager->IsRacing();
    card->SetActive(racing);
    if (!racing)
        return;
    const glm::vec3 playerAt = manager->player->transform().position();
    const float playerZ = playerAt.z;
    int racers = 1, ahead = 0;
    for (size_t i = 0; i + 1 < dots.size(); ++i) {
        const bool botLeft = i < manager->ListBOT.size() && manager->ListBOT[i];
        dots[i + 1]->gameObject().SetActive(botLeft);
        if (!botLeft)
            continue;
        float z = manager->ListBOT[i]->transform().position().z;
        ++racers;
        ahead += z > playerZ;
        dots[i + 1]->SetAnchoredPosition({Progress(z) * stripLength, 0});
    }
    dots[0]->SetAnchoredPosition({Progress(playerZ) * stripLength, 0});
    if (ahead + 1 != shown_.place || racers != shown_.racers) {
        shown_.place = ahead + 1;
        shown_.racers = racers;
        place->SetText(racers == 1 ? "Solo" : Ordinal(ahead + 1) + " of " + std::to_string(racers));
    }
    if (const int metres = MetresToGo(playerAt); metres != shown_.metres) {
        shown_.metres = metres;
        distance->SetText(std::to_string(metres) + " m to go");
    }
}

}  // namespace content
