#pragma once

#include "platform/engine.h"

// Game code names the engine's types and calls unqualified (`Component`, `Instantiate`,
// `Time::deltaTime`): the game classes read the same in every file, and short.
namespace game {
using namespace engine;
}  // namespace game
