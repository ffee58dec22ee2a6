#pragma once

#include <string>

#include "platform/object/game_object.h"
#include "platform/ui/rect_transform.h"

namespace content {

// The first level's hint, named `name` under the tutorial panel: a hand that presses beside the
// racer and pulls down the screen with a band stretching behind it, while a gold arrow grows
// above the press and, at the let-go, shoots up the screen the way the chair goes.
engine::GameObject& BuildTutorialHint(const std::string& name, engine::RectTransform& panel);

}  // namespace content
