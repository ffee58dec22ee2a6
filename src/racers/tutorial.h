#pragma once

#include <vector>

#include "game_base/engine_access.h"
#include "platform/ui/text.h"

namespace game {

// Teaches the first level in three steps; its flags live for the whole run and are moved on by
// the aim control and the racers' stop step.
class Tutorial : public Component {
public:
    Ref<Text> tutText;
    std::vector<Ref<Text>> tut_Feedback_Text;
    Ref<GameObject> Tutorial_Img;
    Ref<GameObject> empty_panel;
    static inline ProcessStatic<bool> isFirstTurn{true};
    static inline ProcessStatic<bool> isSecondTurn{false};
    static inline ProcessStatic<bool> isThirdTurn{false};
    static inline ProcessStatic<Ref<Tutorial>> ins;
    bool once = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void TutText(const std::string& s);
};

}  // namespace game
