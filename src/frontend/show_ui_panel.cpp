#include "frontend/show_ui_panel.h"

namespace game {

void ShowUIPanel::DoAction() {
    ButtonAnimation::DoAction();
    if (!currPanel) {
        currPanel = Instantiate(panel, UIContainer);
        return;
    }
    // A pop-up's Close leaves it hidden at a fifth of its size: show it whole again.
    if (!currPanel->activeSelf()) {
        currPanel->transform().SetLocalScale(vec3(1.0f));
        currPanel->SetActive(true);
    }
}

}  // namespace game
