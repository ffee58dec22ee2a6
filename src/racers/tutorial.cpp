/*
 * Shows the hint for the current tutorial step by polling the static turn flags each frame, which
 * other code moves on.
 */
#include "racers/tutorial.h"

namespace game {

void Tutorial::Awake() {
    ins = Ref<Tutorial>(this);
}

void Tutorial::Start() {
    tutText->SetText("Drag The Chair");
    Tutorial_Img->SetActive(true);
    empty_panel->SetActive(false);
}

void Tutorial::Update() {
    if (isSecondTurn)
        tutText->SetText("Rotate And Release To Move Player");
    // Checked after the second step, so this text wins if both flags are set.
    if (isThirdTurn)
        tutText->SetText("Finish The Track");
    if (!isFirstTurn && !isSecondTurn && !isThirdTurn)
        tutText->gameObject().SetActive(false);
    // The text may have been hidden while no flag was set; it is shown again a single time.
    if (isThirdTurn && once) {
        tutText->gameObject().SetActive(true);
        once = false;
    }
}

void Tutorial::TutText(const std::string& s) {
    tutText->SetText(s);
}

}  // namespace game
