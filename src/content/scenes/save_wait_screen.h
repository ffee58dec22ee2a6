#pragma once

#include <functional>

#include "content/components/save_wait_card.h"

namespace content {

// Builds the card that waits for an unreadable save, on a canvas of its own above everything
// else, before any scene is there; `start` runs once the save is read or the player plays
// without it.
SaveWaitCard& ShowSaveWaitCard(std::function<void()> start);

}  // namespace content
