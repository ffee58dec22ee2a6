#pragma once

#include "frontend/button_animation.h"
#include "frontend/scene_mn.h"

namespace game {

// An animated button that loads a scene, and ignores clicks while that scene is the active one.
class GotoScene : public ButtonAnimation {
public:
    SceneName scene = SceneName::None;

    void BtnClick() override;
    void DoAction() override;
};

}  // namespace game
