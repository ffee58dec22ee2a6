#pragma once

#include "platform/engine.h"

namespace content {

// Takes the shop tiles' photographs one a frame while the menu shows, so that start-up draws
// the menu first and opening the shop finds them taken. It starts on its second frame, once the
// menu has been drawn, and switches itself off when none wait (at once where nothing draws).
class TilePictureDeveloper : public engine::Component {
public:
    void Update() override;

private:
    bool menuDrawn_ = false;
};

}  // namespace content
