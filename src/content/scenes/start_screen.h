#pragma once

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace content {

// What the two start-up scenes share: a canvas over the whole screen, and on it "Background",
// a painted track running up to its finish under a sky with the game's bobbing title.
struct StartScreen {
    engine::RectTransform& root;
    engine::Image& background;
};

StartScreen BuildStartScreen(const std::string& canvasName);

}  // namespace content
