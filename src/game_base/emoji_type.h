/*
 * Names seven emoji kinds with fixed numbers from 0 to 6.
 */
#pragma once

#include <cstdint>

namespace game {

enum class EmojiType : std::int32_t {
    Smile = 0,
    Sad = 1,
    Confuse = 2,
    Love = 3,
    Smart = 4,
    Anger = 5,
    Devil = 6
};

}  // namespace game
