#pragma once

#include "frontend/i_pop_up.h"

namespace game {

// A pop-up with a Yes button that starts the main scene again.
class PopUp : public IPopUp {
public:
    void btnYes();
};

}  // namespace game
