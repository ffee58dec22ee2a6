/*
 * Declares the four game states and their conversion to text.
 */
#pragma once

#include <cstdint>

namespace game {

enum class GameState : std::int32_t { NONE = 0, START = 1, PLAYING = 2, FINISH = 3 };

const char* ToString(GameState state);

}  // namespace game
