#pragma once

#include "platform/engine.h"

// Game code names the engine's types and calls unqualified (Ref, Instantiate, Store::GetInt), so a
// game class reads as its steps in the game's own terms.
namespace game {
using namespace engine;
}  // namespace game
