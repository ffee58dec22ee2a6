#pragma once

#include <optional>

#include "app/tools/pull_gesture.h"

namespace tools {

// The pull a careful player would make now, for a driver outside the game (the browser page's
// test) to make with its own pointer: none unless the race is on and the chair has come to rest.
std::optional<PullGesture> SuggestedPull();

}  // namespace tools
