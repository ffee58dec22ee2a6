#pragma once

#include <string>

#include "platform/ui/text.h"

namespace content {

// The width of a racer's name label, in world units.
inline constexpr float kNameLabelWidth = 3.0f;

// The name shown above the player's racer: the saved name, or "YOU" while none is set.
std::string ShownPlayerName();
// Writes a name on a racer's label, its letters shrunk so that a long name fits the label.
void WriteName(engine::Text& label, const std::string& name);

}  // namespace content
