#pragma once

#include "platform/engine.h"

namespace content {

// A puff of coloured dust where a bot appears on the start grid; plays when activated.
engine::GameObject& StartPuff(engine::Transform& parent);
// Confetti raining over the finish; plays when activated.
engine::GameObject& Confetti(engine::Transform& parent);

}  // namespace content
