#pragma once

#include "game_base/engine_access.h"

namespace game {

// Receives the pointer on the aim surface and forwards it to the aim control, then runs the
// tutorial's hint image and feedback texts on the first level.
class InputControl : public Component {
public:
    int currentindex = 0;

    void Awake() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnPointerCancel() override;

private:
    Routine Delay_Off_Text();
    void ShowFeedback(bool on);
};

}  // namespace game
