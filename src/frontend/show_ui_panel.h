#pragma once

#include "frontend/button_animation.h"

namespace game {

// An animated button that opens a panel made from a template under UIContainer: a new copy when
// there is none (never made, or destroyed since), and the same one again after a Close hid it.
class ShowUIPanel : public ButtonAnimation {
public:
    Ref<GameObject> UIContainer;
    ObjectTemplate panel;
    Ref<GameObject> currPanel;

    void DoAction() override;
};

}  // namespace game
