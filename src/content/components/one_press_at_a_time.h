#pragma once

#include <vector>

#include "frontend/button_animation.h"
#include "platform/engine.h"

namespace content {

// Lets one of a screen's animated buttons act at a time: from the tap on one until its press
// has ended and its action run, the others take no tap. Without it a tap on the shop while TAP
// TO PLAY's press still plays would start the race and then take it down for the shop.
class OnePressAtATime : public engine::Component {
public:
    std::vector<engine::Ref<game::ButtonAnimation>> buttons;

    void Start() override;
    // Frees the others once the pressed button takes taps again.
    void Update() override;

private:
    void Pressed(size_t index);

    engine::Ref<game::ButtonAnimation> pressed_;
    std::vector<engine::Ref<game::ButtonAnimation>> held_;
};

}  // namespace content
