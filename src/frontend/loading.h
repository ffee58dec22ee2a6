#pragma once

#include "game_base/engine_access.h"
#include "platform/ui/slider.h"

namespace game {

// On the loading scene's progress bar: fills the slider of its object over `loadingTime`
// seconds of game time, then loads the main scene.
class Loading : public Component {
public:
    float loadingTime = 1.0f;

    void Start() override;

private:
    Routine FillThenLoad();
    // What one frame adds to the bar; a bar with no time to fill is full at once.
    float Step(const Slider& slider) const;
};

}  // namespace game
