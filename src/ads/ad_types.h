#pragma once

#include "platform/sdk/ads_types.h"

namespace game {

// A banner's place and size are the advertising SDK's own values.
using AdPosition = engine::AdPosition;
using AdSize = engine::AdSize;

}  // namespace game
