#pragma once

#include "platform/object/template.h"

namespace content {

// The shop, made by the menu's cart button: the turning preview of the selected skin or chair,
// the gold counter, the skins and chairs tabs with their tile grids, the way home and the
// rewarded video.
engine::ObjectTemplate ShopPanelTemplate();

}  // namespace content
