/*
 * Start has the game manager prepare the level, and TapToPlay starts the race first, then logs the
 * level's start if an analytics logger exists.
 */
#include "racers/game_play_counter.h"

#include <string>

#include "ads/analytics_logger.h"
#include "core/game_manager.h"
#include "game_base/store_keys.h"

namespace game {

void GamePlayCounter::Start() {
    GameManager::Instance->InitGame();
}

void GamePlayCounter::EnablePlayButton(bool val) {
    tapToPlayButton->SetActive(val);
}

void GamePlayCounter::TapToPlay() {
    GameManager::Instance->StartGame();
    if (AnalyticsLogger::ins) {
        AnalyticsLogger::ins->LogEvent("Level_" + std::to_string(Store::GetInt(keys::level, 1)) +
                                       "_Started");
    }
}

}  // namespace game
