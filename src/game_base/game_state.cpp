/*
 * Gives each game state its enumerator's name as text; a value outside the enumerators falls
 * through to "NONE".
 */
#include "game_base/game_state.h"

namespace game {

const char* ToString(GameState state) {
    switch (state) {
        case GameState::NONE:
            return "NONE";
        case GameState::START:
            return "START";
        case GameState::PLAYING:
            return "PLAYING";
        case GameState::FINISH:
            return "FINISH";
    }
    return "NONE";
}

}  // namespace game
