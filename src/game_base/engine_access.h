#pragma once

#include "platform/engine.h"

// Game code speaks the engine's language unqualified, as its design reads.
namespace game {
using namespace engine;
}  // namespace game
